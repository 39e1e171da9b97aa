// The Configuration screen through its real form: nation and site name, the slot grid with its
// board list, the order lists with the virtual TEGX, the FAVX channel count, and the buttons that
// write at once.
#include "screens/config_station/U01_102.h"

#include "dbimage/boardTables.h"
#include "dbimage/dbFile.h"
#include "dbimage/ipPhone.h"
#include "dbimage/systemRecord.h"
#include "dbimage/systemTables.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "platform/views.h"
#include "shell/desktops.h"
#include "shell/mainForm.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/userActions.h"

#include <QCoreApplication>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

const QString kConfigurationPrefix = QStringLiteral("[Message] Configuration  (PGM100-103) ");
const QString kSlotPrefix = QStringLiteral("[Message] Configuration  (PGM101) ");
const QString kUpdateMessage =
    QStringLiteral("If you change the configuration, please upload this file and download after "
                   "MP reset");

// Board ids and slot types as the image stores them.
constexpr uint8_t kKolx12 = 1, kPanx6 = 16, kFavx = 45, kJafx4 = 64, kTegx = 96, kGotx = 112,
                  kDawx = 208;
constexpr uint8_t kStationSlotType = 4, kCoSlotType = 2, kDawxSlotType = 8;

// A board in a slot as a switch would have stored it: its devices and one order by its kind.
void putBoard(int slot, uint8_t id, uint8_t devices, uint8_t order) {
    set_tbl_slot_board_id(slot, id);
    if (id == kDawx) {
        set_tbl_slot_type(slot, kDawxSlotType);
        set_tbl_slot_hebx_devices(slot, devices);
        set_tbl_slot_hebx_order(slot, order);
    } else if (id >= 64) {
        set_tbl_slot_type(slot, kCoSlotType);
        set_tbl_slot_col_devices(slot, devices);
        set_tbl_slot_col_order(slot, order);
    } else {
        set_tbl_slot_type(slot, kStationSlotType);
        set_tbl_slot_stn_devices(slot, devices);
        set_tbl_slot_stn_order(slot, order);
    }
}

// A slot as All Clear leaves it.
void emptySlot(int slot, bool yarxPort = true) {
    set_tbl_slot_type(slot, 0);
    set_tbl_slot_board_id(slot, kEmptySlot);
    set_tbl_slot_favx_channels(slot, 8);
    if (yarxPort) set_tbl_slot_yarx_port(slot, 0);
    set_tbl_slot_col_order(slot, kNoOrder); // both order bytes of an empty slot
}

void emptySlots() {
    for (int slot = 1; slot <= NO_OF_SLOTS(); ++slot)
        emptySlot(slot);
}

// A blank image holds nation 0, which no nation has: the fixture's site is British.
TF01_102* openConfiguration(StationShell& s) {
    if (get_sys_nation_code() == 0) set_sys_nation_code(0x44FF);
    return s.openScreen<TF01_102>(1102);
}

StringGrid* slotGrid(TF01_102* screen) { return screen->component<StringGrid>("StringGrid_Slot"); }
ComboBox* boardList(TF01_102* screen) { return screen->component<ComboBox>("ComboBox_Slot_Type"); }
ListBox* orderList(TF01_102* screen, const char* name) { return screen->component<ListBox>(name); }

// Chooses a board for a slot from the board list over its cell, and leaves the list.
void chooseBoard(TF01_102* screen, int slot, const QString& board) {
    selectCell(slotGrid(screen), 1, slot);
    ASSERT_TRUE(boardList(screen)->isVisible());
    chooseComboItem(boardList(screen), ComboIndexOfText(boardList(screen), board));
    focusOn(slotGrid(screen));
}

// Chooses a nation by typing its name on the list, as the user may.
void chooseNation(TF01_102* screen, const QString& name) {
    auto* nations = screen->component<ComboBox>("c1");
    focusOn(nations);
    QTest::keyClicks(nations, name);
    ASSERT_EQ(nations->text(), name);
}

void pressUpdate(StationShell& s, TF01_102* screen) {
    s.shell.dialogs.expectMessage();
    clickOn(screen->updateButton());
}

// The screen over empty slots but for a KOLX12 of 10 ports in slot 2.
TF01_102* openWithAKolx12InSlot2(StationShell& s) {
    emptySlots();
    putBoard(2, kKolx12, 10, 0);
    return openConfiguration(s);
}

// Three order lists with gaps in their stored orders: STA 1, 3, 4 (orders 0, 1, 3), COL 2, 5
// (1, 3), DAWX 12 (5).
void putOrderGaps() {
    emptySlots();
    putBoard(1, kKolx12, 12, 0);
    putBoard(3, kKolx12, 12, 1);
    putBoard(4, kKolx12, 12, 3);
    putBoard(2, kJafx4, 4, 1);
    putBoard(5, kJafx4, 4, 3);
    set_tbl_slot_yarx_port(2, 1);
    putBoard(12, kDawx, 4, 5);
}

TF01_102* openWithOrderGaps(StationShell& s) {
    putOrderGaps();
    return openConfiguration(s);
}

void showPage(TF01_102* screen, int page) {
    auto* pages = screen->component<PageControl>("PageControl1");
    pages->setActivePage(pages->page(page));
}

void showLogicalPage(TF01_102* screen) { showPage(screen, 1); }

// Clicks an entry of an order list as the user does, with Ctrl held when given.
void clickEntry(ListBox* list, int row, Qt::KeyboardModifiers modifiers = {}) {
    const QRect at = list->visualItemRect(list->QListWidget::item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, at.center());
}

// Clicks an arrow of an order list's spin button.
void clickSpin(TF01_102* screen, const char* spin, const char* arrow) {
    clickOn(screen->component<UpDown>(spin)->findChild<QToolButton*>(arrow));
}

// The entries an order list shows selected.
QStringList selectedEntries(const ListBox* list) {
    QStringList entries;
    for (int i = 0; i < list->itemCount(); ++i)
        if (list->selected(i)) entries << list->item(i);
    return entries;
}

} // namespace

// A nation code no nation has shows no nation and is refused by every Update, as a stored nation
// the switch does not know is, and stays stored until the user chooses a nation, America included.
TEST(Configuration, AnUnknownNationIsKeptUntilOneIsChosen) {
    StationShell s;
    emptySlots();
    set_sys_nation_code(0x1234);
    set_sys_site_name("LOBBY");
    TF01_102* screen = openConfiguration(s);
    EXPECT_EQ(screen->component<ComboBox>("c1")->itemIndex(), -1);
    EXPECT_EQ(s.shell.main->Edit_Nation->text(), "");
    EXPECT_EQ(s.shell.main->Edit_SiteName->text(), "LOBBY");
    EXPECT_EQ(s.lastLog(1), QStringList{kConfigurationPrefix + "Query OK"});

    const Bytes before = imageBytes();
    pressUpdate(s, screen);
    EXPECT_EQ(s.shell.dialogs.texts(), QStringList{kUpdateMessage});
    EXPECT_EQ(s.shell.logFrom("Configuration  (PGM100) "),
              QStringList({"[Message] Configuration  (PGM100) Invalid Nation Code", " ",
                           kConfigurationPrefix + "Update Fail"}));
    expectOnlyChanges(before, [] {});

    focusOn(screen->component<ComboBox>("c1"));
    QTest::keyClick(screen->component<ComboBox>("c1"), Qt::Key_Home); // America
    pressUpdate(s, screen);
    EXPECT_EQ(get_sys_nation_code(), 0x1FFF);
    EXPECT_EQ(s.shell.main->Edit_Nation->text(), "America");
    EXPECT_EQ(s.lastLog(1), QStringList{kConfigurationPrefix + "Update OK"});
    chooseNation(screen, "Korea");
    pressUpdate(s, screen);
    EXPECT_EQ(get_sys_nation_code(), 0x82FF);
    EXPECT_EQ(s.shell.main->Edit_Nation->text(), "Korea");
}

