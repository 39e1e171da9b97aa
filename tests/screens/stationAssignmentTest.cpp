// The per-station assignment screens through their real forms: ICM Tenancy Group, Preset Call
// Forward, Hot/Warm Line, SMDR Account Group and STA <-> IP For CTI, each shown from the image,
// written back row by row with its refusals, and keeping what the user left alone.
#include "builds/screenList.h"
#include "dbimage/digitCodec.h"
#include "dbimage/field.h"
#include "dbimage/numbering.h"
#include "dbimage/numberingTables.h"
#include "dbimage/stationGroup.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/richLog.h"
#include "platform/stringGrid.h"
#include "platform/views.h"
#include "screens/config_station/U02_01.h"
#include "shell/desktops.h"
#include "shell/mainForm.h"
#include "shell/screenOpening.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/userActions.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

// The program of an edition over a blank image whose port p has the number 100 + p, with one
// grid screen opened as the menu tree opens it.
struct GridShell : StationShell {
    explicit GridShell(Edition edition = Edition::VOZU) : StationShell(edition) {}

    ProgrammingScreen* open(int code) {
        screen = openScreen<ProgrammingScreen>(code);
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    StringGrid* grid() const { return screen->component<StringGrid>("StringGrid"); }
    QStringList row(int r, int cols) const {
        QStringList cells;
        for (int col = 1; col <= cols; ++col)
            cells << grid()->cell(col, r);
        return cells;
    }
    // Updates with the log emptied first; the lines it wrote.
    QStringList update() {
        shell.main->InfoMemo->clearLines();
        clickOn(screen->updateButton());
        return shell.logLines();
    }
    // The lines of messages of the screen, each after its blank line.
    QStringList lines(const QStringList& texts) const {
        QStringList out;
        for (const QString& text : texts)
            out << " "
                << "[Message] " + screen->caption() + " " + screen->design().pgmText + " " + text;
        return out;
    }

    ProgrammingScreen* screen = nullptr;
};

// Station group g with a pilot number, a type and, when given, a first member.
void setGroup(int g, const QString& pilot, uint8_t type, uint16_t firstMember) {
    set_real_log_num_code(numberingRange(kPilotRange).first + g - 1, numberCode(pilot));
    set_grp_hunt_type(g, type);
    set_grp_member(g, 0, firstMember);
}

} // namespace

// ---- ICM Tenancy Group ----

TEST(IcmTenancyGroup, RefreshShowsAttendantsAndReachableGroups) {
    struct Case {
        Edition edition;
        int groups;
    };
    for (const Case c : {Case{Edition::VOZU, 15}, Case{Edition::MUZO, 5}}) {
        SCOPED_TRACE(editionName(c.edition));
        GridShell s(c.edition);
        set_sys_icm_tenancy_grp_atd(1, 4);
        write(sysIcmTenancyGrpAtd, 0, uint32_t(NO_OF_STNS() + 1), 2); // no port
        set_sys_icm_tenancy_grp_atd(3, 9);
        set_stn_logical_no(9, 0);
        set_sys_icm_tenancy_acce_grp(1, 0x0005);
        set_sys_icm_tenancy_acce_grp(c.groups, uint16_t(1u << (c.groups - 1)));
        s.open(208);
        StringGrid* grid = s.grid();
        EXPECT_EQ(grid->colCount(), 2 + c.groups);
        EXPECT_EQ(grid->rowCount(), 1 + c.groups);
        EXPECT_EQ(grid->cell(1, 0), "Station");
        EXPECT_EQ(grid->cell(1 + c.groups, 0), QString::number(c.groups));
        EXPECT_EQ(s.screen->component<Panel>("Panel5")->caption(),
                  QString("Access Group ( 1 ~ %1 )").arg(c.groups));
        EXPECT_EQ(s.row(1, 4), QStringList({numberOf(4), " V", " ", " V"}));
        EXPECT_EQ(grid->cell(1, 2), "");
        EXPECT_EQ(grid->cell(1, 3), "");
        EXPECT_EQ(grid->cell(1 + c.groups, c.groups), " V");
        EXPECT_EQ(s.lastLog(1), s.lines({"Query OK"}).mid(1));
    }
}

