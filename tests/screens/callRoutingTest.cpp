// The Customer Call Routing Table through its real form: the destination kinds of each edition
// read and shown, the table index, the reroutes, and slots the user did not touch.
#include "screens/groups_routing/U07_09.h"

#include "dbimage/extensionTables.h"
#include "dbimage/netDssCode.h"
#include "dbimage/numbering.h"
#include "dbimage/numberingTables.h"
#include "dbimage/stationGroup.h"
#include "dbimage/systemTables.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/views.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/numbering.h"
#include "tests/screens/screenChecks.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/userActions.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kCallRoutingPrefix =
    QStringLiteral("[Message] Customer Call Routing Table  (PGM228) ");

QStringList callRoutingLogged(std::initializer_list<const char*> texts) {
    return messageLines(kCallRoutingPrefix, texts);
}

// Station group g answers to a pilot number.
void setRoutingPilot(int group, const char* number) {
    set_real_log_num_code(numberingRange(kPilotRange).first + group - 1, numberCode(number));
    set_grp_hunt_type(group, kGrpUcd);
}

ComboBox* routeTypeBox(TF07_09* s, int d) {
    return s->component<ComboBox>(QString("ComboBox%1").arg(d));
}
Edit* routeValueEdit(TF07_09* s, int d) { return s->component<Edit>(QString("Edit_%1").arg(d)); }

// Opened as the menu tree opens it, then the table typed and shown by Enter.
TF07_09* openRoutingTable(StationShell& s, const QString& index) {
    auto* screen = s.openScreen<TF07_09>(709);
    if (!screen) return nullptr;
    typeInto(screen->component<Edit>("Edit_RIndex"), index);
    QTest::keyClick(screen->component<Edit>("Edit_RIndex"), Qt::Key_Return);
    return screen;
}

void setSlot(int route, int d, uint16_t type, uint16_t value) {
    set_tbl_ccr_dest_type(route, d, type);
    set_tbl_ccr_dest_value(route, d, value);
}

} // namespace

// A typed destination of each kind, per edition: what is stored, or the error and no change.
TEST(CallRouting, TypedDestinationsByKindAndEdition) {
    struct Case {
        Edition edition;
        const char* type;
        const char* value;
        int storedType; // -1: refused
        int storedValue;
        const char* error;
    } const cases[] = {
        {Edition::VOZU, "N/A", nullptr, 0, 0, ""}, // "N/A" empties the value, which takes no input
        {Edition::VOZU, "Station", "105", 1, 5, ""},
        {Edition::VOZU, "Station", "", -1, 0, "Station Number error"},
        {Edition::VOZU, "Station", "10500", -1, 0, "Station Number error"},
        {Edition::VOZU, "Hunt Group", "621", 2, 2, ""},
        {Edition::VOZU, "Hunt Group", "6210", -1, 0, "Hunt Group error"},
        {Edition::VOZU, "DAWX", "70", 3, 70, ""},
        {Edition::VOZU, "DAWX", "0", -1, 0, "DAWX range error"},
        {Edition::VOZU, "DAWX Drop", "1a", -1, 0, "DAWX Drop range error"},
        {Edition::VOZU, "System Speed", "799", 5, 799, ""},
        {Edition::VOZU, "System Speed", "199", -1, 0, "Speed range error"},
        {Edition::MUZO, "System Speed", "300", -1, 0, "Speed range error"},
        {Edition::Office, "System Speed", "2499", 5, 2499, ""},
        {Edition::VOZU, "Internal Page", "30", 6, 30, ""},
        {Edition::MUZO, "Internal Page", "11", -1, 0, "Internal Page range error"},
        {Edition::OKAZU, "Internal Page", "6", -1, 0, "Internal Page range error"},
        {Edition::VOZU, "External Page", "3", 7, 3, ""},
        {Edition::Office, "External Page", "2", -1, 0, "External Page range error"},
        {Edition::VOZU, "All Call Page", "2", 8, 2, ""},
        {Edition::Office, "All Call Page", "2", 8, 3, ""},
        {Edition::OKAZU, "All Call Page", "3", -1, 0, "All Page range error"},
        {Edition::VOZU, "CONF Room", "10", -1, 0, "CONF Room range error"},
        {Edition::VOZU, "STA VM Box", "107", 11, 7, ""},
        {Edition::OKAZU, "STA VM Box", "107", -1, 0, "3 Destination Error"},
        {Edition::VOZU, "Voice Box", "107", -1, 0, "3 Destination Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(editionName(c.edition)) + " " + c.type + " " +
                     (c.value ? c.value : ""));
        StationShell s(c.edition);
        setRoutingPilot(2, "621");
        setSlot(4, 3, 3, 9);
        TF07_09* screen = openRoutingTable(s, "4");
        ASSERT_NE(screen, nullptr);
        const Bytes before = imageBytes();
        typeInto(routeTypeBox(screen, 3), c.type);
        EXPECT_EQ(routeValueEdit(screen, 3)->isEnabled(), c.value != nullptr);
        if (c.value) typeInto(routeValueEdit(screen, 3), c.value);
        clickOn(screen->updateButton());
        if (c.storedType < 0) {
            EXPECT_EQ(s.lastLog(3), callRoutingLogged({c.error, "Update Fail"}));
            expectOnlyChanges(before, [] {});
            continue;
        }
        EXPECT_EQ(s.lastLog(1), callRoutingLogged({"Update OK"}));
        expectOnlyChanges(before,
                          [&] { setSlot(4, 3, uint16_t(c.storedType), uint16_t(c.storedValue)); });
    }
}

