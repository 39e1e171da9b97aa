// The MSN Table screen through its real form: entries shown from entry 0, the CO line range typed
// through the masked edit over its cell, and the DID index, sub number and MSN number cells
// stored or refused by their entry.
#include "screens/co_isdn/U06_03.h"

#include "dbimage/extensionTables.h"
#include "dbimage/systemTables.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/screenChecks.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/userActions.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

const QString kMsnTablePrefix = QStringLiteral("[Message] MSN Table  (PGM202) ");
constexpr size_t kMsnTableStart = 0x7CB21; // VOZU, 15 bytes an entry
constexpr size_t kMsnEntrySize = 15;

std::string msnBytes(std::initializer_list<uint8_t> list) {
    return std::string(list.begin(), list.end());
}

// Types into the masked edit the range cell of a row opens.
void typeRange(TF06_03* screen, int row, const QString& digits) {
    selectCell(gridOf(screen), 1, row);
    auto* mask = screen->component<MaskEdit>("MaskEdit1");
    ASSERT_TRUE(mask->isVisible());
    typeInto(mask, digits);
}

QStringList rangeErrors(int entry, int count) {
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << kMsnTablePrefix + QStringLiteral("MSN IDX %1 : CO range error").arg(entry) << " ";
    return lines;
}

} // namespace

TEST(MsnTable, RefreshShowsEachEntryFromEntryZero) {
    StationShell s;
    Bytes image = imageBytes();
    image[kMsnTableStart + 3 * kMsnEntrySize] = 0xA5; // entry 3's number "05"
    installImage(image);
    set_tbl_msn_co_range_start(0, 1);
    set_tbl_msn_co_range_end(0, 10);
    set_tbl_msn_did_index(0, 5);
    set_tbl_msn_sub_number(0, 3);
    set_tbl_msn_co_range_start(1, 5); // an end of 0 is shown as it is
    set_tbl_msn_did_index(1, 0xFFFF);
    set_tbl_msn_sub_number(1, 255);
    set_tbl_msn_co_range_start(2, 0xFFFF);
    set_tbl_msn_co_range_end(2, 7);
    auto* screen = s.openScreen<TF06_03>(603);
    ASSERT_NE(screen, nullptr);
    StringGrid* grid = gridOf(screen);
    EXPECT_EQ(grid->rowCount(), 250);
    const QStringList rows[] = {{"0", "001-010", "5", "3", ""},
                                {"1", "005-000", "", "", ""},
                                {"2", "", "0", "0", ""},
                                {"3", "", "0", "0", "05"}};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col)
            EXPECT_EQ(grid->cell(col, row), rows[row][col]) << col << "," << row;
    EXPECT_EQ(grid->col(), 2);
    EXPECT_FALSE(screen->component<MaskEdit>("MaskEdit1")->isVisible());
}

// Both ends 1..NO_OF_COLS and in order are stored, both blank clear the range; every other range
// keeps the stored one and is reported, a bad start with a good end twice; a range with one part
// blank is refused, one with both blank cleared and shown empty.
TEST(MsnTable, RangesTypedThroughTheMaskedEdit) {
    struct Case {
        const char* typed;
        int errors;
        int start; // stored afterwards
        int end;
        const char* shown; // after Update
    } const cases[] = {
        {"001010", 0, 1, 10, "001-010"},
        {"010005", 1, 7, 9, "010-005"},
        {"401010", 2, 7, 9, "401-010"},
        {"005401", 1, 7, 9, "005-401"},
        {"000010", 1, 7, 9, "000-010"},
        {"12 345", 1, 7, 9, "123-45 "},
        {"", 0, 0, 0, ""},
        {"012", 1, 7, 9, "012-   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        StationShell s;
        set_tbl_msn_co_range_start(4, 7);
        set_tbl_msn_co_range_end(4, 9);
        auto* screen = s.openScreen<TF06_03>(603);
        const Bytes before = imageBytes();
        typeRange(screen, 4, c.typed);
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(2 * c.errors + 1),
                  rangeErrors(4, c.errors) +
                      QStringList{kMsnTablePrefix + (c.errors ? "Update Fail" : "Update OK")});
        expectOnlyChanges(before, [&] {
            set_tbl_msn_co_range_start(4, uint16_t(c.start));
            set_tbl_msn_co_range_end(4, uint16_t(c.end));
        });
        EXPECT_EQ(gridOf(screen)->cell(1, 4), c.shown);
    }
}

TEST(MsnTable, IndexSubAndNumberCells) {
    const QString longText(21, QLatin1Char('1'));
    struct Case {
        int col;
        QString text;
        const char* error; // empty: stored as write says
        std::function<void()> write;
    } const cases[] = {
        {2, "999", "", [] { set_tbl_msn_did_index(6, 999); }},
        {2, "", "", [] { set_tbl_msn_did_index(6, 0xFFFF); }},
        {2, "1000", "DID Table range error", [] {}},
        {2, "1a", "DID Table range error", [] {}},
        {2, longText, "DID Table range error", [] {}},
        {3, "9", "", [] { set_tbl_msn_sub_number(6, 9); }},
        {3, "", "", [] { set_tbl_msn_sub_number(6, 255); }},
        {3, "10", "Sub Number range error", [] {}},
        {3, "x", "Sub Number range error", [] {}},
        {4, "", "", [] { set_tbl_msn_number(6, std::string()); }},
        {4, longText, "MSN Number range error", [] {}},
        {4, "12a", "MSN Number Digit error", [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.col).arg(c.text).toStdString());
        StationShell s;
        set_tbl_msn_did_index(6, 12);
        set_tbl_msn_sub_number(6, 4);
        set_tbl_msn_number(6, msnBytes({0x77}));
        auto* screen = s.openScreen<TF06_03>(603);
        const Bytes before = imageBytes();
        editCell(gridOf(screen), c.col, 6, c.text);
        clickOn(screen->updateButton());
        const QString error = QString::fromLatin1(c.error);
        EXPECT_EQ(s.lastLog(1),
                  QStringList{kMsnTablePrefix + (error.isEmpty() ? "Update OK" : "Update Fail")});
        if (!error.isEmpty()) {
            EXPECT_EQ(s.lastLog(3).first(), kMsnTablePrefix + "MSN IDX 6 : " + error);
        }
        expectOnlyChanges(before, c.write);
    }
}

