// The COLP Tables screen through its real form: entries shown from entry 0, ten-digit numbers
// stored, a too-long entry stopping the Update (going on in the older KAZU edition) and a wrong
// character skipped.
#include "screens/co_isdn/U06_02.h"

#include "dbimage/systemTables.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/screenChecks.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/userActions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const QString kColpPrefix = QStringLiteral("[Message] COLP Tables  (PGM201) ");

std::string colpNumber(std::initializer_list<uint8_t> list) {
    return std::string(list.begin(), list.end());
}

} // namespace

TEST(ColpTable, RefreshShowsEachEntryFromEntryZero) {
    StationShell s;
    set_tbl_colp_number(0, colpNumber({0x12, 0xBC}));
    set_tbl_colp_number(49, colpNumber({0xA1, 0x23, 0x45, 0x67, 0x89}));
    auto* screen = s.openScreen<TF06_02>(602);
    ASSERT_NE(screen, nullptr);
    StringGrid* grid = gridOf(screen);
    EXPECT_EQ(grid->rowCount(), 50);
    EXPECT_EQ(grid->cell(0, 0), "0");
    EXPECT_EQ(grid->cell(1, 0), "12*#");
    EXPECT_EQ(grid->cell(0, 49), "49");
    EXPECT_EQ(grid->cell(1, 49), "0123456789");
    EXPECT_EQ(grid->cell(1, 1), "");
}

// Rows before an eleven-character entry are written; it stops the Update, its cell and its entry
// kept, and the rows after it are not taken. The older KAZU edition logs it and goes on. The next
// Update refuses the cell again and never erases the entry.
TEST(ColpTable, ATooLongEntryStopsTheUpdate) {
    for (const Edition edition : {Edition::VOZU, Edition::OKAZU}) {
        SCOPED_TRACE(editionName(edition));
        StationShell s(edition);
        set_tbl_colp_number(2, colpNumber({0x55}));
        set_tbl_colp_number(4, colpNumber({0x77}));
        auto* screen = s.openScreen<TF06_02>(602);
        StringGrid* grid = gridOf(screen);
        const Bytes before = imageBytes();
        editCell(grid, 1, 1, "1234567890");
        editCell(grid, 1, 2, "");
        editCell(grid, 1, 3, "12345678901");
        editCell(grid, 1, 4, "9#");
        clickOn(screen->updateButton());

        const bool goesOn = edition == Edition::OKAZU;
        EXPECT_EQ(s.lastLog(3), QStringList({kColpPrefix + "Digit range error", " ",
                                             kColpPrefix + "Update Fail"}));
        EXPECT_EQ(grid->cell(1, 3), "12345678901");
        const auto expected = [&] {
            set_tbl_colp_number(1, colpNumber({0x12, 0x34, 0x56, 0x78, 0x9A}));
            set_tbl_colp_number(2, std::string());
            if (goesOn) set_tbl_colp_number(4, colpNumber({0x9C}));
        };
        expectOnlyChanges(before, expected);
        editCell(grid, 1, 5, "77");
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(1), QStringList{kColpPrefix + "Update Fail"});
        expectOnlyChanges(before, [&] {
            expected();
            if (goesOn) set_tbl_colp_number(5, colpNumber({0x77}));
        });
    }
}

// An entry whose first digit is empty shows nothing; emptying its cell clears the bytes after it.
TEST(ColpTable, AnEmptiedCellClearsBytesItShowedNothingFor) {
    StationShell s;
    set_tbl_colp_number(8, colpNumber({0x08, 0x88}));
    auto* screen = s.openScreen<TF06_02>(602);
    StringGrid* grid = gridOf(screen);
    EXPECT_EQ(grid->cell(1, 8), "");
    const Bytes before = imageBytes();
    pressKeys(openCellEditor(grid, 1, 8), "1[Backspace][Return]");
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kColpPrefix + "Update OK"});
    expectOnlyChanges(before, [] { set_tbl_colp_number(8, colpNumber({0, 0, 0, 0, 0})); });
}

TEST(ColpTable, AWrongCharacterSkipsOnlyItsRow) {
    StationShell s;
    set_tbl_colp_number(3, colpNumber({0x55}));
    auto* screen = s.openScreen<TF06_02>(602);
    StringGrid* grid = gridOf(screen);
    const Bytes before = imageBytes();
    editCell(grid, 1, 3, "12a");
    editCell(grid, 1, 4, "0#");
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(3),
              QStringList({kColpPrefix + "Digit error", " ", kColpPrefix + "Update Fail"}));
    expectOnlyChanges(before, [] { set_tbl_colp_number(4, colpNumber({0xAC})); });
}

TEST(ColpTable, RoundTripKeepsEveryByte) { expectRoundTripEverywhere({.code = 602}); }