// Stored destinations as Refresh shows them.
TEST(CallRouting, StoredDestinationsAreShownByKind) {
    struct Case {
        Edition edition;
        uint16_t type;
        uint16_t value;
        const char* shownType;
        const char* shownValue;
    } const cases[] = {
        {Edition::VOZU, 1, 5, "Station", "105"},
        {Edition::VOZU, 11, 6, "STA VM Box", "106"},
        {Edition::VOZU, 1, 8, "Station", ""},     // port 8 has number 0
        {Edition::VOZU, 1, 9, "Station", "FFFF"}, // port 9 has no number
        {Edition::VOZU, 2, 2, "Hunt Group", "621"},
        {Edition::VOZU, 8, 3, "All Call Page", "3"},
        {Edition::Office, 8, 3, "All Call Page", "2"},
        {Edition::VOZU, 0, 77, "N/A", ""},
        {Edition::VOZU, 9, 0xFFFF, "Net Number", ""},
        {Edition::OKAZU, 11, 6, "", ""}, // no such kind there
        {Edition::VOZU, 40, 6, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(editionName(c.edition)) + " " + c.shownType + " " + c.shownValue);
        StationShell s(c.edition);
        setRoutingPilot(2, "621");
        set_stn_logical_no(8, 0);
        set_stn_logical_no(9, 0xFFFF);
        setSlot(6, 10, c.type, c.value);
        TF07_09* screen = openRoutingTable(s, "6");
        EXPECT_EQ(routeTypeBox(screen, 10)->text(), c.shownType);
        EXPECT_EQ(routeValueEdit(screen, 10)->text(), c.shownValue);
    }
}

// A net number that reaches a station here is stored as that station, one of another node as
// its plan code; one the plan does not know is refused.
TEST(CallRouting, NetNumbersResolveThroughThePlan) {
    StationShell s;
    applyDefaults(0);
    freePlanIndex();
    setPlanCode(0, "1#5**"); // numbers of this node: station 15xx here
    ASSERT_TRUE(ReindexPlanEntry(0));
    setPlanCode(1, "31**");
    set_net_num_pln_co_group_num(1, 3);
    ASSERT_TRUE(ReindexPlanEntry(1));
    const uint16_t localPort = PortOfNetDssText("1512");
    ASSERT_NE(localPort, 0);
    TF07_09* screen = openRoutingTable(s, "1");
    const Bytes before = imageBytes();
    for (int d : {1, 2, 3})
        typeInto(routeTypeBox(screen, d), "Net Number");
    typeInto(routeValueEdit(screen, 1), "1512");
    typeInto(routeValueEdit(screen, 2), "3105");
    typeInto(routeValueEdit(screen, 3), "3300");
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(3), callRoutingLogged({"Net Number error", "Update Fail"}));
    expectOnlyChanges(before, [&] {
        setSlot(1, 1, 1, localPort);
        setSlot(1, 2, 9, NetDssCodeOfText("3105"));
    });
    screen->ToolButton1Click();
    EXPECT_EQ(routeTypeBox(screen, 1)->text(), "Station");
    EXPECT_EQ(routeValueEdit(screen, 1)->text(),
              QString::fromStdString(number_code_to_text(get_stn_logical_no(localPort))));
    EXPECT_EQ(routeValueEdit(screen, 2)->text(), "3105");
}

