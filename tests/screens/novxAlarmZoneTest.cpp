// The NOVX Alarm Zone Assignment screen through its real form: the members of a zone, and the
// update tool writing the zones fetched from one station to one station or a run of them.
#include "screens/net_gain_hotel_ip/U13_385.h"

#include "dbimage/dbImage.h"
#include "dbimage/ipPhone.h"
#include "dbimage/stationRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "tests/fixtures/golden.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/remoteDeviceFixture.h"
#include "tests/support/userActions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const QString kAlarmZonePrefix = QStringLiteral("[Message] NOVX Alarm Zone Assignment  (PGM385) ");
// VOZU: the alarm map of a port, twelve bytes, zone 1 in the first byte's top bit.
constexpr size_t alarmMapAt(int port) { return 0x2DAACF + 9856 + 12 * size_t(port); }

template <class T> T* alarmZonePart(TF13_385* screen, const char* name) {
    return screen->component<T>(name);
}

QStringList members(TF13_385* screen) {
    auto* grid = alarmZonePart<StringGrid>(screen, "CP_grid_1");
    QStringList cells;
    for (int row = 0; row < grid->rowCount(); ++row)
        cells << grid->cell(0, row);
    return cells;
}

void chooseZone(TF13_385* screen, int zone) {
    chooseComboItem(alarmZonePart<ComboBox>(screen, "CP_cmb_Zone"), zone - 1);
}

} // namespace

TEST(NovxAlarmZone, ZoneListsItsNumberedStations) {
    RemoteDeviceShell s;
    imageByte(alarmMapAt(3)) = 0x90;  // zones 1 and 4
    imageByte(alarmMapAt(7)) = 0x80;  // zone 1, no station number
    imageByte(alarmMapAt(20)) = 0x80; // zone 1
    set_stn_logical_no(7, 0);
    auto* screen = s.openScreen<TF13_385>(13385);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->updateButton()->isVisible());
    EXPECT_EQ(alarmZonePart<ComboBox>(screen, "CP_cmb_Zone")->itemCount(), 96);
    EXPECT_EQ(members(screen), QStringList({numberOf(3), numberOf(20)}));
    chooseZone(screen, 4);
    EXPECT_EQ(members(screen), QStringList({numberOf(3)}));
    chooseZone(screen, 2);
    EXPECT_EQ(members(screen), QStringList({""}));
    // Texts that name no zone, and show no zone's members.
    for (const char* zone : {"97", "x", "123456789012"}) {
        SCOPED_TRACE(zone);
        chooseZone(screen, 4);
        s.shell.dialogs.expectMessage();
        alarmZonePart<ComboBox>(screen, "CP_cmb_Zone")->setText(QString::fromLatin1(zone));
        clickOn(screen->refreshButton());
        EXPECT_EQ(s.shell.dialogs.texts().last(), "Alarm Zone error");
        EXPECT_EQ(members(screen), QStringList({""}));
    }
    s.shell.dialogs.expectMessage();
    alarmZonePart<ComboBox>(screen, "CP_cmb_Zone")->setText({});
    clickOn(screen->refreshButton());
    EXPECT_EQ(s.shell.dialogs.texts().last(), "Input Alarm Zone");
}

