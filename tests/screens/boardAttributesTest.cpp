// The Board Attributes screen through its real form: the R2 CRC flag only on a SOVX board, the
// distance coefficient only on line boards (no other cell takes input), and stored values the
// lists do not name kept.
#include "screens/system/U11_155.h"

#include "dbimage/dbImage.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "tests/fixtures/golden.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/userActions.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// VOZU: slot n's configuration entry (board id at +1) and board option record.
constexpr size_t slotBoardIdAt(int slot) { return 0x730A5 + 11 * size_t(slot) + 1; }
constexpr size_t optionAt(int slot) { return 0x25E0B0 + 301 * size_t(slot); }
constexpr size_t kDistance = 51;

// Opens a cell's drop-down and chooses an item with the keys.
void chooseInCell(TF11_155* screen, int col, int row, int item) {
    selectCell(screen->component<StringGrid>("StringGrid1"), col, row);
    auto* combo = screen->component<ComboBox>(col == 1 ? "ComboBox1" : "ComboBox2");
    ASSERT_TRUE(combo->isVisible());
    pickComboItem(combo, item);
}

} // namespace

TEST(BoardAttributes, OptionsAreStoredOnlyOnTheBoardsThatCarryThem) {
    StationShell s;
    const uint8_t boards[] = {115, 65, 17, 66, 115};
    for (int slot = 1; slot <= 5; ++slot)
        imageByte(slotBoardIdAt(slot)) = boards[slot - 1];
    imageByte(optionAt(1)) = 0x80;
    imageByte(optionAt(2)) = 0x80;
    imageByte(optionAt(2) + kDistance) = 255;
    imageByte(optionAt(3) + kDistance) = 2;
    imageByte(optionAt(4) + kDistance) = 4;
    auto* screen = s.openScreen<TF11_155>(11155);
    ASSERT_NE(screen, nullptr);
    auto* grid = screen->component<StringGrid>("StringGrid1");
    EXPECT_EQ(grid->rowCount(), 54);
    EXPECT_EQ(QStringList({grid->cell(1, 0), grid->cell(1, 1), grid->cell(1, 4)}),
              QStringList({"ON", "OFF", "OFF"}));
    EXPECT_EQ(QStringList({grid->cell(2, 1), grid->cell(2, 2), grid->cell(2, 3), grid->cell(2, 5)}),
              QStringList({"-1", "5km", "4", "0km"}));

    const Bytes before = imageBytes();
    // A cell of an option the slot's board lacks opens no list: slot 2 is no SOVX, slot 1 no line
    // board, slot 6 empty.
    const QPoint lacking[] = {{1, 1}, {1, 5}, {2, 0}, {2, 5}};
    for (const QPoint cell : lacking) {
        SCOPED_TRACE(cell.x() * 100 + cell.y());
        selectCell(grid, cell.x(), cell.y());
        EXPECT_FALSE(screen->component<ComboBox>("ComboBox1")->isVisible());
        EXPECT_FALSE(screen->component<ComboBox>("ComboBox2")->isVisible());
    }
    chooseInCell(screen, 1, 0, 0); // slot 1 OFF
    chooseInCell(screen, 1, 4, 1); // slot 5 ON
    chooseInCell(screen, 2, 1, 1); // slot 2, JAFX8: 3km
    EXPECT_EQ(grid->cell(2, 1), "3km");
    clickOn(screen->updateButton());
    // Slot 4's coefficient no text names is refused and kept; the other slots are written.
    EXPECT_EQ(s.lastLog(3), QStringList({"[Message] Board Attributes  (PGM155) Distance "
                                         "Coefficient Error",
                                         " ", "[Message] Board Attributes  (PGM155) Update Fail"}));
    expectImageChanges(
        before, {{optionAt(1), {0x00}}, {optionAt(2) + kDistance, {1}}, {optionAt(5), {0x80}}});
}