// An emptied attendant cell removes the attendant; a refused one keeps it; a cell left as shown
// keeps what is stored even where it showed nothing, an attendant beyond the ports refused.
// Double-clicks toggle the reachable groups.
TEST(IcmTenancyGroup, UpdateWritesAttendantsAndToggledGroups) {
    GridShell s;
    for (int g = 1; g <= 4; ++g)
        set_sys_icm_tenancy_grp_atd(g, uint16_t(3 + g));
    write(sysIcmTenancyGrpAtd, 0, 700, 6);
    set_stn_logical_no(10, numberCode("1040"));
    set_sys_icm_tenancy_acce_grp(1, 0x8001); // bit 15 lies beyond the groups
    s.open(208);
    StringGrid* grid = s.grid();
    const Bytes before = imageBytes();

    editCell(grid, 1, 1, "");
    editCell(grid, 1, 2, "ab");
    editCell(grid, 1, 3, "999");
    editCell(grid, 1, 4, "10400"); // never read as its first four digits
    editCell(grid, 1, 5, numberOf(5));
    EXPECT_TRUE(grid->editing());
    doubleClickCell(grid, 2, 1);
    EXPECT_FALSE(grid->editing());
    doubleClickCell(grid, 4, 1);
    doubleClickCell(grid, 1, 7); // the attendant column toggles nothing
    EXPECT_EQ(grid->cell(1, 7), "");
    selectCell(grid, 1, 7);
    EXPECT_TRUE(grid->editing());
    // Keys that move onto a group cell type nothing into it.
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClicks(grid, "V");
    EXPECT_EQ(grid->cell(2, 7), " ");

    const QString error = "ATD Station error";
    EXPECT_EQ(s.update(), s.lines({error, error, error, error, "Update Fail"}));
    expectOnlyChanges(before, [] {
        set_sys_icm_tenancy_grp_atd(1, 0);
        set_sys_icm_tenancy_grp_atd(5, 5);
        set_sys_icm_tenancy_acce_grp(1, 0x8004);
    });
}

TEST(IcmTenancyGroup, UpdateWritesBackWhatItShows) { expectRoundTripEverywhere({.code = 208}); }

// A value typed back after an Update is written: untouched means "shows what is stored now".
TEST(IcmTenancyGroup, AttendantTypedBackAfterUpdateIsWritten) {
    GridShell s;
    set_sys_icm_tenancy_grp_atd(1, 7);
    s.open(208);
    const Bytes before = imageBytes();
    editCell(s.grid(), 1, 1, numberOf(9));
    EXPECT_EQ(s.update(), s.lines({"Update OK"}));
    EXPECT_EQ(get_sys_icm_tenancy_grp_atd(1), 9);
    editCell(s.grid(), 1, 1, numberOf(7));
    EXPECT_EQ(s.update(), s.lines({"Update OK"}));
    EXPECT_EQ(imageBytes(), before);
}

// ---- Preset Call Forward ----

TEST(PresetCallForward, RefreshShowsStationsAndGroupPilots) {
    GridShell s;
    setGroup(3, "803", kGrpCircular, 4);
    set_stn_precfw(1, 5);
    set_stn_precfw(2, uint16_t(NO_OF_STNS() + 3));
    set_stn_precfw(4, 9);
    set_stn_logical_no(9, 0);
    set_stn_precfw(5, 0xFFFF);
    s.open(209);
    EXPECT_EQ(s.grid()->cell(1, 0), "Value");
    EXPECT_EQ(s.grid()->rowCount(), NO_OF_STNS() + 1);
    const QStringList ids{numberOf(1), numberOf(2), numberOf(3), numberOf(4), numberOf(5)};
    const QStringList values{numberOf(5), "803", "", "", ""};
    for (int port = 1; port <= 5; ++port) {
        EXPECT_EQ(s.grid()->cell(0, port), ids[port - 1]);
        EXPECT_EQ(s.grid()->cell(1, port), values[port - 1]);
    }
    EXPECT_EQ(s.grid()->cell(0, 9), "....");
}