// "Get" fetches a station's zones; the range update writes them to every port of the run, those
// without a number included.
TEST(NovxAlarmZone, UpdateToolWritesTheFetchedZones) {
    RemoteDeviceShell s;
    imageByte(alarmMapAt(3)) = 0x90;
    imageByte(alarmMapAt(3) + 11) = 0x01; // zone 96
    imageByte(alarmMapAt(11)) = 0x40;
    set_stn_logical_no(11, 0);
    auto* screen = s.openScreen<TF13_385>(13385);
    auto* station = alarmZonePart<Edit>(screen, "CP_edt_sta");
    auto* zones = alarmZonePart<CheckListBox>(screen, "CP_chl_Page");

    // Before any "Get" the tool writes nothing.
    const Bytes untouched = imageBytes();
    typeInto(station, numberOf(3));
    clickOn(alarmZonePart<Button>(screen, "CP_btn_oneupdate"));
    EXPECT_EQ(s.lastLog(3).first(), kAlarmZonePrefix + "Update Fail");
    expectImageChanges(untouched, {});

    clickOn(alarmZonePart<Button>(screen, "CP_btn_1"));
    ASSERT_EQ(zones->itemCount(), 96);
    EXPECT_EQ(zones->item(95), "Alarm zone 96");
    EXPECT_TRUE(zones->checked(0));
    EXPECT_FALSE(zones->checked(1));
    EXPECT_TRUE(zones->checked(95));
    zones->setChecked(1, true);
    const Bytes before = imageBytes();
    typeInto(alarmZonePart<Edit>(screen, "CP_edt_start"), numberOf(10));
    typeInto(alarmZonePart<Edit>(screen, "CP_edt_end"), numberOf(12));
    clickOn(alarmZonePart<Button>(screen, "CP_btn_rangeupdate"));
    EXPECT_EQ(s.lastLog(3).first(), kAlarmZonePrefix + "Update OK");
    std::vector<ImageChange> changes;
    for (const int port : {10, 11, 12}) {
        changes.push_back({alarmMapAt(port), {0xD0}});
        changes.push_back({alarmMapAt(port) + 11, {0x01}});
    }
    expectImageChanges(before, changes);
    // The zone shown is refreshed: zone 1 now lists the run's numbered stations.
    EXPECT_EQ(members(screen), QStringList({numberOf(3), numberOf(10), numberOf(12)}));
}

TEST(NovxAlarmZone, StationsThatNameNoRunAreRefused) {
    RemoteDeviceShell s;
    auto* screen = s.openScreen<TF13_385>(13385);
    typeInto(alarmZonePart<Edit>(screen, "CP_edt_sta"), numberOf(3));
    clickOn(alarmZonePart<Button>(screen, "CP_btn_1"));
    struct Case {
        const char* start;
        const char* end;
    } const cases[] = {{"999", "105"}, {"105", "99999"}, {"105", "103"}, {"", "105"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + ".." + c.end);
        s.shell.dialogs.expectMessage();
        const Bytes before = imageBytes();
        typeInto(alarmZonePart<Edit>(screen, "CP_edt_start"), c.start);
        typeInto(alarmZonePart<Edit>(screen, "CP_edt_end"), c.end);
        clickOn(alarmZonePart<Button>(screen, "CP_btn_rangeupdate"));
        EXPECT_EQ(s.shell.dialogs.texts().last(), "Station Error");
        expectImageChanges(before, {});
    }
    s.shell.dialogs.expectMessage();
    typeInto(alarmZonePart<Edit>(screen, "CP_edt_sta"), "12345");
    clickOn(alarmZonePart<Button>(screen, "CP_btn_1"));
    EXPECT_EQ(s.shell.dialogs.texts().last(), "Station Error");
}

// The tool fetches the first numbered station's zones and writes them back to it.
TEST(NovxAlarmZone, RoundTripKeepsEveryByte) {
    expectRoundTripEverywhere({.code = 13385, .update = [](ProgrammingScreen& screen) {
                                   const QString station = firstNamedStation();
                                   if (station.isEmpty()) return;
                                   screen.component<Edit>("CP_edt_sta")->setText(station);
                                   screen.component<Button>("CP_btn_1")->click();
                                   screen.component<Button>("CP_btn_oneupdate")->click();
                               }});
}

// The zones follow the edition's gateways; where its layout has no alarm map the whole tool stays
// disabled after Refresh too: it never fetches zones it cannot store, nor reports an Update it did
// not make.
TEST(NovxAlarmZone, EditionsZonesAndTool) {
    const struct {
        Edition edition;
        int zones;
        bool writes;
    } cases[] = {{Edition::VOZU, 96, true},
                 {Edition::RIZO, 96, true},
                 {Edition::MUZO, 32, false},
                 {Edition::Office, 8, false},
                 {Edition::OKAZU, 8, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(editionName(c.edition));
        RemoteDeviceShell s(c.edition);
        auto* screen = s.openScreen<TF13_385>(13385);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(alarmZonePart<ComboBox>(screen, "CP_cmb_Zone")->itemCount(), c.zones);
        clickOn(screen->refreshButton());
        for (const char* control :
             {"CP_btn_1", "CP_chl_Page", "CP_btn_oneupdate", "CP_btn_rangeupdate"}) {
            SCOPED_TRACE(control);
            EXPECT_EQ(alarmZonePart<QWidget>(screen, control)->isEnabled(), c.writes);
        }
    }
}
