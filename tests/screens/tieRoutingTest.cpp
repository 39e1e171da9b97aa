// The Tie Routing Table screen through its real form: route numbers, CO lines 1 to NO_OF_COLS
// per edition, refused cells named by their route; none in the KAZU editions.
#include "screens/groups_routing/U07_235.h"

#include "dbimage/buildProfile.h"
#include "dbimage/systemTables.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/userActions.h"

#include <gtest/gtest.h>

namespace {

// Every logged line of this screen starts with this prefix, and the expected lines are built by
// joining it to each message text.
const QString kTieRoutingPrefix = QStringLiteral("[Message] Tie Routing Table  (PGM235) ");

// Fills every CO slot with 0xFFFF, which the grid shows as an empty cell, so only the values a
// test stores itself show.
void storeNoLines() {
    // Thirty routes, matching the grid's 30 rows.
    for (int route = 0; route < 30; ++route)
        for (int k = 0; k < 6; ++k)
            set_tbl_tie_routing_co(route, k, 0xFFFF);
}

} // namespace

TEST(TieRoutingTable, LinesAreStoredOrReportedByTheirRoute) {
    struct Case {
        Edition edition;
        // The highest CO line the edition accepts; top + 1 must be refused.
        int top; // NO_OF_COLS
    };
    for (const Case& c :
         {Case{Edition::VOZU, 400}, Case{Edition::RIZO, 200}, Case{Edition::MUZO, 40}}) {
        SCOPED_TRACE(editionName(c.edition));
        StationShell s(c.edition);
        storeNoLines();
        // Grid column k + 1 shows slot k, so this 7 appears at column 6 and the 9 below at column
        // 2.
        set_tbl_tie_routing_co(0, 5, 7);
        set_tbl_tie_routing_co(2, 1, 9);
        auto* screen = s.openScreen<TF07_235>(7235);
        ASSERT_NE(screen, nullptr);
        auto* grid = screen->component<StringGrid>(QStringLiteral("StringGrid1"));
        EXPECT_EQ(grid->rowCount(), 30);
        // Column 0 numbers the routes from one, so row 29 reads "30".
        EXPECT_EQ(grid->cell(0, 29), "30");
        EXPECT_EQ(grid->cell(6, 0), "7");
        EXPECT_EQ(grid->cell(1, 0), "");

        const Bytes before = imageBytes();
        editCell(grid, 1, 0, QString::number(c.top));
        editCell(grid, 6, 0, ""); // cleared: none
        editCell(grid, 1, 2, QString::number(c.top + 1));
        editCell(grid, 2, 2, "0"); // the stored 9 stays
        editCell(grid, 3, 2, "4a");
        editCell(grid, 4, 2, "65537");
        editCell(grid, 5, 2, "-5");
        editCell(grid, 6, 2, "01");
        clickOn(screen->updateButton());
        EXPECT_EQ(grid->cell(6, 2), "1"); // shown as stored
        // Each of the five refused cells ("top + 1", "0", "4a", "65537", "-5") logs its own error
        // naming route 2 as IDX 3, then one Update Fail ends the list.
        EXPECT_EQ(
            s.shell.logFrom("Tie Routing Table  (PGM235) IDX"),
            messageLines(kTieRoutingPrefix, {"IDX 3 : CO Number error", "IDX 3 : CO Number error",
                                             "IDX 3 : CO Number error", "IDX 3 : CO Number error",
                                             "IDX 3 : CO Number error", "Update Fail"}));
        // The accepted cells are still written: top in slot 0, 0xFFFF for the cleared cell, and
        // "01" as 1. The refused cells keep their bytes.
        expectOnlyChanges(before, [&c] {
            set_tbl_tie_routing_co(0, 0, uint16_t(c.top));
            set_tbl_tie_routing_co(0, 5, 0xFFFF);
            set_tbl_tie_routing_co(2, 5, 1);
        });
        // Refresh reloads from the image, so the refused "0" gives way to the stored 9.
        screen->RefreshBtnClick();
        EXPECT_EQ(grid->cell(6, 0), "");
        EXPECT_EQ(grid->cell(2, 2), "9");
    }
}

// Tab moves from cell to cell, the cell's editor open or not.
TEST(TieRoutingTable, TabMovesAlongTheRoute) {
    StationShell s;
    storeNoLines();
    auto* screen = s.openScreen<TF07_235>(7235);
    auto* grid = screen->component<StringGrid>(QStringLiteral("StringGrid1"));
    selectCell(grid, 1, 0);
    pressKeys(grid, "[Tab]");
    EXPECT_EQ(grid->col(), 2);
    // Tab from an open editor first commits the typed "12", then moves one column right.
    pressKeys(openCellEditor(grid, 2, 0), "12[Tab]");
    EXPECT_EQ(grid->col(), 3);
    EXPECT_EQ(grid->cell(2, 0), "12");
}

TEST(TieRoutingTable, KazuEditionsHaveNoScreen) {
    for (Edition edition : {Edition::Office, Edition::OKAZU}) {
        SCOPED_TRACE(editionName(edition));
        StationShell s(edition);
        EXPECT_EQ(s.openScreen<TF07_235>(7235), nullptr);
    }
}

TEST(TieRoutingTable, RoundTripKeepsEveryByte) { expectRoundTripEverywhere({.code = 7235}); }