// A nation the switch does not know is refused, chosen or stored, and the stored code stays; the
// rest of Update is still written.
TEST(Configuration, ARefusedNationKeepsTheStoredCodeAndFailsTheUpdate) {
    struct Case {
        const char* name;
        uint16_t stored;
        QString chosen; // empty: the nation Refresh showed
        QString shown;  // the main window's nation after Update
    };
    const Case cases[] = {
        {"chosen", 0x44FF, "Albania", "United Kingdom"},
        {"stored", 0x355F, "", "Albania"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StationShell s;
        emptySlots();
        set_sys_nation_code(c.stored);
        TF01_102* screen = openConfiguration(s);
        const Bytes before = imageBytes();
        if (!c.chosen.isEmpty()) chooseNation(screen, c.chosen);
        typeInto(screen->component<Edit>("c2"), "HARBOUR");
        pressUpdate(s, screen);
        EXPECT_EQ(s.shell.logFrom("Configuration  (PGM100) "),
                  QStringList({"[Message] Configuration  (PGM100) Invalid Nation Code", " ",
                               kConfigurationPrefix + "Update Fail"}));
        EXPECT_EQ(s.shell.main->Edit_Nation->text(), c.shown);
        expectOnlyChanges(before, [] { set_sys_site_name("HARBOUR"); });
    }
}

// The site name: 23 typed characters are stored with a zero byte after them; a stored name of 24
// shows whole and keeps its bytes, as does any untouched name; a longer or unprintable text is
// refused.
TEST(Configuration, SiteNamesFitTheirTwentyFourBytes) {
    struct Case {
        const char* name;
        std::string stored;
        QString typed; // null: left as Refresh showed it
        std::string written;
        bool refused;
    };
    const std::string full(24, 'S');
    const std::string tail = std::string("LOBBY\0", 6) + std::string(18, 'x');
    const Case cases[] = {
        {"23 typed", "OLD", QString(23, 'A'), std::string(23, 'A') + '\0', false},
        {"24 stored", full, QString(), full, false},
        {"bytes after the end", tail, QString(), tail, false},
        {"emptied", "OLD", "", std::string(24, '\0'), false},
        {"25 characters", "OLD", QString(25, 'A'), "OLD", true},
        {"not printable", "OLD", "A\tB", "OLD", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StationShell s;
        emptySlots();
        set_sys_site_name(c.stored);
        TF01_102* screen = openConfiguration(s);
        auto* edit = screen->component<Edit>("c2");
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.stored.c_str()));
        if (!c.typed.isNull()) edit->setText(c.typed);
        const Bytes before = imageBytes();
        pressUpdate(s, screen);
        EXPECT_EQ(s.lastLog(1),
                  QStringList{kConfigurationPrefix + (c.refused ? "Update Fail" : "Update OK")});
        expectOnlyChanges(before, [&] { set_sys_site_name(c.written); });
        if (!c.refused) {
            EXPECT_EQ(s.shell.main->Edit_SiteName->text(), QString::fromLatin1(c.written.c_str()));
        }
    }
}

TEST(Configuration, RefreshShowsTheBoardsOfTheSlots) {
    StationShell s;
    emptySlots();
    putBoard(1, kKolx12, 12, 0);
    putBoard(3, kGotx, 23, 0);
    putBoard(4, 229, 0, kNoOrder); // CIPX: always 16 ports
    putBoard(5, 200, 0, kNoOrder); // an id no board has
    TF01_102* screen = openConfiguration(s);
    StringGrid* grid = slotGrid(screen);
    EXPECT_EQ(grid->rowCount(), 55);
    EXPECT_EQ(grid->cell(1, 0), "Board Type");
    const QStringList boards = {"KOLX12", "", "GOTX", "CIPX", ""};
    const QStringList ports = {"12", "", "23", "16", ""};
    for (int slot = 1; slot <= 5; ++slot) {
        EXPECT_EQ(grid->cell(0, slot), QString::number(slot));
        EXPECT_EQ(grid->cell(1, slot), boards[slot - 1]);
        EXPECT_EQ(grid->cell(2, slot), ports[slot - 1]);
    }
    // The board list: every board once by code, then EMPTY.
    const QStringList items = boardList(screen)->items();
    EXPECT_EQ(items.first(), "KOLX12");
    EXPECT_EQ(items.count("NIMX8"), 1);
    EXPECT_EQ(items.last(), "EMPTY");
    EXPECT_FALSE(boardList(screen)->isVisible());
    auto* slotList = screen->component<ListView>("ListView");
    EXPECT_EQ(slotList->count(), 54);
    EXPECT_EQ(slotList->subItem(2, 0), "GOTX");
}

