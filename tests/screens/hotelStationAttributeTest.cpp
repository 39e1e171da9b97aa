// The Hotel Station Attribute screen through its real form: many stations at once, the system
// attendant kept a service station, the room routines on a change of type, the range panel, and
// what an Update leaves when the user chose nothing or kept a name.
#include "screens/net_gain_hotel_ip/U12_301.h"
#include "screens/system/U04_02.h"

#include "dbimage/byteOrder.h"
#include "dbimage/hotelData.h"
#include "dbimage/hotelRooms.h"
#include "dbimage/protStationRecord.h"
#include "dbimage/stationRecord.h"
#include "dbimage/stationWorkTable.h"
#include "dbimage/systemRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/richLog.h"
#include "platform/views.h"
#include "shell/mainForm.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/userActions.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

QString hotelStationPrefix(const ProgrammingScreen* screen) {
    return "[Message] " + screen->caption() + " (PGM301/302/303) ";
}

// No station holds bar records and the free list is empty, so that the room routines have sound
// chains to work on.
void clearBarRecords() {
    for (int port = 0; port <= NO_OF_STNS(); ++port)
        write(barStnQhead, port, kBarChainEnd);
    write(barFreeRec, 0, kBarChainEnd);
}

std::string paddedRoomName(const std::string& text) {
    std::string bytes = text;
    bytes.resize(12, '\0');
    return bytes;
}

QString nameOf(int port) {
    return QString::fromLatin1(get_pstn_stn_name(GetStationRef(port)).c_str());
}

std::vector<uint16_t> directory() {
    std::vector<uint16_t> ports;
    for (int i = 0; i <= NO_OF_STNS() && wordOf(nameIndexPort, i) != 0; ++i)
        ports.push_back(uint16_t(wordOf(nameIndexPort, i)));
    return ports;
}

// The opened screen and its controls.
struct Screen {
    explicit Screen(StationShell& s) : form(s.openScreen<TF12_301>(12301)) {}
    template <class C> C* control(const char* name) const { return form->component<C>(name); }
    ListView* list() const { return control<ListView>("ListView"); }
    ComboBox* type() const { return control<ComboBox>("ComboBox_Station_Type"); }
    ComboBox* rate() const { return control<ComboBox>("ComboBox_Room_Rate"); }
    Edit* name() const { return control<Edit>("Edit_Station_Name"); }
    // Selects the stations from start to end through the range panel, as the user does.
    void selectRange(const QString& start, const QString& end) const {
        QAbstractItemView* view = list()->view();
        QTest::mouseClick(view->viewport(), Qt::RightButton, {}, QPoint(5, 5));
        typeInto(control<Edit>("Edit_Start_Sta"), start);
        typeInto(control<Edit>("Edit_End_Sta"), end);
        clickOn(control<Button>("OkBtn"));
    }
    TF12_301* form;
};

} // namespace

