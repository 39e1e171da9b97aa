// The list views of numbers that screens fill by dropping: each number listed once, the selected
// items removed wherever they stand.
#include "platform/views.h"
#include "shell/screenFrame.h"

#include <gtest/gtest.h>

TEST(NumberList, NumbersAreListedOnceAndSelectedOnesRemoved) {
    ListView list(nullptr, QStringLiteral("ListView"));
    list.addColumn(QStringLiteral("Staion"), 80);
    list.setMultiSelect(true);
    for (const char* number : {"101", "102", "101", "103", "104", "102"})
        addNumberOnce(&list, QString::fromLatin1(number));
    EXPECT_EQ(listedNumbers(&list), QStringList({"101", "102", "103", "104"}));

    list.setSelected(1, true);
    list.setSelected(3, true);
    deleteSelectedItems(&list);
    EXPECT_EQ(listedNumbers(&list), QStringList({"101", "103"}));
    deleteSelectedItems(&list);
    EXPECT_EQ(listedNumbers(&list), QStringList({"101", "103"}));
}