// Slot Assignment writes the rows the user changed; a refused port count keeps what the slot
// stores, an empty row clears its slot, and a row that shows its slot keeps the slot's bytes. A
// board of another kind takes its place in the other order list without a gap.
TEST(Configuration, SlotAssignmentWritesTheChangedRows) {
    struct Case {
        const char* name;
        QString board; // chosen from the board list; empty: none chosen
        QString ports; // typed; null: the board's default
        std::function<void()> written;
        bool refused;
    };
    const Case cases[] = {
        {"GOTX 30", "GOTX", "30",
         [] {
             set_tbl_slot_board_id(2, kGotx);
             set_tbl_slot_col_devices(2, 30);
             set_tbl_slot_type(2, kCoSlotType);
         },
         false},
        {"GOTX 31", "GOTX", "31", [] {}, true},
        {"GOTX empty", "GOTX", "", [] {}, true},
        {"GOTX letters", "GOTX", "3a", [] {}, true},
        {"PANX6", "PANX6", QString(),
         [] {
             set_tbl_slot_board_id(2, kPanx6);
             set_tbl_slot_stn_devices(2, 6);
             set_tbl_slot_type(2, kStationSlotType);
             set_tbl_slot_stn_order(2, 0); // its CO order 1, alone in the station list
         },
         false},
        {"untouched", "", QString(), [] {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StationShell s;
        emptySlots();
        putBoard(2, kJafx4, 4, 1);
        set_tbl_slot_yarx_port(2, 3);
        set_tbl_slot_type(2, 0x77); // kept by an untouched row
        TF01_102* screen = openConfiguration(s);
        if (!c.board.isEmpty()) chooseBoard(screen, 2, c.board);
        if (!c.ports.isNull()) editCell(slotGrid(screen), 2, 2, c.ports);
        const Bytes before = imageBytes();
        clickOn(screen->component<Button>("SlotUpdateBtn"));
        if (c.refused) {
            EXPECT_EQ(s.lastLog(1),
                      QStringList{kSlotPrefix + "Slot Number 2: GOTX or SOVX Device(0-30) Error"});
        }
        expectOnlyChanges(before, c.written);
        EXPECT_TRUE(s.shell.dialogs.transcript().empty());
    }
}

// Another board of the same kind keeps the slot's orders and YARX port, and the list keeps the
// gap it came with; EMPTY clears them; an id no board has shows an empty row, which keeps it. The
// rows then show their slots as stored, and a cleared slot leaves the order lists.
TEST(Configuration, ABoardChangeKeepsTheOrdersAndEmptyClearsThem) {
    StationShell s;
    emptySlots();
    putBoard(3, kKolx12, 12, 2);
    putBoard(4, kJafx4, 4, 0);
    set_tbl_slot_yarx_port(4, 5);
    putBoard(6, 200, 0, kNoOrder);
    set_tbl_slot_type(6, 3);
    set_tbl_slot_yarx_port(6, 7);
    TF01_102* screen = openConfiguration(s);
    chooseBoard(screen, 3, "PANX6");
    EXPECT_EQ(slotGrid(screen)->cell(2, 3), "6");
    chooseBoard(screen, 4, "EMPTY");
    EXPECT_EQ(slotGrid(screen)->cell(2, 4), "0");
    const Bytes before = imageBytes();
    pressUpdate(s, screen);
    EXPECT_EQ(s.lastLog(1), QStringList{kConfigurationPrefix + "Update OK"});
    expectOnlyChanges(before, [] {
        set_tbl_slot_board_id(3, kPanx6);
        set_tbl_slot_stn_devices(3, 6);
        emptySlot(4); // EMPTY chosen
    });
    EXPECT_EQ(get_tbl_slot_stn_order(3), 2);
    EXPECT_EQ(slotGrid(screen)->cell(1, 4), "");
    EXPECT_EQ(slotGrid(screen)->cell(2, 4), "");
    EXPECT_EQ(screen->component<ListView>("ListView")->count(), 54);
    EXPECT_EQ(orderList(screen, "ListBox_Sta")->items(), QStringList{"3"});
    EXPECT_EQ(orderList(screen, "ListBox_Co")->items(), QStringList());
}

// A row that shows its slot as stored keeps the slot's bytes, a slot whose board the grid cannot
// name included: an id no board has, and in the KAZU editions a DAWX board (id 208) outside slot
// 7, or slot 7's with a voice-unit count the tables give no name. Such a row is emptied only by
// choosing "EMPTY".
TEST(Configuration, ASlotShownEmptyIsKeptUntilEmptyIsChosen) {
    struct Case {
        Edition edition;
        int slot;
        uint8_t id;
        uint8_t units; // slot 7's DAWX names its kind by this count: 2, 3 or 4
    } const cases[] = {
        {Edition::VOZU, 6, 200, 4},   {Edition::Office, 4, 208, 4}, {Edition::OKAZU, 4, 208, 3},
        {Edition::Office, 7, 208, 5}, {Edition::OKAZU, 7, 208, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(editionName(c.edition)) + " slot " + std::to_string(c.slot));
        StationShell s(c.edition);
        emptySlots();
        putBoard(c.slot, c.id, c.units, 1);
        set_tbl_slot_yarx_port(c.slot, 2);
        TF01_102* screen = openConfiguration(s);
        EXPECT_EQ(slotGrid(screen)->cell(1, c.slot), "");
        EXPECT_EQ(slotGrid(screen)->cell(2, c.slot), "");
        const Bytes before = imageBytes();
        pressUpdate(s, screen);
        EXPECT_EQ(s.lastLog(1), QStringList{kConfigurationPrefix + "Update OK"});
        clickOn(screen->component<Button>("SlotUpdateBtn"));
        showLogicalPage(screen);
        pressUpdate(s, screen);
        expectOnlyChanges(before, [] {});
        showPage(screen, 0);
        chooseBoard(screen, c.slot, "EMPTY");
        clickOn(screen->component<Button>("SlotUpdateBtn"));
        expectOnlyChanges(before, [&c] { emptySlot(c.slot); });
    }
}

// Where two board ids share a name (the office edition names 112 and 118 "GOTX"), a row that
// shows the name of its slot's board keeps the stored id: a port count changed alone is written
// to the board the slot holds, checked as the name's board takes it.
TEST(Configuration, ASharedBoardNameKeepsTheStoredBoard) {
    constexpr uint8_t kSecondGotx = 118;
    StationShell s(Edition::Office);
    emptySlots();
    putBoard(4, kSecondGotx, 30, 0);
    TF01_102* screen = openConfiguration(s);
    StringGrid* grid = slotGrid(screen);
    EXPECT_EQ(grid->cell(1, 4), "GOTX");
    EXPECT_EQ(grid->cell(2, 4), "30");
    editCell(grid, 2, 4, "31");
    const Bytes before = imageBytes();
    clickOn(screen->component<Button>("SlotUpdateBtn"));
    EXPECT_EQ(s.lastLog(1),
              QStringList{kSlotPrefix + "Slot Number 4: GOTX or SOVX Device(0-30) Error"});
    expectOnlyChanges(before, [] {});
    editCell(grid, 2, 4, "20");
    pressUpdate(s, screen);
    EXPECT_EQ(s.lastLog(1), QStringList{kConfigurationPrefix + "Update OK"});
    expectOnlyChanges(before, [] { set_tbl_slot_col_devices(4, 20); });
    EXPECT_EQ(grid->cell(1, 4), "GOTX");
    EXPECT_EQ(grid->cell(2, 4), "20");
}

// A board name typed is that board. Any other text stays in its cell when the list is left, and
// Update refuses it and keeps the slot: a text that names no board, or in the KAZU editions a
// board the slot's list does not offer.
TEST(Configuration, ATypedBoardNameIsThatBoardAndAnyOtherTextIsRefused) {
    {
        StationShell s;
        TF01_102* screen = openWithAKolx12InSlot2(s);
        selectCell(slotGrid(screen), 1, 2);
        typeInto(boardList(screen), "PANX6");
        EXPECT_EQ(boardList(screen)->itemIndex(), ComboIndexOfText(boardList(screen), "PANX6"));
        const Bytes before = imageBytes();
        pressUpdate(s, screen);
        EXPECT_EQ(s.lastLog(1), QStringList{kConfigurationPrefix + "Update OK"});
        expectOnlyChanges(before, [] {
            set_tbl_slot_board_id(2, kPanx6);
            set_tbl_slot_stn_devices(2, 6);
        });
        EXPECT_EQ(slotGrid(screen)->cell(1, 2), "PANX6");
    }
    struct Case {
        Edition edition;
        int slot;
        const char* typed;
    } const cases[] = {{Edition::VOZU, 2, "PANX"},
                       {Edition::VOZU, 3, "885"},
                       {Edition::Office, 7, "PANX8"},
                       {Edition::OKAZU, 3, "TEGX"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(editionName(c.edition)) + " " + c.typed);
        StationShell s(c.edition);
        TF01_102* screen = openWithAKolx12InSlot2(s);
        selectCell(slotGrid(screen), 1, c.slot);
        typeInto(boardList(screen), c.typed);
        focusOn(slotGrid(screen));
        EXPECT_EQ(slotGrid(screen)->cell(1, c.slot), c.typed);
        const Bytes before = imageBytes();
        pressUpdate(s, screen);
        EXPECT_EQ(s.lastLog(3), QStringList({kSlotPrefix + "Board Type Error", " ",
                                             kConfigurationPrefix + "Update Fail"}));
        expectOnlyChanges(before, [] {});
        EXPECT_EQ(slotGrid(screen)->cell(1, c.slot), c.typed);
    }
}

// An edit on the page behind is not lost: the grid is written when a row was changed, an order
// list when it was changed, whichever page is in front.
TEST(Configuration, TheEditsOfBothPagesAreWritten) {
    StationShell s;
    emptySlots();
    putBoard(1, kKolx12, 12, 1);
    putBoard(2, kKolx12, 12, 0);
    TF01_102* screen = openConfiguration(s);
    chooseBoard(screen, 3, "PANX6");
    showLogicalPage(screen);
    ListBox* sta = orderList(screen, "ListBox_Sta");
    ASSERT_EQ(sta->items(), QStringList({"2", "1"}));
    sta->setItemIndex(1);
    screen->component<UpDown>("CSpinButton2")->step(UpDown::Up);
    const Bytes before = imageBytes();
    pressUpdate(s, screen);
    expectOnlyChanges(before, [] {
        set_tbl_slot_board_id(3, kPanx6);
        set_tbl_slot_stn_devices(3, 6);
        set_tbl_slot_type(3, kStationSlotType);
        set_tbl_slot_stn_order(1, 0);
        set_tbl_slot_stn_order(2, 1);
    });
}

// Typing in the board list and leaving without a choice keeps the text typed, with no ports, and
// the list open over it.
TEST(Configuration, LeavingTheBoardListWithoutAChoiceKeepsTheTypedText) {
    StationShell s;
    TF01_102* screen = openWithAKolx12InSlot2(s);
    selectCell(slotGrid(screen), 1, 2);
    typeInto(boardList(screen), "PA");
    focusOn(slotGrid(screen));
    EXPECT_EQ(slotGrid(screen)->cell(1, 2), "PA");
    EXPECT_EQ(slotGrid(screen)->cell(2, 2), "0");
    EXPECT_TRUE(boardList(screen)->isVisible());

    // Port cells take a typed count only on the boards whose count the user sets.
    selectCell(slotGrid(screen), 2, 2);
    EXPECT_EQ(slotGrid(screen)->col(), 1);
    chooseBoard(screen, 5, "SOVX");
    selectCell(slotGrid(screen), 2, 5);
    EXPECT_EQ(slotGrid(screen)->row(), 5);
    EXPECT_TRUE(slotGrid(screen)->editing());
}

// Stepping the board list past other boards and back to the row's own board brings back the
// port count the row showed, so an Update then writes nothing; another board brings its default,
// also the row's first board once another was written over it.
TEST(Configuration, BackOnItsOwnBoardARowKeepsItsPortCount) {
    struct Case {
        uint8_t id;
        const char* board;
        const char* other;
        const char* otherPorts;
    } const cases[] = {{kGotx, "GOTX", "SOVX", "30"}, {kKolx12, "KOLX12", "PANX6", "6"}};
    // The board given back in the same opening of the list, after leaving the row, or after
    // an Update wrote the other board.
    enum Back { SameOpening, Reopened, Written };
    const char* const backNames[] = {"same opening", "list opened again", "written between"};
    for (const Case& c : cases)
        for (const Back back : {SameOpening, Reopened, Written}) {
            SCOPED_TRACE(std::string(c.board) + ", " + backNames[back]);
            StationShell s;
            emptySlots();
            putBoard(2, c.id, 20, 0);
            TF01_102* screen = openConfiguration(s);
            selectCell(slotGrid(screen), 1, 2);
            chooseComboItem(boardList(screen), ComboIndexOfText(boardList(screen), c.other));
            EXPECT_EQ(slotGrid(screen)->cell(2, 2), c.otherPorts);
            if (back == Written) pressUpdate(s, screen);
            if (back != SameOpening) {
                selectCell(slotGrid(screen), 1, 3);
                selectCell(slotGrid(screen), 1, 2);
            }
            chooseComboItem(boardList(screen), ComboIndexOfText(boardList(screen), c.board));
            focusOn(slotGrid(screen));
            const QString ports = back == Written
                                      ? QString::number(BoardPortCount(BoardTypeOfName(c.board)))
                                      : QStringLiteral("20");
            EXPECT_EQ(slotGrid(screen)->cell(2, 2), ports);
            if (back == Written) continue;
            const Bytes before = imageBytes();
            pressUpdate(s, screen);
            expectOnlyChanges(before, [] {});
        }
}

// The order lists follow the stored orders; the virtual TEGX stands where its order equals the
// boards listed before it, after the last one too; an edition without its orders has none.
TEST(Configuration, OrderListsPlaceTheVirtualTegx) {
    struct Case {
        Edition edition;
        uint8_t slot2Order; // of the CO board in slot 2; the one in the last slot has 0
        uint8_t colOrder;
        uint8_t stnOrder;
        QStringList col; // "L" stands for the last slot
        QStringList sta;
    };
    const Case cases[] = {
        {Edition::VOZU, 1, 2, 0, {"L", "2", "99"}, {"99", "1", "3"}},
        {Edition::VOZU, 2, 1, 7, {"L", "99", "2"}, {"1", "3"}},
        {Edition::RIZO, 1, 2, 0, {"L", "2"}, {"1", "3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.col.join(',').toStdString());
        StationShell s(c.edition);
        dbSession().DbRevisionLevel = 2;
        emptySlots();
        putBoard(1, kKolx12, 12, 0);
        putBoard(2, kJafx4, 4, c.slot2Order);
        putBoard(3, kFavx, 8, 1);
        putBoard(4, kFavx, 8, 0); // only the first FAVX is listed
        putBoard(12, kDawx, 4, 0);
        putBoard(NO_OF_SLOTS(), kJafx4, 4, 0);
        set_iph_virtual_tegx_col_order(c.colOrder);
        set_iph_virtual_tegx_stn_order(c.stnOrder);
        TF01_102* screen = openConfiguration(s);
        QStringList col = c.col;
        col.replaceInStrings("L", QString::number(NO_OF_SLOTS()));
        EXPECT_EQ(orderList(screen, "ListBox_Co")->items(), col);
        EXPECT_EQ(orderList(screen, "ListBox_Sta")->items(), c.sta);
        EXPECT_EQ(orderList(screen, "ListBox_Dawx")->items(), QStringList{"12"});
        auto* slotList = screen->component<ListView>("ListView");
        EXPECT_EQ(slotList->caption(slotList->count() - 1),
                  c.edition == Edition::VOZU ? "99" : QString::number(NO_OF_SLOTS()));
    }
}

// Assigning from the slot list appends a board of the right kind once; the spin buttons move an
// entry, and Update of the logical page stores each changed list's positions as the orders while
// an untouched list keeps its stored orders.
TEST(Configuration, LogicalAssignmentStoresThePositionsOfChangedLists) {
    StationShell s;
    dbSession().DbRevisionLevel = 2;
    emptySlots();
    putBoard(1, kKolx12, 12, 4);
    putBoard(2, kJafx4, 4, 0);
    putBoard(5, kJafx4, 4, kNoOrder);
    putBoard(12, kDawx, 4, 9);
    set_iph_virtual_tegx_col_order(kNoOrder);
    set_iph_virtual_tegx_stn_order(kNoOrder);
    TF01_102* screen = openConfiguration(s);
    showLogicalPage(screen);
    auto* slotList = screen->component<ListView>("ListView");
    const auto assign = [&](int row, const char* item) {
        slotList->setSelected(row, true);
        screen->component<MenuItem>(item)->click();
    };
    s.shell.dialogs.expectMessage().expectMessage().expectMessage();
    assign(0, "AssignToCOL1");  // a station board
    assign(11, "AssignToSTA1"); // DAWX
    assign(1, "AssignToDAWX1"); // a CO board
    assign(4, "AssignToCOL1");  // slot 5 joins
    assign(4, "AssignToCOL1");  // once
    assign(54, "AssignToCOL1"); // the virtual TEGX
    EXPECT_EQ(s.shell.dialogs.texts(), QStringList({"Select the CO Board ", "Select the STA Board",
                                                    "Select the DAWX Board"}));
    ListBox* col = orderList(screen, "ListBox_Co");
    EXPECT_EQ(col->items(), QStringList({"2", "5", "99"}));
    col->setItemIndex(1);
    screen->component<UpDown>("CSpinButton1")->step(UpDown::Up);
    EXPECT_EQ(col->items(), QStringList({"5", "2", "99"}));
    EXPECT_EQ(col->itemIndex(), 0);
    screen->component<UpDown>("CSpinButton1")->step(UpDown::Up); // the first stays first
    EXPECT_EQ(col->items(), QStringList({"5", "2", "99"}));

    const Bytes before = imageBytes();
    pressUpdate(s, screen);
    expectOnlyChanges(before, [] {
        set_tbl_slot_col_order(5, 0);
        set_tbl_slot_col_order(2, 1);
        set_iph_virtual_tegx_col_order(2);
    });
    EXPECT_EQ(get_tbl_slot_stn_order(1), 4);
    EXPECT_EQ(get_tbl_slot_hebx_order(12), 9);
}

// A TEGX that serves the IP phones of a revision-1 file has no station order to store: the STA
// list refuses it as it refuses any CO board, so no Update can report an entry it dropped.
TEST(Configuration, TheStationListRefusesATegx) {
    StationShell s;
    dbSession().DbRevisionLevel = 1;
    emptySlots();
    putBoard(1, kKolx12, 12, 0);
    putBoard(9, kTegx, 8, 0);
    set_iph_slot(1, 9);
    ASSERT_TRUE(is_iph_tegx_slot(9));
    TF01_102* screen = openConfiguration(s);
    showLogicalPage(screen);
    auto* slotList = screen->component<ListView>("ListView");
    slotList->setSelected(8, true);
    s.shell.dialogs.expectMessage();
    screen->component<MenuItem>("AssignToSTA1")->click();
    EXPECT_EQ(s.shell.dialogs.texts(), QStringList{"Select the STA Board"});
    EXPECT_EQ(orderList(screen, "ListBox_Sta")->items(), QStringList{"1"});
}

// Delete writes at once: the slot leaves the list for good; without a chosen entry it says so.
TEST(Configuration, DeleteTakesADawxBoardOutOfItsOrder) {
    StationShell s;
    emptySlots();
    putBoard(12, kDawx, 4, 0);
    set_tbl_slot_yarx_port(12, 2);
    TF01_102* screen = openConfiguration(s);
    showLogicalPage(screen);
    ListBox* dawx = orderList(screen, "ListBox_Dawx");
    s.shell.dialogs.expectMessage();
    screen->component<MenuItem>("Delete1")->click();
    dawx->setItemIndex(0);
    const Bytes before = imageBytes();
    s.shell.dialogs.expectConfirm(false).expectConfirm(true);
    screen->component<MenuItem>("Delete1")->click();
    EXPECT_EQ(dawx->itemCount(), 1);
    screen->component<MenuItem>("Delete1")->click();
    EXPECT_EQ(s.shell.dialogs.texts(),
              QStringList({"Do not Selected", "Do you want to delete slot 12?",
                           "Do you want to delete slot 12?"}));
    expectOnlyChanges(before, [] {
        set_tbl_slot_hebx_order(12, kNoOrder);
        set_tbl_slot_yarx_port(12, 0);
    });
    screen->RefreshBtnClick();
    EXPECT_EQ(dawx->itemCount(), 0);
}

// Delete acts on the entry the user chose, in its own list: an entry after the one deleted does
// not come out chosen, so a second Delete on an entry of another list takes that entry (the older
// KAZU edition deletes without asking). The rest of each list take the positions 0..n-1 in the
// same write, closing the gaps; the untouched DAWX list keeps the gap it came with, and Update
// changes nothing more.
TEST(Configuration, DeleteTakesTheChosenEntryAndClosesTheGap) {
    for (const Edition edition : {Edition::VOZU, Edition::OKAZU}) {
        SCOPED_TRACE(editionName(edition));
        StationShell s(edition);
        TF01_102* screen = openWithOrderGaps(s);
        showLogicalPage(screen);
        ListBox* col = orderList(screen, "ListBox_Co");
        ListBox* sta = orderList(screen, "ListBox_Sta");
        const bool asks = edition != Edition::OKAZU;
        if (asks) s.shell.dialogs.expectConfirm(true).expectConfirm(true);
        const Bytes before = imageBytes();
        clickEntry(col, 0);
        screen->component<MenuItem>("Delete1")->click();
        EXPECT_EQ(col->items(), QStringList{"5"});
        EXPECT_EQ(selectedEntries(col), QStringList());
        clickEntry(sta, 1);
        screen->component<MenuItem>("Delete1")->click();
        EXPECT_EQ(s.shell.dialogs.texts(), asks ? QStringList({"Do you want to delete slot 2?",
                                                               "Do you want to delete slot 3?"})
                                                : QStringList());
        EXPECT_EQ(col->items(), QStringList{"5"});
        EXPECT_EQ(sta->items(), QStringList({"1", "4"}));
        EXPECT_EQ(selectedEntries(sta), QStringList());
        const auto deleted = [] {
            set_tbl_slot_col_order(2, kNoOrder);
            set_tbl_slot_yarx_port(2, 0);
            set_tbl_slot_col_order(5, 0);
            set_tbl_slot_stn_order(3, kNoOrder);
            set_tbl_slot_stn_order(4, 1);
        };
        expectOnlyChanges(before, deleted);

        pressUpdate(s, screen);
        expectOnlyChanges(before, deleted);
    }
}

// The gap a Delete would leave is closed by the Delete itself, so a Refresh or a window opened
// again before any Update finds none; a deleted virtual TEGX keeps no order either.
TEST(Configuration, NoGapIsLeftForARefreshAfterADelete) {
    struct Case {
        const char* name;
        const char* list;
        int entry;
        bool reopen; // else Refresh
        std::function<void()> written;
        QStringList shown;
    };
    const auto slot3 = [] {
        set_tbl_slot_stn_order(3, kNoOrder);
        set_tbl_slot_stn_order(4, 1);
    };
    const Case cases[] = {
        {"slot, Refresh", "ListBox_Sta", 1, false, slot3, {"1", "4"}},
        {"slot, reopened", "ListBox_Sta", 1, true, slot3, {"1", "4"}},
        {"virtual TEGX, Refresh",
         "ListBox_Co",
         1,
         false,
         [] {
             set_iph_virtual_tegx_col_order(kNoOrder);
             set_tbl_slot_col_order(2, 0);
             set_tbl_slot_col_order(5, 1);
         },
         {"2", "5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StationShell s;
        dbSession().DbRevisionLevel = 2;
        putOrderGaps();
        set_iph_virtual_tegx_col_order(1); // after slot 2
        set_iph_virtual_tegx_stn_order(kNoOrder);
        TF01_102* screen = openConfiguration(s);
        showLogicalPage(screen);
        ASSERT_EQ(orderList(screen, "ListBox_Co")->items(), QStringList({"2", "99", "5"}));
        const Bytes before = imageBytes();
        clickEntry(orderList(screen, c.list), c.entry);
        s.shell.dialogs.expectConfirm(true);
        screen->component<MenuItem>("Delete1")->click();
        if (c.reopen) {
            screen->closeForm();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            screen = openConfiguration(s);
            ASSERT_NE(screen, nullptr);
        } else {
            screen->RefreshBtnClick();
        }
        expectOnlyChanges(before, c.written);
        EXPECT_EQ(orderList(screen, c.list)->items(), c.shown);
        pressUpdate(s, screen);
        expectOnlyChanges(before, c.written);
    }
}

// Refresh then Update with nothing edited keeps the gaps the file came with, on either page.
TEST(Configuration, AnUntouchedUpdateKeepsTheGapsOfTheFile) {
    for (const int page : {0, 1}) {
        SCOPED_TRACE(page);
        StationShell s;
        TF01_102* screen = openWithOrderGaps(s);
        showPage(screen, page);
        const Bytes before = imageBytes();
        pressUpdate(s, screen);
        EXPECT_EQ(s.lastLog(1), QStringList{kConfigurationPrefix + "Update OK"});
        expectOnlyChanges(before, [] {});
    }
}

// An entry the user left in a list they changed, after Slot Assignment made its slot another kind,
// would store nothing there: Update refuses the list with its error, writes nothing of it, keeps
// showing it and ends with "Update Fail". Deleting the entry closes the list at once, and Update
// then passes.
TEST(Configuration, AChangedListKeepingASlotOfAnotherKindIsRefused) {
    struct Case {
        const char* name;
        const char* list;
        const char* spin;
        int moved; // the entry moved up, which changes the list
        int slot;  // given a board of another kind
        const char* board;
        const char* error;
        QStringList shown;
        QStringList rest; // after the entry's Delete
    };
    const Case cases[] = {
        {"STA",
         "ListBox_Sta",
         "CSpinButton2",
         2,
         3,
         "JAFX4",
         "Select the STA Board",
         {"1", "4", "3"},
         {"1", "4"}},
        {"COL",
         "ListBox_Co",
         "CSpinButton1",
         1,
         5,
         "KOLX12",
         "Select the CO Board ",
         {"5", "2"},
         {"2"}},
        {"DAWX",
         "ListBox_Dawx",
         "CSpinButton3",
         1,
         12,
         "JAFX4",
         "Select the DAWX Board",
         {"12", "13"},
         {"13"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StationShell s;
        putOrderGaps();
        putBoard(13, kDawx, 4, 0);
        TF01_102* screen = openConfiguration(s);
        ListBox* list = orderList(screen, c.list);
        showLogicalPage(screen);
        clickEntry(list, c.moved);
        clickSpin(screen, c.spin, "up");
        ASSERT_EQ(list->items(), c.shown);
        showPage(screen, 0);
        chooseBoard(screen, c.slot, c.board);
        clickOn(screen->component<Button>("SlotUpdateBtn"));
        showLogicalPage(screen);
        EXPECT_EQ(list->items(), c.shown);

        const Bytes before = imageBytes();
        pressUpdate(s, screen);
        EXPECT_EQ(s.lastLog(3),
                  QStringList({"[Message] Configuration  (PGM103) " + QString(c.error), " ",
                               kConfigurationPrefix + "Update Fail"}));
        expectOnlyChanges(before, [] {});
        EXPECT_EQ(list->items(), c.shown);

        clickEntry(list, int(c.shown.indexOf(QString::number(c.slot))));
        s.shell.dialogs.expectConfirm(true);
        screen->component<MenuItem>("Delete1")->click();
        pressUpdate(s, screen);
        EXPECT_EQ(s.lastLog(1), QStringList{kConfigurationPrefix + "Update OK"});
        EXPECT_EQ(list->items(), c.rest);
    }
}

// Slot Assignment and Delete write at once only what they change: each list a changed board left
// or joined, or the Delete took an entry from, gets its stored entries at the positions 0..n-1,
// even when the user has moved entries in it. The moves wait for Update, which also places a
// board that joined the changed list, at its end, so no two boards share an order; a Refresh
// drops them and finds no gap.
TEST(Configuration, ImmediateWritesUnderAChangedListLeaveNoGapOrTie) {
    struct Case {
        const char* name;
        std::function<void(StationShell&, TF01_102*)> act;
        bool update; // else Refresh
        std::function<void()> written;
        QStringList col;
        QStringList sta;
    };
    const auto moveUp = [](TF01_102* screen, const char* list, const char* spin, int entry) {
        showLogicalPage(screen);
        clickEntry(orderList(screen, list), entry);
        clickSpin(screen, spin, "up");
    };
    const auto assign = [](TF01_102* screen,
                           std::initializer_list<std::pair<int, const char*>> rows) {
        showPage(screen, 0);
        for (const auto& [slot, board] : rows)
            chooseBoard(screen, slot, board);
        clickOn(screen->component<Button>("SlotUpdateBtn"));
    };
    const auto coBoardIn3 = [] {
        set_tbl_slot_board_id(3, kJafx4);
        set_tbl_slot_col_devices(3, 4);
        set_tbl_slot_type(3, kCoSlotType);
        set_tbl_slot_col_order(2, 0);
        set_tbl_slot_col_order(3, 1); // its station order, tied with slot 2's CO order
        set_tbl_slot_col_order(5, 2);
    };
    const Case cases[] = {
        {"a board joins a moved list, Update",
         [&](StationShell&, TF01_102* screen) {
             moveUp(screen, "ListBox_Co", "CSpinButton1", 1); // 5, 2
             assign(screen, {{3, "JAFX4"}});
         },
         true,
         [&] {
             coBoardIn3();
             set_tbl_slot_col_order(5, 0);
             set_tbl_slot_col_order(2, 1);
             set_tbl_slot_col_order(3, 2); // not its station order 1, which slot 2 now has
             set_tbl_slot_stn_order(4, 1);
         },
         {"5", "2", "3"},
         {"1", "4"}},
        {"a board leaves a moved list, Refresh",
         [&](StationShell&, TF01_102* screen) {
             moveUp(screen, "ListBox_Sta", "CSpinButton2", 2); // 1, 4, 3
             assign(screen, {{3, "JAFX4"}});
         },
         false,
         [&] {
             coBoardIn3();
             set_tbl_slot_stn_order(4, 1);
         },
         {"2", "3", "5"},
         {"1", "4"}},
        {"two boards at once, Refresh",
         [&](StationShell&, TF01_102* screen) {
             moveUp(screen, "ListBox_Sta", "CSpinButton2", 1); // 3, 1, 4
             assign(screen, {{3, "JAFX4"}, {4, "EMPTY"}});
         },
         false,
         [&] {
             coBoardIn3();
             emptySlot(4);
         },
         {"2", "3", "5"},
         {"1"}},
        {"Delete after a move, Refresh",
         [&](StationShell& s, TF01_102* screen) {
             moveUp(screen, "ListBox_Sta", "CSpinButton2", 2); // 1, 4, 3
             clickEntry(orderList(screen, "ListBox_Sta"), 0);
             s.shell.dialogs.expectConfirm(true);
             screen->component<MenuItem>("Delete1")->click();
         },
         false,
         [] {
             set_tbl_slot_stn_order(1, kNoOrder);
             set_tbl_slot_stn_order(3, 0);
             set_tbl_slot_stn_order(4, 1);
         },
         {"2", "5"},
         {"3", "4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StationShell s;
        TF01_102* screen = openWithOrderGaps(s);
        const Bytes before = imageBytes();
        c.act(s, screen);
        showLogicalPage(screen);
        if (c.update) {
            EXPECT_EQ(orderList(screen, "ListBox_Co")->items(), c.col);
            pressUpdate(s, screen);
            EXPECT_EQ(s.lastLog(1), QStringList{kConfigurationPrefix + "Update OK"});
        } else {
            screen->RefreshBtnClick();
        }
        expectOnlyChanges(before, c.written);
        EXPECT_EQ(orderList(screen, "ListBox_Co")->items(), c.col);
        EXPECT_EQ(orderList(screen, "ListBox_Sta")->items(), c.sta);
        pressUpdate(s, screen);
        expectOnlyChanges(before, c.written);
    }
}

// The spin buttons move the entry shown chosen in their own list, and nothing when none is: an
// entry let go with Ctrl, or the one after an entry deleted, though Qt keeps it the current row.
TEST(Configuration, SpinButtonsMoveNothingWithoutAChosenEntry) {
    struct Case {
        const char* name;
        std::function<void(StationShell&, TF01_102*, ListBox*)> choose;
    };
    const Case cases[] = {
        {"let go with Ctrl",
         [](StationShell&, TF01_102*, ListBox* col) {
             clickEntry(col, 1);
             clickEntry(col, 1, Qt::ControlModifier);
         }},
        {"after a Delete",
         [](StationShell& s, TF01_102* screen, ListBox* col) {
             clickEntry(col, 0);
             s.shell.dialogs.expectConfirm(true);
             screen->component<MenuItem>("Delete1")->click();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StationShell s;
        emptySlots();
        putBoard(2, kJafx4, 4, 0);
        putBoard(5, kJafx4, 4, 1);
        putBoard(7, kJafx4, 4, 2);
        TF01_102* screen = openConfiguration(s);
        showLogicalPage(screen);
        ListBox* col = orderList(screen, "ListBox_Co");
        c.choose(s, screen, col);
        const QStringList shown = col->items();
        for (const char* arrow : {"up", "down"}) {
            clickSpin(screen, "CSpinButton1", arrow);
            EXPECT_EQ(col->items(), shown) << arrow;
        }
    }
}

// A board of another kind in a slot moves the slot between the lists Refresh builds, and EMPTY
// takes it out of its list: each list a changed row's slot left or joined takes the positions
// 0..n-1 at once, closing the gap or the tie, by Slot Assignment or by Update on the slot page.
// Whether a list was touched is judged from what it showed before the first write; the untouched
// DAWX list keeps the gap it came with, the lists then show what is stored, and a second Update
// changes nothing.
TEST(Configuration, ABoardChangeClosesTheGapsOfTheListsItMovesBetween) {
    struct Case {
        const char* name;
        int slot;
        const char* board;
        bool assign; // Slot Assignment, then Update on the logical page; else Update
        std::function<void()> written;
        QStringList col;
        QStringList sta;
    };
    const auto coBoardIn4 = [] {
        set_tbl_slot_board_id(4, kJafx4);
        set_tbl_slot_col_devices(4, 4);
        set_tbl_slot_type(4, kCoSlotType);
        set_tbl_slot_col_order(2, 0);
        set_tbl_slot_col_order(4, 1); // its station order 3 tied with slot 5's
        set_tbl_slot_col_order(5, 2);
    };
    const Case cases[] = {
        {"another kind, Update", 4, "JAFX4", false, coBoardIn4, {"2", "4", "5"}, {"1", "3"}},
        {"another kind, Slot Assignment",
         4,
         "JAFX4",
         true,
         coBoardIn4,
         {"2", "4", "5"},
         {"1", "3"}},
        {"EMPTY, Slot Assignment",
         3,
         "EMPTY",
         true,
         [] {
             emptySlot(3);
             set_tbl_slot_stn_order(4, 1);
         },
         {"2", "5"},
         {"1", "4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StationShell s;
        TF01_102* screen = openWithOrderGaps(s);
        const Bytes before = imageBytes();
        chooseBoard(screen, c.slot, c.board);
        if (c.assign) {
            clickOn(screen->component<Button>("SlotUpdateBtn"));
            expectOnlyChanges(before, c.written);
            showLogicalPage(screen);
        }
        pressUpdate(s, screen);
        expectOnlyChanges(before, c.written);
        EXPECT_EQ(orderList(screen, "ListBox_Co")->items(), c.col);
        EXPECT_EQ(orderList(screen, "ListBox_Sta")->items(), c.sta);
        EXPECT_EQ(orderList(screen, "ListBox_Dawx")->items(), QStringList{"12"});
        pressUpdate(s, screen);
        expectOnlyChanges(before, c.written);
    }
}

// The FAVX channel count is written into every FAVX board when the user chose one, and a second
// Update keeps it; without a FAVX board Refresh shows no count, and a count chosen there has
// nowhere to go: it is refused.
TEST(Configuration, TheFavxCountGoesToEveryFavxBoard) {
    StationShell s;
    emptySlots();
    putBoard(3, kFavx, 8, 0);
    set_tbl_slot_favx_channels(3, 16);
    putBoard(7, kFavx, 8, 1);
    set_tbl_slot_favx_channels(7, 24);
    TF01_102* screen = openConfiguration(s);
    auto* favx = screen->component<ComboBox>("ComboBox_Favx_port");
    EXPECT_EQ(favx->text(), "16");
    EXPECT_EQ(favx->items().last(), "192");
    Bytes before = imageBytes();
    pressUpdate(s, screen);
    expectOnlyChanges(before, [] {}); // unchosen, the boards keep their counts
    chooseComboItem(favx, 3);
    const auto written = [] {
        set_tbl_slot_favx_channels(3, 32);
        set_tbl_slot_favx_channels(7, 32);
    };
    pressUpdate(s, screen);
    expectOnlyChanges(before, written);
    pressUpdate(s, screen);
    expectOnlyChanges(before, written);

    emptySlots();
    screen->RefreshBtnClick();
    EXPECT_EQ(favx->itemIndex(), -1);
    chooseComboItem(favx, 0);
    before = imageBytes();
    pressUpdate(s, screen);
    EXPECT_EQ(s.lastLog(3), QStringList({"[Message] Configuration  (PGM102) Port Number Error", " ",
                                         kConfigurationPrefix + "Update Fail"}));
    expectOnlyChanges(before, [] {});
}

// A new user's try on each part of the screen: a value changed, Update, put back, Update; both
// log "Update OK" and the second puts back every byte.
TEST(Configuration, AValuePutBackAfterAnUpdateIsWritten) {
    struct Case {
        const char* name;
        std::function<void(TF01_102*)> edit;
        std::function<void(TF01_102*)> putBack;
    };
    const auto moveUp = [](TF01_102* screen, int entry) {
        showLogicalPage(screen);
        orderList(screen, "ListBox_Co")->setItemIndex(entry);
        screen->component<UpDown>("CSpinButton1")->step(UpDown::Up);
    };
    const auto nation = [](const char* name) {
        return [name](TF01_102* screen) {
            auto* nations = screen->component<ComboBox>("c1");
            chooseComboItem(nations, ComboIndexOfText(nations, name));
        };
    };
    const Case cases[] = {
        {"nation", nation("Japan"), nation("Korea")},
        {"CO board order", [&](TF01_102* screen) { moveUp(screen, 1); },
         [&](TF01_102* screen) { moveUp(screen, 1); }},
        {"FAVX count",
         [](TF01_102* screen) {
             chooseComboItem(screen->component<ComboBox>("ComboBox_Favx_port"), 2);
         },
         [](TF01_102* screen) {
             chooseComboItem(screen->component<ComboBox>("ComboBox_Favx_port"), 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StationShell s;
        emptySlots();
        set_sys_nation_code(0x82FF);
        putBoard(2, kJafx4, 4, 0);
        putBoard(3, kFavx, 16, 0);
        set_tbl_slot_favx_channels(3, 16);
        putBoard(5, kJafx4, 4, 1);
        TF01_102* screen = openConfiguration(s);
        s.shell.dialogs.expectMessage().expectMessage();
        expectEditAndUndo(
            s, screen, [&] { c.edit(screen); }, [&] { c.putBack(screen); });
    }
}

// All Clear asks first (the older KAZU edition does not) and empties every slot.
TEST(Configuration, AllClearEmptiesEverySlot) {
    struct Case {
        Edition edition;
        std::vector<bool> answers;
        bool cleared;
    };
    const Case cases[] = {
        {Edition::VOZU, {false}, false},
        {Edition::VOZU, {true}, true},
        {Edition::OKAZU, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(editionName(c.edition)) + (c.answers.empty() ? "" : " asked"));
        StationShell s(c.edition);
        emptySlots();
        putBoard(2, kKolx12, 4, 0);
        set_tbl_slot_yarx_port(2, 1);
        putBoard(NO_OF_SLOTS(), kJafx4, 4, 0);
        TF01_102* screen = openConfiguration(s);
        for (bool yes : c.answers)
            s.shell.dialogs.expectConfirm(yes);
        const Bytes before = imageBytes();
        clickOn(screen->component<Button>("SlotClearBtn"));
        if (!c.answers.empty()) {
            EXPECT_EQ(s.shell.dialogs.texts(), QStringList{"Do you want to delete all data?"});
        }
        expectOnlyChanges(before, [&] {
            if (!c.cleared) return;
            emptySlot(2);
            emptySlot(NO_OF_SLOTS());
        });
        EXPECT_EQ(slotGrid(screen)->cell(1, 2), c.cleared ? "" : "KOLX12");
    }
}

// An old file keeps Update disabled, but Slot Assignment, All Clear and Delete still write.
TEST(Configuration, AnOldFileStillTakesTheImmediateWrites) {
    StationShell s;
    dbSession().OldDbReadOnly = true;
    emptySlots();
    putBoard(2, kKolx12, 12, 0);
    putBoard(12, kDawx, 4, 0);
    TF01_102* screen = openConfiguration(s);
    EXPECT_FALSE(screen->updateButton()->enabled());
    const Bytes before = imageBytes();
    chooseBoard(screen, 2, "PANX6");
    clickOn(screen->component<Button>("SlotUpdateBtn"));
    EXPECT_EQ(get_tbl_slot_board_id(2), kPanx6);
    showLogicalPage(screen);
    orderList(screen, "ListBox_Dawx")->setItemIndex(0);
    s.shell.dialogs.expectConfirm(true).expectConfirm(true);
    screen->component<MenuItem>("Delete1")->click();
    EXPECT_EQ(get_tbl_slot_hebx_order(12), kNoOrder);
    clickOn(screen->component<Button>("SlotClearBtn"));
    EXPECT_EQ(get_tbl_slot_board_id(2), kEmptySlot);
    EXPECT_EQ(get_tbl_slot_board_id(12), kEmptySlot);
    EXPECT_NE(imageBytes(), before);
    EXPECT_FALSE(screen->updateButton()->enabled());
}

// Reopened from a desktop, the screen shows an empty grid: Slot Assignment waits for a Refresh
// instead of clearing every slot, then works, on an old-version file too.
TEST(Configuration, SlotAssignmentWaitsForTheFirstRefresh) {
    StationShell s;
    dbSession().OldDbReadOnly = true;
    emptySlots();
    putBoard(2, kKolx12, 12, 0);
    auto* screen =
        dynamic_cast<TF01_102*>(OpenFormByName(*s.shell.main, "F01_102", 10, 10, 0, 0, true));
    ASSERT_NE(screen, nullptr);
    auto* assign = screen->component<Button>("SlotUpdateBtn");
    EXPECT_FALSE(assign->isEnabled());
    const Bytes before = imageBytes();
    clickOn(assign);
    EXPECT_TRUE(s.shell.dialogs.transcript().empty());
    EXPECT_EQ(imageBytes(), before);
    clickOn(screen->refreshButton());
    EXPECT_TRUE(assign->isEnabled());
    EXPECT_EQ(slotGrid(screen)->cell(1, 2), "KOLX12");
    chooseBoard(screen, 2, "PANX6");
    clickOn(assign);
    EXPECT_EQ(get_tbl_slot_board_id(2), kPanx6);
}

// The KAZU editions offer each slot its own boards; slots 8 and 9 exclude each other.
TEST(Configuration, TheOfficeBoardListFollowsTheSlot) {
    StationShell s(Edition::Office);
    emptySlots();
    putBoard(9, 96, 4, 0); // TEGX
    TF01_102* screen = openConfiguration(s);
    EXPECT_EQ(slotGrid(screen)->rowCount(), 11);
    EXPECT_EQ(screen->component<ComboBox>("ComboBox_Favx_port")->items(), QStringList({"8", "16"}));
    s.shell.dialogs.expectMessage();
    selectCell(slotGrid(screen), 1, 8);
    EXPECT_EQ(s.shell.dialogs.texts(),
              QStringList{"This slot cannot be installed used with 9th slot"});
    EXPECT_FALSE(boardList(screen)->isVisible());

    selectCell(slotGrid(screen), 1, 9);
    EXPECT_EQ(boardList(screen)->items(), QStringList({"TEGX", "EMPTY"}));
    EXPECT_EQ(boardList(screen)->text(), "TEGX");
    chooseComboItem(boardList(screen), 1);
    focusOn(slotGrid(screen));
    selectCell(slotGrid(screen), 1, 8);
    EXPECT_EQ(boardList(screen)->items(), QStringList({"KOLX8", "PANX8", "EMPTY"}));
    selectCell(slotGrid(screen), 1, 7);
    EXPECT_EQ(boardList(screen)->items(), QStringList{"EMPTY"});
}

// The older KAZU edition shows nine of its ten slots and no FAVX setting; Slot Assignment leaves
// the tenth as stored.
TEST(Configuration, TheOlderKazuGridShowsNineSlots) {
    StationShell s(Edition::OKAZU);
    emptySlots();
    putBoard(10, kFavx, 8, 0);
    set_tbl_slot_type(10, 0x55);
    TF01_102* screen = openConfiguration(s);
    EXPECT_EQ(slotGrid(screen)->rowCount(), 10);
    EXPECT_FALSE(screen->component<Panel>("Panel_Favx")->isVisible());
    auto* slotList = screen->component<ListView>("ListView");
    EXPECT_EQ(slotList->subItem(slotList->count() - 1, 0), "FAVX");
    const Bytes before = imageBytes();
    clickOn(screen->component<Button>("SlotUpdateBtn"));
    expectOnlyChanges(before, [] {});
}

// Refresh then Update with nothing edited, on either page, keeps every byte.
TEST(Configuration, WritesBackWhatItShows) {
    const auto message = [](ScriptedDialogs& dialogs) { dialogs.expectMessage(); };
    expectRoundTripEverywhere({.code = 1102, .script = message});
    expectRoundTripEverywhere(
        {.code = 1102, .script = message, .update = [](ProgrammingScreen& screen) {
             showLogicalPage(dynamic_cast<TF01_102*>(&screen));
             screen.UpdateBtnClick();
         }});
}

// Pictures of both pages for a person to look at (docs/ keeps copies).
TEST(Configuration, RenderOffscreen) {
    StationShell s;
    dbSession().DbRevisionLevel = 2;
    set_sys_nation_code(0x44FF);
    set_sys_site_name("HARBOUR HOTEL");
    emptySlots();
    putBoard(1, kKolx12, 12, 0);
    putBoard(2, kKolx12, 12, 1);
    putBoard(3, kGotx, 30, 0);
    putBoard(4, kJafx4, 4, 1);
    putBoard(5, kFavx, 8, 2);
    putBoard(6, kDawx, 4, 0);
    set_iph_virtual_tegx_col_order(2);
    set_iph_virtual_tegx_stn_order(kNoOrder);
    TF01_102* screen = openConfiguration(s);
    const QString dir = QCoreApplication::applicationDirPath();
    EXPECT_TRUE(saveFormPicture(screen, dir + "/screen-configuration-slots.png"));
    showLogicalPage(screen);
    EXPECT_TRUE(saveFormPicture(screen, dir + "/screen-configuration-logical.png"));
}
