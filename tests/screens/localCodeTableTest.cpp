// The Local Code Table screen through its real form: bins 1 to 16, five-character codes stored,
// longer or wrong ones reported by their bin.
#include "screens/co_isdn/U07_204.h"

#include "dbimage/extensionTables.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/userActions.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace {

const QString kLocalCodePrefix = QStringLiteral("[Message] Local Code Table  (PGM204) ");

std::string localCodeDigits(std::initializer_list<uint8_t> list) {
    return std::string(list.begin(), list.end());
}

} // namespace

TEST(LocalCodeTable, CodesAreStoredOrReportedByTheirBin) {
    StationShell s;
    set_tbl_local_code(0, localCodeDigits({0x11}));
    set_tbl_local_code(2, localCodeDigits({0x33}));
    set_tbl_local_code(15, localCodeDigits({0x12, 0x3B}));
    auto* screen = s.openScreen<TF07_204>(7204);
    ASSERT_NE(screen, nullptr);
    auto* grid = screen->component<StringGrid>("StringGrid1");
    EXPECT_EQ(grid->rowCount(), 16);
    EXPECT_EQ(grid->cell(0, 0), "1");
    EXPECT_EQ(grid->cell(0, 15), "16");
    EXPECT_EQ(grid->cell(1, 15), "123*");
    auto* help = screen->component<ToolButton>("HelpBtn");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->caption(), "&Help");
    EXPECT_FALSE(help->visible());

    const Bytes before = imageBytes();
    editCell(grid, 1, 0, "123456");
    editCell(grid, 1, 1, "0123#");
    editCell(grid, 1, 2, "");
    editCell(grid, 1, 3, "1x");
    clickOn(screen->updateButton());
    EXPECT_EQ(s.shell.logFrom("Local Code Table  (PGM204) BIN1"),
              QStringList({kLocalCodePrefix + "BIN1- Local Code error", " ",
                           kLocalCodePrefix + "BIN4- Local Code error", " ",
                           kLocalCodePrefix + "Update Fail"}));
    expectOnlyChanges(before, [] {
        set_tbl_local_code(1, localCodeDigits({0xA1, 0x23, 0xC0}));
        set_tbl_local_code(2, std::string());
    });
}

// Keys typed in the middle of a code edit it where the caret stands, and undo takes back the last
// ones; Update stores what the cells show.
TEST(LocalCodeTable, KeysTypedInsideACodeEditItWhereTheCaretStands) {
    StationShell s;
    auto* screen = s.openScreen<TF07_204>(7204);
    ASSERT_NE(screen, nullptr);
    auto* grid = screen->component<StringGrid>("StringGrid1");
    const struct {
        const char* keys;
        const char* text;
        std::string bytes;
    } cases[] = {
        {"12345[Left][Left][Left]9[Left][Backspace]", "19345", localCodeDigits({0x19, 0x34, 0x50})},
        {"12345[Left][Left][Backspace][Backspace]", "145", localCodeDigits({0x14, 0x50, 0x00})},
        {"12345[Left][Left]9[Ctrl+Z]", "12345", localCodeDigits({0x12, 0x34, 0x50})},
    };
    const Bytes before = imageBytes();
    for (int row = 0; row < int(std::size(cases)); ++row) {
        pressKeys(openCellEditor(grid, 1, row), QString::fromLatin1(cases[row].keys) + "[Return]");
    }
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kLocalCodePrefix + "Update OK"});
    for (int row = 0; row < int(std::size(cases)); ++row) {
        SCOPED_TRACE(cases[row].keys);
        EXPECT_EQ(grid->cell(1, row), QString::fromLatin1(cases[row].text));
    }
    expectOnlyChanges(before, [&] {
        for (int row = 0; row < int(std::size(cases)); ++row)
            set_tbl_local_code(row, cases[row].bytes);
    });
}

// A stored code of six digits shows all six and is refused until it is replaced: typing the first
// five stores five. A code whose first digit is empty shows nothing and is refused until its cell
// is emptied, which clears the bytes after it.
TEST(LocalCodeTable, ShownCodesNameTheirStoredBytes) {
    StationShell s;
    set_tbl_local_code(0, localCodeDigits({0x12, 0x34, 0x56}));
    set_tbl_local_code(1, localCodeDigits({0x05, 0x60, 0x00}));
    auto* screen = s.openScreen<TF07_204>(7204);
    auto* grid = screen->component<StringGrid>("StringGrid1");
    EXPECT_EQ(grid->cell(1, 0), "123456");
    EXPECT_EQ(grid->cell(1, 1), "");
    const Bytes before = imageBytes();
    for (int update = 0; update < 2; ++update) {
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(5), QStringList({kLocalCodePrefix + "BIN1- Local Code error", " ",
                                             kLocalCodePrefix + "BIN2- Local Code error", " ",
                                             kLocalCodePrefix + "Update Fail"}));
        expectOnlyChanges(before, [] {});
    }
    editCell(grid, 1, 0, "12345");
    pressKeys(openCellEditor(grid, 1, 1), "1[Backspace][Return]");
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kLocalCodePrefix + "Update OK"});
    expectOnlyChanges(before, [] {
        set_tbl_local_code(0, localCodeDigits({0x12, 0x34, 0x50}));
        set_tbl_local_code(1, localCodeDigits({0, 0, 0}));
    });
}

TEST(LocalCodeTable, RoundTripKeepsEveryByte) { expectRoundTripEverywhere({.code = 7204}); }
