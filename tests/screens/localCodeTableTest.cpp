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

TEST(LocalCodeTable, RoundTripKeepsEveryByte) { expectRoundTripEverywhere({.code = 7204}); }
