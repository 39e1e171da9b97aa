// The Leading Digit Table screen through its real form: the read-only grid, the entry panel and
// its Update, which keeps the table sorted through the table's own insert and delete.
#include "screens/groups_routing/U07_02.h"

#include "dbimage/digitCodec.h"
#include "dbimage/lcrTable.h"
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

#include <array>
#include <string>
#include <vector>

namespace {

const QString kLeadingDigitPrefix = QStringLiteral("[Message] Leading Digit Table  (PGM221) ");
const Edition kLeadingDigitEditions[] = {Edition::VOZU, Edition::RIZO, Edition::MUZO,
                                         Edition::Office, Edition::OKAZU};
constexpr int kDigitsCol = 2;

using Dmt = std::array<int, 9>; // day zone 1 T1..T3, day zone 2, day zone 3; -1 none
const Dmt kDmt123 = {1, 2, 3, -1, -1, -1, -1, -1, -1};

std::string dmtBytes(const Dmt& dmt) {
    std::string bytes;
    for (int v : dmt)
        bytes += char(v < 0 ? 255 : v);
    return bytes;
}

// Writes an entry as the screen does: the digits, a 0 after them, type, indexes, password.
void storeEntry(int i, const std::string& text, uint8_t type = 1, const Dmt& dmt = kDmt123,
                bool password = false) {
    std::string digits(6, '\0');
    text_to_digit_string(text, {reinterpret_cast<uint8_t*>(digits.data()), digits.size()}, 12);
    set_tbl_lcr_ldt_digits(i, digits);
    set_tbl_lcr_ldt_digit_end(i, 0);
    set_tbl_lcr_ldt_type(i, type);
    set_tbl_lcr_ldt_dmt_zones(i, dmtBytes(dmt));
    set_tbl_lcr_ldt_check_password(i, password);
}
void clearEntry(int i) { write(lcrLdtEntry, i, std::string()); }

void storeTable(const std::vector<std::string>& texts) {
    for (size_t i = 0; i < texts.size(); ++i)
        storeEntry(int(i), texts[i]);
}

// Fills the panel from a row as the user does, types the digits and indexes of day zone 1 (or
// of all three), empties the others and presses the panel's Update.
// A row of -1 keeps the panel as it stands.
void enterEntry(TF07_02* screen, int row, const QString& digits, const QStringList& zone1) {
    if (row >= 0) selectCell(gridOf(screen), 0, row);
    typeInto(screen->component<Edit>(QStringLiteral("Edit_CD")), digits);
    for (int k = 0; k < 9; ++k)
        typeInto(
            screen->component<Edit>(QStringLiteral("Edit_D%1%2").arg(k / 3 + 1).arg(k % 3 + 1)),
            k < zone1.size() ? zone1[k] : QString());
    clickOn(screen->component<Button>(QStringLiteral("Button1")));
}

QStringList digitsColumn(TF07_02* screen, int rows) {
    QStringList cells;
    for (int row = 0; row < rows; ++row)
        cells << gridOf(screen)->cell(kDigitsCol, row);
    return cells;
}

} // namespace

TEST(LeadingDigitTable, GridShowsEveryEntryAndThePanelCopiesTheSelectedRow) {
    for (Edition edition : kLeadingDigitEditions) {
        SCOPED_TRACE(editionName(edition));
        StationShell s(edition);
        storeEntry(0, "12*#", 2, {5, 6, 7, 10, 11, 12, 97, 98, 99}, true);
        storeEntry(1, "3");
        write(lcrLdtEntry, 2, std::string(18, '\xFF')); // an erased entry
        set_tbl_lcr_ldt_type(1, 3);
        auto* screen = s.openScreen<TF07_02>(702);
        ASSERT_NE(screen, nullptr);
        EXPECT_FALSE(screen->updateButton()->isVisible());
        StringGrid* grid = gridOf(screen);
        EXPECT_EQ(grid->rowCount(), 250);
        EXPECT_EQ(grid->colCount(), 13);
        QStringList row0;
        for (int col = 0; col < 13; ++col)
            row0 << grid->cell(col, 0);
        EXPECT_EQ(row0, QStringList({"0", "COL", "12*#", "5", "6", "7", "10", "11", "12", "97",
                                     "98", "99", "ON"}));
        EXPECT_EQ(grid->cell(1, 1), "BOTH");
        EXPECT_EQ(grid->cell(6, 1), "");
        EXPECT_EQ(grid->cell(12, 1), "OFF");
        EXPECT_EQ(grid->cell(kDigitsCol, 2), "");
        EXPECT_EQ(grid->cell(0, 249), "249");

        EXPECT_EQ(screen->component<Label>(QStringLiteral("Label_Index"))->caption(), "0");
        EXPECT_EQ(screen->component<ComboBox>(QStringLiteral("ComboBox_Type"))->text(), "COL");
        EXPECT_EQ(screen->component<Edit>(QStringLiteral("Edit_CD"))->text(), "12*#");
        EXPECT_EQ(screen->component<Edit>(QStringLiteral("Edit_D33"))->text(), "99");
        EXPECT_EQ(screen->component<ComboBox>(QStringLiteral("ComboBox_Password"))->text(), "ON");
        selectCell(grid, 5, 3); // a free entry
        EXPECT_EQ(screen->component<Label>(QStringLiteral("Label_Index"))->caption(), "3");
        EXPECT_EQ(screen->component<ComboBox>(QStringLiteral("ComboBox_Type"))->text(), "INT");
        EXPECT_EQ(screen->component<Edit>(QStringLiteral("Edit_CD"))->text(), "");
        // The older KAZU form names the day zones DMT 1 to DMT 3.
        const bool older = edition == Edition::OKAZU;
        EXPECT_EQ(screen->component<Panel>(QStringLiteral("Panel_D2"))->caption(),
                  older ? "  DMT2" : "  Day Zone 2");
        EXPECT_EQ(screen->component<Panel>(QStringLiteral("Panel_Top3"))->caption(),
                  older ? "DMT 1" : "Day Zone 1");
    }
}

