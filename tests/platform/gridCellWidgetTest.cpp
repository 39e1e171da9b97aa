#include "platform/controls.h"
#include "platform/form.h"
#include "platform/stringGrid.h"
#include "tests/support/userActions.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A name/value grid, its names fixed, whose first value cell holds two check boxes.
class FlagsForm : public Form {
public:
    FlagsForm() : Form(QStringLiteral("F06_04")) {
        auto* column = new QVBoxLayout(this);
        grid = add<StringGrid>(column, QStringLiteral("StringGrid1"), 2, 4);
        grid->setFixed(1, 0);
        grid->setColWidth(0, 120);
        grid->setColWidth(1, 80);
        grid->setDefaultRowHeight(18);
        grid->setCell(1, 0, QStringLiteral("kept"));
        auto* boxes = new QWidget;
        auto* row = new QHBoxLayout(boxes);
        row->setContentsMargins(0, 0, 0, 0);
        first = new CheckBox(boxes, QStringLiteral("CheckBox1"));
        second = new CheckBox(boxes, QStringLiteral("CheckBox2"));
        row->addWidget(first);
        row->addWidget(second);
        row->addStretch(1);
        grid->setCellWidget(1, 0, boxes);
        holder = boxes;
        setBounds(0, 0, 300, 200);
    }
    StringGrid* grid;
    QWidget* holder;
    CheckBox* first;
    CheckBox* second;
};

} // namespace

// The widget covers its cell, belongs to the form, takes the user's clicks, and the cell keeps
// its text; a fixed cell takes no widget.
TEST(StringGrid, AWidgetLaidOverACellCoversItAndTakesClicks) {
    TestDesktop desktop;
    auto* form = createForm<FlagsForm>(desktop.area());
    StringGrid* grid = form->grid;
    const QRect cell = grid->cellRect(1, 0);
    ASSERT_FALSE(cell.isEmpty());
    const QRect placed(form->holder->mapTo(grid, QPoint(0, 0)), form->holder->size());
    EXPECT_TRUE(placed.intersects(cell));
    EXPECT_EQ(placed.center(), cell.center());
    EXPECT_EQ(form->findChild<CheckBox*>(QStringLiteral("CheckBox2")), form->second);
    EXPECT_EQ(grid->cell(1, 0), "kept");

    clickOn(form->second);
    EXPECT_TRUE(form->second->checked());
    EXPECT_FALSE(form->first->checked());

    auto* spare = new QWidget(form);
    grid->setCellWidget(0, 1, spare); // a fixed cell: ignored
    EXPECT_EQ(spare->parentWidget(), form);
}