// Ten rooms become service stations with one name and class; each runs the service routine.
TEST(HotelStationAttribute, TenStationsBecomeServiceStationsWithOneNameAndClass) {
    for (const Edition edition : {Edition::VOZU, Edition::RIZO, Edition::MUZO, Edition::OKAZU}) {
        SCOPED_TRACE(editionName(edition));
        StationShell s(edition);
        clearBarRecords();
        for (int port = 1; port <= 12; ++port) {
            set_stn_day_cos(port, 3);
            set_stn_guest_display(port, 1);
        }
        Screen screen(s);
        ASSERT_NE(screen.form, nullptr);
        EXPECT_EQ(screen.list()->count(), NO_OF_STNS());
        screen.selectRange(numberOf(2), numberOf(11));
        EXPECT_FALSE(screen.control<Panel>("Panel7")->isVisible());
        EXPECT_EQ(screen.control<Label>("Label_stn")->caption(), numberOf(2));
        EXPECT_TRUE(screen.control<CheckBox>("CheckBox_Guest_Display")->checked());
        EXPECT_EQ(screen.type()->text(), "NORMAL");
        chooseComboItem(screen.type(), 1);
        typeInto(screen.name(), "HOUSEKEEP");
        chooseComboItem(screen.rate(), 5);
        const Bytes before = imageBytes();
        EXPECT_EQ(updateMessages(s, screen.form),
                  QStringList{hotelStationPrefix(screen.form) + "Update OK"});
        expectOnlyChanges(before, [] {
            for (int port = 2; port <= 11; ++port) {
                MakeServiceStation(mainForm->reporter(), port, "");
                set_stn_guest_display(port, 1);
                SetRoomName(GetStationRef(port), paddedRoomName("HOUSEKEEP"));
                set_stn_room_class(port, 5);
            }
        });
        for (int port = 2; port <= 11; ++port) {
            EXPECT_EQ(get_stn_service_station(port), 1);
            EXPECT_EQ(get_stn_guest_display(port), 1) << "the box shown is written after the reset";
            EXPECT_EQ(get_stn_day_cos(port), 7);
            EXPECT_EQ(get_stn_room_class(port), 5);
            EXPECT_EQ(nameOf(port), "HOUSEKEEP");
        }
        // Equal names stand in the order they were given.
        EXPECT_EQ(directory(), (std::vector<uint16_t>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
        clickOn(screen.form->refreshButton());
        EXPECT_EQ(screen.list()->subItem(10, 0), "SERVICE");
        EXPECT_EQ(screen.list()->subItem(11, 0), "NORMAL");
    }
}

// A room turned into a service station and back: COS 7 and its bar records released on the way
// out, the plain room's defaults on the way back. The attendant stays a service station: NORMAL
// is refused for it.
TEST(HotelStationAttribute, TypeChangesRunTheRoomRoutinesAndTheAttendantStaysService) {
    StationShell s;
    clearBarRecords();
    // Port 5 holds the chain 0 -> 1.
    write(barStnQhead, 5, 0);
    write(barRecFlink, 0, 1);
    write(barRecFlink, 1, kBarChainEnd);
    set_stn_day_cos(5, 3);
    set_stn_room_class(5, 4);
    set_sys_main_atd_sta_no(0, SwapWord(3));
    set_stn_service_station(3, 1);
    set_stn_day_cos(3, 2);
    Screen screen(s);

    clickRow(screen.list(), 4);
    chooseComboItem(screen.type(), 1);
    EXPECT_EQ(updateMessages(s, screen.form),
              QStringList{hotelStationPrefix(screen.form) + "Update OK"});
    EXPECT_EQ(get_stn_service_station(5), 1);
    EXPECT_EQ(get_stn_day_cos(5), 7);
    EXPECT_EQ(get_stn_night_cos(5), 7);
    EXPECT_EQ(get_stn_room_class(5), 4) << "the class chosen is written after the routine";
    EXPECT_EQ(wordOf(barStnQhead, 5), kBarChainEnd);
    EXPECT_EQ(wordOf(barFreeRec), 0u);
    EXPECT_EQ(wordOf(barFreeRecs), 2u);

    set_stn_day_cos(5, 3);
    clickOn(screen.form->refreshButton());
    clickRow(screen.list(), 4);
    EXPECT_EQ(screen.type()->text(), "SERVICE");
    chooseComboItem(screen.type(), 0);
    updateMessages(s, screen.form);
    EXPECT_EQ(get_stn_service_station(5), 0);
    EXPECT_EQ(get_stn_day_cos(5), 7);

    // NORMAL chosen for the attendant is refused and nothing changes.
    clickRow(screen.list(), 2);
    chooseComboItem(screen.type(), 0);
    const Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen.form),
              QStringList({hotelStationPrefix(screen.form) + "Station Type Error",
                           hotelStationPrefix(screen.form) + "Update Fail"}));
    expectOnlyChanges(before, [] {});
    EXPECT_EQ(screen.type()->text(), "NORMAL");
}

