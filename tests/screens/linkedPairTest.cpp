// The Linked Pair screen: rows marked "A" and "D" and applied by Update row by row with their
// results in the list, the list left as it was until Refresh, and All Link Clear.
#include "screens/system/U04_15.h"

#include "dbimage/dbFile.h"
#include "dbimage/dbImage.h"
#include "dbimage/stationRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/richLog.h"
#include "platform/views.h"
#include "shell/mainForm.h"
#include "tests/fixtures/golden.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/scriptedDialogs.h"
#include "tests/support/textRoom.h"
#include "tests/support/userActions.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

const QString kLinkedPairPrefix = QStringLiteral("[Message] Linked Pair  (PGM179) ");
const QString kClearQuestion = QStringLiteral(
    "All link information will be deleted. Information cannot be restored. Proceed?");
enum SubItem { StationSub, ValueSub, InformationSub };

void link(int master, int slave) {
    set_stn_linked_stn_no(master, uint16_t(slave));
    set_stn_linked_master(master, 1);
    set_stn_linked_stn_no(slave, uint16_t(master));
    set_stn_linked_master(slave, 0);
}

void unlinkPair(int master, int slave) {
    for (const int port : {master, slave}) {
        set_stn_linked_stn_no(port, 0);
        set_stn_linked_master(port, 0);
    }
}

struct PairScreen {
    TF04_15* screen;
    ListView* list;

    explicit PairScreen(StationShell& s) : screen(s.openScreen<TF04_15>(415)) {
        list = screen ? screen->component<ListView>("ListView_Linked_Pair") : nullptr;
    }
    QString cell(int port, int sub) const { return list->subItem(port - 1, sub); }
    // Chooses a port's row, types the slave and presses a button.
    void mark(int port, const QString& slave, const char* button) {
        clickRow(list, port - 1);
        if (!slave.isNull()) typeInto(screen->component<Edit>("Edit_Slave"), slave);
        clickOn(screen->component<SpeedButton>(button));
    }
};

} // namespace

TEST(LinkedPair, TheListShowsEveryPortWithItsPartner) {
    StationShell s;
    link(3, 5);
    set_stn_linked_stn_no(9, 700); // beyond the ports: no value
    set_stn_logical_no(4, 0xFFFF);
    PairScreen p(s);
    ASSERT_NE(p.screen, nullptr);
    EXPECT_EQ(p.list->count(), 600);
    EXPECT_EQ(p.list->caption(2), "3");
    EXPECT_EQ(p.cell(3, StationSub), "103(M)");
    EXPECT_EQ(p.cell(3, ValueSub), "105");
    EXPECT_EQ(p.cell(5, StationSub), "105");
    EXPECT_EQ(p.cell(5, ValueSub), "103(M)");
    EXPECT_EQ(p.cell(4, StationSub), "");
    EXPECT_EQ(p.cell(9, StationSub), "109");
    EXPECT_EQ(p.cell(9, ValueSub), "");
    EXPECT_TRUE(p.screen->component<Button>("Button_All_Clear")->isEnabled());
    // A click copies the row into the master and slave fields.
    clickRow(p.list, 4);
    EXPECT_EQ(p.screen->component<Edit>("Label_Master")->text(), "105");
    EXPECT_EQ(p.screen->component<Edit>("Edit_Slave")->text(), "103(M)");
}

// Master and Slave show a four-digit station with its master mark whole: the user reads the
// station number, not its last digits.
TEST(LinkedPair, MasterAndSlaveShowFourDigitStationsWhole) {
    StationShell s;
    set_stn_logical_no(3, numberCode(QStringLiteral("1001")));
    set_stn_logical_no(5, numberCode(QStringLiteral("1005")));
    link(3, 5);
    PairScreen p(s);
    ASSERT_NE(p.screen, nullptr);
    clickRow(p.list, 4);
    for (const char* name : {"Label_Master", "Edit_Slave"}) {
        SCOPED_TRACE(name);
        const Edit* edit = p.screen->component<Edit>(name);
        EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()), editTextRoom(edit));
    }
    EXPECT_EQ(p.screen->component<Edit>("Edit_Slave")->text(), "1001(M)");
}