// The index: empty or outside 1..70, typed after a table was shown, is refused by Update; at
// Refresh it shows no table (nothing of the one shown before) and leaves nothing to write.
TEST(CallRouting, TableIndexErrors) {
    struct Case {
        const char* index;
        const char* refresh;
    } const cases[] = {{"", "Table Index error"},
                       {"71", "Table Index range error"},
                       {"0", "Table Index range error"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        StationShell s;
        setSlot(2, 1, 3, 12);
        TF07_09* screen = openRoutingTable(s, "2");
        typeInto(screen->component<Edit>("Edit_RIndex"), c.index);
        const Bytes before = imageBytes();
        typeInto(routeValueEdit(screen, 1), "13");
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(3), callRoutingLogged({"Table Index range error", "Update Fail"}));
        screen->ToolButton1Click();
        EXPECT_EQ(s.lastLog(1), callRoutingLogged({c.refresh}));
        EXPECT_EQ(routeTypeBox(screen, 1)->text(), "");
        EXPECT_EQ(routeValueEdit(screen, 1)->text(), "");
        EXPECT_FALSE(screen->updateButton()->enabled());
        typeInto(routeValueEdit(screen, 1), "13");
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(1), callRoutingLogged({c.refresh}));
        expectOnlyChanges(before, [] {});
    }
}

// A table whose slot holds no listed kind, and whose reroute type is no item, shows them empty
// after another table was shown; Update refuses them until a kind or item is chosen.
TEST(CallRouting, UnknownKindsAreShownEmptyAndRefusedAfterATableSwitch) {
    StationShell s;
    setSlot(2, 5, 1, 5);
    set_tbl_ccr_reroute_busy_type(2, 2);
    setSlot(1, 5, 40, 1234);
    set_tbl_ccr_reroute_busy_type(1, 7);
    set_tbl_ccr_reroute_busy_dest(1, 3);
    TF07_09* screen = openRoutingTable(s, "2");
    EXPECT_EQ(routeTypeBox(screen, 5)->text(), "Station");
    auto* busy = screen->component<ComboBox>("ComboBox_Busy");
    EXPECT_EQ(busy->itemIndex(), 2);
    screen->component<UpDown>("UpDown1")->step(UpDown::Down);
    EXPECT_EQ(screen->component<Edit>("Edit_RIndex")->text(), "1");
    EXPECT_EQ(routeTypeBox(screen, 5)->text(), "");
    EXPECT_EQ(routeValueEdit(screen, 5)->text(), "");
    EXPECT_EQ(busy->itemIndex(), -1);
    const Bytes before = imageBytes();
    for (int round = 0; round < 2; ++round) {
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(5),
                  callRoutingLogged(
                      {"5 Destination Error", "Busy Destination Number Error", "Update Fail"}));
        expectOnlyChanges(before, [] {});
    }
    chooseComboItem(routeTypeBox(screen, 5), 0);
    chooseComboItem(busy, 0);
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), callRoutingLogged({"Update OK"}));
    expectOnlyChanges(before, [] {
        setSlot(1, 5, 0, 0);
        set_tbl_ccr_reroute_busy_type(1, 0);
    });
}

// Slots shown and left alone keep their bytes, also where the look-up of the shown number finds
// another port that shares it, and "N/A" keeps the value stored beside it.
TEST(CallRouting, UntouchedSlotsKeepTheirBytes) {
    StationShell s(Edition::Office);
    setSlot(9, 1, 8, 3);  // the second all-call zone, shown as 2
    setSlot(9, 2, 0, 77); // "N/A" stores value 0
    setSlot(9, 3, 1, 5);  // port 6 carries the same number and is found first
    set_stn_logical_no(6, numberCode(numberOf(5)));
    TF07_09* screen = openRoutingTable(s, "9");
    EXPECT_EQ(routeValueEdit(screen, 1)->text(), "2");
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), callRoutingLogged({"Update OK"}));
    expectOnlyChanges(before, [] {});
}