// After "Update OK" every selected station holds what the controls show: the check boxes, the
// name and the class are written after the room routine a change of type runs, so a second
// Update with nothing touched changes nothing. A class the list cannot show is refused and holds
// the change of type back, which would reset it, until a class or "N/A" is chosen.
TEST(HotelStationAttribute, ChangeOfTypeKeepsWhatTheControlsShow) {
    StationShell s;
    clearBarRecords();
    set_stn_guest_display(5, 1);
    write(stnRoomClass, 5, 77);
    set_stn_service_station(6, 1);
    set_stn_room_class(6, 3);
    Screen screen(s);
    auto* guestDisplay = screen.control<CheckBox>("CheckBox_Guest_Display");
    auto* bathRing = screen.control<CheckBox>("CheckBox_Bath_Ring");
    screen.selectRange(numberOf(5), numberOf(6));
    EXPECT_EQ(screen.rate()->itemIndex(), -1);
    chooseComboItem(screen.type(), 1);
    clickOn(bathRing);
    Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen.form),
              QStringList({hotelStationPrefix(screen.form) + "Room Rate(0-19) Error",
                           hotelStationPrefix(screen.form) + "Station Type Error",
                           hotelStationPrefix(screen.form) + "Update Fail"}));
    expectOnlyChanges(before, [] {
        for (const int port : {5, 6}) {
            set_stn_guest_display(port, 1);
            set_stn_bath_ring(port, 1);
        }
    });
    EXPECT_EQ(screen.list()->subItem(4, 0), "NORMAL");

    chooseComboItem(screen.rate(), 20);
    before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen.form),
              QStringList{hotelStationPrefix(screen.form) + "Update OK"});
    expectOnlyChanges(before, [] {
        MakeServiceStation(mainForm->reporter(), 5, "");
        for (const int port : {5, 6}) {
            set_stn_guest_display(port, 1);
            set_stn_bath_ring(port, 1);
            set_stn_room_class(port, kNoRoomClass);
        }
    });
    const QStringList shown = {screen.type()->text(), screen.rate()->text(),
                               QString::number(guestDisplay->checked()),
                               QString::number(bathRing->checked())};
    EXPECT_EQ(shown, QStringList({"SERVICE", "N/A", "1", "1"}));
    EXPECT_EQ(screen.list()->subItem(4, 0), "SERVICE");
    before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen.form),
              QStringList{hotelStationPrefix(screen.form) + "Update OK"});
    expectOnlyChanges(before, [] {});
    for (const int row : {4, 5}) {
        clickOn(screen.form->refreshButton());
        clickRow(screen.list(), row);
        EXPECT_EQ(QStringList({screen.type()->text(), screen.rate()->text(),
                               QString::number(guestDisplay->checked()),
                               QString::number(bathRing->checked())}),
                  shown);
    }
}

// A name the screen refuses holds back the change of type of the same Update, which would clear
// the stored name: the station keeps its type and name.
TEST(HotelStationAttribute, ARefusedNameKeepsTypeAndName) {
    StationShell s;
    clearBarRecords();
    SetRoomName(GetStationRef(8), paddedRoomName("Zimmer\xe4"));
    Screen screen(s);
    clickRow(screen.list(), 7);
    chooseComboItem(screen.type(), 1);
    const Bytes before = imageBytes();
    for (int update = 0; update < 2; ++update)
        EXPECT_EQ(
            updateMessages(s, screen.form),
            QStringList({hotelStationPrefix(screen.form) + "Service Station Name(12 char) Error",
                         hotelStationPrefix(screen.form) + "Station Type Error",
                         hotelStationPrefix(screen.form) + "Update Fail"}));
    expectOnlyChanges(before, [] {});
    EXPECT_EQ(screen.type()->text(), "SERVICE");
    typeInto(screen.name(), "BAR");
    EXPECT_EQ(updateMessages(s, screen.form),
              QStringList{hotelStationPrefix(screen.form) + "Update OK"});
    EXPECT_EQ(get_stn_service_station(8), 1);
    EXPECT_EQ(nameOf(8), "BAR");
}

