// What a user reads in a control shows whole: a closed combo box draws its items smaller where the
// longest would be cut, a grid's corner heading is drawn in the other headings' font, and a list
// laid out in rows scrolls to a line wider than itself.
#include "platform/controls.h"
#include "platform/stringGrid.h"
#include "platform/views.h"
#include "tests/support/textRoom.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QListView>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

TEST(TextShownWhole, AComboBoxDrawsItsItemsSmallerUntilTheLongestFits) {
    const QString longest = QStringLiteral("System Speed");
    QWidget window;
    auto* combo = new ComboBox(&window, QStringLiteral("ComboBox1"), ComboBox::DropDown);
    combo->setFixedWidth(300);
    window.show();
    QApplication::processEvents();
    // A little narrower than the longest item needs in the program's font: the box less the place
    // its text takes is its frame and arrow.
    const int frame = 300 - editTextRoom(combo->lineEdit());
    combo->setFixedWidth(frame + combo->fontMetrics().horizontalAdvance(longest) * 9 / 10);
    combo->setItems({QStringLiteral("Station"), longest});
    QApplication::processEvents();
    EXPECT_LT(combo->font().pointSizeF(), window.font().pointSizeF());
    // Once chosen, the item shows from its first letter to its last.
    combo->setItemIndex(1);
    const QLineEdit* edit = combo->lineEdit();
    EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()), editTextRoom(edit));
    // Short items take the program's font again.
    combo->setItems({QStringLiteral("Tone")});
    EXPECT_EQ(combo->font(), window.font());
}

TEST(TextShownWhole, TheCornerHeadingTakesTheHeadingsFont) {
    StringGrid grid(nullptr, QStringLiteral("StringGrid1"), 3, 3);
    auto* corner = grid.findChild<QAbstractButton*>();
    ASSERT_NE(corner, nullptr);
    QFont small = grid.font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    grid.horizontalHeader()->setFont(small);
    EXPECT_EQ(corner->font(), small);
}

TEST(TextShownWhole, ARowOfIconsScrollsToALineWiderThanTheList) {
    ListView list(nullptr, QStringLiteral("ListView"), ListView::SmallIcon);
    list.resize(120, 150);
    list.addItem(QStringLiteral("Station"));
    list.addItem(QStringLiteral("Hunt Group ( Hunt Group Number )"));
    list.show();
    QApplication::processEvents();
    auto* view = dynamic_cast<QListView*>(list.view());
    ASSERT_NE(view, nullptr);
    const int right = view->visualRect(view->model()->index(1, 0)).right() + 1;
    ASSERT_GT(right, view->viewport()->width());
    EXPECT_EQ(view->viewport()->width() + view->horizontalScrollBar()->maximum(), right);
}

} // namespace