// "N/A" chosen again over a slot shown as "N/A" stores none; one left as shown keeps its value.
TEST(CallRouting, NoneChosenAgainStoresNone) {
    StationShell s;
    setSlot(9, 2, 0, 77);
    setSlot(9, 3, 0, 78);
    TF07_09* screen = openRoutingTable(s, "9");
    const Bytes before = imageBytes();
    chooseComboItem(routeTypeBox(screen, 2), 0);
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), callRoutingLogged({"Update OK"}));
    expectOnlyChanges(before, [] { setSlot(9, 2, 0, 0); });
}

// A stored value no text names exactly is refused though untouched, with the kind's error, and
// nothing is written: a value out of its kind's range shows as stored, one whose shown text would
// store another value shows blank (a hunt-group word of 256 or more, whatever group its low byte
// names; a KAZU all-call zone 2, where "2" stores 3), so typing what is shown never keeps it.
// Choosing "N/A" in its kind box clears it.
TEST(CallRouting, UntouchedSlotsNoTextNamesAreRefusedAndClearedByNone) {
    struct Case {
        Edition edition;
        uint16_t type;
        uint16_t value;
        const char* shown;
        const char* error;
    };
    const Case cases[] = {
        {Edition::VOZU, 1, 0, "", "Station Number error"},
        {Edition::VOZU, 1, 9, "FFFF", "Station Number error"}, // port 9 has no number
        {Edition::VOZU, 2, 49, "", "Hunt Group error"},
        {Edition::VOZU, 2, 257, "", "Hunt Group error"},
        {Edition::VOZU, 3, 200, "200", "DAWX range error"},
        {Edition::VOZU, 5, 900, "900", "Speed range error"},
        {Edition::VOZU, 6, 31, "31", "Internal Page range error"},
        {Edition::VOZU, 11, 601, "", "Station Number error"},
        {Edition::Office, 8, 2, "", "All Page range error"},
        {Edition::VOZU, 40, 6, "", "2 Destination Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(editionName(c.edition)) + " " + c.error + " " +
                     std::to_string(c.value));
        StationShell s(c.edition);
        setRoutingPilot(1, "620");
        set_stn_logical_no(9, 0xFFFF);
        setSlot(4, 2, c.type, c.value);
        TF07_09* screen = openRoutingTable(s, "4");
        EXPECT_EQ(routeValueEdit(screen, 2)->text(), c.shown);
        const Bytes before = imageBytes();
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(3), callRoutingLogged({c.error, "Update Fail"}));
        expectOnlyChanges(before, [] {});

        chooseComboItem(routeTypeBox(screen, 2), 0);
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(1), callRoutingLogged({"Update OK"}));
        expectOnlyChanges(before, [] { setSlot(4, 2, 0, 0); });
    }
}

// A hunt-group word that names no group shows no pilot, in a slot and in a reroute; the pilot the
// user types then replaces it.
TEST(CallRouting, AHuntGroupWordOfNoGroupIsReplacedByATypedPilot) {
    StationShell s;
    setRoutingPilot(1, "620");
    setSlot(4, 6, 2, 257);
    set_tbl_ccr_reroute_no_ans_type(4, 2);
    set_tbl_ccr_reroute_no_ans_dest(4, 257);
    TF07_09* screen = openRoutingTable(s, "4");
    EXPECT_EQ(routeValueEdit(screen, 6)->text(), "");
    EXPECT_EQ(screen->component<Edit>("Edit_NoAns")->text(), "....");
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(5),
              callRoutingLogged(
                  {"Hunt Group error", "No Answer Destination Number Error", "Update Fail"}));
    typeInto(routeValueEdit(screen, 6), "620");
    typeInto(screen->component<Edit>("Edit_NoAns"), "620");
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), callRoutingLogged({"Update OK"}));
    expectOnlyChanges(before, [] {
        setSlot(4, 6, 2, 1);
        set_tbl_ccr_reroute_no_ans_dest(4, 1);
    });
    EXPECT_EQ(routeValueEdit(screen, 6)->text(), "620");
}

