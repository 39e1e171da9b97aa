// The month calendar is found by its component name, starts on today and keeps a date set by code
// or chosen by the user.
#include "platform/controls.h"
#include "platform/form.h"

#include <QVBoxLayout>
#include <gtest/gtest.h>

TEST(MonthCalendar, StartsOnTodayAndKeepsTheChosenDate) {
    Form form(QStringLiteral("F99_02"));
    auto* layout = new QVBoxLayout(&form);
    form.add<MonthCalendar>(layout, QStringLiteral("MonthCalendar1"));
    auto* calendar = form.component<MonthCalendar>("MonthCalendar1");
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->date(), QDate::currentDate());
    calendar->setDate(QDate(2024, 2, 29));
    EXPECT_EQ(calendar->date(), QDate(2024, 2, 29));
    EXPECT_EQ(calendar->monthShown(), 2);
}