// Each case enters one entry into a small sorted table and checks the order after Refresh and
// every byte written: the moved entries, the entry itself and the work entry.
TEST(LeadingDigitTable, PanelUpdateKeepsTheTableSorted) {
    struct Case {
        const char* name;
        std::vector<std::string> table;
        int row;
        const char* digits;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"new 9 after the 8s, before 0",
         {"1", "8", "85", "0", "*", "#"},
         6,
         "9",
         {"1", "8", "85", "9", "0", "*", "#"}},
        {"12 before 123 before 13", {"12", "13"}, 2, "123", {"12", "123", "13"}},
        {"a string before its extension", {"123", "13"}, 2, "12", {"12", "123", "13"}},
        {"an edited entry moves", {"1", "2", "3"}, 0, "5", {"2", "3", "5"}},
        {"an edited entry moves up", {"1", "2", "7"}, 2, "15", {"1", "15", "2"}},
        {"an equal key replaces the entry", {"2", "4"}, 2, "2", {"2", "4"}},
    };
    for (Edition edition : kLeadingDigitEditions) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(editionName(edition)) + ": " + c.name);
            StationShell s(edition);
            storeTable(c.table);
            auto* screen = s.openScreen<TF07_02>(702);
            const Bytes before = imageBytes();
            enterEntry(screen, c.row, c.digits, {"1", "2", "3"});
            EXPECT_EQ(s.lastLog(3), messageLines(kLeadingDigitPrefix, {"Update OK", "Query OK"}));
            QStringList after;
            for (const std::string& text : c.after)
                after << QString::fromStdString(text);
            EXPECT_EQ(digitsColumn(screen, int(c.after.size()) + 1), after << "");
            // The grid keeps its row, which may now hold another entry.
            EXPECT_EQ(screen->component<Edit>(QStringLiteral("Edit_CD"))->text(),
                      after.value(c.row));
            expectOnlyChanges(before, [&c] {
                for (size_t i = 0; i < c.after.size(); ++i)
                    storeEntry(int(i), c.after[i]);
                for (size_t i = c.after.size(); i < c.table.size(); ++i)
                    clearEntry(int(i));
                storeEntry(kLcrLdtWorkEntry, c.digits);
            });
        }
    }
}

// Clearing the digits of a used entry deletes it, whatever the work entry held; deleting from
// a full table frees its last entry.
TEST(LeadingDigitTable, ClearingTheDigitsDeletesTheEntry) {
    for (Edition edition : {Edition::VOZU, Edition::MUZO}) {
        SCOPED_TRACE(editionName(edition));
        StationShell s(edition);
        std::vector<std::string> full;
        for (int n = 100; n < 100 + kLcrLdtEntries; ++n)
            full.push_back(std::to_string(n));
        storeTable(full);
        auto* screen = s.openScreen<TF07_02>(702);
        const Bytes before = imageBytes();
        enterEntry(screen, 10, "", {});
        EXPECT_EQ(s.lastLog(3), messageLines(kLeadingDigitPrefix, {"Update OK", "Query OK"}));
        EXPECT_EQ(gridOf(screen)->cell(kDigitsCol, 10), "111");
        EXPECT_EQ(gridOf(screen)->cell(kDigitsCol, 248), "349");
        EXPECT_EQ(gridOf(screen)->cell(kDigitsCol, 249), "");
        expectOnlyChanges(before, [&full] {
            for (int i = 10; i < kLcrLdtEntries - 1; ++i)
                storeEntry(i, full[size_t(i) + 1]);
            clearEntry(kLcrLdtEntries - 1);
            storeEntry(kLcrLdtWorkEntry, "110");
        });
    }
}