// A value changed, written, then typed back is written again: untouched means "shows what the
// table stores now". A refused value is refused on every Update; an Update with nothing edited
// writes nothing.
TEST(CallRouting, ValuesTypedBackAfterAnUpdateAreWritten) {
    struct Case {
        const char* edit;
        const char* other;
        const char* error; // empty: written
    } const cases[] = {
        {"Edit_1", "7", ""},
        {"Edit_Busy", "621", ""},
        {"Edit_1", "99", "DAWX range error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edit) + " " + c.other);
        StationShell s;
        setRoutingPilot(1, "620");
        setRoutingPilot(2, "621");
        setSlot(4, 1, 3, 5);
        set_tbl_ccr_reroute_busy_type(4, 2);
        set_tbl_ccr_reroute_busy_dest(4, 1);
        TF07_09* screen = openRoutingTable(s, "4");
        auto* edit = screen->component<Edit>(c.edit);
        const QString stored = edit->text();
        expectEditAndUndo(s, screen,
                          {.prefix = kCallRoutingPrefix,
                           .error = c.error,
                           .edit = [&] { typeInto(edit, c.other); },
                           .putBack = [&] { typeInto(edit, stored); }});
    }
}

// An emptied type box keeps the slot's kind and shows it again; a value typed beside it is read as
// that kind's. "N/A" chosen empties the value.
TEST(CallRouting, EmptyTypeBoxKeepsTheSlotsKind) {
    StationShell s;
    setSlot(3, 1, 3, 5);
    setSlot(3, 2, 3, 6);
    setSlot(3, 4, 3, 8);
    TF07_09* screen = openRoutingTable(s, "3");
    const Bytes before = imageBytes();
    typeInto(routeTypeBox(screen, 1), "");
    typeInto(routeValueEdit(screen, 1), "7");
    chooseComboItem(routeTypeBox(screen, 2), 0);
    EXPECT_EQ(routeValueEdit(screen, 2)->text(), "");
    typeInto(routeTypeBox(screen, 4), "");
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), callRoutingLogged({"Update OK"}));
    expectOnlyChanges(before, [] {
        setSlot(3, 1, 3, 7);
        setSlot(3, 2, 0, 0);
    });
    EXPECT_EQ(routeTypeBox(screen, 1)->text(), "DAWX");
    EXPECT_EQ(routeTypeBox(screen, 4)->text(), "DAWX");
    EXPECT_EQ(routeValueEdit(screen, 4)->text(), "8");
}

// "N/A" put back into its emptied type box disables the value edit again, so a number typed
// there next cannot be dropped behind "Update OK".
TEST(CallRouting, NonePutBackIntoAnEmptiedBoxTakesNoValue) {
    StationShell s;
    setSlot(3, 8, 0, 0);
    TF07_09* screen = openRoutingTable(s, "3");
    ASSERT_FALSE(routeValueEdit(screen, 8)->isEnabled());
    typeInto(routeTypeBox(screen, 8), "");
    EXPECT_TRUE(routeValueEdit(screen, 8)->isEnabled());
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), callRoutingLogged({"Update OK"}));
    EXPECT_EQ(routeTypeBox(screen, 8)->text(), "N/A");
    EXPECT_FALSE(routeValueEdit(screen, 8)->isEnabled());
    expectOnlyChanges(before, [] {});
}

