// The System Speed Zone Table screen through its real form: the ten zones' bin ranges and
// checks, and the member list of one zone filled by dragging numbers from the Station ID screen.
#include "screens/groups_routing/U07_12.h"

#include "dbimage/buildProfile.h"
#include "dbimage/dbFile.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemTables.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "platform/views.h"
#include "screens/config_station/U02_01.h"
#include "shell/mainForm.h"
#include "shell/screenFrame.h"
#include "tests/fixtures/golden.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/userActions.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

const QString kSpeedZonePrefix = QStringLiteral("[Message] System Speed Zone Table  (PGM232) ");

ListView* membersOf(TF07_12* screen) { return screen->component<ListView>("ListView"); }

QStringList speedZoneCaptions(const ListView* list) {
    QStringList all;
    for (int i = 0; i < list->count(); ++i)
        all << list->caption(i);
    return all;
}

} // namespace

// Numbers dragged from the Station ID list join the zone's list once ("...." rows left out);
// "Station Update" sets the bit of exactly the listed ports and clears it on the others, and a
// number no station has is reported; Update writes a changed list again.
TEST(SpeedZoneTable, DraggedStationsBecomeTheZonesMembers) {
    for (Edition edition : {Edition::VOZU, Edition::MUZO, Edition::Office}) {
        SCOPED_TRACE(editionName(edition));
        StationShell s(edition);
        set_stn_logical_no(7, 0);
        set_stn_sys_spd_zone(2, 3, 1);
        set_stn_sys_spd_zone(9, 3, 1);
        set_stn_sys_spd_zone(4, 4, 1);
        auto* screen = s.openScreen<TF07_12>(712);
        ASSERT_NE(screen, nullptr);
        // "Station List" opens the Station ID screen, the drag source, as the menu names it.
        clickOn(screen->component<Button>("Button2"));
        auto* stationId =
            dynamic_cast<TF02_01*>(s.shell.main->clientArea()->findForm(QStringLiteral("F02_01")));
        ASSERT_NE(stationId, nullptr);
        EXPECT_EQ(stationId->caption(), "Station ID ");
        EXPECT_EQ(QSize(screen->width(), screen->height()), QSize(546, 297));
        EXPECT_EQ(gridOf(screen)->colWidth(3), 0);
        selectCell(gridOf(screen), 1, 2);
        EXPECT_EQ(screen->component<Label>("Label_zone")->caption(), "3");
        ListView* members = membersOf(screen);
        EXPECT_EQ(speedZoneCaptions(members), QStringList({numberOf(2), numberOf(9)}));

        members->setSelected(0, true);
        screen->Delete1Click();
        auto* rows = stationId->component<ListView>("ListView");
        for (int port : {5, 6, 7})
            rows->setSelected(port - 1, true);
        EXPECT_TRUE(dragListViewItems(rows, members, members->rect().center()));
        EXPECT_TRUE(dragListViewItems(rows, members, members->rect().center()));
        EXPECT_EQ(speedZoneCaptions(members), QStringList({numberOf(9), numberOf(5), numberOf(6)}));

        // A list holding a number no station has is refused and nothing of it written.
        screen->AddZoneStationRow("999");
        Bytes before = imageBytes();
        clickOn(screen->component<Button>("StationUpdate1"));
        EXPECT_EQ(s.lastLog(1), QStringList{kSpeedZonePrefix + "999 station error"});
        EXPECT_EQ(imageBytes(), before);

        // Update writes the list again while it is not what the zone holds: the number no
        // station has is refused again.
        EXPECT_EQ(updateMessages(s, screen), QStringList({kSpeedZonePrefix + "999 station error",
                                                          kSpeedZonePrefix + "Update Fail"}));
        EXPECT_EQ(imageBytes(), before);
        members->setSelected(3, true);
        screen->Delete1Click();
        clickOn(screen->component<Button>("StationUpdate1"));
        expectOnlyChanges(before, [] {
            set_stn_sys_spd_zone(2, 3, 0);
            set_stn_sys_spd_zone(5, 3, 1);
            set_stn_sys_spd_zone(6, 3, 1);
        });
        before = imageBytes();
        members->setSelected(0, true);
        screen->Delete1Click();
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(1), QStringList{kSpeedZonePrefix + "Update OK"});
        expectOnlyChanges(before, [] { set_stn_sys_spd_zone(9, 3, 0); });
    }
}