TEST(PresetCallForward, UpdateChecksEachChangedRow) {
    GridShell s;
    setGroup(1, "801", kGrpCircular, 20);
    setGroup(2, "802", kGrpPickup, 21);
    setGroup(3, "803", kGrpCircular, 0);
    set_stn_logical_no(10, numberCode("1040"));
    set_stn_precfw(5, 7);
    set_stn_precfw(11, 12); // to a port without number: shown empty, refused though left alone
    set_stn_logical_no(12, 0);
    s.open(209);
    const Bytes before = imageBytes();
    struct Case {
        QString value;
        const char* error; // nothing: written
    };
    const Case cases[] = {
        {numberOf(5), nullptr},         // 1: a station
        {numberOf(5), "Station error"}, // 2: an earlier row holds it
        {numberOf(3), "Station error"}, // 3: itself
        {"802", "Group Data error"},    // 4: a pick-up group
        {"", nullptr},                  // 5: no forward
        {"801", nullptr},               // 6: a station group
        {"803", "Group Data error"},    // 7: a group without members
        {"10400", "Station error"},     // 8: never read as 1040
        {"ab", "Station error"},        // 9
    };
    QStringList expected;
    for (int port = 1; port <= int(std::size(cases)); ++port) {
        editCell(s.grid(), 1, port, cases[port - 1].value);
        if (cases[port - 1].error) expected << cases[port - 1].error;
    }
    EXPECT_EQ(s.update(), s.lines(expected << "Station error"
                                           << "Update Fail"));
    expectOnlyChanges(before, [] {
        set_stn_precfw(1, 5);
        set_stn_precfw(5, 0);
        set_stn_precfw(6, uint16_t(NO_OF_STNS() + 1));
    });
}

TEST(PresetCallForward, UpdateWritesBackWhatItShows) { expectRoundTripEverywhere({.code = 209}); }

