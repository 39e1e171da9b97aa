// The Prefix Code Dial Table screen through its real form: a table shown only once chosen, its
// cells written through the grid and the drop-downs over it, and the refusals of each cell by
// its entry.
#include "screens/co_isdn/U06_05.h"

#include "dbimage/dbFile.h"
#include "dbimage/extensionTables.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/userActions.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

const QString kPrefixDialPrefix = QStringLiteral("[Message] Prefix Code Dial Table  (PGM205) ");
constexpr size_t kPrefixDialTableStart = 0x302200; // VOZU, 9 bytes an entry, 50 entries a table
constexpr size_t kPrefixEntrySize = 9;

std::string prefixDialBytes(std::initializer_list<uint8_t> list) {
    return std::string(list.begin(), list.end());
}

StringGrid* gridOf(TF06_05* screen) { return screen->component<StringGrid>("StringGrid1"); }

// Chooses table t (1..6) with the arrow key, from no table chosen, as the user may.
void chooseTable(TF06_05* screen, int t) {
    auto* index = screen->component<ComboBox>("ComboBox_Index");
    focusOn(index);
    while (index->itemIndex() < t - 1)
        QTest::keyClick(index, Qt::Key_Down);
}

TF06_05* showTable(StationShell& s, int t) {
    auto* screen = s.openScreen<TF06_05>(605);
    chooseTable(screen, t);
    return screen;
}

// Chooses an item of the drop-down laid over a cell.
void chooseOverCell(TF06_05* screen, const char* combo, int col, int row, int item) {
    selectCell(gridOf(screen), col, row);
    auto* dropDown = screen->component<ComboBox>(combo);
    ASSERT_TRUE(dropDown->isVisible());
    chooseComboItem(dropDown, item);
}

} // namespace

// Nothing shows until a table is chosen; then Update is enabled, old-version file or not.
TEST(PrefixDialTable, ChoosingATableShowsIt) {
    StationShell s;
    dbSession().OldDbReadOnly = true;
    Bytes image = imageBytes();
    const size_t entry =
        kPrefixDialTableStart + kPrefixEntrySize * (50 * 2 + 4); // table 3, entry 5
    // "1PD", min 3, max 12, National, Private, sending complete
    const uint8_t stored[] = {0x1D, 0xE0, 0, 0, 3, 12, 2, 5, 0x80};
    for (size_t k = 0; k < sizeof stored; ++k)
        image[entry + k] = stored[k];
    installImage(image);
    set_tbl_prefix_type_of_number(2, 5, 9); // beyond the list: an empty cell
    auto* screen = s.openScreen<TF06_05>(605);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(gridOf(screen)->rowCount(), 250);
    EXPECT_EQ(gridOf(screen)->cell(0, 0), "");
    EXPECT_FALSE(screen->updateButton()->enabled());
    EXPECT_TRUE(s.shell.logFrom("Prefix Code Dial Table  (PGM205)").isEmpty());

    chooseTable(screen, 3);
    StringGrid* grid = gridOf(screen);
    EXPECT_EQ(grid->rowCount(), 50);
    const QStringList row4{"5", "1PD", "3", "12", "ON", "National", "Private"};
    for (int col = 0; col < 7; ++col)
        EXPECT_EQ(grid->cell(col, 4), row4[col]) << col;
    EXPECT_EQ(grid->cell(5, 5), "");
    EXPECT_EQ(grid->cell(4, 5), "OFF");
    EXPECT_EQ(s.lastLog(1), QStringList{kPrefixDialPrefix + "Query OK"});
    EXPECT_TRUE(screen->updateButton()->enabled());
}

// Cells written in upper case, the drop-downs' choices, and a prefix another entry of the table
// already holds: refused and logged, its entry keeps its code and its cell its text.
TEST(PrefixDialTable, UpdateWritesTheTableShown) {
    StationShell s;
    set_tbl_prefix_code(1, 6, prefixDialBytes({0x99}));
    set_tbl_prefix_code(4, 0, prefixDialBytes({0x77})); // another table may hold the same prefix
    TF06_05* screen = showTable(s, 2);
    StringGrid* grid = gridOf(screen);
    const Bytes before = imageBytes();
    editCell(grid, 1, 0, "p1d");
    editCell(grid, 2, 1, "25");
    editCell(grid, 3, 1, "5");
    editCell(grid, 1, 2, "77");
    editCell(grid, 1, 6, "77");
    chooseOverCell(screen, "ComboBox1", 4, 3, 1);
    chooseOverCell(screen, "ComboBox_Type", 5, 3, 4);
    chooseOverCell(screen, "ComboBox_Plan", 6, 3, 6);
    EXPECT_EQ(grid->cell(4, 3), "ON");
    EXPECT_EQ(grid->cell(5, 3), "Subscriber");
    EXPECT_EQ(grid->cell(6, 3), "Reserved");
    clickOn(screen->updateButton());

    EXPECT_EQ(s.lastLog(3), QStringList({kPrefixDialPrefix + "Idx7: Prefix Digit error", " ",
                                         kPrefixDialPrefix + "Update Fail"}));
    EXPECT_EQ(grid->cell(1, 6), "77");
    // The prefix typed in lower case shows as stored.
    EXPECT_EQ(grid->cell(1, 0), "P1D");
    expectOnlyChanges(before, [] {
        set_tbl_prefix_code(1, 0, prefixDialBytes({0xD1, 0xE0}));
        set_tbl_prefix_min_dgt(1, 1, 25);
        set_tbl_prefix_max_dgt(1, 1, 5);
        set_tbl_prefix_code(1, 2, prefixDialBytes({0x77}));
        set_tbl_prefix_sending_complete(1, 3, 1);
        set_tbl_prefix_type_of_number(1, 3, 4);
        set_tbl_prefix_numbering_plan(1, 3, 6);
    });
    EXPECT_EQ(imageBytes()[kPrefixDialTableStart + kPrefixEntrySize * 50], 0xD1);
}