// The member list after "Update OK" is what is stored: a station dragged in, written and taken
// out again is written again; a number no station has is refused on every Update; an Update with
// nothing edited writes nothing.
TEST(SpeedZoneTable, MemberTakenOutAfterAnUpdateIsWritten) {
    StationShell s;
    set_stn_sys_spd_zone(2, 1, 1);
    auto* screen = s.openScreen<TF07_12>(712);
    clickOn(screen->component<Button>("Button2"));
    auto* stationId =
        dynamic_cast<TF02_01*>(s.shell.main->clientArea()->findForm(QStringLiteral("F02_01")));
    ASSERT_NE(stationId, nullptr);
    ListView* members = membersOf(screen);
    const Bytes before = imageBytes();
    auto* rows = stationId->component<ListView>("ListView");
    rows->setSelected(4, true);
    EXPECT_TRUE(dragListViewItems(rows, members, members->rect().center()));
    EXPECT_EQ(updateMessages(s, screen), QStringList{kSpeedZonePrefix + "Update OK"});
    expectOnlyChanges(before, [] { set_stn_sys_spd_zone(5, 1, 1); });
    screen->AddZoneStationRow("999");
    const QStringList refused{kSpeedZonePrefix + "999 station error",
                              kSpeedZonePrefix + "Update Fail"};
    EXPECT_EQ(updateMessages(s, screen), refused);
    EXPECT_EQ(updateMessages(s, screen), refused);
    members->setSelected(1, true);
    members->setSelected(2, true);
    screen->Delete1Click();
    EXPECT_EQ(speedZoneCaptions(members), QStringList{numberOf(2)});
    EXPECT_EQ(updateMessages(s, screen), QStringList{kSpeedZonePrefix + "Update OK"});
    EXPECT_EQ(imageBytes(), before);
    EXPECT_EQ(updateMessages(s, screen), QStringList{kSpeedZonePrefix + "Update OK"});
    EXPECT_EQ(imageBytes(), before);
}

// A listed number another port shares keeps the member's port it shows.
TEST(SpeedZoneTable, ASharedNumberKeepsTheMembersPort) {
    StationShell s;
    set_stn_logical_no(2, numberCode(numberOf(5)));
    set_stn_sys_spd_zone(2, 1, 1);
    set_stn_sys_spd_zone(6, 1, 1);
    auto* screen = s.openScreen<TF07_12>(712);
    ListView* members = membersOf(screen);
    EXPECT_EQ(speedZoneCaptions(members), QStringList({numberOf(5), numberOf(6)}));
    deleteListLine(screen, members, 1);
    const Bytes before = imageBytes();
    clickOn(screen->component<Button>("StationUpdate1"));
    expectOnlyChanges(before, [] { set_stn_sys_spd_zone(6, 1, 0); });
}

// Stations renumbered in another window after Refresh: an Update with nothing changed writes
// nothing, though the numbers the zone shows now name other ports; a changed member list is
// written to the ports its numbers were listed from, and a number added to it names the station
// that carries it now.
TEST(SpeedZoneTable, RenumberedStationsKeepTheirPorts) {
    StationShell s;
    set_stn_sys_spd_zone(2, 1, 1);
    set_stn_sys_spd_zone(3, 1, 1);
    set_tbl_spd_zone_start_stn(0, 2);
    set_tbl_spd_zone_end_stn(0, 3);
    auto* screen = s.openScreen<TF07_12>(712);
    ListView* members = membersOf(screen);
    ASSERT_EQ(speedZoneCaptions(members), QStringList({numberOf(2), numberOf(3)}));
    // Port 2 takes another number, and port 7 the one port 2 had.
    set_stn_logical_no(2, numberCode("2000"));
    set_stn_logical_no(7, numberCode(numberOf(2)));
    const Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen), QStringList{kSpeedZonePrefix + "Update OK"});
    expectOnlyChanges(before, [] {});

    screen->AddZoneStationRow(numberOf(5));
    EXPECT_EQ(updateMessages(s, screen), QStringList{kSpeedZonePrefix + "Update OK"});
    expectOnlyChanges(before, [] { set_stn_sys_spd_zone(5, 1, 1); });
    members->setSelected(0, true);
    screen->Delete1Click();
    screen->AddZoneStationRow(numberOf(2));
    EXPECT_EQ(updateMessages(s, screen), QStringList{kSpeedZonePrefix + "Update OK"});
    expectOnlyChanges(before, [] {
        set_stn_sys_spd_zone(2, 1, 0);
        set_stn_sys_spd_zone(5, 1, 1);
        set_stn_sys_spd_zone(7, 1, 1);
    });
}

