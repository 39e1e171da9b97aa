// The In Room Indication screen through its real form: the supervisors' grid, the member list
// of the current group taking dropped stations, "Station Update" and Update.
#include "screens/system/U04_183.h"

#include "dbimage/dbFile.h"
#include "dbimage/dbImage.h"
#include "dbimage/inRoom.h"
#include "dbimage/stationRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "platform/views.h"
#include "shell/screenOpening.h"
#include "tests/fixtures/golden.h"
#include "tests/screens/screenChecks.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/userActions.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kInRoomPrefix = QStringLiteral("[Message] In Room Indication  (PGM183) ");
// VOZU: group g's supervisor word, and its member k after it.
constexpr size_t supervisorAt(int g) { return 0x262294 + 42 * size_t(g); }
constexpr size_t memberAt(int g, int k) { return supervisorAt(g) + 2 + 2 * size_t(k); }

Bytes inRoomPortWord(int port) { return {uint8_t(port >> 8), uint8_t(port)}; }
ListView* inRoomList(TF04_183* screen) { return screen->component<ListView>("ListView"); }

QStringList inRoomCaptions(const ListView* list) {
    QStringList all;
    for (int i = 0; i < list->count(); ++i)
        all << list->caption(i);
    return all;
}

bool dropOntoInRoom(TF04_183* screen, const QStringList& numbers) {
    ListView source(nullptr, QStringLiteral("ListView1"));
    source.addColumn(QStringLiteral("Number"), 80);
    source.setMultiSelect(true);
    for (const QString& number : numbers)
        source.setSelected(source.addItem(number), true);
    return dragListViewItems(&source, inRoomList(screen), inRoomList(screen)->rect().center());
}

TF04_183* openInRoom(StationShell& s) {
    dbSession().DbVersion = 35;
    return s.openScreen<TF04_183>(4183);
}

} // namespace

// The list is one field: a 21st member, a station of another group and a number that names no
// station each refuse the whole list, which leaves the members as they were; once the list is
// mended it is written at once, also on an old-version file. The supervisor is not taken.
TEST(InRoomIndication, StationUpdateWritesTheShownGroup) {
    StationShell s;
    set_kestrel_in_room_member(2, 0, 30);
    set_kestrel_in_room_supervisor(4, 40);
    dbSession().OldDbReadOnly = true;
    auto* screen = openInRoom(s);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->updateButton()->enabled());
    selectCell(gridOf(screen), 1, 4);
    EXPECT_EQ(screen->component<Label>("Label_zone")->caption(), "4");
    EXPECT_EQ(gridOf(screen)->cell(1, 4), numberOf(40));

    QStringList numbers{numberOf(40)};
    dropOntoInRoom(screen, numbers);
    EXPECT_TRUE(inRoomCaptions(inRoomList(screen)).isEmpty());
    EXPECT_EQ(s.lastLog(1),
              QStringList{kInRoomPrefix + numberOf(40) + " Same supervisor and Member error"});
    numbers = {numberOf(1), numberOf(30), "999", "12345"};
    for (int port = 2; port <= 18; ++port)
        numbers << numberOf(port);
    dropOntoInRoom(screen, numbers);
    EXPECT_EQ(inRoomList(screen)->count(), 21);
    const Bytes before = imageBytes();
    clickOn(screen->component<Button>("StationUpdate1"));
    EXPECT_EQ(s.lastLog(7),
              messageLines(kInRoomPrefix, {"Same Member Station error", "Member Error",
                                           "Member Error", "Memeber Station Excess error"}));
    expectImageChanges(before, {});
    // Without the three refused numbers the 18 stations are the members, in their order.
    for (int line = 0; line < 3; ++line)
        deleteListLine(screen, inRoomList(screen), 1);
    clickOn(screen->component<Button>("StationUpdate1"));
    std::vector<ImageChange> changes{{memberAt(4, 0), inRoomPortWord(1)}};
    for (int k = 1; k < 18; ++k)
        changes.push_back({memberAt(4, k), inRoomPortWord(k + 1)});
    expectImageChanges(before, changes);
}

