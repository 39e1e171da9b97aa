// The station screens after another window renumbered stations since their Refresh, as the
// Numbering Plan does: a row is written to the port Refresh filled it from, a value that names a
// renumbered station stands for that station while it is left as shown (an Update with nothing
// changed writes nothing, and the value then shows the station's number now), and the station a
// screen shows by its number is the one Update writes.
#include "screens/config_station/U02_01.h"
#include "screens/config_station/U02_02.h"
#include "screens/config_station/U02_03.h"

#include "dbimage/protStationRecord.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/richLog.h"
#include "platform/stringGrid.h"
#include "platform/views.h"
#include "shell/mainForm.h"
#include "shell/screenFrame.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/userActions.h"

#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Another window gives a port another number.
void renumber(int port, const QString& number) { set_stn_logical_no(port, numberCode(number)); }

StringGrid* stationGridOf(ProgrammingScreen* screen) {
    return screen->component<StringGrid>(QStringLiteral("StringGrid"));
}

// Types a station number into a screen's key edit and presses Enter.
void showStation(ProgrammingScreen* screen, const QString& number) {
    auto* edit = screen->component<Edit>(QStringLiteral("Edit_StationNumber"));
    typeInto(edit, number);
    QTest::keyClick(edit, Qt::Key_Return);
}

StationId stationOf(int port) { return {uint16_t(port), get_stn_type(port)}; }

// Presses Update with the log emptied first: true when it logged "Update OK" and no refusal.
bool updatesOk(StationShell& s, ProgrammingScreen* screen) {
    s.shell.main->InfoMemo->clearLines();
    clickOn(screen->updateButton());
    const QStringList lines = s.shell.logLines();
    return lines.filter("Update OK").size() == 1 && lines.filter("Update Fail").isEmpty();
}

} // namespace