// Before a zone is shown "Station Update" writes nothing; on an old-version file it still
// writes, though Update stays disabled.
TEST(SpeedZoneTable, StationUpdateNeedsAShownZone) {
    StationShell s;
    auto* screen = new TF07_12;
    const Bytes before = imageBytes();
    screen->component<Button>("StationUpdate1")->click();
    EXPECT_EQ(imageBytes(), before);
    screen->StationUpdate1Click();
    EXPECT_EQ(imageBytes(), before);
    delete screen;

    dbSession().OldDbReadOnly = true;
    screen = s.openScreen<TF07_12>(712);
    EXPECT_FALSE(screen->updateButton()->enabled());
    screen->AddZoneStationRow(numberOf(3));
    clickOn(screen->component<Button>("StationUpdate1"));
    expectOnlyChanges(before, [] { set_stn_sys_spd_zone(3, 1, 1); });
}

// Each zone's range in grid order: refused ranges are logged and written as nothing, the zones
// written before count for the overlap test, the checks are written whatever happened.
TEST(SpeedZoneTable, RangesAreCheckedInGridOrder) {
    StationShell s;
    set_tbl_spd_zone_start_spd(6, 700);
    set_tbl_spd_zone_end_spd(6, 720);
    set_tbl_spd_zone_start_spd(8, 780);
    set_tbl_spd_zone_end_spd(8, 790);
    auto* screen = s.openScreen<TF07_12>(712);
    StringGrid* grid = gridOf(screen);
    EXPECT_EQ(grid->cell(1, 6), "700");
    EXPECT_EQ(grid->cell(2, 6), "720");
    struct Case {
        int zone;
        const char* start;
        const char* end;
    };
    const Case cases[] = {
        {0, "400", "450"}, // written
        {1, "450", "500"}, // touches zone 0: "Speed bin error"
        {2, "500", "450"}, // "Speed bin error"
        {3, "400", "900"}, // "Speed bin end error"
        {4, "600", ""},    // "Speed bin end error"
        {5, "6x0", "650"}, // "Speed bin start error"
        {6, "", "720"},    // clears both bins
        {7, "760", "785"}, // overlaps zone 8 (780..790): "Speed bin error"
        {9, "760", "779"}, // written
    };
    for (const Case& c : cases) {
        editCell(grid, 1, c.zone, c.start);
        editCell(grid, 2, c.zone, c.end);
    }
    clickOn(screen->component<CheckBox>("CheckBox_1"));
    clickOn(screen->component<CheckBox>("CheckBoxAuth_5"));
    const Bytes before = imageBytes();
    EXPECT_EQ(
        updateMessages(s, screen),
        QStringList({kSpeedZonePrefix + "Speed bin error", kSpeedZonePrefix + "Speed bin error",
                     kSpeedZonePrefix + "Speed bin end error",
                     kSpeedZonePrefix + "Speed bin end error",
                     kSpeedZonePrefix + "Speed bin start error",
                     kSpeedZonePrefix + "Speed bin error", kSpeedZonePrefix + "Update Fail"}));
    expectOnlyChanges(before, [] {
        set_tbl_spd_zone_start_spd(0, 400);
        set_tbl_spd_zone_end_spd(0, 450);
        set_tbl_spd_zone_start_spd(6, 0);
        set_tbl_spd_zone_end_spd(6, 0);
        set_tbl_spd_zone_start_spd(9, 760);
        set_tbl_spd_zone_end_spd(9, 779);
        set_tbl_spd_zone_toll_check(1, 1);
        set_tbl_spd_zone_auth_check(5, 1);
    });
}