// A stored coefficient no text names shows as stored and is refused by every Update, keeping it;
// its list opened and left with nothing chosen changes nothing, an item chosen stores its code,
// and the cell emptied by Delete or Backspace shows "-1", which stores 255 (no distance). On a
// board that takes no coefficient it shows "-1" and is never written.
TEST(BoardAttributes, AnUnknownDistanceIsRefusedUntilReplaced) {
    const QString prefix = QStringLiteral("[Message] Board Attributes  (PGM155) ");
    struct Case {
        const char* name;
        int item;         // chosen from the list; -1: none
        const char* keys; // pressed in the list instead
        const char* shown;
        int stored; // -1: refused again, nothing stored
    } const cases[] = {
        {"looked at", -1, nullptr, "4", -1},
        {"emptied by Delete", -1, "[Delete]", "-1", 255},
        {"emptied by Backspace", -1, "[Backspace]", "-1", 255},
        {"3km chosen", 1, nullptr, "3km", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StationShell s;
        imageByte(slotBoardIdAt(1)) = 65;
        imageByte(optionAt(1) + kDistance) = 4;
        imageByte(optionAt(2) + kDistance) = 4;
        auto* screen = s.openScreen<TF11_155>(11155);
        auto* grid = screen->component<StringGrid>("StringGrid1");
        auto* list = screen->component<ComboBox>("ComboBox2");
        EXPECT_EQ(grid->cell(2, 0), "4");
        EXPECT_EQ(grid->cell(2, 1), "-1");
        const Bytes before = imageBytes();
        const QStringList refused{prefix + "Distance Coefficient Error", " ",
                                  prefix + "Update Fail"};
        for (int update = 0; update < 2; ++update) {
            clickOn(screen->updateButton());
            EXPECT_EQ(s.lastLog(3), refused);
            expectImageChanges(before, {});
        }
        if (c.item >= 0) {
            chooseInCell(screen, 2, 0, c.item);
        } else {
            selectCell(grid, 2, 0);
            ASSERT_TRUE(list->isVisible());
            EXPECT_EQ(list->itemIndex(), -1);
            if (c.keys) pressKeys(list, QString::fromLatin1(c.keys));
            selectCell(grid, 1, 0);
        }
        EXPECT_EQ(grid->cell(2, 0), c.shown);
        clickOn(screen->updateButton());
        if (c.stored < 0) {
            EXPECT_EQ(s.lastLog(3), refused);
            expectImageChanges(before, {});
        } else {
            EXPECT_EQ(s.lastLog(1), QStringList{prefix + "Update OK"});
            expectImageChanges(before, {{optionAt(1) + kDistance, {uint8_t(c.stored)}}});
        }
        clickOn(screen->refreshButton());
        EXPECT_EQ(grid->cell(2, 0), c.shown);
    }
}

// A row filled for a board another window has since replaced shows that board's options, not the
// slot's: an untouched Update writes nothing there, and the window then shows the boards stored
// now; a choice made on such a row is refused until a Refresh shows the new board.
TEST(BoardAttributes, ARowOfAReplacedBoardIsNotWritten) {
    StationShell s;
    imageByte(slotBoardIdAt(2)) = 17;
    imageByte(optionAt(2) + kDistance) = 1;
    imageByte(optionAt(3)) = 0x80;
    auto* screen = s.openScreen<TF11_155>(11155);
    auto* grid = screen->component<StringGrid>("StringGrid1");
    EXPECT_EQ(grid->cell(1, 2), "OFF");
    const QString firstDistance = grid->cell(2, 1);
    imageByte(slotBoardIdAt(2)) = 65;
    imageByte(optionAt(2) + kDistance) = 2;
    imageByte(slotBoardIdAt(3)) = 115;
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{"[Message] Board Attributes  (PGM155) Update OK"});
    expectImageChanges(before, {});
    EXPECT_EQ(grid->cell(1, 2), "ON");
    EXPECT_EQ(grid->cell(2, 1), "5km");

    // Another window puts the first board back.
    imageByte(slotBoardIdAt(2)) = 17;
    imageByte(optionAt(2) + kDistance) = 1;
    const Bytes replaced = imageBytes();
    chooseInCell(screen, 2, 1, 3);
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(3), QStringList({"[Message] Board Attributes  (PGM155) Distance "
                                         "Coefficient Error",
                                         " ", "[Message] Board Attributes  (PGM155) Update Fail"}));
    expectImageChanges(replaced, {});
    clickOn(screen->refreshButton());
    EXPECT_EQ(grid->cell(2, 1), firstDistance);
}

// A click on the current cell opens again the list left there without a choice, as long as the
// slot's board carries the option: once another window has taken the board out and a Refresh
// shows it, the click opens no list, as a move onto the cell does not.
TEST(BoardAttributes, AClickOnTheCurrentCellOpensItsListOnlyWhereTheBoardTakesIt) {
    for (const bool boardTakenOut : {false, true}) {
        SCOPED_TRACE(boardTakenOut ? "board taken out" : "board kept");
        StationShell s;
        imageByte(slotBoardIdAt(2)) = 115; // SOVX
        auto* screen = s.openScreen<TF11_155>(11155);
        auto* grid = screen->component<StringGrid>("StringGrid1");
        auto* crc = screen->component<ComboBox>("ComboBox1");
        selectCell(grid, 1, 1);
        ASSERT_TRUE(crc->isVisible());
        pressKeys(crc, "[Escape]");
        ASSERT_FALSE(crc->isVisible());
        if (boardTakenOut) imageByte(slotBoardIdAt(2)) = 0;
        clickOn(screen->refreshButton());
        const Bytes before = imageBytes();
        selectCell(grid, 1, 1);
        EXPECT_EQ(crc->isVisible(), !boardTakenOut);
        EXPECT_EQ(grid->cell(1, 1), "OFF");
        expectImageChanges(before, {});
    }
}

TEST(BoardAttributes, RoundTripKeepsEveryByte) { expectRoundTripEverywhere({.code = 11155}); }