// The range panel refuses a start or end number no station has, with every row deselected and
// the panel left open; X closes it.
TEST(HotelStationAttribute, RangePanelRefusesUnknownNumbers) {
    struct Case {
        const char* start;
        const char* end;
        const char* message;
    };
    const Case cases[] = {
        {"999", "110", "Enter the proper Start Station Number"},
        {"", "110", "Enter the proper Start Station Number"},
        {"10a", "110", "Enter the proper Start Station Number"},
        {"101", "9999", "Enter the proper End Station Number"},
    };
    StationShell s;
    Screen screen(s);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + "-" + c.end);
        clickRow(screen.list(), 7);
        s.shell.dialogs.expectMessage();
        screen.selectRange(c.start, c.end);
        EXPECT_EQ(s.shell.dialogs.texts().last(), c.message);
        EXPECT_EQ(screen.list()->selected(), -1);
        EXPECT_TRUE(screen.control<Panel>("Panel7")->isVisible());
        clickOn(screen.control<Button>("CloseBtn"));
        EXPECT_FALSE(screen.control<Panel>("Panel7")->isVisible());
    }
    // A start above the end selects nothing.
    screen.selectRange(numberOf(9), numberOf(4));
    EXPECT_EQ(screen.list()->selected(), -1);
}

// The lower controls store nothing while they show no station: after Refresh, with the rows
// deselected, or with a first row whose number names no station they take no input.
TEST(HotelStationAttribute, ControlsTakeInputOnlyWhileAStationIsShown) {
    StationShell s;
    clearBarRecords();
    set_stn_logical_no(4, 0);
    Screen screen(s);
    const auto lowerControlsEnabled = [&] {
        QList<bool> enabled;
        for (const char* name :
             {"CheckBox_Guest_Display", "CheckBox_Bath_Ring", "ComboBox_Station_Type",
              "Edit_Station_Name", "ComboBox_Room_Rate"})
            enabled << screen.control<QWidget>(name)->isEnabled();
        return enabled;
    };
    const QList<bool> none(5, false);
    const QList<bool> all(5, true);
    EXPECT_EQ(lowerControlsEnabled(), none);
    clickRow(screen.list(), 1);
    EXPECT_EQ(lowerControlsEnabled(), all);
    screen.list()->view()->clearSelection();
    EXPECT_EQ(lowerControlsEnabled(), none);
    clickRow(screen.list(), 3);
    EXPECT_EQ(lowerControlsEnabled(), none);
    screen.selectRange(numberOf(5), numberOf(6));
    EXPECT_EQ(lowerControlsEnabled(), all);
    clickOn(screen.form->refreshButton());
    EXPECT_EQ(lowerControlsEnabled(), none);
}

// A row shows the type stored now: a room the Attendant Assignment window made a service station
// after the list was filled shows SERVICE, and ticking a box there resets nothing.
TEST(HotelStationAttribute, ARowShowsTheTypeStoredNow) {
    StationShell s;
    clearBarRecords();
    Screen screen(s);
    EXPECT_EQ(screen.list()->subItem(7, 0), "NORMAL");
    auto* attendants = s.openScreen<TF04_02>(402);
    ASSERT_NE(attendants, nullptr);
    typeInto(attendants->component<Edit>("Edit_System_Attd"), numberOf(7));
    typeInto(attendants->component<Edit>("c2"), numberOf(8));
    clickOn(attendants->updateButton());
    ASSERT_EQ(get_stn_service_station(8), 1);
    ASSERT_EQ(nameOf(8), "FRONT2");

    clickRow(screen.list(), 7);
    EXPECT_EQ(screen.type()->text(), "SERVICE");
    EXPECT_EQ(screen.list()->subItem(7, 0), "SERVICE");
    clickOn(screen.control<CheckBox>("CheckBox_Bath_Ring"));
    const Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen.form),
              QStringList{hotelStationPrefix(screen.form) + "Update OK"});
    expectOnlyChanges(before, [] { set_stn_bath_ring(8, 1); });
}

