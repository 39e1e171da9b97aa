// The Station ID screen through its real form: the list of every port, type changes, console
// chains with each edition's limit and the default layouts of their buttons.
#include "screens/config_station/U02_01.h"

#include "dbimage/protStationRecord.h"
#include "dbimage/stationRecord.h"
#include "dbimage/stationWorkTable.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/views.h"
#include "screens/config_station/U02_02.h"
#include "shell/mainForm.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/userActions.h"

#include <QAbstractItemView>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A flexible button as a default layout sets it.
struct LayoutKey {
    uint16_t feature;
    uint16_t data1;
};

// Keys of one feature over 48 buttons, from the first port or CO line on.
std::vector<LayoutKey> keysFrom(uint16_t feature, int first) {
    std::vector<LayoutKey> keys;
    for (int b = 0; b < 48; ++b)
        keys.push_back({feature, uint16_t(first + b)});
    return keys;
}
std::vector<LayoutKey> stationLayoutKeys(int first) { return keysFrom(16, first); }
std::vector<LayoutKey> lineLayoutKeys(int first) { return keysFrom(18, first); }

struct StationIdRow {
    QString number, type, associated;
    bool operator==(const StationIdRow&) const = default;
};

void PrintTo(const StationIdRow& row, std::ostream* os) {
    *os << row.number.toStdString() << "|" << row.type.toStdString() << "|"
        << row.associated.toStdString();
}

StationIdRow rowOf(TF02_01* screen, int port) {
    auto* list = screen->component<ListView>("ListView");
    return {list->caption(port - 1), list->subItem(port - 1, 0), list->subItem(port - 1, 1)};
}

// Chooses the port's row, types the type and the keyset's number (the box takes one for a
// console type only), and presses Update.
void updateRow(TF02_01* screen, int port, const QString& type, const QString& keyset) {
    clickRow(screen->component<ListView>("ListView"), port - 1);
    typeInto(screen->component<ComboBox>("Info2"), type);
    auto* keysetBox = screen->component<Edit>("Info3");
    if (keysetBox->enabled())
        typeInto(keysetBox, keyset);
    else
        EXPECT_TRUE(keyset.isEmpty()) << "no keyset box for " << type.toStdString();
    clickOn(screen->updateButton());
}

// Hangs consoles of the given types on a keyset, in chain order, on the ports from first on.
void hangConsoles(int keyset, int first, const std::vector<int>& types) {
    int before = keyset;
    for (size_t i = 0; i < types.size(); ++i) {
        const int port = first + int(i);
        set_stn_type(port, uint8_t(types[i]));
        set_stn_asc_dev(port, uint16_t(keyset));
        set_stn_map_dev_no({uint16_t(before), get_stn_type(before)}, uint16_t(port));
        before = port;
    }
}

StationId stationIdAt(int port) { return {uint16_t(port), get_stn_type(port)}; }

// A new console's writes: its type, keyset, place at the chain's end and its buttons.
void expectConsole(int port, int type, int keyset, int last, const std::vector<LayoutKey>& keys) {
    set_stn_type(port, uint8_t(type));
    set_stn_asc_dev(port, uint16_t(keyset));
    set_stn_map_dev_no(stationIdAt(last), uint16_t(port));
    set_pstn_btn_type(port, 7);
    for (int b = 1; b <= 48; ++b) {
        const LayoutKey key = b <= int(keys.size()) ? keys[size_t(b - 1)] : LayoutKey{0, 0};
        set_pstn_flex_btn_feature(stationIdAt(port), b, key.feature);
        set_pstn_flex_btn_data1(stationIdAt(port), b, key.data1);
    }
}

} // namespace