// A sub number out of 0..9 shows as stored, is refused by every Update and is cleared by
// emptying its cell.
TEST(MsnTable, AStoredSubNumberOutOfRangeIsShownRefusedAndCleared) {
    StationShell s;
    set_tbl_msn_sub_number(6, 12);
    auto* screen = s.openScreen<TF06_03>(603);
    StringGrid* grid = gridOf(screen);
    EXPECT_EQ(grid->cell(3, 6), "12");
    Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(3), QStringList({kMsnTablePrefix + "MSN IDX 6 : Sub Number range error",
                                         " ", kMsnTablePrefix + "Update Fail"}));
    expectOnlyChanges(before, [] {});
    editCell(grid, 3, 6, "");
    before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kMsnTablePrefix + "Update OK"});
    expectOnlyChanges(before, [] { set_tbl_msn_sub_number(6, 255); });
}

// A stored range with an end of four digits shows whole and is refused by every Update until it
// is replaced; its masked edit, which holds three digits a side, opens blank rather than cut it.
// A number whose first digit is empty shows nothing and is refused by every Update until its cell
// is emptied, which clears the bytes after it.
TEST(MsnTable, ShownCellsNameTheirStoredValues) {
    StationShell s;
    set_tbl_msn_co_range_start(6, 5);
    set_tbl_msn_co_range_end(6, 1000);
    set_tbl_msn_number(7, msnBytes({0x05, 0x55}));
    auto* screen = s.openScreen<TF06_03>(603);
    StringGrid* grid = gridOf(screen);
    EXPECT_EQ(grid->cell(1, 6), "005-1000");
    EXPECT_EQ(grid->cell(4, 7), "");
    const Bytes before = imageBytes();
    for (int update = 0; update < 2; ++update) {
        clickOn(screen->updateButton());
        const QStringList refused{kMsnTablePrefix + "MSN IDX 7 : MSN Number Digit error", " ",
                                  kMsnTablePrefix + "Update Fail"};
        EXPECT_EQ(s.lastLog(5), rangeErrors(6, 1) + refused);
        expectOnlyChanges(before, [] {});
    }
    selectCell(grid, 1, 6);
    auto* mask = screen->component<MaskEdit>("MaskEdit1");
    EXPECT_EQ(mask->maskText(), "   -   ");
    EXPECT_EQ(grid->cell(1, 6), "005-1000");
    typeInto(mask, "005100");
    pressKeys(openCellEditor(grid, 4, 7), "1[Backspace][Return]");
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kMsnTablePrefix + "Update OK"});
    expectOnlyChanges(before, [] {
        set_tbl_msn_co_range_end(6, 100);
        set_tbl_msn_number(7, msnBytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    });
}

// The digits of a number land in the entry's first ten bytes.
TEST(MsnTable, ANumberIsStoredInItsEntry) {
    StationShell s;
    auto* screen = s.openScreen<TF06_03>(603);
    editCell(gridOf(screen), 4, 3, "5551234*#");
    clickOn(screen->updateButton());
    const Bytes image = imageBytes();
    const Bytes stored(image.begin() + kMsnTableStart + 3 * kMsnEntrySize,
                       image.begin() + kMsnTableStart + 3 * kMsnEntrySize + 10);
    EXPECT_EQ(stored, Bytes({0x55, 0x51, 0x23, 0x4B, 0xC0, 0, 0, 0, 0, 0}));
}

TEST(MsnTable, RoundTripKeepsEveryByte) { expectRoundTripEverywhere({.code = 603}); }

// A picture for a person to look at (docs/ keeps a copy).
TEST(MsnTable, RenderOffscreen) {
    StationShell s;
    const char* numbers[] = {"\x55\x51\x23\x40", "\x55\x51\x23\x50", "\xA2\x07\x94\x61\x20"};
    for (int entry = 0; entry < 3; ++entry) {
        set_tbl_msn_co_range_start(entry, uint16_t(1 + 4 * entry));
        set_tbl_msn_co_range_end(entry, uint16_t(4 + 4 * entry));
        set_tbl_msn_did_index(entry, uint16_t(10 * entry));
        set_tbl_msn_sub_number(entry, uint8_t(entry));
        set_tbl_msn_number(entry, numbers[entry]);
    }
    auto* screen = s.openScreen<TF06_03>(603);
    selectCell(gridOf(screen), 1, 1);
    EXPECT_TRUE(
        saveFormPicture(screen, QCoreApplication::applicationDirPath() + "/screen-msn-table.png"));
}