// With no station shown (its number names no station) nothing is written and the type keeps its
// byte; a class outside the list shows no item and is refused, untouched, until "N/A" is chosen.
TEST(HotelStationAttribute, NoStationShownWritesNothingAndAnUnknownClassIsRefused) {
    StationShell s;
    clearBarRecords();
    set_stn_logical_no(4, 0);
    set_stn_service_station(4, 1);
    set_stn_room_class(6, 1);
    write(stnRoomClass, 6, 77);
    Screen screen(s);
    EXPECT_EQ(screen.list()->caption(3), "....");
    s.shell.main->InfoMemo->clearLines();
    clickRow(screen.list(), 3);
    EXPECT_EQ(s.lastLog(1), QStringList{hotelStationPrefix(screen.form) + "Station error"});
    EXPECT_EQ(screen.type()->itemIndex(), -1);
    Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen.form),
              QStringList({hotelStationPrefix(screen.form) + "Station error",
                           hotelStationPrefix(screen.form) + "Update Fail"}));
    expectOnlyChanges(before, [] {});

    clickRow(screen.list(), 5);
    EXPECT_EQ(screen.rate()->itemIndex(), -1);
    before = imageBytes();
    for (int update = 0; update < 2; ++update)
        EXPECT_EQ(updateMessages(s, screen.form),
                  QStringList({hotelStationPrefix(screen.form) + "Room Rate(0-19) Error",
                               hotelStationPrefix(screen.form) + "Update Fail"}));
    expectOnlyChanges(before, [] {});
    chooseComboItem(screen.rate(), 20);
    EXPECT_EQ(updateMessages(s, screen.form),
              QStringList{hotelStationPrefix(screen.form) + "Update OK"});
    expectOnlyChanges(before, [] { set_stn_room_class(6, kNoRoomClass); });
}

// Keeping a shared name keeps the station's place among equal names; a new name moves it.
TEST(HotelStationAttribute, UnchangedNameKeepsTheDirectory) {
    StationShell s;
    clearBarRecords();
    SetRoomName(GetStationRef(7), paddedRoomName("ROOM"));
    SetRoomName(GetStationRef(6), paddedRoomName("ROOM"));
    ASSERT_EQ(directory(), (std::vector<uint16_t>{7, 6}));
    Screen screen(s);
    clickRow(screen.list(), 6);
    EXPECT_EQ(screen.name()->text(), "ROOM");
    Bytes before = imageBytes();
    updateMessages(s, screen.form);
    expectOnlyChanges(before, [] {});

    typeInto(screen.name(), "ANNEX");
    updateMessages(s, screen.form);
    EXPECT_EQ(directory(), (std::vector<uint16_t>{7, 6}));
    EXPECT_EQ(nameOf(7), "ANNEX");
    typeInto(screen.name(), "(null)");
    updateMessages(s, screen.form);
    EXPECT_EQ(directory(), (std::vector<uint16_t>{6}));
    EXPECT_EQ(screen.name()->text(), "");
    // A name stored as "(null)", the text that stands for the empty name, is one no text stores:
    // refused until replaced, and "(null)" typed over it clears it.
    SetRoomName(GetStationRef(7), paddedRoomName("(null)"));
    clickRow(screen.list(), 5);
    clickRow(screen.list(), 6);
    EXPECT_EQ(screen.name()->text(), "(null)");
    before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen.form),
              QStringList({hotelStationPrefix(screen.form) + "Service Station Name(12 char) Error",
                           hotelStationPrefix(screen.form) + "Update Fail"}));
    expectOnlyChanges(before, [] {});
    typeInto(screen.name(), "(null)");
    updateMessages(s, screen.form);
    EXPECT_EQ(directory(), (std::vector<uint16_t>{6}));
    EXPECT_EQ(nameOf(7), "");
    // Pasted: the keyboard of a test types ASCII only.
    screen.name()->setText(QString::fromUtf8("Zimmer\u00e41"));
    before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen.form),
              QStringList({hotelStationPrefix(screen.form) + "Service Station Name(12 char) Error",
                           hotelStationPrefix(screen.form) + "Update Fail"}));
    expectOnlyChanges(before, [] {});
}