// Update writes every row's supervisor, not only the current row's, and the shown group's
// members; a number that names no station is refused and the members still written.
TEST(InRoomIndication, UpdateWritesEverySupervisor) {
    StationShell s;
    set_kestrel_in_room_member(3, 1, 7);
    auto* screen = openInRoom(s);
    StringGrid* grid = gridOf(screen);
    editCell(grid, 1, 1, numberOf(9));
    editCell(grid, 1, 3, numberOf(5));
    EXPECT_EQ(inRoomCaptions(inRoomList(screen)), QStringList{numberOf(7)});
    dropOntoInRoom(screen, {numberOf(8)});
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kInRoomPrefix + "Update OK"});
    expectImageChanges(before, {{supervisorAt(1), inRoomPortWord(9)},
                                {supervisorAt(3), inRoomPortWord(5)},
                                {memberAt(3, 0), inRoomPortWord(7)},
                                {memberAt(3, 1), inRoomPortWord(8)}});

    for (const char* text : {"999", "12345", "1a"}) {
        SCOPED_TRACE(text);
        editCell(grid, 1, 3, text);
        dropOntoInRoom(screen, {numberOf(11)});
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(3),
                  messageLines(kInRoomPrefix, {"Supervisor Station error", "Update Fail"}));
        EXPECT_EQ(get_kestrel_in_room_supervisor(3), 5);
        EXPECT_EQ(get_kestrel_in_room_member(3, 2), 11);
    }
    // A supervisor listed as a member is refused.
    editCell(grid, 1, 3, numberOf(8));
    clickOn(screen->updateButton());
    const QString same = numberOf(8) + " Same supervisor and Member error";
    EXPECT_EQ(s.lastLog(3),
              QStringList({kInRoomPrefix + same, " ", kInRoomPrefix + "Update Fail"}));
    EXPECT_EQ(get_kestrel_in_room_supervisor(3), 5);
}

// Ports 7 and 12 share a number: the listed member keeps port 7, the one it shows; a dropped
// number that names no station refuses the list, which leaves the members as they were.
TEST(InRoomIndication, MembersKeepTheirPortsAndUnknownNumbersAreRefused) {
    StationShell s;
    set_stn_logical_no(12, get_stn_logical_no(7));
    set_kestrel_in_room_member(0, 0, 7);
    set_kestrel_in_room_member(0, 1, 9);
    auto* screen = openInRoom(s);
    EXPECT_EQ(inRoomCaptions(inRoomList(screen)), QStringList({numberOf(7), numberOf(9)}));
    deleteListLine(screen, inRoomList(screen), 1);
    dropOntoInRoom(screen, {"999", numberOf(8)});
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(3), messageLines(kInRoomPrefix, {"Member Error", "Update Fail"}));
    expectImageChanges(before, {});
    deleteListLine(screen, inRoomList(screen), 1);
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kInRoomPrefix + "Update OK"});
    expectImageChanges(before, {{memberAt(0, 1), inRoomPortWord(8)}});
}

// Every stored member has a row: two ports of one number each, a port without a number by its
// port; a changed list writes each back to its own port. A member beyond the stations has no row:
// an untouched list keeps it, a changed one is refused whole.
TEST(InRoomIndication, EveryStoredMemberHasARow) {
    StationShell s;
    set_stn_logical_no(12, get_stn_logical_no(7));
    set_stn_logical_no(13, 0xFFFF);
    set_kestrel_in_room_member(0, 0, 7);
    set_kestrel_in_room_member(0, 1, 12);
    set_kestrel_in_room_member(0, 2, 13);
    auto* screen = openInRoom(s);
    const QStringList rows{numberOf(7), numberOf(7), "Port 13"};
    EXPECT_EQ(inRoomCaptions(inRoomList(screen)), rows);
    dropOntoInRoom(screen, {numberOf(8)});
    Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kInRoomPrefix + "Update OK"});
    expectImageChanges(before, {{memberAt(0, 3), inRoomPortWord(8)}});

    set_kestrel_in_room_member(0, 4, 700);
    clickOn(screen->refreshButton());
    EXPECT_EQ(inRoomCaptions(inRoomList(screen)), rows + QStringList{numberOf(8)});
    before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kInRoomPrefix + "Update OK"});
    dropOntoInRoom(screen, {numberOf(9)});
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(3),
              messageLines(kInRoomPrefix, {"Member 5 is no station error", "Update Fail"}));
    expectImageChanges(before, {});
}

