// Heading panels over a grid's columns: as wide as the columns under them, drawn either way.
#include "shell/gridHeadings.h"

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/stringGrid.h"
#include "tests/support/userActions.h"

#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A form holding a three-column grid (widths 30, 50, 70) under three heading panels; the first and
// last captions can be replaced to test how wide text is drawn.
class HeadedGrid : public Form {
public:
    explicit HeadedGrid(Qt::LayoutDirection direction, const char* first = "No",
                        const char* last = "Last")
        : Form(QStringLiteral("F99_02")) {
        auto* column = new QVBoxLayout(this);
        grid = add<StringGrid>(nullptr, QStringLiteral("StringGrid1"), 3, 5);
        grid->setFixed(1, 0);
        grid->setColWidth(0, 30);
        grid->setColWidth(1, 50);
        grid->setColWidth(2, 70);
        grid->setLayoutDirection(direction);
        // Panel2's caption holds a line break, so its panel is two lines high, and it carries a
        // hint.
        addColumnHeadings(
            this, column, grid,
            {{"Panel1", first}, {"Panel2", "Value\nof it", "a hint"}, {"Panel3", last}});
        column->addWidget(grid);
        // The 300-wide form leaves room beyond the columns' 150, which the last panel takes up.
        setBounds(0, 0, 300, 200);
    }
    int width(const char* panel) const { return component<Panel>(panel)->width(); }
    StringGrid* grid;
};

} // namespace

TEST(GridHeadings, PanelsAreAsWideAsTheColumnsUnderThem) {
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(int(direction));
        TestDesktop desktop;
        auto* form = createForm<HeadedGrid>(desktop.area(), direction);
        const int frame = form->grid->frameWidth();
        auto* middle = form->component<Panel>("Panel2");
        // Each panel is its column's width plus one, e.g. 50 + 1 = 51.
        EXPECT_EQ(middle->width(), 51);
        EXPECT_EQ(middle->hint(), "a hint");
        EXPECT_EQ(middle->height(), 34); // two lines
        if (direction == Qt::LeftToRight) {
            // The panel at the grid's edge also takes the grid frame (30 + 1 + frame); the growing
            // panel passes its column's 71.
            EXPECT_EQ(form->width("Panel1"), 31 + frame);
            EXPECT_GT(form->width("Panel3"), 71);
        } else {
            // Drawn right to left, the first column stands at the right.
            EXPECT_GT(form->width("Panel1"), 71);
            EXPECT_EQ(form->width("Panel3"), 31 + frame);
        }
    }
}

// A caption wider than its column is drawn smaller, on the growing panel too.
TEST(GridHeadings, ACaptionWiderThanItsColumnIsDrawnSmaller) {
    const char* wide = "Max 20 Digits ( include '*' , '#' )";
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(int(direction));
        TestDesktop desktop;
        auto* form = createForm<HeadedGrid>(desktop.area(), direction, wide, wide);
        // The form's own font size is the baseline that a shrunk caption must fall below.
        const qreal size = form->font().pointSizeF();
        EXPECT_LT(form->component<Panel>("Panel1")->font().pointSizeF(), size);
        EXPECT_LT(form->component<Panel>("Panel3")->font().pointSizeF(), size);
    }
}