// A value typed under an emptied type box whose kept kind takes no value ("N/A", or a kind without
// a name) is refused by the box and nothing of its slot is written; the slots after it still are.
TEST(CallRouting, ValueUnderAnEmptiedBoxOfAKindWithoutValueIsRefused) {
    StationShell s;
    setSlot(3, 5, 0, 77); // "N/A" keeps a value it does not show
    setSlot(3, 6, 40, 1234);
    setSlot(3, 7, 3, 8);
    TF07_09* screen = openRoutingTable(s, "3");
    const Bytes before = imageBytes();
    typeInto(routeTypeBox(screen, 5), "");
    ASSERT_TRUE(routeValueEdit(screen, 5)->isEnabled());
    typeInto(routeValueEdit(screen, 5), "299");
    typeInto(routeValueEdit(screen, 6), "5");
    typeInto(routeTypeBox(screen, 7), "");
    typeInto(routeValueEdit(screen, 7), "9");
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(5),
              callRoutingLogged({"5 Destination Error", "6 Destination Error", "Update Fail"}));
    expectOnlyChanges(before, [] { setSlot(3, 7, 3, 9); });
    EXPECT_EQ(routeTypeBox(screen, 5)->text(), "");
    EXPECT_EQ(routeValueEdit(screen, 5)->text(), "299");
}

// Stations and groups renumbered in another window after Refresh: an Update with nothing changed
// writes nothing, though the numbers shown now name other ports and groups; a number typed names
// what carries it now.
TEST(CallRouting, RenumberedStationsAndGroupsKeepTheirSlots) {
    StationShell s;
    setRoutingPilot(1, "620");
    setRoutingPilot(2, "621");
    setSlot(4, 1, 1, 2);
    setSlot(4, 2, 2, 1);
    set_tbl_ccr_reroute_busy_type(4, 2);
    set_tbl_ccr_reroute_busy_dest(4, 1);
    TF07_09* screen = openRoutingTable(s, "4");
    ASSERT_EQ(routeValueEdit(screen, 1)->text(), numberOf(2));
    // Port 7 takes port 2's number, group 2 the pilot of group 1.
    set_stn_logical_no(2, numberCode("2000"));
    set_stn_logical_no(7, numberCode(numberOf(2)));
    setRoutingPilot(1, "629");
    setRoutingPilot(2, "620");
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), callRoutingLogged({"Update OK"}));
    expectOnlyChanges(before, [] {});

    typeInto(routeValueEdit(screen, 1), numberOf(2));
    typeInto(screen->component<Edit>("Edit_Busy"), "620");
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), callRoutingLogged({"Update OK"}));
    expectOnlyChanges(before, [] {
        setSlot(4, 1, 1, 7);
        set_tbl_ccr_reroute_busy_dest(4, 2);
    });
}

// Reroutes: "Hunt" needs a pilot number; "Tone" writes only the type and keeps the group.
TEST(CallRouting, ReroutesWriteTheirTypeAndHuntGroup) {
    StationShell s;
    setRoutingPilot(1, "620");
    setRoutingPilot(2, "621");
    set_tbl_ccr_reroute_busy_type(5, 2);
    set_tbl_ccr_reroute_busy_dest(5, 1);
    TF07_09* screen = openRoutingTable(s, "5");
    EXPECT_EQ(screen->component<Edit>("Edit_Busy")->text(), "620");
    const Bytes before = imageBytes();
    chooseComboItem(screen->component<ComboBox>("ComboBox_Busy"), 0);
    chooseComboItem(screen->component<ComboBox>("ComboBox_Error"), 2);
    chooseComboItem(screen->component<ComboBox>("ComboBox_NoAns"), 2);
    typeInto(screen->component<Edit>("Edit_NoAns"), "621");
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(3),
              callRoutingLogged({"Error/Timeout Destination Number Error", "Update Fail"}));
    expectOnlyChanges(before, [] {
        set_tbl_ccr_reroute_busy_type(5, 0);
        set_tbl_ccr_reroute_no_ans_type(5, 2);
        set_tbl_ccr_reroute_no_ans_dest(5, 2);
    });
    // The group edit takes input only with "Hunt".
    EXPECT_FALSE(screen->component<Edit>("Edit_Busy")->isEnabled());
    EXPECT_EQ(screen->component<Edit>("Edit_Busy")->text(), "");

    // A stored hunt reroute to no group is refused though untouched.
    set_tbl_ccr_reroute_error_type(6, 2);
    set_tbl_ccr_reroute_error_dest(6, 0x4000);
    typeInto(screen->component<Edit>("Edit_RIndex"), "6");
    clickOn(screen->refreshButton());
    const Bytes shown = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(3),
              callRoutingLogged({"Error/Timeout Destination Number Error", "Update Fail"}));
    expectOnlyChanges(shown, [] {});
}