// A range left as shown is checked against the ranges the Update leaves: two stored ranges that
// overlap are both taken once the user clears one of them, in either order of the grid; a typed
// range is still refused where it overlaps one left as shown.
TEST(SpeedZoneTable, AnOverlapTheUpdateClearsNoLongerStands) {
    for (const int cleared : {3, 4}) {
        SCOPED_TRACE(cleared);
        StationShell s;
        set_tbl_spd_zone_start_spd(3, 420);
        set_tbl_spd_zone_end_spd(3, 430);
        set_tbl_spd_zone_start_spd(4, 430);
        set_tbl_spd_zone_end_spd(4, 440);
        auto* screen = s.openScreen<TF07_12>(712);
        StringGrid* grid = gridOf(screen);
        editCell(grid, 1, cleared, "");
        editCell(grid, 1, 6, "428");
        editCell(grid, 2, 6, "432");
        const Bytes before = imageBytes();
        EXPECT_EQ(updateMessages(s, screen), QStringList({kSpeedZonePrefix + "Speed bin error",
                                                          kSpeedZonePrefix + "Update Fail"}));
        expectOnlyChanges(before, [cleared] {
            set_tbl_spd_zone_start_spd(cleared, 0);
            set_tbl_spd_zone_end_spd(cleared, 0);
        });
    }
}

// A start cleared beside the stored end clears the range and shows the end empty; an end typed
// without a start is refused, not dropped. An end stored without a start shows as stored and is
// refused on every Update, untouched or not, until the start or the end is emptied (Backspace in
// the empty start too), which clears the range, or a start is typed.
TEST(SpeedZoneTable, AnEndWithoutAStart) {
    StationShell s;
    set_tbl_spd_zone_start_spd(6, 700);
    set_tbl_spd_zone_end_spd(6, 720);
    for (int z : {7, 8, 9})
        set_tbl_spd_zone_end_spd(z, uint16_t(500 + 10 * z));
    auto* screen = s.openScreen<TF07_12>(712);
    StringGrid* grid = gridOf(screen);
    for (int z : {7, 8, 9}) {
        EXPECT_EQ(grid->cell(1, z), "");
        EXPECT_EQ(grid->cell(2, z), QString::number(500 + 10 * z));
    }
    const QStringList storedEnds(3, kSpeedZonePrefix + "Speed bin start error");
    const Bytes stored = imageBytes();
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(updateMessages(s, screen),
                  storedEnds + QStringList{kSpeedZonePrefix + "Update Fail"});
        expectOnlyChanges(stored, [] {});
    }
    editCell(grid, 1, 6, "");
    editCell(grid, 2, 3, "730");
    pressKeys(openCellEditor(grid, 1, 7), "[Backspace][Return]");
    pressKeys(openCellEditor(grid, 2, 8), "1[Backspace][Return]");
    editCell(grid, 1, 9, "590");
    editCell(grid, 2, 9, "595");
    const Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen), QStringList({kSpeedZonePrefix + "Speed bin start error",
                                                      kSpeedZonePrefix + "Update Fail"}));
    expectOnlyChanges(before, [] {
        for (int z : {6, 7, 8}) {
            set_tbl_spd_zone_start_spd(z, 0);
            set_tbl_spd_zone_end_spd(z, 0);
        }
        set_tbl_spd_zone_start_spd(9, 590);
        set_tbl_spd_zone_end_spd(9, 595);
    });
    for (int z : {6, 7, 8})
        EXPECT_EQ(grid->cell(2, z), "") << z;
    EXPECT_EQ(grid->cell(2, 3), "730");
}