// A linked pair's two stations share one name record, held by the master: the pair's name is
// listed once in the sorted directory, under the master, whichever station of the pair is named
// or emptied.
TEST(HotelStationAttribute, ALinkedPairsNameIsListedOnceUnderItsMaster) {
    StationShell s;
    clearBarRecords();
    set_stn_linked_stn_no(30, 31);
    set_stn_linked_stn_no(31, 30);
    set_stn_linked_master(30, 1);
    SetRoomName(GetStationRef(7), paddedRoomName("SAME"));
    Screen screen(s);
    const auto nameStation = [&](int port, const QString& name) {
        clickRow(screen.list(), port - 1);
        typeInto(screen.name(), name);
        EXPECT_EQ(updateMessages(s, screen.form),
                  QStringList{hotelStationPrefix(screen.form) + "Update OK"});
    };
    nameStation(31, "SLAVE31");
    EXPECT_EQ(directory(), (std::vector<uint16_t>{7, 30}));
    nameStation(30, "AAA");
    EXPECT_EQ(directory(), (std::vector<uint16_t>{30, 7}));
    EXPECT_EQ(nameOf(31), "AAA");
    nameStation(31, "");
    EXPECT_EQ(directory(), (std::vector<uint16_t>{7}));
    EXPECT_EQ(nameOf(30), "");
}

// The name is untouched only while it shows the shown station's stored name: a name typed back
// after an Update is written, and a stored name of other than printable ASCII is refused on every
// Update, untouched or put back after it was replaced.
TEST(HotelStationAttribute, NameTypedBackAfterUpdateIsWrittenOrRefused) {
    StationShell s;
    clearBarRecords();
    SetRoomName(GetStationRef(7), paddedRoomName("ROOM"));
    SetRoomName(GetStationRef(8), paddedRoomName("Zimmer\xe4"));
    Screen screen(s);
    clickRow(screen.list(), 6);
    const Bytes before = imageBytes();
    typeInto(screen.name(), "ANNEX");
    EXPECT_EQ(updateMessages(s, screen.form),
              QStringList{hotelStationPrefix(screen.form) + "Update OK"});
    EXPECT_EQ(nameOf(7), "ANNEX");
    typeInto(screen.name(), "ROOM");
    EXPECT_EQ(updateMessages(s, screen.form),
              QStringList{hotelStationPrefix(screen.form) + "Update OK"});
    expectOnlyChanges(before, [] {});

    clickRow(screen.list(), 7);
    const QString stored = screen.name()->text();
    EXPECT_EQ(updateMessages(s, screen.form),
              QStringList({hotelStationPrefix(screen.form) + "Service Station Name(12 char) Error",
                           hotelStationPrefix(screen.form) + "Update Fail"}));
    expectOnlyChanges(before, [] {});
    typeInto(screen.name(), "BAR");
    EXPECT_EQ(updateMessages(s, screen.form),
              QStringList{hotelStationPrefix(screen.form) + "Update OK"});
    // Pasted: the keyboard of a test types ASCII only.
    screen.name()->setText(stored);
    const Bytes renamed = imageBytes();
    for (int update = 0; update < 2; ++update)
        EXPECT_EQ(
            updateMessages(s, screen.form),
            QStringList({hotelStationPrefix(screen.form) + "Service Station Name(12 char) Error",
                         hotelStationPrefix(screen.form) + "Update Fail"}));
    expectOnlyChanges(renamed, [] {});
    EXPECT_EQ(nameOf(8), "BAR");
}

// A port whose type names no station keeps no name: a name typed for it, alone or with a room
// in a range, is refused and written to neither; the edit keeps it.
TEST(HotelStationAttribute, ANameAPortCannotKeepIsRefused) {
    for (const int last : {5, 6}) {
        SCOPED_TRACE(last);
        StationShell s;
        clearBarRecords();
        set_stn_type(5, 0xA0);
        RebuildStationWorkTable();
        Screen screen(s);
        screen.selectRange(numberOf(5), numberOf(last));
        EXPECT_EQ(screen.name()->text(), "");
        typeInto(screen.name(), "BAR");
        const Bytes before = imageBytes();
        EXPECT_EQ(
            updateMessages(s, screen.form),
            QStringList({hotelStationPrefix(screen.form) + "Service Station Name(12 char) Error",
                         hotelStationPrefix(screen.form) + "Update Fail"}));
        expectOnlyChanges(before, [] {});
        EXPECT_EQ(screen.name()->text(), "BAR");
    }
}