// A kind box stepped with the arrow keys past a kind without a value and back keeps the value
// beside it: the destination and the hunt reroute stay as stored, and an untouched Update writes
// nothing; a value typed before the steps is the one written.
TEST(CallRouting, KindsSteppedPastOneWithoutValueKeepTheValue) {
    StationShell s;
    setRoutingPilot(1, "620");
    setSlot(5, 1, 1, 2);
    set_tbl_ccr_reroute_busy_type(5, 2);
    set_tbl_ccr_reroute_busy_dest(5, 1);
    TF07_09* screen = openRoutingTable(s, "5");
    auto* busy = screen->component<ComboBox>("ComboBox_Busy");
    const auto stepBackAndForth = [](ComboBox* box) {
        focusOn(box);
        QTest::keyClick(box, Qt::Key_Up);
        QTest::keyClick(box, Qt::Key_Down);
    };
    stepBackAndForth(routeTypeBox(screen, 1)); // Station, N/A, Station
    stepBackAndForth(busy);                    // Hunt, Attendant, Hunt
    EXPECT_EQ(routeValueEdit(screen, 1)->text(), numberOf(2));
    EXPECT_EQ(screen->component<Edit>("Edit_Busy")->text(), "620");
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), callRoutingLogged({"Update OK"}));
    expectOnlyChanges(before, [] {});

    typeInto(routeValueEdit(screen, 1), numberOf(3));
    stepBackAndForth(routeTypeBox(screen, 1));
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), callRoutingLogged({"Update OK"}));
    expectOnlyChanges(before, [] { setSlot(5, 1, 1, 3); });
}

// The legend and the reroutes follow the edition.
TEST(CallRouting, EditionsLegendAndReroutes) {
    struct Case {
        Edition edition;
        const char* speed;
        const char* page;
        const char* last;
        bool reroutes;
    } const cases[] = {
        {Edition::VOZU, "System Speed ( 200 - 799)", "External Page ( 1 - 3 )", "STA VM BOX", true},
        {Edition::MUZO, "System Speed ( 200 - 299)", "External Page ( 1 - 3 )", "STA VM BOX", true},
        {Edition::Office, "System Speed ( 2000 - 2499)", "External Page ( 1 )", "STA VM BOX", true},
        {Edition::OKAZU, "System Speed ( 200 - 299)", "External Page ( 1 )", "CONF ROOM ( 1 - 9 )",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(editionName(c.edition));
        StationShell s(c.edition);
        auto* screen = s.openScreen<TF07_09>(709);
        ASSERT_NE(screen, nullptr);
        auto* legend = screen->component<ListView>("ListView");
        EXPECT_EQ(legend->caption(4), c.speed);
        EXPECT_EQ(legend->caption(6), c.page);
        EXPECT_EQ(legend->caption(legend->count() - 1), c.last);
        EXPECT_EQ(routeTypeBox(screen, 1)->itemCount(), c.reroutes ? 12 : 11);
        EXPECT_EQ(screen->component<ComboBox>("ComboBox_Busy") != nullptr, c.reroutes);
    }
}

TEST(CallRouting, RoundTripKeepsEveryByte) {
    for (const char* index : {"1", "70"})
        expectRoundTripEverywhere({.code = 709, .pick = [index](ProgrammingScreen& screen) {
                                       screen.component<Edit>("Edit_RIndex")->setText(index);
                                   }});
}

// A picture for a person to look at (docs/ keeps a copy).
TEST(CallRouting, RenderOffscreen) {
    StationShell s;
    setRoutingPilot(1, "620");
    setSlot(1, 1, 1, 5);
    setSlot(1, 2, 2, 1);
    setSlot(1, 3, 3, 12);
    setSlot(1, 4, 5, 250);
    set_tbl_ccr_reroute_no_ans_type(1, 2);
    set_tbl_ccr_reroute_no_ans_dest(1, 1);
    auto* screen = openRoutingTable(s, "1");
    EXPECT_TRUE(saveFormPicture(screen, QCoreApplication::applicationDirPath() +
                                            "/screen-call-routing.png"));
}