// A stored member the group shares with another group stays when the list is refused for it; a
// supervisor cell that shows nothing for a word naming no station is cleared by emptying it.
TEST(InRoomIndication, ARefusedListKeepsASharedMemberAndABlankSupervisorClears) {
    StationShell s;
    set_kestrel_in_room_member(2, 0, 5);
    set_kestrel_in_room_member(4, 0, 5);
    set_kestrel_in_room_member(4, 1, 6);
    set_kestrel_in_room_supervisor(4, 0xFFFF);
    auto* screen = openInRoom(s);
    selectCell(gridOf(screen), 1, 4);
    EXPECT_EQ(gridOf(screen)->cell(1, 4), "");
    dropOntoInRoom(screen, {numberOf(8)});
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(3),
              messageLines(kInRoomPrefix, {"Same Member Station error", "Update Fail"}));
    expectImageChanges(before, {});
    // A click in the grid shows the stored members again.
    pressKeys(openCellEditor(gridOf(screen), 1, 4), "1[Backspace][Return]");
    deleteListLine(screen, inRoomList(screen), 0);
    dropOntoInRoom(screen, {numberOf(8)});
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kInRoomPrefix + "Update OK"});
    expectImageChanges(before, {{supervisorAt(4), inRoomPortWord(0)},
                                {memberAt(4, 0), inRoomPortWord(6)},
                                {memberAt(4, 1), inRoomPortWord(8)}});
}

// A member dropped back after an Update is written: the list is compared with the members the
// image holds now.
TEST(InRoomIndication, AMemberDroppedBackIsWritten) {
    StationShell s;
    set_kestrel_in_room_member(0, 0, 1);
    set_kestrel_in_room_member(0, 1, 2);
    auto* screen = openInRoom(s);
    expectEditAndUndo(
        s, screen, [&] { deleteListLine(screen, inRoomList(screen), 1); },
        [&] { dropOntoInRoom(screen, {numberOf(2)}); });
}

// A supervisor left as stored is checked as a typed one: a word that names no station, and a
// station that is a member of its own group, are refused on every Update until the cell is
// emptied. The supervisors and the listed members keep the ports Refresh showed, however another
// window renumbered the stations since.
TEST(InRoomIndication, StoredSupervisorsAreCheckedAndKeepTheirPorts) {
    StationShell s;
    set_kestrel_in_room_supervisor(0, 0x7FFF);
    set_kestrel_in_room_member(0, 0, 20);
    set_kestrel_in_room_member(0, 1, 21);
    set_kestrel_in_room_supervisor(1, 15);
    set_kestrel_in_room_member(1, 0, 15);
    set_kestrel_in_room_supervisor(2, 30);
    auto* screen = openInRoom(s);
    EXPECT_EQ(inRoomCaptions(inRoomList(screen)), QStringList({numberOf(20), numberOf(21)}));
    renumberStations({{20, "920"}, {22, numberOf(20)}, {30, "930"}, {32, numberOf(30)}});
    const Bytes before = imageBytes();
    for (int update = 0; update < 2; ++update) {
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(5), messageLines(kInRoomPrefix, {"Supervisor Station error",
                                                             "115 Same supervisor and Member error",
                                                             "Update Fail"}));
        expectImageChanges(before, {});
    }
    pressKeys(openCellEditor(gridOf(screen), 1, 0), "1[Backspace][Return]");
    editCell(gridOf(screen), 1, 1, "");
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kInRoomPrefix + "Update OK"});
    expectImageChanges(
        before, {{supervisorAt(0), inRoomPortWord(0)}, {supervisorAt(1), inRoomPortWord(0)}});
}

// Members and supervisors that show no number keep their words.
TEST(InRoomIndication, RoundTripKeepsEveryByte) { expectRoundTripEverywhere({.code = 4183}); }

// A picture for a person to look at (docs/ keeps a copy).
TEST(InRoomIndication, RenderOffscreen) {
    StationShell s;
    for (int g = 0; g < 4; ++g)
        set_kestrel_in_room_supervisor(g, uint16_t(10 + g));
    for (int k = 0; k < 5; ++k)
        set_kestrel_in_room_member(0, k, uint16_t(20 + k));
    auto* screen = openInRoom(s);
    EXPECT_TRUE(saveFormPicture(screen, QCoreApplication::applicationDirPath() +
                                            "/screen-in-room-indication.png"));
}