// Each refused cell keeps its field and what it shows, and is logged with its entry; the next
// Update with nothing typed refuses it again and writes nothing.
TEST(PrefixDialTable, RefusedCellsKeepTheirFields) {
    struct Case {
        int col;
        const char* text;
        const char* error;
    } const cases[] = {
        {1, "1E", ": Prefix Digit error"},
        {1, "123456789", ": Prefix Max digit length error"},
        {2, "31", ": Prefix Min Range error"},
        {2, "a", ": Prefix Min Range Digit error"},
        {2, "", ": Prefix Min Range Digit error"},
        {2, "000000005", ": Prefix Min Range Digit error"},
        {3, "99", ": Prefix Max Range error"},
        {5, "subscriber", ": Prefix Called Number Type error"},
        {6, "", ": Prefix Numbering Plan error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.col) + " " + c.text);
        StationShell s;
        set_tbl_prefix_code(0, 9, prefixDialBytes({0x12}));
        TF06_05* screen = showTable(s, 1);
        StringGrid* grid = gridOf(screen);
        const Bytes before = imageBytes();
        editCell(grid, c.col, 9, c.text);
        for (int update = 0; update < 2; ++update) {
            clickOn(screen->updateButton());
            EXPECT_EQ(s.lastLog(3), QStringList({kPrefixDialPrefix + "Idx10" + c.error, " ",
                                                 kPrefixDialPrefix + "Update Fail"}));
            EXPECT_EQ(grid->cell(c.col, 9), QString(c.text));
            expectOnlyChanges(before, [] {});
        }
    }
}

// A prefix two entries of the table hold is refused in the later one while both are left as
// stored; emptied, that one is cleared.
TEST(PrefixDialTable, AStoredPrefixHeldTwiceIsRefused) {
    StationShell s;
    // The table's setter refuses a second entry of a prefix: the file holds it so.
    set_tbl_prefix_code(0, 3, prefixDialBytes({0x12}));
    imageByte(kPrefixDialTableStart + 7 * kPrefixEntrySize) = 0x12;
    TF06_05* screen = showTable(s, 1);
    StringGrid* grid = gridOf(screen);
    const Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen),
              QStringList({kPrefixDialPrefix + "Idx8: Prefix Digit error",
                           kPrefixDialPrefix + "Update Fail"}));
    expectOnlyChanges(before, [] {});
    editCell(grid, 1, 7, "");
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kPrefixDialPrefix + "Update OK"});
    expectOnlyChanges(before, [] { set_tbl_prefix_code(0, 7, std::string()); });
}

// A prefix whose first digit is empty shows nothing and is left as stored; emptying its cell
// clears the bytes after it.
TEST(PrefixDialTable, AnEmptiedCellClearsBytesItShowedNothingFor) {
    StationShell s;
    set_tbl_prefix_code(0, 4, prefixDialBytes({0x05, 0x60}));
    TF06_05* screen = showTable(s, 1);
    StringGrid* grid = gridOf(screen);
    EXPECT_EQ(grid->cell(1, 4), "");
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    expectOnlyChanges(before, [] {});
    pressKeys(openCellEditor(grid, 1, 4), "1[Backspace][Return]");
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kPrefixDialPrefix + "Update OK"});
    expectOnlyChanges(before, [] { set_tbl_prefix_code(0, 4, std::string()); });
}

TEST(PrefixDialTable, RoundTripKeepsEveryByte) {
    for (const int t : {0, 5})
        expectRoundTripEverywhere(
            {.code = 605, .pick = [t](ProgrammingScreen& screen) {
                 screen.component<ComboBox>("ComboBox_Index")->setItemIndex(t);
             }});
}

// A picture for a person to look at (docs/ keeps a copy).
TEST(PrefixDialTable, RenderOffscreen) {
    StationShell s;
    const char* prefixes[] = {"\x10", "\xA2\x10", "\x1D\xE0", "\xA0"};
    for (int entry = 0; entry < 4; ++entry) {
        set_tbl_prefix_code(0, entry, prefixes[entry]);
        set_tbl_prefix_min_dgt(0, entry, uint8_t(4 + entry));
        set_tbl_prefix_max_dgt(0, entry, uint8_t(12 + entry));
        set_tbl_prefix_sending_complete(0, entry, entry % 2);
        set_tbl_prefix_type_of_number(0, entry, uint8_t(entry));
        set_tbl_prefix_numbering_plan(0, entry, 1);
    }
    TF06_05* screen = showTable(s, 1);
    selectCell(gridOf(screen), 5, 2);
    EXPECT_TRUE(saveFormPicture(screen, QCoreApplication::applicationDirPath() +
                                            "/screen-prefix-code-dial-table.png"));
}