TEST(StationId, ListsEveryPortWithItsTypeAndKeyset) {
    struct Case {
        Edition edition;
        int type;
        int ascDev;
        StationIdRow shown; // of port 3
    };
    const Case cases[] = {
        {Edition::VOZU, 20, 7, {"103", "DSSDLS5", "107"}},
        {Edition::VOZU, 27, 0, {"103", "KETSET", "...."}},
        {Edition::VOZU, 16, 0, {"103", "DSSDLS1", "...."}},
        {Edition::VOZU, 70, 7, {"103", "SLT(DTMF)", ""}},
        {Edition::VOZU, 96, 0, {"103", "IP Phone", ""}},
        {Edition::VOZU, 112, 0, {"103", "", ""}},
        {Edition::MUZO, 18, 1, {"103", "DSSDLS3", "101"}},
        {Edition::MUZO, 19, 1, {"103", "KETSET", "101"}},
        {Edition::OKAZU, 32, 0, {"103", "ICM BOX", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(editionName(c.edition)) + " type " + std::to_string(c.type));
        StationShell s(c.edition);
        set_stn_type(3, uint8_t(c.type));
        set_stn_asc_dev(3, uint16_t(c.ascDev));
        set_stn_logical_no(5, 0);
        TF02_01* screen = s.openStationId();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->component<ListView>("ListView")->count(), NO_OF_STNS());
        EXPECT_EQ(rowOf(screen, 3), c.shown);
        EXPECT_EQ(rowOf(screen, 5), (StationIdRow{"....", "GRIX", ""}));
        // Refresh caches the types for the other screens.
        EXPECT_EQ(GetStationRef(3).type, c.type);
        EXPECT_EQ(s.lastLog(1), QStringList{"[Message] Station ID  (PGM110) Query OK"});
        EXPECT_TRUE(screen->updateButton()->enabled());
    }
}

TEST(StationId, ChoosingARowShowsItAndNoChoiceIsLogged) {
    StationShell s(Edition::MUZO);
    set_stn_type(3, 17);
    set_stn_asc_dev(3, 1);
    TF02_01* screen = s.openStationId();
    clickRow(screen->component<ListView>("ListView"), 2);
    EXPECT_EQ(screen->component<Label>("Info1")->caption(), "103");
    auto* type = screen->component<ComboBox>("Info2");
    EXPECT_EQ(type->text(), "DSSDLS2");
    EXPECT_EQ(type->items(),
              QStringList({"GRIX", "DSSDLS1", "DSSDLS2", "DSSDLS3", "ICM BOX", "FUDX", "SLT(DTMF)",
                           "SLT(PULSE)", "SLT(DTMF MW)", "SLT(PULSE MW)", "ISDN Phone",
                           "SLT-CID(FSK)", "SLT-CID(DTMF)"}));
    EXPECT_EQ(screen->component<Edit>("Info3")->text(), "101");

    screen->component<ListView>("ListView")->setSelected(2, false);
    screen->ListViewClick();
    EXPECT_EQ(s.lastLog(1), QStringList{"[Message] Station ID  (PGM110) List Select Count Error"});
    EXPECT_EQ(s.shell.logColour(s.shell.logLines().size() - 1), kRed);
}

// A station chosen and let go again (a control-click on its row) leaves the panel showing no
// station, and an Update then writes nothing and fails.
TEST(StationId, AStationLetGoLeavesNothingToWrite) {
    StationShell s;
    TF02_01* screen = s.openStationId();
    auto* list = screen->component<ListView>("ListView");
    const Bytes before = imageBytes();
    clickRow(list, 2);
    typeInto(screen->component<ComboBox>("Info2"), "SLT(DTMF)");
    QAbstractItemView* view = list->view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      view->visualRect(view->model()->index(2, 0)).center());
    EXPECT_EQ(list->selected(), -1);
    EXPECT_EQ(screen->component<Label>("Info1")->caption(), "");
    EXPECT_EQ(screen->component<ComboBox>("Info2")->text(), "");
    const QStringList messages = updateMessages(s, screen);
    EXPECT_EQ(messages.last(), "[Message] Station ID  (PGM110) Update Fail");
    EXPECT_FALSE(messages.join(u' ').contains("Update OK"));
    expectOnlyChanges(before, [] {});
}