// A station stored beyond the ports (and groups), or an account group beyond the edition's, shows
// nothing and is refused on every Update, until the user types in its cell and empties it, which
// stores none.
TEST(PerStationGrids, AStationStoredBeyondItsRangeIsRefusedUntilItsCellIsEmptied) {
    struct Case {
        int code;
        const char* error;
        void (*store)(uint16_t value); // into row 2
    };
    const Case cases[] = {
        {208, "ATD Station error", [](uint16_t v) { write(sysIcmTenancyGrpAtd, 0, v, 2); }},
        {209, "Station error", [](uint16_t v) { set_stn_precfw(2, v); }},
        {211, "102:Group range error",
         [](uint16_t v) { set_stn_smdr_account_grp_no(2, uint8_t(v == 700 ? 51 : v)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        GridShell s;
        c.store(700);
        s.open(c.code);
        EXPECT_EQ(s.grid()->cell(1, 2), "");
        const Bytes before = imageBytes();
        for (int update = 0; update < 2; ++update)
            EXPECT_EQ(s.update(), s.lines({c.error, "Update Fail"}));
        expectOnlyChanges(before, [] {});
        editCell(s.grid(), 1, 2, "1");
        editCell(s.grid(), 1, 2, "");
        EXPECT_EQ(s.update(), s.lines({"Update OK"}));
        expectOnlyChanges(before, [&c] { c.store(0); });
    }
}

// ---- Hot/Warm Line ----

namespace {

struct HotLineShell : GridShell {
    using GridShell::GridShell;
    ComboBox* kinds() const { return screen->component<ComboBox>("ComboBox1"); }
    // Chooses a row's kind from the drop-down and types its value; a null text leaves that cell.
    // The kind's cell is entered afresh, as the drop-down opens when its cell is chosen.
    void setRow(int r, const QString& kind, const QString& value) {
        if (!kind.isNull()) {
            if (grid()->col() == 1 && grid()->row() == r) selectCell(grid(), 2, r);
            selectCell(grid(), 1, r);
            chooseComboItem(kinds(), ComboIndexOfText(kinds(), kind));
        }
        if (!value.isNull()) editCell(grid(), 2, r, value);
    }
};

void setLine(int port, uint8_t kind, uint16_t data) {
    set_stn_ils_type(port, kind);
    set_stn_ils_data(port, data);
}

} // namespace

TEST(HotWarmLine, RefreshShowsEachLineByItsKind) {
    HotLineShell s;
    setLine(1, 0, 9);
    setLine(2, 1, 12);
    setLine(3, 4, 5);
    setLine(4, 4, 9);
    set_stn_logical_no(9, 0);
    setLine(5, 7, 1);
    setLine(6, 3, 70);
    s.open(210);
    EXPECT_EQ(s.grid()->colWidth(3), 0);
    EXPECT_EQ(s.row(1, 2), QStringList({"No Selection", ""}));
    EXPECT_EQ(s.row(2, 2), QStringList({"Flex Button", "12"}));
    EXPECT_EQ(s.row(3, 2), QStringList({"Station", numberOf(5)}));
    EXPECT_EQ(s.row(4, 2), QStringList({"Station", ""}));
    EXPECT_EQ(s.row(5, 2), QStringList({"", ""}));
    EXPECT_EQ(s.row(6, 2), QStringList({"CO Group", "70"}));

    // The kind column is edited through the drop-down laid over its cell.
    selectCell(s.grid(), 1, 6);
    ASSERT_TRUE(s.kinds()->isVisible());
    EXPECT_EQ(s.kinds()->items(),
              QStringList({"No Selection", "Flex Button", "CO Line", "CO Group", "Station"}));
    EXPECT_EQ(s.kinds()->text(), "CO Group");
    selectCell(s.grid(), 2, 6);
    EXPECT_FALSE(s.kinds()->isVisible());
}

TEST(HotWarmLine, UpdateChecksEachChangedRow) {
    HotLineShell s;
    setLine(1, 2, 5);
    setLine(2, 1, 12);
    setLine(3, 1, 3);
    setLine(5, 2, 7);
    setLine(9, 2, 3);
    setLine(10, 0, 77); // left as shown: keeps its data
    setLine(12, 0, 66); // "No Selection" chosen again: no line
    set_stn_logical_no(11, numberCode("1050"));
    s.open(210);
    const Bytes before = imageBytes();
    struct Case {
        const char* kind; // nullptr: left as shown
        const char* value;
        const char* error;
    };
    const Case cases[] = {
        {"CO Group", "73", "Invalid CO Group "},        // 1
        {"No Selection", nullptr, nullptr},             // 2: its value is ignored
        {"Flex Button", "45", "Invalid Flex Button "},  // 3
        {"Flex Button", "44", nullptr},                 // 4
        {"CO Line", "x1", "Invalid CO Line "},          // 5
        {"CO Group", "72", nullptr},                    // 6
        {"Station", "", "Invalid Station Number"},      // 7
        {"Station", "10500", "Invalid Station Number"}, // 8: never read as 1050
        {"CO Line", "", "Invalid CO Line "},            // 9: no number, no line
        {nullptr, nullptr, nullptr},                    // 10
        {"Station", "104", nullptr},                    // 11
        {"No Selection", nullptr, nullptr},             // 12
    };
    QStringList expected;
    for (int port = 1; port <= int(std::size(cases)); ++port) {
        const Case& c = cases[port - 1];
        if (c.kind) s.setRow(port, c.kind, c.value ? QString(c.value) : QString());
        if (c.error) expected << c.error;
    }
    // A line without a destination shows no value, and its value cell takes none.
    EXPECT_EQ(s.row(2, 2), QStringList({"No Selection", ""}));
    editCell(s.grid(), 2, 2, "3");
    EXPECT_EQ(s.row(2, 2), QStringList({"No Selection", ""}));
    EXPECT_EQ(s.update(), s.lines(expected << "Update Fail"));
    // Written rows show their lines as stored; refused ones what was typed.
    EXPECT_EQ(s.row(4, 2), QStringList({"Flex Button", "44"}));
    EXPECT_EQ(s.row(9, 2), QStringList({"CO Line", ""}));
    EXPECT_EQ(s.row(1, 2), QStringList({"CO Group", "73"}));
    expectOnlyChanges(before, [] {
        setLine(2, 0, 0);
        setLine(4, 1, 44);
        setLine(6, 3, 72);
        setLine(11, 4, 4);
        setLine(12, 0, 0);
    });
}

// A destination stored out of its kind's range, left as shown, is refused on every Update and
// stays: a CO line beyond the lines, a station line to no port.
TEST(HotWarmLine, ANumberStoredOutOfRangeIsRefusedOnEveryUpdate) {
    struct Case {
        uint16_t data;
        uint8_t kind;
        QStringList shown;
        const char* error;
    } const cases[] = {
        {401, 2, {"CO Line", "401"}, "Invalid CO Line "},
        {0, 4, {"Station", ""}, "Invalid Station Number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        HotLineShell s;
        setLine(2, c.kind, c.data);
        s.open(210);
        EXPECT_EQ(s.row(2, 2), c.shown);
        const Bytes before = imageBytes();
        for (int update = 0; update < 2; ++update)
            EXPECT_EQ(s.update(), s.lines({c.error, "Update Fail"}));
        expectOnlyChanges(before, [] {});
    }
}

// The last value of each number kind is taken and the next refused, by edition.
TEST(HotWarmLine, NumberKindsTakeTheirEditionsBounds) {
    struct Bound {
        const char* kind;
        int last;
        uint8_t stored;
    };
    struct Case {
        Edition edition;
        std::vector<Bound> bounds;
    };
    const Case cases[] = {
        {Edition::VOZU, {{"CO Line", 400, 2}, {"CO Group", 72, 3}}},
        {Edition::MUZO, {{"CO Line", 40, 2}, {"CO Group", 24, 3}, {"Flex Button", 44, 1}}},
        {Edition::Office, {{"CO Line", 16, 2}, {"CO Group", 8, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(editionName(c.edition));
        HotLineShell s(c.edition);
        s.open(210);
        const Bytes before = imageBytes();
        QStringList refused;
        for (size_t i = 0; i < c.bounds.size(); ++i) {
            const Bound& b = c.bounds[i];
            s.setRow(int(2 * i + 1), b.kind, QString::number(b.last));
            s.setRow(int(2 * i + 2), b.kind, QString::number(b.last + 1));
            refused << QString("Invalid %1 ").arg(b.kind);
        }
        EXPECT_EQ(s.update(), s.lines(refused << "Update Fail"));
        expectOnlyChanges(before, [&] {
            for (size_t i = 0; i < c.bounds.size(); ++i)
                setLine(int(2 * i + 1), c.bounds[i].stored, uint16_t(c.bounds[i].last));
        });
    }
}

// A number dragged from the Station ID list onto a row's kind makes the row a station line; an
// empty number, or a drop onto the value column, changes nothing.
TEST(HotWarmLine, ADroppedStationNumberMakesAStationLine) {
    HotLineShell s;
    set_stn_logical_no(7, 0);
    TF02_01* stations = s.openStationId();
    ASSERT_NE(stations, nullptr);
    auto* list = stations->component<ListView>("ListView");
    s.open(210);
    StringGrid* grid = s.grid();
    const Bytes before = imageBytes();

    clickRow(list, 4);
    EXPECT_TRUE(dragListViewItems(list, grid, grid->cellRect(1, 2).center()));
    EXPECT_EQ(s.row(2, 3), QStringList({"Station", numberOf(5), "dropped"}));
    dragListViewItems(list, grid, grid->cellRect(2, 3).center());
    clickRow(list, 6); // "...."
    dragListViewItems(list, grid, grid->cellRect(1, 4).center());
    EXPECT_EQ(s.row(3, 3), QStringList({"No Selection", "", ""}));
    EXPECT_EQ(s.row(4, 3), QStringList({"No Selection", "", ""}));
    EXPECT_FALSE(dragFromOther(list, grid, grid->cellRect(1, 5).center()));

    EXPECT_EQ(s.update(), s.lines({"Update OK"}));
    expectOnlyChanges(before, [] { setLine(2, 4, 5); });
}

TEST(HotWarmLine, UpdateWritesBackWhatItShows) { expectRoundTripEverywhere({.code = 210}); }

// ---- SMDR Account Group ----

TEST(SmdrAccountGroup, UpdateChecksEachChangedRow) {
    GridShell s;
    const uint8_t stored[] = {0, 255, 7, 200, 50, 0, 0, 9};
    for (int port = 1; port <= int(std::size(stored)); ++port)
        set_stn_smdr_account_grp_no(port, stored[port - 1]);
    s.open(211);
    StringGrid* grid = s.grid();
    EXPECT_EQ(grid->hint(), " 1 - 50 (0 : Not Assigned)");
    EXPECT_EQ(grid->cell(1, 0), "SMDR Account Group ");
    const QStringList shown{"Not Assigned", "Not Assigned", "7", "", "50",
                            "Not Assigned", "Not Assigned", "9"};
    for (int port = 1; port <= shown.size(); ++port)
        EXPECT_EQ(grid->cell(1, port), shown[port - 1]);
    const Bytes before = imageBytes();

    editCell(grid, 1, 1, "100");
    EXPECT_EQ(grid->cell(2, 1), "edited");
    editCell(grid, 1, 2, "Not Assigned"); // typed again over 255: 0
    editCell(grid, 1, 3, "51");
    editCell(grid, 1, 5, "Not Assigned");
    editCell(grid, 1, 6, "12");
    editCell(grid, 1, 7, "ab");
    editCell(grid, 1, 8, ""); // emptied: no group
    editCell(grid, 1, 9, "0");
    // Port 4's stored 200, shown empty, is refused though untouched.
    EXPECT_EQ(s.update(),
              s.lines({numberOf(1) + ":Group range error", numberOf(3) + ":Group range error",
                       numberOf(4) + ":Group range error", numberOf(7) + ":Group range error",
                       numberOf(8) + ":Group range error", "Update Fail"}));
    expectOnlyChanges(before, [] {
        set_stn_smdr_account_grp_no(2, 0);
        set_stn_smdr_account_grp_no(5, 0);
        set_stn_smdr_account_grp_no(6, 12);
    });
    // A written row shows its group as Refresh does; a refused one what was typed.
    EXPECT_EQ(grid->cell(1, 9), "Not Assigned");
    EXPECT_EQ(grid->cell(1, 3), "51");
}

TEST(SmdrAccountGroup, EditionsOfTwentyThreeGroups) {
    GridShell s(Edition::MUZO);
    set_stn_smdr_account_grp_no(1, 24);
    set_stn_smdr_account_grp_no(2, 23);
    s.open(211);
    StringGrid* grid = s.grid();
    EXPECT_EQ(grid->hint(), " 1 - 23 (0 : Not Assigned)");
    EXPECT_EQ(grid->cell(1, 1), "");
    EXPECT_EQ(grid->cell(1, 2), "23");
    const Bytes before = imageBytes();
    editCell(grid, 1, 3, "23");
    editCell(grid, 1, 4, "24");
    EXPECT_EQ(s.update(), s.lines({numberOf(1) + ":Group range error",
                                   numberOf(4) + ":Group range error", "Update Fail"}));
    expectOnlyChanges(before, [] { set_stn_smdr_account_grp_no(3, 23); });
}

TEST(SmdrAccountGroup, UpdateWritesBackWhatItShows) { expectRoundTripEverywhere({.code = 211}); }

// ---- Edit and undo ----

namespace {

// The start of the screen's log lines, before the message text.
QString prefixOf(const GridShell& s) { return s.lines({""}).last(); }

} // namespace

// A new user's try on each port grid: a value changed, Update, put back, Update; both log
// "Update OK" and the second puts back every byte.
TEST(PerStationGrids, AValuePutBackAfterAnUpdateIsWritten) {
    struct Case {
        const char* name;
        int code;
        std::function<void()> store; // port 1's value
        std::function<void(HotLineShell&)> edit;
        std::function<void(HotLineShell&)> putBack;
    };
    const Case cases[] = {
        {"Preset Call Forward 120, 130, 120", 209, [] { set_stn_precfw(1, 20); },
         [](HotLineShell& s) { editCell(s.grid(), 1, 1, numberOf(30)); },
         [](HotLineShell& s) { editCell(s.grid(), 1, 1, numberOf(20)); }},
        {"Hot/Warm Line CO Line 5, No Selection, CO Line 5", 210, [] { setLine(1, 2, 5); },
         [](HotLineShell& s) { s.setRow(1, "No Selection", QString()); },
         [](HotLineShell& s) { s.setRow(1, "CO Line", "5"); }},
        {"SMDR Account Group 7, 9, 7", 211, [] { set_stn_smdr_account_grp_no(1, 7); },
         [](HotLineShell& s) { editCell(s.grid(), 1, 1, "9"); },
         [](HotLineShell& s) { editCell(s.grid(), 1, 1, "7"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HotLineShell s;
        c.store();
        s.open(c.code);
        expectEditAndUndo(
            s, s.screen, [&] { c.edit(s); }, [&] { c.putBack(s); });
    }
}

// An emptied group is refused like any other text that is no group, again at the next Update;
// the stored group stays.
TEST(SmdrAccountGroup, AnEmptiedCellIsRefused) {
    GridShell s;
    set_stn_smdr_account_grp_no(1, 7);
    s.open(211);
    const QByteArray error = (numberOf(1) + ":Group range error").toLatin1();
    expectEditAndUndo(s, s.screen,
                      {.prefix = prefixOf(s),
                       .error = error.constData(),
                       .edit = [&] { editCell(s.grid(), 1, 1, ""); },
                       .putBack = [&] { editCell(s.grid(), 1, 1, "7"); }});
}

// Two stations cannot forward to one destination: a changed row naming what an untouched row
// holds is refused, whether that row comes before or after it, again at the next Update.
TEST(PresetCallForward, ADestinationAnotherRowHoldsIsRefused) {
    for (const int holder : {2, 9}) {
        SCOPED_TRACE(holder);
        GridShell s;
        set_stn_precfw(holder, 30);
        set_stn_precfw(5, 20);
        s.open(209);
        expectEditAndUndo(s, s.screen,
                          {.prefix = prefixOf(s),
                           .error = "Station error",
                           .edit = [&] { editCell(s.grid(), 1, 5, numberOf(30)); },
                           .putBack = [&] { editCell(s.grid(), 1, 5, numberOf(20)); }});
    }
}

// A row whose number names no station ("...." for no number, "FFFF" for an unset one, an empty
// row) has nowhere to store a value: its cells take no typing, its kind no drop-down, and Update
// writes nothing there.
TEST(PerStationGrids, ARowNamingNoStationTakesNoInput) {
    struct Case {
        Edition edition;
        int code;
        int col;
        uint16_t number; // port 3's
    };
    const Case cases[] = {
        {Edition::VOZU, 204, 1, 0},   {Edition::VOZU, 204, 2, kNoNumber},
        {Edition::VOZU, 209, 1, 0},   {Edition::VOZU, 209, 1, kNoNumber},
        {Edition::VOZU, 210, 2, 0},   {Edition::VOZU, 211, 1, 0},
        {Edition::Office, 212, 2, 0}, {Edition::Office, 212, 2, kNoNumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " column " + std::to_string(c.col) + " number " +
                     std::to_string(c.number));
        HotLineShell s(c.edition);
        set_stn_logical_no(3, c.number);
        setLine(3, 2, 5);
        s.open(c.code);
        const Bytes before = imageBytes();
        const QString shown = s.grid()->cell(c.col, 3);
        editCell(s.grid(), c.col, 3, "7");
        EXPECT_EQ(s.grid()->cell(c.col, 3), shown);
        if (c.code == 210) {
            selectCell(s.grid(), 1, 3);
            EXPECT_FALSE(s.kinds()->isVisible());
        }
        EXPECT_EQ(s.update(), s.lines({"Update OK"}));
        expectOnlyChanges(before, [] {});
    }
}

// Two ports with one number: each row is written into its own port, whichever the number finds.
TEST(PerStationGrids, EachRowIsWrittenIntoItsOwnPort) {
    struct Case {
        int code;
        std::function<void(HotLineShell&, int port)> edit;
        std::function<void(int port)> written;
    };
    const Case cases[] = {
        {204, [](HotLineShell& s, int port) { editCell(s.grid(), 1, port, QString::number(port)); },
         [](int port) { set_stn_day_cos(port, uint8_t(port)); }},
        {209, [](HotLineShell& s, int port) { editCell(s.grid(), 1, port, numberOf(port + 20)); },
         [](int port) { set_stn_precfw(port, uint16_t(port + 20)); }},
        {210, [](HotLineShell& s, int port) { s.setRow(port, "CO Line", QString::number(port)); },
         [](int port) { setLine(port, 2, uint16_t(port)); }},
        {211, [](HotLineShell& s, int port) { editCell(s.grid(), 1, port, QString::number(port)); },
         [](int port) { set_stn_smdr_account_grp_no(port, uint8_t(port)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        HotLineShell s;
        set_stn_logical_no(5, numberCode(numberOf(2)));
        s.open(c.code);
        const Bytes before = imageBytes();
        c.edit(s, 2);
        c.edit(s, 5);
        EXPECT_EQ(s.update(), s.lines({"Update OK"}));
        expectOnlyChanges(before, [&] {
            c.written(2);
            c.written(5);
        });
    }
}

// ---- STA <-> IP For CTI ----

TEST(CtiIpAddress, TheKazuEditionsShowAndStoreAddresses) {
    GridShell s(Edition::Office);
    set_stn_cti_ip(3, std::string("\x0A\x00\x00\x07", 4));
    set_stn_logical_no(2, 0);
    set_stn_cti_ip(2, std::string("\x01\x01\x01\x01", 4));
    s.open(212);
    StringGrid* grid = s.grid();
    EXPECT_EQ(grid->rowCount(), 29);
    EXPECT_EQ(grid->cell(0, 28), "28");
    EXPECT_EQ(s.row(3, 2), QStringList({numberOf(3), "10.0.0.7"}));
    EXPECT_EQ(s.row(2, 2), QStringList({"", ""})); // a port without number
    EXPECT_EQ(grid->col(), 2);
    EXPECT_EQ(grid->row(), 1);
    selectCell(grid, 1, 4); // only the address column is chosen
    EXPECT_EQ(grid->col(), 2);
    const Bytes before = imageBytes();

    editCell(grid, 2, 4, "192.168.1.2");
    editCell(grid, 2, 5, "1.2.3");
    editCell(grid, 2, 6, "1.2.3.400");
    EXPECT_EQ(s.update(),
              s.lines({"Idx 5 :IP Address Error", "Idx 6 :IP Address Error", "Update Fail"}));
    expectOnlyChanges(before, [] { set_stn_cti_ip(4, std::string("\xC0\xA8\x01\x02", 4)); });
}

// The hotel editions reach the screen only from a saved desktop; there the address column stays
// empty and takes no text, and Update stores nothing.
TEST(CtiIpAddress, TheHotelEditionsKeepTheAddressColumnDisabled) {
    GridShell s(Edition::VOZU);
    OpenScreenByMenuCode(212);
    EXPECT_EQ(s.shell.main->clientArea()->findForm("F02_12"), nullptr);
    s.screen = dynamic_cast<ProgrammingScreen*>(
        OpenFormByName(*s.shell.main, "F02_12", 10, 10, 0, 0, true));
    ASSERT_NE(s.screen, nullptr);
    StringGrid* grid = s.grid();
    EXPECT_FALSE(s.screen->updateButton()->enabled());
    EXPECT_EQ(grid->rowCount(), 601);
    EXPECT_EQ(grid->cell(0, 600), "600");
    EXPECT_EQ(grid->cell(1, 3), "");

    clickOn(s.screen->refreshButton());
    EXPECT_EQ(s.row(3, 2), QStringList({numberOf(3), ""}));
    EXPECT_FALSE(grid->editing());
    const Bytes before = imageBytes();
    selectCell(grid, 2, 4);
    QTest::keyClicks(grid, "1.2.3.4");
    EXPECT_EQ(grid->cell(2, 4), "");
    EXPECT_EQ(s.update(), s.lines({"Update OK"}));
    expectOnlyChanges(before, [] {});
}

// An emptied address keeps the stored one and shows it again after "Update OK".
TEST(CtiIpAddress, AnEmptiedAddressShowsTheStoredOneAgain) {
    GridShell s(Edition::Office);
    set_stn_cti_ip(3, std::string("\x0A\x00\x00\x07", 4));
    s.open(212);
    const Bytes before = imageBytes();
    editCell(s.grid(), 2, 3, "");
    EXPECT_EQ(s.update(), s.lines({"Update OK"}));
    expectOnlyChanges(before, [] {});
    EXPECT_EQ(s.grid()->cell(2, 3), "10.0.0.7");
}

TEST(CtiIpAddress, UpdateWritesBackWhatItShows) { expectRoundTripEverywhere({.code = 212}); }

// A picture of the ICM tenancy groups for a person to look at (docs/ keeps a copy).
TEST(IcmTenancyGroup, RenderOffscreen) {
    GridShell s;
    const uint16_t maps[] = {0x0007, 0x0003, 0x0004, 0x0018, 0x0018, 0x0020};
    for (int g = 1; g <= int(std::size(maps)); ++g) {
        set_sys_icm_tenancy_acce_grp(g, maps[g - 1]);
        if (g <= 3) set_sys_icm_tenancy_grp_atd(g, uint16_t(g));
    }
    s.open(208);
    selectCell(s.grid(), 1, 4);
    EXPECT_TRUE(saveFormPicture(s.screen, QCoreApplication::applicationDirPath() +
                                              "/screen-icm-tenancy-group.png"));
}