TEST(LeadingDigitTable, RefusalsStopThePanelWithNothingWritten) {
    struct Case {
        const char* digits;
        QStringList zone1;
        const char* error; // logged after "Idx2"; nullptr: a message box
        const char* box;
        int type = -1; // the type item chosen first; -1: as the row shows
    };
    const Case cases[] = {
        {"5", {"1", "2", ""}, ":DMT range error", nullptr},
        {"5", {"1", "100", "3"}, ":DMT range error", nullptr},
        {"5", {"1", "x", "3"}, ":DMT range error", nullptr},
        {"5A", {"1", "2", "3"}, ":Compared Digits range error", nullptr},
        {"", {"1", "2", ""}, nullptr, "Input Compared Digits"},
        {"5", {}, nullptr, "Input DMT Index"},
        // A type chosen for a row without digits would be dropped.
        {"", {}, nullptr, "Input Compared Digits", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.digits) + " " + c.zone1.join(',').toStdString());
        StationShell s;
        storeTable({"1", "2"});
        auto* screen = s.openScreen<TF07_02>(702);
        const Bytes before = imageBytes();
        if (c.box) s.shell.dialogs.expectMessage();
        selectCell(gridOf(screen), 0, 2);
        if (c.type >= 0) chooseComboItem(screen->component<ComboBox>("ComboBox_Type"), c.type);
        enterEntry(screen, -1, c.digits, c.zone1);
        if (c.box) {
            EXPECT_EQ(s.shell.dialogs.texts(), QStringList({c.box}));
        } else {
            // A refused field ends the panel's Update with "Update Fail".
            EXPECT_EQ(s.lastLog(3), QStringList({kLeadingDigitPrefix + "Idx2" + c.error, " ",
                                                 kLeadingDigitPrefix + "Update Fail"}));
        }
        expectOnlyChanges(before, [] {});
    }
}

// An entry whose stored type is none of the three shows no type chosen, and its Update is refused
// until the user chooses one; a free row still offers "INT".
TEST(LeadingDigitTable, AStoredTypeOutOfRangeIsRefusedUntilChosen) {
    StationShell s;
    storeTable({"5"});
    set_tbl_lcr_ldt_type(0, 0);
    auto* screen = s.openScreen<TF07_02>(702);
    auto* type = screen->component<ComboBox>(QStringLiteral("ComboBox_Type"));
    EXPECT_EQ(type->itemIndex(), -1);
    const Bytes before = imageBytes();
    clickOn(screen->component<Button>(QStringLiteral("Button1")));
    EXPECT_EQ(s.lastLog(3), QStringList({kLeadingDigitPrefix + "Idx0:LCR Type Error", " ",
                                         kLeadingDigitPrefix + "Update Fail"}));
    expectOnlyChanges(before, [] {});
    chooseComboItem(type, 1);
    clickOn(screen->component<Button>(QStringLiteral("Button1")));
    EXPECT_EQ(s.lastLog(3), messageLines(kLeadingDigitPrefix, {"Update OK", "Query OK"}));
    EXPECT_EQ(get_tbl_lcr_ldt_type(0), 2);
    selectCell(gridOf(screen), 0, 1);
    EXPECT_EQ(type->text(), "INT");
}

// A row that shows no digits and no indexes (an erased entry, whose digits begin with F, or a
// free one) leaves nothing to clear: its untouched Update writes no byte, the work entry's
// included, and ends "Update OK".
TEST(LeadingDigitTable, AnUntouchedRowWithoutDigitsWritesNothing) {
    for (const int row : {2, 3}) {
        SCOPED_TRACE(row);
        StationShell s;
        storeTable({"1", "2"});
        write(lcrLdtEntry, 2, std::string(18, '\xFF')); // an erased entry
        storeEntry(3, "", 1, Dmt{-1, -1, -1, -1, -1, -1, -1, -1, -1});
        storeEntry(kLcrLdtWorkEntry, "7"); // a work entry an earlier Update left
        auto* screen = s.openScreen<TF07_02>(702);
        const Bytes before = imageBytes();
        selectCell(gridOf(screen), 0, row);
        clickOn(screen->component<Button>(QStringLiteral("Button1")));
        EXPECT_EQ(s.lastLog(3), messageLines(kLeadingDigitPrefix, {"Update OK", "Query OK"}));
        expectOnlyChanges(before, [] {});
    }
}