// The toll and auth checks are bits 7 and 6 of a zone's flag byte; no box shows its other bits,
// which are kept: each box shows and writes its own bit only, so a byte holding 2 shows both
// boxes clear, an untouched Update keeps it, and ticking either box sets that bit beside the 2.
TEST(SpeedZoneTable, EachCheckBoxIsItsOwnBitOfTheFlagByte) {
    constexpr Field zoneFlags{Sec::SpdZone, {8, 8, 8, 8, 8}, 0, 8, BE};
    struct Case {
        uint8_t stored;
        bool toll, auth;            // the boxes as shown
        uint8_t tollFlip, authFlip; // the byte after the toll box, then the auth box, is flipped
    } const cases[] = {
        {0x02, false, false, 0x82, 0x42},
        {0xC2, true, true, 0x42, 0x82},
        {0x3F, false, false, 0xBF, 0x7F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        StationShell s;
        write(zoneFlags, 4, c.stored);
        auto* screen = s.openScreen<TF07_12>(712);
        ASSERT_NE(screen, nullptr);
        auto* toll = screen->component<CheckBox>("CheckBox_4");
        auto* auth = screen->component<CheckBox>("CheckBoxAuth_4");
        EXPECT_EQ(toll->checked(), c.toll);
        EXPECT_EQ(auth->checked(), c.auth);
        const Bytes before = imageBytes();
        EXPECT_EQ(updateMessages(s, screen), QStringList{kSpeedZonePrefix + "Update OK"});
        expectOnlyChanges(before, [] {});
        clickOn(toll);
        updateMessages(s, screen);
        EXPECT_EQ(byteOf(zoneFlags, 4), c.tollFlip);
        clickOn(toll);
        clickOn(auth);
        updateMessages(s, screen);
        EXPECT_EQ(byteOf(zoneFlags, 4), c.authFlip);
    }
}

// The bins each edition takes; the older KAZU edition takes none and can only clear a range.
TEST(SpeedZoneTable, EachEditionTakesItsOwnBins) {
    struct Case {
        Edition edition;
        int first, last;
    };
    for (const Case& c : {Case{Edition::RIZO, 400, 799}, Case{Edition::MUZO, 240, 299},
                          Case{Edition::Office, 2200, 2499}}) {
        SCOPED_TRACE(editionName(c.edition));
        StationShell s(c.edition);
        auto* screen = s.openScreen<TF07_12>(712);
        StringGrid* grid = gridOf(screen);
        const auto text = [](int bin) { return QString::number(bin); };
        editCell(grid, 1, 0, text(c.first - 1));
        editCell(grid, 2, 0, text(c.first));
        editCell(grid, 1, 1, text(c.last));
        editCell(grid, 2, 1, text(c.last + 1));
        editCell(grid, 1, 2, text(c.first));
        editCell(grid, 2, 2, text(c.first));
        const Bytes before = imageBytes();
        EXPECT_EQ(updateMessages(s, screen),
                  QStringList({kSpeedZonePrefix + "Speed bin start error",
                               kSpeedZonePrefix + "Speed bin end error",
                               kSpeedZonePrefix + "Update Fail"}));
        expectOnlyChanges(before, [&c] {
            set_tbl_spd_zone_start_spd(2, uint16_t(c.first));
            set_tbl_spd_zone_end_spd(2, uint16_t(c.first));
        });
    }

    StationShell s(Edition::OKAZU);
    constexpr size_t kZones = 0xDF58; // zone 0's start and end bin, then zone 1's
    Bytes image = imageBytes();
    putBe16(image, kZones + 10, 500);
    putBe16(image, kZones + 12, 520);
    installImage(image);
    auto* screen = s.openScreen<TF07_12>(712);
    StringGrid* grid = gridOf(screen);
    EXPECT_EQ(grid->cell(1, 1), "500");
    editCell(grid, 1, 0, "400");
    editCell(grid, 2, 0, "400");
    editCell(grid, 1, 1, "");
    const Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen), QStringList({kSpeedZonePrefix + "Speed bin start error",
                                                      kSpeedZonePrefix + "Update Fail"}));
    expectImageChanges(before, {{kZones + 10, {0, 0, 0, 0}}});
}

// The station ranges and every bin range are kept, an end stored without a start included.
TEST(SpeedZoneTable, RoundTripKeepsEveryByte) { expectRoundTripEverywhere({.code = 712}); }

// A picture for a person to look at (docs/ keeps a copy).
TEST(SpeedZoneTable, RenderOffscreen) {
    StationShell s;
    for (int z = 0; z < 4; ++z) {
        set_tbl_spd_zone_start_spd(z, uint16_t(400 + 50 * z));
        set_tbl_spd_zone_end_spd(z, uint16_t(449 + 50 * z));
        set_tbl_spd_zone_toll_check(z, z % 2);
        set_tbl_spd_zone_auth_check(z, z == 2);
    }
    for (int port : {1, 2, 3, 8, 12})
        set_stn_sys_spd_zone(port, 1, 1);
    auto* screen = s.openScreen<TF07_12>(712);
    EXPECT_TRUE(
        saveFormPicture(screen, QCoreApplication::applicationDirPath() + "/screen-speed-zone.png"));
}