// Attaching a console threads it onto its keyset's chain and lays out its buttons; a console
// type the chain holds, a full chain or a console on its own port is refused with nothing
// changed.
TEST(StationId, ConsolesJoinTheirKeysetsChainUpToTheEditionsLimit) {
    struct Case {
        const char* name;
        Edition edition;
        std::vector<int> chain; // console types already on keyset port 5, on ports 11 on
        const char* type;       // chosen for the port
        const char* keyset;
        const char* refusal; // empty: accepted
        std::vector<LayoutKey> keys;
        int port = 24;
    };
    const Case cases[] = {
        {"first console", Edition::VOZU, {}, "DSSDLS1", "105", "", stationLayoutKeys(1)},
        {"second console", Edition::VOZU, {16}, "DSSDLS2", "105", "", stationLayoutKeys(49)},
        {"eighth console",
         Edition::VOZU,
         {16, 17, 18, 19, 20, 21, 22},
         "DSSDLS8",
         "105",
         "",
         lineLayoutKeys(85)},
        {"ninth console",
         Edition::VOZU,
         {16, 16, 17, 18, 19, 20, 21, 22},
         "DSSDLS8",
         "105",
         "Invalid Station Value",
         {}},
        {"type on the chain", Edition::VOZU, {16}, "DSSDLS1", "105", "Invalid Station Value", {}},
        {"fourth console",
         Edition::MUZO,
         {16, 16, 17},
         "DSSDLS3",
         "105",
         "Invalid Station Value",
         {}},
        {"third console", Edition::OKAZU, {16, 17}, "DSSDLS3", "105", "", {}},
        {"on its own port", Edition::VOZU, {}, "DSSDLS1", "125", "Invalid Station Value", {}, 25},
        {"no keyset", Edition::VOZU, {}, "DSSDLS2", "", "Invalid Associated Station Number", {}},
        {"unknown keyset",
         Edition::VOZU,
         {},
         "DSSDLS2",
         "999",
         "Invalid Associated Station Number",
         {}},
        {"too long a keyset",
         Edition::VOZU,
         {},
         "DSSDLS2",
         "10500",
         "Invalid Associated Station Number",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StationShell s(c.edition);
        hangConsoles(5, 11, c.chain);
        // Port 24 is a console of keyset 23 with keys of its own, and port 20 is the slave of a
        // linked pair: no default key names it.
        hangConsoles(23, 24, {17});
        set_pstn_flex_btn_feature(stationIdAt(24), 1, 16);
        set_pstn_flex_btn_data1(stationIdAt(24), 1, 7);
        set_stn_linked_stn_no(20, 21);
        set_stn_linked_stn_no(21, 20);
        set_stn_linked_master(21, 1);
        TF02_01* screen = s.openStationId();
        const Bytes before = imageBytes();
        updateRow(screen, c.port, c.type, c.keyset);
        if (*c.refusal) {
            EXPECT_EQ(s.lastLog(4),
                      QStringList({" ", QString("[Message] Station ID  (PGM110) ") + c.refusal, " ",
                                   "[Message] Station ID  (PGM110) Update Fail"}));
            expectOnlyChanges(before, [] {});
            continue;
        }
        EXPECT_EQ(s.lastLog(1), QStringList{"[Message] Station ID  (PGM110) Update OK"});
        const int last = c.chain.empty() ? 5 : 10 + int(c.chain.size());
        std::vector<LayoutKey> keys = c.keys;
        if (keys.size() > 20 && keys[19].data1 == 20) keys[19].feature = 0;
        expectOnlyChanges(before, [&] {
            // Off its old keyset: the keyset's chain closes and the console's keys are cleared.
            set_stn_map_dev_no(stationIdAt(23), 0);
            expectConsole(24, 15 + c.type[6] - '0', 5, last, keys);
        });
        EXPECT_EQ(rowOf(screen, 24), (StationIdRow{"124", c.type, "105"}));
        EXPECT_EQ(GetStationRef(24).type, 15 + c.type[6] - '0');
    }
}

// A console changed into another type leaves its chain, which closes over the gap; its buttons
// are cleared. A keyset changed into another type keeps its consoles. A typed text that names no
// item is refused, but the name a station's type shows without an item changes nothing.
TEST(StationId, TypeChangesDetachConsolesAndSkipWhatNeedsNoChange) {
    struct Case {
        const char* name;
        Edition edition;
        int port;
        const char* type;
        const char* refusal;
        std::function<void()> expected;
    };
    const auto detach12 = [](uint8_t type) {
        return [type] {
            set_stn_map_dev_no(stationIdAt(11), 13);
            for (int b = 1; b <= 48; ++b)
                set_pstn_flex_btn_feature(stationIdAt(12), b, 0);
            set_stn_map_dev_no(stationIdAt(12), 0);
            set_stn_asc_dev(12, 0);
            set_stn_type(12, type);
        };
    };
    const Case cases[] = {
        {"console to GRIX", Edition::VOZU, 12, "GRIX", "", detach12(0)},
        {"console to SLT", Edition::VOZU, 12, "SLT(PULSE MW)", "", detach12(67)},
        {"console to ICM BOX", Edition::VOZU, 12, "ICM BOX", "", detach12(32)},
        {"IP phone on a console", Edition::VOZU, 12, "IP Phone", "Invalid Station Value", [] {}},
        {"IP phone on an SLT", Edition::VOZU, 8, "IP Phone", "", [] { set_stn_type(8, 96); }},
        {"IP phone in MUZO", Edition::MUZO, 8, "IP Phone", "", [] { set_stn_type(8, 96); }},
        {"IP phone in the office", Edition::Office, 8, "IP Phone", "", [] { set_stn_type(8, 96); }},
        {"no IP phone in the older KAZU", Edition::OKAZU, 8, "IP Phone", "Invalid Station Value",
         [] {}},
        {"ICM BOX for keyset type 5", Edition::VOZU, 9, "ICM BOX", "Invalid Station Value", [] {}},
        {"GRIX for keyset type 5, which shows GRIX", Edition::VOZU, 9, "GRIX", "", [] {}},
        {"keyset to FUDX keeps its chain", Edition::VOZU, 5, "FUDX", "",
         [] { set_stn_type(5, 48); }},
        {"the same type again", Edition::VOZU, 8, "SLT(DTMF)", "", [] {}},
        {"a text that names no type", Edition::VOZU, 8, "KETSET", "Invalid Station Value", [] {}},
        {"an item typed in other case", Edition::VOZU, 8, "fudx", "Invalid Station Value", [] {}},
        {"the name of a type no item has", Edition::VOZU, 10, "KETSET", "", [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StationShell s(c.edition);
        hangConsoles(5, 11, {16, 17, 18});
        for (int b = 1; b <= 48; ++b)
            set_pstn_flex_btn_feature(stationIdAt(12), b, 16);
        set_stn_type(8, 64);
        set_stn_type(9, 5);
        set_stn_type(10, 27);
        TF02_01* screen = s.openStationId();
        const Bytes before = imageBytes();
        updateRow(screen, c.port, c.type, "");
        const QString prefix = QStringLiteral("[Message] Station ID  (PGM110) ");
        EXPECT_EQ(s.lastLog(1).first(), prefix + (*c.refusal ? "Update Fail" : "Update OK"));
        if (*c.refusal) {
            EXPECT_EQ(s.lastLog(3).first(), prefix + c.refusal);
        }
        expectOnlyChanges(before, c.expected);
        EXPECT_EQ(GetStationRef(c.port).type, get_stn_type(c.port));
    }
}

// The row chosen is written into its own port, also where two ports share its number; the row of
// a port without a number changes nothing.
TEST(StationId, ARowIsWrittenIntoItsOwnPort) {
    StationShell s;
    set_stn_logical_no(7, 0);
    set_stn_logical_no(9, numberCode("108"));
    TF02_01* screen = s.openStationId();
    Bytes before = imageBytes();
    updateRow(screen, 7, "FUDX", "");
    EXPECT_EQ(s.lastLog(3), QStringList({"[Message] Station ID  (PGM110) Station error", " ",
                                         "[Message] Station ID  (PGM110) Update Fail"}));
    expectOnlyChanges(before, [] {});

    updateRow(screen, 8, "FUDX", "");
    expectOnlyChanges(before, [] { set_stn_type(8, 48); });
    EXPECT_EQ(rowOf(screen, 8).type, "FUDX");
    EXPECT_EQ(rowOf(screen, 9).type, "GRIX");
}

// Update with nothing typed, or the type typed that the row shows, keeps a stored type byte whose
// low bits no item names, and a console keeps its own keyset where another port shares its number
// and one of a keyset type other than 0, which a new console could not take.
TEST(StationId, AnUntouchedRowKeepsItsStoredBytes) {
    struct Case {
        Edition edition;
        int type;
        const char* shown;
    } const cases[] = {
        {Edition::VOZU, 0x65, "IP Phone"},     {Edition::Office, 0x65, "IP Phone"},
        {Edition::MUZO, 0x3e, "FUDX"},         {Edition::OKAZU, 0x0a, "GRIX"},
        {Edition::VOZU, 0x4b, "SLT(DTMF)"},    {Edition::RIZO, 0x28, "ICM BOX"},
        {Edition::Office, 0x5c, "ISDN Phone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(editionName(c.edition)) + " type " + std::to_string(c.type));
        for (const QString& typed : {QString(), QString::fromLatin1(c.shown)}) {
            StationShell s(c.edition);
            set_stn_type(3, uint8_t(c.type));
            TF02_01* screen = s.openStationId();
            const Bytes before = imageBytes();
            updateRow(screen, 3, typed, "");
            EXPECT_EQ(s.lastLog(1), QStringList{"[Message] Station ID  (PGM110) Update OK"});
            expectOnlyChanges(before, [] {});
            EXPECT_EQ(screen->component<ComboBox>("Info2")->text(), c.shown);
        }
    }

    for (const bool shared : {true, false}) {
        SCOPED_TRACE(shared ? "a shared keyset number" : "a keyset of type 5");
        StationShell s;
        hangConsoles(5, 11, {16});
        if (shared)
            set_stn_logical_no(9, numberCode(numberOf(5)));
        else
            set_stn_type(5, 5);
        TF02_01* screen = s.openStationId();
        const Bytes before = imageBytes();
        clickRow(screen->component<ListView>("ListView"), 10);
        EXPECT_EQ(screen->component<Edit>("Info3")->text(), numberOf(5));
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(1), QStringList{"[Message] Station ID  (PGM110) Update OK"});
        expectOnlyChanges(before, [] {});
        EXPECT_EQ(rowOf(screen, 11), (StationIdRow{numberOf(11), "DSSDLS1", numberOf(5)}));
    }
}

// A console's keyset must be a number that names a keyset: letters, "....", an empty text or a
// station that is no keyset are refused. Other types use no keyset: the box takes none.
TEST(StationId, AConsoleNeedsAKeysetNumberAndOtherTypesTakeNone) {
    for (const char* keyset : {"abc", "1x", "....", "", "104"}) {
        SCOPED_TRACE(keyset);
        StationShell s;
        set_stn_type(4, 64);
        TF02_01* screen = s.openStationId();
        const Bytes before = imageBytes();
        updateRow(screen, 3, "DSSDLS1", keyset);
        EXPECT_EQ(s.lastLog(3),
                  QStringList({"[Message] Station ID  (PGM110) Invalid Associated Station Number",
                               " ", "[Message] Station ID  (PGM110) Update Fail"}));
        expectOnlyChanges(before, [] {});
    }
    StationShell s;
    TF02_01* screen = s.openStationId();
    clickRow(screen->component<ListView>("ListView"), 2);
    auto* keysetBox = screen->component<Edit>("Info3");
    EXPECT_FALSE(keysetBox->enabled());
    typeInto(screen->component<ComboBox>("Info2"), "DSSDLS2");
    EXPECT_TRUE(keysetBox->enabled());
    chooseComboItem(screen->component<ComboBox>("Info2"), 0);
    EXPECT_FALSE(keysetBox->enabled());
}

// After "Update OK" the panel shows what the chosen port stores: an emptied type shows the type
// again, and so does the list.
TEST(StationId, ThePanelShowsTheStoredTypeAfterUpdate) {
    struct Case {
        const char* typed;
        const char* shown;
        int stored;
    } const cases[] = {{"", "GRIX", 0}, {"FUDX", "FUDX", 48}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        StationShell s;
        TF02_01* screen = s.openStationId();
        const Bytes before = imageBytes();
        updateRow(screen, 3, c.typed, "");
        EXPECT_EQ(s.lastLog(1), QStringList{"[Message] Station ID  (PGM110) Update OK"});
        expectOnlyChanges(before, [&] { set_stn_type(3, uint8_t(c.stored)); });
        EXPECT_EQ(screen->component<ComboBox>("Info2")->text(), c.shown);
        EXPECT_EQ(rowOf(screen, 3).type, c.shown);
        // The row stays highlighted, also after a Refresh, with the panel showing it.
        for (int refresh = 0; refresh < 2; ++refresh) {
            EXPECT_EQ(screen->component<ListView>("ListView")->selected(), 2);
            EXPECT_EQ(screen->component<Label>("Info1")->caption(), numberOf(3));
            clickOn(screen->refreshButton());
        }
    }
}

TEST(StationId, DefaultLayoutsOfEachConsoleType) {
    std::vector<LayoutKey> attendant = {{125, 0}, {125, 1}, {137, 0}, {125, 3}, {125, 4}, {125, 5},
                                        {118, 2}, {17, 2},  {51, 1},  {68, 41}, {118, 3}, {17, 3}};
    for (int line = 1; line <= 36; ++line)
        attendant.push_back({18, uint16_t(line)});
    std::vector<LayoutKey> muzoAttendant = attendant;
    muzoAttendant[9] = {68, 21};

    struct Case {
        Edition edition;
        const char* type;
        std::vector<LayoutKey> keys;
    };
    const Case cases[] = {
        {Edition::VOZU, "DSSDLS3", stationLayoutKeys(97)},
        {Edition::VOZU, "DSSDLS5", stationLayoutKeys(193)},
        {Edition::VOZU, "DSSDLS6", attendant},
        {Edition::VOZU, "DSSDLS7", lineLayoutKeys(37)},
        {Edition::RIZO, "DSSDLS8", lineLayoutKeys(85)},
        {Edition::MUZO, "DSSDLS2", stationLayoutKeys(49)},
        {Edition::MUZO, "DSSDLS3", muzoAttendant},
        {Edition::OKAZU, "DSSDLS3", {}},
        {Edition::Office, "DSSDLS2", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(editionName(c.edition)) + " " + c.type);
        StationShell s(c.edition);
        // The console's earlier call forward and buttons go.
        set_pstn_cfw_type(stationIdAt(6), 1);
        set_pstn_cfw_num(stationIdAt(6), 9);
        set_pstn_flex_btn_feature(stationIdAt(6), 48, 57);
        set_pstn_flex_btn_data1(stationIdAt(6), 48, 3);
        TF02_01* screen = s.openStationId();
        const Bytes before = imageBytes();
        updateRow(screen, 6, c.type, "102");
        expectOnlyChanges(before, [&] {
            set_pstn_cfw_type(stationIdAt(6), 0);
            set_pstn_cfw_num(stationIdAt(6), 0);
            expectConsole(6, 15 + c.type[6] - '0', 2, 2, c.keys);
        });
    }
}

TEST(StationId, PopupOpensTheChosenStationsAttributes) {
    StationShell s;
    set_stn_dnd(4, 1);
    TF02_01* screen = s.openStationId();
    // Without a chosen row nothing opens.
    screen->component<MenuItem>("StationAttribute1")->click();
    EXPECT_EQ(s.shell.main->clientArea()->findForm("F02_02"), nullptr);

    clickRow(screen->component<ListView>("ListView"), 3);
    screen->component<MenuItem>("StationAttribute1")->click();
    auto* attributes = dynamic_cast<TF02_02*>(s.shell.main->clientArea()->findForm("F02_02"));
    ASSERT_NE(attributes, nullptr);
    EXPECT_EQ(attributes->caption(), "Station Attributes ");
    EXPECT_EQ(attributes->component<Edit>("Edit_StationNumber")->text(), "104");
    EXPECT_TRUE(attributes->component<CheckBox>("DndBit")->checked());
    EXPECT_EQ(s.lastLog(1),
              QStringList{"[Message] Station Attributes  (PGM111/112/113/114) Query OK"});
    // The Flex Button screen opens on the same station.
    screen->component<MenuItem>("STA_02_03")->click();
    EXPECT_EQ(s.shell.main->clientArea()->forms().size(), 3);
    Form* buttons = s.shell.main->clientArea()->findForm("F02_03");
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->component<Edit>("Edit_StationNumber")->text(), "104");
}