// An erased entry (its digits begin with F) shows no digits: emptying what the panel shows of it,
// its indexes or, where it shows none, its digits box, deletes it. A free row emptied so holds no
// entry to write: the panel asks for compared digits and writes nothing.
TEST(LeadingDigitTable, AnErasedEntryIsDeletedByEmptyingItsPanel) {
    const Dmt none = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    struct Case {
        const char* what;
        int row;
        Dmt dmt;
        bool deleted;
    } const cases[] = {
        {"erased, its indexes emptied", 2, kDmt123, true},
        {"erased without indexes, its digits box emptied", 2, none, true},
        {"free, its indexes emptied", 3, kDmt123, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StationShell s;
        storeTable({"1", "2"});
        storeEntry(2, "FFF", 1, c.dmt);
        set_tbl_lcr_ldt_dmt_zones(3, dmtBytes(c.dmt));
        auto* screen = s.openScreen<TF07_02>(702);
        EXPECT_EQ(gridOf(screen)->cell(kDigitsCol, 2), "");
        const Bytes before = imageBytes();
        if (!c.deleted) s.shell.dialogs.expectMessage();
        enterEntry(screen, c.row, "", {});
        if (c.deleted) {
            EXPECT_EQ(s.lastLog(3), messageLines(kLeadingDigitPrefix, {"Update OK", "Query OK"}));
            expectOnlyChanges(before, [] { delete_tbl_lcr_ldt_entry(2); });
        } else {
            EXPECT_EQ(s.shell.dialogs.texts(), QStringList({"Input Compared Digits"}));
            expectOnlyChanges(before, [] {});
        }
    }
}

// A table whose used entries leave a gap takes a new entry while one is free, though its last
// entry is in use: the entries before the new one's place move into the gap.
TEST(LeadingDigitTable, ATableWithAGapTakesANewEntry) {
    StationShell s;
    // 249 sorted keys of digits 1-9 ("111", "112", ...), entry 5 free.
    const auto keyOf = [](int i) {
        return std::string{char('1' + i / 81), char('1' + i / 9 % 9), char('1' + i % 9)};
    };
    for (int i = 0; i < kLcrLdtEntries; ++i)
        if (i != 5) storeEntry(i, keyOf(i));
    auto* screen = s.openScreen<TF07_02>(702);
    const Bytes before = imageBytes();
    enterEntry(screen, 5, "1135", {"1", "2", "3"});
    EXPECT_EQ(s.lastLog(3), messageLines(kLeadingDigitPrefix, {"Update OK", "Query OK"}));
    EXPECT_EQ(digitsColumn(screen, 7),
              QStringList({"111", "112", "113", "1135", "114", "115", "117"}));
    expectOnlyChanges(before, [&keyOf] {
        storeEntry(3, "1135");
        storeEntry(4, keyOf(3));
        storeEntry(5, keyOf(4));
        storeEntry(kLcrLdtWorkEntry, "1135");
    });
}

TEST(LeadingDigitTable, IndexesUpToNinetyNineAndTwelveDigitsAreStored) {
    StationShell s;
    storeTable({"1"});
    write(lcrLdtDigitEnd, 1, 0x55); // a stale byte after the digits of a free entry
    auto* screen = s.openScreen<TF07_02>(702);
    EXPECT_EQ(screen->component<Edit>(QStringLiteral("Edit_CD"))->maxLength(), 12);
    const Bytes before = imageBytes();
    selectCell(gridOf(screen), 0, 1);
    chooseComboItem(screen->component<ComboBox>(QStringLiteral("ComboBox_Type")), 2);
    chooseComboItem(screen->component<ComboBox>(QStringLiteral("ComboBox_Password")), 1);
    enterEntry(screen, -1, "123456789012", {"", "", "", "", "", "", "99", "0", "42"});
    EXPECT_EQ(gridOf(screen)->cell(kDigitsCol, 1), "123456789012");
    const Dmt dmt = {-1, -1, -1, -1, -1, -1, 99, 0, 42};
    expectOnlyChanges(before, [&dmt] {
        storeEntry(1, "123456789012", 3, dmt, true);
        storeEntry(kLcrLdtWorkEntry, "123456789012", 3, dmt, true);
    });
}

// The tool bar's Update is hidden and writes nothing.
TEST(LeadingDigitTable, RoundTripKeepsEveryByte) { expectRoundTripEverywhere({.code = 702}); }

// A picture for a person to look at (docs/ keeps a copy).
TEST(LeadingDigitTable, RenderOffscreen) {
    StationShell s;
    storeEntry(0, "0800", 1);
    storeEntry(1, "00", 3, {1, 2, 3, 4, 5, 6, -1, -1, -1});
    storeEntry(2, "0044", 2, {10, 11, 12, -1, -1, -1, -1, -1, -1}, true);
    storeEntry(3, "0049", 2, {13, 14, 15, 13, 14, 15, 13, 14, 15});
    auto* screen = s.openScreen<TF07_02>(702);
    selectCell(gridOf(screen), 0, 1);
    EXPECT_TRUE(saveFormPicture(screen, QCoreApplication::applicationDirPath() +
                                            "/screen-leading-digit-table.png"));
}