// Row 2 (port 2, "102") is changed after another window gave port 2 the number 902: no station
// has the number the row shows now, and the row is still port 2's.
TEST(RenumberedElsewhere, AChangedRowIsWrittenToThePortRefreshFilledItFrom) {
    struct Case {
        const char* name;
        Edition edition;
        int code;
        std::function<void(ProgrammingScreen*)> edit; // on row 2
        std::function<void()> written;
    };
    const Case cases[] = {
        {"Station COS Assignment", Edition::VOZU, 204,
         [](ProgrammingScreen* screen) { editCell(stationGridOf(screen), 1, 2, "5"); },
         [] { set_stn_day_cos(2, 5); }},
        {"CO Group Access", Edition::VOZU, 205,
         [](ProgrammingScreen* screen) { doubleClickCell(stationGridOf(screen), 3, 2); },
         [] { set_stn_co_grp_access_map(2, NO_OF_COLS() + 1 + 3, 1); }},
        {"Internal Page Zone", Edition::VOZU, 206,
         [](ProgrammingScreen* screen) { doubleClickCell(stationGridOf(screen), 2, 2); },
         [] { set_stn_page_zone_access(2, 1, 1); }},
        {"Conference Page Zone", Edition::VOZU, 207,
         [](ProgrammingScreen* screen) { doubleClickCell(stationGridOf(screen), 1, 2); },
         [] { set_stn_page_zone_access(2, 30, 1); }},
        {"Preset Call Forward", Edition::VOZU, 209,
         [](ProgrammingScreen* screen) { editCell(stationGridOf(screen), 1, 2, numberOf(6)); },
         [] { set_stn_precfw(2, 6); }},
        {"Hot/Warm Line", Edition::VOZU, 210,
         [](ProgrammingScreen* screen) {
             selectCell(stationGridOf(screen), 1, 2);
             chooseComboItem(screen->component<ComboBox>("ComboBox1"), 2);
             editCell(stationGridOf(screen), 2, 2, "5");
         },
         [] {
             set_stn_ils_type(2, 2);
             set_stn_ils_data(2, 5);
         }},
        {"SMDR Account Group", Edition::VOZU, 211,
         [](ProgrammingScreen* screen) { editCell(stationGridOf(screen), 1, 2, "9"); },
         [] { set_stn_smdr_account_grp_no(2, 9); }},
        {"STA <-> IP For CTI", Edition::Office, 212,
         [](ProgrammingScreen* screen) { editCell(stationGridOf(screen), 2, 2, "10.1.2.3"); },
         [] { set_stn_cti_ip(2, std::string("\x0a\x01\x02\x03", 4)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StationShell s(c.edition);
        auto* screen = s.openScreen<ProgrammingScreen>(c.code);
        ASSERT_NE(screen, nullptr);
        renumber(2, "902");
        const Bytes before = imageBytes();
        c.edit(screen);
        EXPECT_TRUE(updatesOk(s, screen));
        expectOnlyChanges(before, c.written);
    }
}

// Port 3 ("103") becomes 903 and port 8 takes 103: a value left as it shows "103" still names
// port 3, and an Update with nothing changed writes nothing; it then shows 903.
TEST(RenumberedElsewhere, AnUntouchedValueStillNamesTheStationItShowed) {
    struct Case {
        const char* name;
        int code;
        std::function<void()> store; // a reference to port 3
        QPoint cell;                 // where it shows
    };
    const Case cases[] = {
        {"Flex Button Assignment",
         203,
         [] {
             set_pstn_flex_btn_feature(stationOf(4), 2, 16);
             set_pstn_flex_btn_data1(stationOf(4), 2, 3);
         },
         {2, 2}},
        {"ICM Tenancy Group", 208, [] { set_sys_icm_tenancy_grp_atd(1, 3); }, {1, 1}},
        {"Preset Call Forward", 209, [] { set_stn_precfw(5, 3); }, {1, 5}},
        {"Hot/Warm Line",
         210,
         [] {
             set_stn_ils_type(5, 4);
             set_stn_ils_data(5, 3);
         },
         {2, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StationShell s;
        c.store();
        auto* screen = s.openScreen<ProgrammingScreen>(c.code);
        ASSERT_NE(screen, nullptr);
        if (c.code == 203) showStation(screen, numberOf(4));
        EXPECT_EQ(stationGridOf(screen)->cell(c.cell.x(), c.cell.y()), numberOf(3));
        renumber(3, "903");
        renumber(8, numberOf(3));
        const Bytes before = imageBytes();
        EXPECT_TRUE(updatesOk(s, screen));
        expectOnlyChanges(before, [] {});
        EXPECT_EQ(stationGridOf(screen)->cell(c.cell.x(), c.cell.y()), "903");
    }
}

// A console left as it shows keeps the keyset it hangs on, renumbered or not.
TEST(RenumberedElsewhere, AConsoleLeftAsItShowsKeepsItsKeyset) {
    StationShell s;
    set_stn_type(5, 16);
    set_stn_asc_dev(5, 3);
    set_stn_map_dev_no(stationOf(3), 5);
    TF02_01* screen = s.openStationId();
    ASSERT_NE(screen, nullptr);
    clickRow(screen->component<ListView>("ListView"), 4);
    EXPECT_EQ(screen->component<Edit>("Info3")->text(), numberOf(3));
    renumber(3, "903");
    renumber(8, numberOf(3));
    const Bytes before = imageBytes();
    EXPECT_TRUE(updatesOk(s, screen));
    expectOnlyChanges(before, [] {});
    EXPECT_EQ(screen->component<Edit>("Info3")->text(), "903");
}

// Port 4 ("104") becomes 904 and port 9 takes 104: Update writes the station shown, port 4, and
// the screen shows it again by its number now.
TEST(RenumberedElsewhere, UpdateWritesTheStationShownByItsOldNumber) {
    {
        SCOPED_TRACE("Station Attribute");
        StationShell s;
        programStations({4});
        TF02_02* screen = s.openStationAttribute();
        ASSERT_NE(screen, nullptr);
        showStation(screen, numberOf(4));
        renumber(4, "904");
        renumber(9, numberOf(4));
        const Bytes before = imageBytes();
        clickOn(screen->component<CheckBox>("DndBit"));
        EXPECT_TRUE(updatesOk(s, screen));
        expectOnlyChanges(before, [] { set_stn_dnd(4, 1); });
    }
    {
        SCOPED_TRACE("Flex Button Assignment");
        StationShell s;
        set_pstn_flex_btn_feature(stationOf(4), 1, 18);
        set_pstn_flex_btn_data1(stationOf(4), 1, 5);
        auto* screen = s.openScreen<TF02_03>(203);
        ASSERT_NE(screen, nullptr);
        showStation(screen, numberOf(4));
        renumber(4, "904");
        renumber(9, numberOf(4));
        const Bytes before = imageBytes();
        editCell(stationGridOf(screen), 2, 1, "7");
        EXPECT_TRUE(updatesOk(s, screen));
        expectOnlyChanges(before, [] { set_pstn_flex_btn_data1(stationOf(4), 1, 7); });
        EXPECT_EQ(screen->component<Edit>("Edit_StationNumber")->text(), "904");
        EXPECT_EQ(stationGridOf(screen)->cell(2, 1), "7");
    }
}

// The Numbering Plan moves a station's ISDN CLI station number with its own number: left as
// Refresh showed it, the edit keeps the moved number and shows it after the Update; a number typed
// there is still written.
TEST(RenumberedElsewhere, TheCliStationLeftAsShownKeepsTheNumberItFollowed) {
    StationShell s;
    programStations({4});
    set_stn_cli_outgoing_stn_no(4, numberCode(numberOf(4)));
    TF02_02* screen = s.openStationAttribute();
    ASSERT_NE(screen, nullptr);
    showStation(screen, numberOf(4));
    auto* cli = screen->component<Edit>("IsdnCliOutgoingStnNo");
    EXPECT_EQ(cli->text(), numberOf(4));
    renumber(4, "904");
    set_stn_cli_outgoing_stn_no(4, numberCode("904"));
    const Bytes before = imageBytes();
    EXPECT_TRUE(updatesOk(s, screen));
    expectOnlyChanges(before, [] {});
    EXPECT_EQ(cli->text(), "904");

    typeInto(cli, numberOf(4));
    EXPECT_TRUE(updatesOk(s, screen));
    expectOnlyChanges(before, [] { set_stn_cli_outgoing_stn_no(4, numberCode(numberOf(4))); });
}

// A station renumbered since Refresh cannot forward to itself by its number now either.
TEST(RenumberedElsewhere, AStationCannotForwardToItsNewNumber) {
    StationShell s;
    auto* screen = s.openScreen<ProgrammingScreen>(209);
    ASSERT_NE(screen, nullptr);
    renumber(2, "902");
    const Bytes before = imageBytes();
    editCell(stationGridOf(screen), 1, 2, "902");
    EXPECT_FALSE(updatesOk(s, screen));
    EXPECT_EQ(s.lastLog(3).first(), "[Message] Preset Call Forward  (PGM121) Station error");
    expectOnlyChanges(before, [] {});
}
