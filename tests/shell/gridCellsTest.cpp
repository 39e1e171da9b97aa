// The texts of grid cells: numbers as a cell shows them, and what Refresh showed telling the cells
// and rows the user changed since.
#include "dbimage/digitCodec.h"
#include "platform/stringGrid.h"
#include "shell/screenFrame.h"
#include "tests/support/userActions.h"

#include <gtest/gtest.h>

TEST(ShownCells, TellTheCellsAndRowsChangedSinceTheyWereShown) {
    StringGrid grid(nullptr, QStringLiteral("StringGrid"), 4, 4);
    grid.resize(300, 150);
    grid.setEditing(true);
    grid.show();
    ShownCells shown;
    EXPECT_TRUE(shown.changed(&grid, 1, 1)); // nothing shown yet
    grid.setCell(1, 1, QStringLiteral("1004"));
    grid.setCell(2, 2, QStringLiteral("7"));
    shown.take(&grid);
    EXPECT_FALSE(shown.rowChanged(&grid, 1));

    editCell(&grid, 1, 1, QStringLiteral("1005"));
    grid.setCell(3, 2, QStringLiteral("dropped")); // a hidden mark counts for its row
    EXPECT_TRUE(shown.changed(&grid, 1, 1));
    EXPECT_FALSE(shown.changed(&grid, 2, 1));
    EXPECT_TRUE(shown.rowChanged(&grid, 1));
    EXPECT_TRUE(shown.rowChanged(&grid, 2));
    EXPECT_FALSE(shown.rowChanged(&grid, 3));
    // Typed back as shown, the cell is untouched again.
    editCell(&grid, 1, 1, QStringLiteral("1004"));
    EXPECT_FALSE(shown.rowChanged(&grid, 1));

    // Rows the grid gained since are changed; a cleared record knows nothing.
    grid.setRowCount(6);
    EXPECT_TRUE(shown.rowChanged(&grid, 5));
    shown.clear();
    EXPECT_TRUE(shown.rowChanged(&grid, 3));
}

TEST(GridCells, ANumberShowsItsDigitsAndTheEmptyNumberNothing) {
    EXPECT_EQ(NumberCellText(text_to_number_code("1004")), "1004");
    EXPECT_EQ(NumberCellText(text_to_number_code("*5")), "*5");
    EXPECT_EQ(NumberCellText(0), "");
}