// A row the screen could not show (its number names no station) is never written: the controls
// still show the room shown before, and Update refuses the row. A row whose number another port
// shares shows and takes its own port. Rows of a range that it can show are written.
TEST(HotelStationAttribute, ARowIsWrittenIntoItsOwnPortOrRefused) {
    struct Case {
        const char* what;
        int clicked; // the row clicked after port 2's; -1: the range of ports 1 to 6
        bool refused;
        std::function<void()> written;
    };
    const std::vector<Case> cases = {
        {"a number that names no station", 3, true, [] {}},
        {"a number another port shares", 4, false,
         [] { SetRoomName(GetStationRef(5), paddedRoomName("ROOM5")); }},
        {"a range over both", -1, true,
         [] {
             // Port 1's controls go to ports 1, 2, 3, 5 and 6.
             set_stn_guest_display(2, 0);
             SetRoomName(GetStationRef(2), paddedRoomName(""));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StationShell s;
        clearBarRecords();
        SetRoomName(GetStationRef(2), paddedRoomName("FRONT"));
        set_stn_guest_display(2, 1);
        set_stn_logical_no(4, 0);
        set_stn_logical_no(9, numberCode(numberOf(5)));
        SetRoomName(GetStationRef(9), paddedRoomName("ROOM9"));
        Screen screen(s);
        clickRow(screen.list(), 1);
        s.shell.main->InfoMemo->clearLines();
        if (c.clicked >= 0) {
            clickRow(screen.list(), c.clicked);
            if (c.refused)
                EXPECT_EQ(s.lastLog(1),
                          QStringList{hotelStationPrefix(screen.form) + "Station error"});
            else
                typeInto(screen.name(), "ROOM5");
        } else {
            screen.selectRange(numberOf(1), numberOf(6));
        }
        const Bytes before = imageBytes();
        EXPECT_EQ(updateMessages(s, screen.form),
                  c.refused ? QStringList({hotelStationPrefix(screen.form) + "Station error",
                                           hotelStationPrefix(screen.form) + "Update Fail"})
                            : QStringList{hotelStationPrefix(screen.form) + "Update OK"});
        expectOnlyChanges(before, c.written);
    }
}

// A row is written to the port Refresh filled it from, however another window renumbered the
// stations since: its number moved to another port, or taken away.
TEST(HotelStationAttribute, ARowKeepsItsPortWhenStationsAreRenumbered) {
    for (const bool moved : {true, false}) {
        SCOPED_TRACE(moved ? "moved" : "taken away");
        StationShell s;
        clearBarRecords();
        Screen screen(s);
        clickRow(screen.list(), 4);
        const uint16_t number = get_stn_logical_no(5);
        set_stn_logical_no(5, 0);
        if (moved) set_stn_logical_no(9, number);
        clickOn(screen.control<CheckBox>("CheckBox_Bath_Ring"));
        const Bytes before = imageBytes();
        EXPECT_EQ(updateMessages(s, screen.form),
                  QStringList{hotelStationPrefix(screen.form) + "Update OK"});
        expectOnlyChanges(before, [] { set_stn_bath_ring(5, 1); });
    }
}

// With a station shown whose number names its own port, an Update changes nothing.
TEST(HotelStationAttribute, RoundTripKeepsEveryByte) {
    expectRoundTripEverywhere({.code = 12301, .update = [](ProgrammingScreen& form) {
                                   auto* list = form.component<ListView>("ListView");
                                   const int attendant = get_sys_first_main_atd_sta_no();
                                   for (int row = 0; row < list->count(); ++row)
                                       if (row + 1 != attendant &&
                                           StationPortOf(list->caption(row)) == row + 1) {
                                           clickRow(list, row);
                                           break;
                                       }
                                   form.UpdateBtnClick();
                               }});
}

// A picture for a person to look at (docs/ keeps a copy).
TEST(HotelStationAttribute, RenderOffscreen) {
    StationShell s;
    clearBarRecords();
    for (int port = 1; port <= 4; ++port)
        MakeServiceStation(mainForm->reporter(), port, "FRONT-DESK");
    Screen screen(s);
    clickRow(screen.list(), 1);
    EXPECT_TRUE(saveFormPicture(screen.form, QCoreApplication::applicationDirPath() +
                                                 "/screen-hotel-station-attribute.png"));
}