// Add marks a row; Update links both records, reports in the row, logs its three lines and
// leaves the list as it was until Refresh.
TEST(LinkedPair, AddLinksMasterAndSlave) {
    StationShell s;
    PairScreen p(s);
    p.mark(3, "105", "SpeedButtonAdd");
    EXPECT_EQ(p.cell(3, ValueSub), "105");
    EXPECT_EQ(p.cell(3, InformationSub), "A");
    const Bytes before = imageBytes();
    clickOn(p.screen->updateButton());
    expectOnlyChanges(before, [] { link(3, 5); });
    EXPECT_EQ(p.cell(3, InformationSub), "Add OK");
    EXPECT_EQ(s.lastLog(5),
              messageLines(kLinkedPairPrefix,
                           {"Update process is done.", "Check each Port Information.",
                            "And click Refresh button to confirm update information."}));
    EXPECT_EQ(p.cell(5, ValueSub), "");
    EXPECT_EQ(p.cell(3, StationSub), "103");
    clickOn(p.screen->refreshButton());
    EXPECT_EQ(p.cell(3, StationSub), "103(M)");
    EXPECT_EQ(p.cell(5, ValueSub), "103(M)");
    EXPECT_EQ(p.cell(3, InformationSub), "");
}

// Rows Update refuses, each with its own text; a refused row changes nothing.
TEST(LinkedPair, UpdateReportsRefusedRowsInTheirRows) {
    struct Case {
        int port;
        const char* slave;
        const char* information;
    };
    const Case cases[] = {
        {3, "1*5", "Slave STA num is invalid!"},
        {3, "999", "Slave STA num is invalid!"},
        {3, "103", "Invalid STA Number!"},
        // 107 is a master: its row shows "107(M)", so the text passes the duplicate test.
        {3, "107", "One of STA is already linked!"},
        // Port 16 names 15 as its partner, which names none.
        {15, "116", "The connection is already done"},
        // A blocked port keeps its mark for the next Update.
        {3, "111", "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slave);
        StationShell s;
        link(7, 8);
        set_stn_linked_stn_no(16, 15);
        set_stn_station_port_block(11, 1);
        PairScreen p(s);
        p.mark(c.port, c.slave, "SpeedButtonAdd");
        ASSERT_EQ(p.cell(c.port, InformationSub), "A");
        const Bytes before = imageBytes();
        clickOn(p.screen->updateButton());
        EXPECT_TRUE(changedBytes(before).empty());
        EXPECT_EQ(p.cell(c.port, InformationSub), c.information);
    }
}

// The duplicate test compares the shown texts: a slave number already shown as a value is not
// marked; "A" then Delete becomes "D", which changes nothing, a slave the port is not linked to,
// and says so.
TEST(LinkedPair, MarksAreCheckedAndReplaced) {
    StationShell s;
    link(7, 8);
    PairScreen p(s);
    p.mark(3, "108", "SpeedButtonAdd");
    EXPECT_EQ(p.cell(3, InformationSub), "");
    EXPECT_EQ(s.lastLog(1), QStringList{kLinkedPairPrefix + "Same slave number already exist."});
    p.mark(3, "105", "SpeedButtonAdd");
    p.mark(3, QString(), "SpeedButtonDelete");
    EXPECT_EQ(p.cell(3, InformationSub), "D");
    const Bytes before = imageBytes();
    clickOn(p.screen->updateButton());
    EXPECT_TRUE(changedBytes(before).empty());
    EXPECT_EQ(p.cell(3, InformationSub), "Slave STA num is invalid!");
}

// Delete from either row unlinks both records; a pair without a master flag is refused.
TEST(LinkedPair, DeleteUnlinksThePair) {
    for (const int port : {7, 8}) {
        SCOPED_TRACE(port);
        StationShell s;
        link(7, 8);
        link(20, 21);
        set_stn_linked_master(20, 0);
        PairScreen p(s);
        p.mark(port, QString(), "SpeedButtonDelete");
        p.mark(20, QString(), "SpeedButtonDelete");
        const Bytes before = imageBytes();
        clickOn(p.screen->updateButton());
        expectOnlyChanges(before, [] { unlinkPair(7, 8); });
        EXPECT_EQ(p.cell(port, InformationSub), "Delete OK");
        EXPECT_EQ(p.cell(20, InformationSub), "Slave STA num is invalid!");
    }
}

// A one-way link (port 3 names 5, which is linked to 9) loses the half the row shows; the pair
// it points into stays.
TEST(LinkedPair, DeleteOnAOneWayLinkRemovesThatPortsLink) {
    StationShell s;
    link(5, 9);
    set_stn_linked_stn_no(3, 5);
    set_stn_linked_master(3, 1);
    PairScreen p(s);
    EXPECT_EQ(p.cell(3, ValueSub), "105(M)");
    p.mark(3, QString(), "SpeedButtonDelete");
    const Bytes before = imageBytes();
    clickOn(p.screen->updateButton());
    expectOnlyChanges(before, [] {
        set_stn_linked_stn_no(3, 0);
        set_stn_linked_master(3, 0);
    });
    EXPECT_EQ(p.cell(3, InformationSub), "Delete OK");
}

// A row's Delete unlinks the partner Refresh filled it with, though another window renumbered
// that partner since.
TEST(LinkedPair, DeleteUnlinksThePartnerTheRowWasFilledWith) {
    StationShell s;
    link(2, 9);
    PairScreen p(s);
    set_stn_logical_no(2, 0x150);
    p.mark(9, QString(), "SpeedButtonDelete");
    const Bytes before = imageBytes();
    clickOn(p.screen->updateButton());
    expectOnlyChanges(before, [] { unlinkPair(2, 9); });
    EXPECT_EQ(p.cell(9, InformationSub), "Delete OK");
}

// Ports 2 and 5 share one number, and so do ports 4 and 6: a row's marks write the port the row
// shows and the partner it shows, never the highest port of a number.
TEST(LinkedPair, ARowWritesThePortItShows) {
    StationShell s;
    link(2, 9);
    set_stn_logical_no(5, get_stn_logical_no(2));
    set_stn_logical_no(6, get_stn_logical_no(4));
    PairScreen p(s);
    EXPECT_EQ(p.cell(9, ValueSub), "102(M)");
    p.mark(9, QString(), "SpeedButtonDelete");
    p.mark(4, "110", "SpeedButtonAdd");
    const Bytes before = imageBytes();
    clickOn(p.screen->updateButton());
    expectOnlyChanges(before, [] {
        unlinkPair(2, 9);
        link(4, 10);
    });
    EXPECT_EQ(p.cell(9, InformationSub), "Delete OK");
    EXPECT_EQ(p.cell(4, InformationSub), "Add OK");
}

// No changes nothing; Yes clears every port's partner and master flag, a half pair's too, and
// refills the list; an old-version file is cleared as well.
TEST(LinkedPair, AllLinkClearUnlinksEveryPort) {
    for (const bool oldFile : {false, true}) {
        SCOPED_TRACE(oldFile);
        StationShell s;
        link(7, 8);
        set_stn_linked_stn_no(10, 11); // a partner without master flags
        set_stn_linked_stn_no(11, 10);
        set_stn_linked_master(12, 1); // a master flag without a partner
        dbSession().OldDbReadOnly = oldFile;
        PairScreen p(s);
        EXPECT_EQ(p.screen->updateButton()->isEnabled(), !oldFile);
        auto* clear = p.screen->component<Button>("Button_All_Clear");
        const Bytes before = imageBytes();
        s.shell.dialogs.expectConfirm(false);
        clickOn(clear);
        EXPECT_TRUE(changedBytes(before).empty());
        s.shell.dialogs.expectConfirm(true);
        clickOn(clear);
        EXPECT_EQ(s.shell.dialogs.texts(), QStringList({kClearQuestion, kClearQuestion}));
        expectOnlyChanges(before, [] {
            for (const int port : {7, 8, 10, 11, 12}) {
                set_stn_linked_stn_no(port, 0);
                set_stn_linked_master(port, 0);
            }
        });
        EXPECT_EQ(p.cell(7, StationSub), "107");
        EXPECT_EQ(p.cell(8, ValueSub), "");
    }
}

// The other editions list their own ports; the older KAZU edition links without a block test.
TEST(LinkedPair, EachEditionListsItsPorts) {
    for (const auto& [edition, ports] : {std::pair{Edition::RIZO, 300},
                                         {Edition::MUZO, 128},
                                         {Edition::Office, 28},
                                         {Edition::OKAZU, 28}}) {
        SCOPED_TRACE(editionName(edition));
        StationShell s(edition);
        PairScreen p(s);
        ASSERT_NE(p.screen, nullptr);
        EXPECT_EQ(p.list->count(), ports);
        p.mark(ports, "101", "SpeedButtonAdd");
        const Bytes before = imageBytes();
        clickOn(p.screen->updateButton());
        expectOnlyChanges(before, [ports] { link(ports, 1); });
    }
}

TEST(LinkedPair, WritesBackWhatItShows) {
    expectRoundTripEverywhere(
        {.code = 415, .update = [](ProgrammingScreen& screen) { clickOn(screen.updateButton()); }});
}

TEST(LinkedPair, RenderOffscreen) {
    StationShell s;
    link(3, 5);
    link(10, 2);
    PairScreen p(s);
    ASSERT_NE(p.screen, nullptr);
    p.mark(7, "109", "SpeedButtonAdd");
    EXPECT_TRUE(saveFormPicture(p.screen, QCoreApplication::applicationDirPath() +
                                              "/screen-linked-pair.png"));
}
