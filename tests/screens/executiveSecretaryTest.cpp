// The Executive / Secretary Table screen through its real form: pairs named by station numbers,
// their two switches chosen in a drop-down over the cell, the grade, and every refused field
// reported while the others are written.
#include "screens/groups_routing/U07_10.h"

#include "dbimage/buildProfile.h"
#include "dbimage/extensionTables.h"
#include "dbimage/field.h"
#include "dbimage/systemTables.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/screenChecks.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/userActions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const QString kExecutiveSecretaryPrefix =
    QStringLiteral("[Message] Executive / Secretary Table  (PGM229) ");

void setPair(int i, uint16_t exec, uint16_t sec) {
    set_tbl_exec_sec_exec(i, exec);
    set_tbl_exec_sec_sec(i, sec);
}

} // namespace

TEST(ExecutiveSecretaryTable, RefreshShowsThePairs) {
    struct Case {
        Edition edition;
        int pairs;
    } const cases[] = {{Edition::VOZU, 36},
                       {Edition::RIZO, 18},
                       {Edition::MUZO, 6},
                       {Edition::Office, 6},
                       {Edition::OKAZU, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(editionName(c.edition));
        StationShell s(c.edition);
        setPair(c.pairs - 1, 3, 4);
        set_tbl_exec_call_exec_if_sec_dnd(c.pairs - 1, 1);
        set_tbl_exec_grade(c.pairs - 1, 12);
        auto* screen = s.openScreen<TF07_10>(710);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->width(), 586);
        StringGrid* grid = gridOf(screen);
        EXPECT_EQ(grid->rowCount(), c.pairs);
        const QStringList last{
            QString::number(c.pairs), numberOf(3), numberOf(4), "OFF", "ON", "12"};
        // An unused pair's grade 0 is shown as stored.
        const QStringList fresh{"1", "", "", "OFF", "OFF", "0"};
        for (int col = 0; col < 6; ++col) {
            EXPECT_EQ(grid->cell(col, c.pairs - 1), last[col]) << col;
            EXPECT_EQ(grid->cell(col, 0), fresh[col]) << col;
        }
        EXPECT_EQ(s.lastLog(1), QStringList{kExecutiveSecretaryPrefix + "Query OK"});
    }
}

// What a row's two numbers do to its pair; pair 1 is 101/102, the row tested (pair 2) 103/104.
TEST(ExecutiveSecretaryTable, PairsAreWrittenOrReported) {
    struct Case {
        const char* exec;
        const char* sec;
        const char* error; // empty: none
        uint16_t execPort; // the pair afterwards
        uint16_t secPort;
    } const cases[] = {
        {"", "", "", 0, 0},
        {"105", "", "Secretary station range error", 3, 4}, // not dropped
        {"999", "", "Executive station range error", 3, 4},
        {"999", "105", "Executive station range error", 3, 4},
        {"105", "999", "Secretary station range error", 3, 4},
        {"105", "105", "Station Number error", 3, 4},
        {"", "105", "Station Number error", 3, 4},
        {"104", "103", "Station Number error", 3, 4}, // the old pair closes the loop
        {"102", "101", "Station Number error", 3, 4}, // pair 1 closes it
        {"101", "102", "Duplication error", 3, 4},
        {"105", "106", "", 5, 6},
        {"103", "101", "", 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.exec) + "/" + c.sec);
        StationShell s;
        setPair(0, 1, 2);
        setPair(1, 3, 4);
        set_tbl_exec_grade(0, 1);
        set_tbl_exec_grade(1, 5);
        auto* screen = s.openScreen<TF07_10>(710);
        StringGrid* grid = gridOf(screen);
        const Bytes before = imageBytes();
        editCell(grid, 1, 1, c.exec);
        editCell(grid, 2, 1, c.sec);
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(1), QStringList{kExecutiveSecretaryPrefix +
                                            (*c.error ? "Update Fail" : "Update OK")});
        if (*c.error) {
            EXPECT_EQ(s.lastLog(3)[0], kExecutiveSecretaryPrefix + c.error);
        }
        // A refused pair keeps what was typed.
        EXPECT_EQ(grid->cell(1, 1), QString(c.exec));
        EXPECT_EQ(grid->cell(2, 1), QString(c.sec));
        const uint16_t execPort = c.execPort;
        const uint16_t secPort = c.secPort;
        expectOnlyChanges(before, [execPort, secPort] { setPair(1, execPort, secPort); });
    }
}

// A stored port beyond the stations shows no number; an untouched Update refuses it from its own
// cell and writes nothing, until the user empties the pair or types a station there.
TEST(ExecutiveSecretaryTable, StoredPortsBeyondTheStationsAreRefused) {
    struct Case {
        uint16_t exec;
        uint16_t sec;
        const char* error;
        int col;           // the refused cell
        const char* exec2; // typed to clear it
        const char* sec2;
        uint16_t execPort; // the pair afterwards
        uint16_t secPort;
    } const cases[] = {
        {700, 4, "Executive station range error", 1, "", "", 0, 0},
        {3, 0xFFFF, "Secretary station range error", 2, nullptr, "106", 3, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        StationShell s;
        setPair(1, 3, 4);
        set_tbl_exec_grade(1, 5);
        // Past the setter, as a file may hold it.
        write(tblExecSecExec, 0, c.exec, 1);
        write(tblExecSecSec, 0, c.sec, 1);
        auto* screen = s.openScreen<TF07_10>(710);
        StringGrid* grid = gridOf(screen);
        EXPECT_EQ(grid->cell(c.col, 1), "");
        const Bytes before = imageBytes();
        EXPECT_EQ(updateMessages(s, screen),
                  QStringList({kExecutiveSecretaryPrefix + c.error,
                               kExecutiveSecretaryPrefix + "Update Fail"}));
        expectOnlyChanges(before, [] {});
        if (c.exec2) editCell(grid, 1, 1, c.exec2);
        editCell(grid, 2, 1, c.sec2);
        EXPECT_EQ(updateMessages(s, screen), QStringList{kExecutiveSecretaryPrefix + "Update OK"});
        const uint16_t execPort = c.execPort;
        const uint16_t secPort = c.secPort;
        expectOnlyChanges(before, [execPort, secPort] { setPair(1, execPort, secPort); });
    }
}

// A pair left as shown is checked as a typed one is, on every Update, until the user empties or
// replaces it: a pair of one station, a loop, a repeat of an earlier pair, an executive without a
// secretary. Row 1 is tested; row 0 holds 101/102.
TEST(ExecutiveSecretaryTable, StoredPairsAreCheckedThoughUntouched) {
    struct Case {
        const char* what;
        uint16_t exec; // row 1's stored pair
        uint16_t sec;
        QStringList errors;
    } const cases[] = {
        {"one station", 3, 3, {"Station Number error"}},
        {"a loop", 2, 1, {"Station Number error", "Station Number error"}},
        {"a repeat", 1, 2, {"Duplication error"}},
        {"no secretary", 3, 0, {"Secretary station range error"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StationShell s;
        setPair(0, 1, 2);
        set_tbl_exec_grade(0, 1);
        set_tbl_exec_grade(1, 1);
        // Past the screen, as a file may hold them.
        write(tblExecSecExec, 0, c.exec, 1);
        write(tblExecSecSec, 0, c.sec, 1);
        auto* screen = s.openScreen<TF07_10>(710);
        StringGrid* grid = gridOf(screen);
        const Bytes before = imageBytes();
        QStringList refused;
        for (const QString& error : c.errors)
            refused << kExecutiveSecretaryPrefix + error;
        refused << kExecutiveSecretaryPrefix + "Update Fail";
        for (int round = 0; round < 2; ++round)
            EXPECT_EQ(updateMessages(s, screen), refused);
        expectOnlyChanges(before, [] {});
        editCell(grid, 1, 1, "");
        editCell(grid, 2, 1, "");
        EXPECT_EQ(updateMessages(s, screen), QStringList{kExecutiveSecretaryPrefix + "Update OK"});
        expectOnlyChanges(before, [] { setPair(1, 0, 0); });
    }
}

// A pair typed that a later row holds is refused as a repeat, and stays in its cells: the next
// Update refuses it again rather than clear the row's stored pair.
TEST(ExecutiveSecretaryTable, APairALaterRowHoldsIsRefusedAndKept) {
    StationShell s;
    setPair(0, 1, 2);
    setPair(1, 3, 4);
    set_tbl_exec_grade(0, 1);
    set_tbl_exec_grade(1, 1);
    auto* screen = s.openScreen<TF07_10>(710);
    StringGrid* grid = gridOf(screen);
    const Bytes before = imageBytes();
    editCell(grid, 1, 0, numberOf(3));
    editCell(grid, 2, 0, numberOf(4));
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(updateMessages(s, screen),
                  QStringList({kExecutiveSecretaryPrefix + "Duplication error",
                               kExecutiveSecretaryPrefix + "Update Fail"}));
        EXPECT_EQ(grid->cell(1, 0), numberOf(3));
        EXPECT_EQ(grid->cell(2, 0), numberOf(4));
    }
    expectOnlyChanges(before, [] {});
}

// A stored loop that the same Update breaks in a later row is no refusal: pairs left as shown are
// checked once every row is written.
TEST(ExecutiveSecretaryTable, ALoopBrokenByTheSameUpdateIsNoRefusal) {
    StationShell s;
    setPair(0, 1, 2);
    write(tblExecSecExec, 0, uint16_t(2), 1);
    write(tblExecSecSec, 0, uint16_t(1), 1);
    set_tbl_exec_grade(0, 1);
    set_tbl_exec_grade(1, 1);
    auto* screen = s.openScreen<TF07_10>(710);
    const Bytes before = imageBytes();
    editCell(gridOf(screen), 2, 1, numberOf(5));
    EXPECT_EQ(updateMessages(s, screen), QStringList{kExecutiveSecretaryPrefix + "Update OK"});
    expectOnlyChanges(before, [] { setPair(1, 2, 5); });
}

// Stations renumbered in another window after Refresh: a pair left as shown keeps its ports, and
// a row whose grade alone is typed writes that grade alone.
TEST(ExecutiveSecretaryTable, PairsKeepTheirPortsWhenAnotherWindowRenumbers) {
    StationShell s;
    setPair(1, 3, 4);
    set_tbl_exec_grade(1, 5);
    auto* screen = s.openScreen<TF07_10>(710);
    set_stn_logical_no(3, numberCode(QStringLiteral("199")));
    set_stn_logical_no(9, numberCode(numberOf(3)));
    const Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen), QStringList{kExecutiveSecretaryPrefix + "Update OK"});
    expectOnlyChanges(before, [] {});
    editCell(gridOf(screen), 5, 1, "6");
    EXPECT_EQ(updateMessages(s, screen), QStringList{kExecutiveSecretaryPrefix + "Update OK"});
    expectOnlyChanges(before, [] { set_tbl_exec_grade(1, 6); });
}

// A number left as shown keeps the port it shows, though another port carries it.
TEST(ExecutiveSecretaryTable, AnUntouchedNumberKeepsThePortItShows) {
    StationShell s;
    set_stn_logical_no(9, numberCode(numberOf(3)));
    setPair(1, 3, 4);
    set_tbl_exec_grade(1, 5);
    auto* screen = s.openScreen<TF07_10>(710);
    const Bytes before = imageBytes();
    editCell(gridOf(screen), 2, 1, numberOf(6));
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kExecutiveSecretaryPrefix + "Update OK"});
    expectOnlyChanges(before, [] { setPair(1, 3, 6); });
}

// The switches chosen over their cells, or typed: "ON" and "OFF" only, an emptied cell keeping
// its switch and showing it again.
TEST(ExecutiveSecretaryTable, SwitchCellsTakeOnOrOff) {
    StationShell s;
    auto* screen = s.openScreen<TF07_10>(710);
    set_tbl_exec_co_call_to_sec(2, 1);
    set_tbl_exec_call_exec_if_sec_dnd(3, 1);
    clickOn(screen->refreshButton());
    StringGrid* grid = gridOf(screen);
    grid->setCell(3, 2, "");
    grid->setCell(4, 3, "on");
    const Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen),
              QStringList({kExecutiveSecretaryPrefix + "Call Exec If Sec DND Error",
                           kExecutiveSecretaryPrefix + "Update Fail"}));
    expectOnlyChanges(before, [] {});
    EXPECT_EQ(grid->cell(3, 2), "ON");
}

// The switches chosen over their cells and the grade; a refused grade keeps the stored one and
// the switches of its row are still written.
TEST(ExecutiveSecretaryTable, SwitchesAndGrade) {
    struct Case {
        const char* grade;
        bool refused;
    } const cases[] = {{"12", false}, {"13", true}, {"0", true}, {"abc", true}, {"", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        StationShell s;
        set_tbl_exec_co_call_to_sec(2, 1);
        set_tbl_exec_grade(2, 4);
        auto* screen = s.openScreen<TF07_10>(710);
        StringGrid* grid = gridOf(screen);
        auto* combo = screen->component<ComboBox>("ComboBox1");
        const Bytes before = imageBytes();
        selectCell(grid, 3, 2);
        ASSERT_TRUE(combo->isVisible());
        EXPECT_EQ(combo->itemIndex(), 1);
        chooseComboItem(combo, 0);
        selectCell(grid, 4, 2);
        EXPECT_EQ(combo->itemIndex(), 0);
        chooseComboItem(combo, 1);
        selectCell(grid, 5, 2);
        EXPECT_FALSE(combo->isVisible());
        EXPECT_EQ(grid->cell(3, 2), "OFF");
        EXPECT_EQ(grid->cell(4, 2), "ON");
        editCell(grid, 5, 2, c.grade);
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(1), QStringList{kExecutiveSecretaryPrefix +
                                            (c.refused ? "Update Fail" : "Update OK")});
        if (c.refused) {
            EXPECT_EQ(s.lastLog(3)[0], kExecutiveSecretaryPrefix + "Exec Grade error");
        }
        const bool refused = c.refused;
        expectOnlyChanges(before, [refused] {
            set_tbl_exec_co_call_to_sec(2, 0);
            set_tbl_exec_call_exec_if_sec_dnd(2, 1);
            if (!refused) set_tbl_exec_grade(2, 12);
        });
    }
}

// Grades outside 1..12 stay as stored: refused in a pair in use, kept in an unused one.
TEST(ExecutiveSecretaryTable, RoundTripKeepsEveryByte) { expectRoundTripEverywhere({.code = 710}); }

// What the screen shows after "Update OK" is what is stored: a value changed, written and typed
// back is written again; a refused grade is refused on every Update; an Update with nothing
// edited writes nothing, a stored grade outside 1..12 included. Pair 2 is 103/104 of grade 5,
// pair 3 has the grade 13, the others are unused (grade 0).
TEST(ExecutiveSecretaryTable, ValuesTypedBackAfterAnUpdateAreWritten) {
    struct Case {
        int col;
        int row;
        const char* other;
        const char* error; // empty: written
    } const cases[] = {
        {1, 1, "105", ""},
        {2, 1, "106", ""},
        {5, 1, "7", ""},
        {5, 1, "0", "Exec Grade error"},
        {5, 2, "", "Exec Grade error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.col) + "," + std::to_string(c.row) + " " + c.other);
        StationShell s;
        setPair(1, 3, 4);
        set_tbl_exec_grade(1, 5);
        set_tbl_exec_grade(2, 13);
        auto* screen = s.openScreen<TF07_10>(710);
        StringGrid* grid = gridOf(screen);
        EXPECT_EQ(grid->cell(5, 2), "13");
        const QString stored = grid->cell(c.col, c.row);
        const Bytes before = imageBytes();
        EXPECT_EQ(updateMessages(s, screen), QStringList{kExecutiveSecretaryPrefix + "Update OK"});
        EXPECT_EQ(imageBytes(), before);
        expectEditAndUndo(s, screen,
                          {.prefix = kExecutiveSecretaryPrefix,
                           .error = c.error,
                           .edit = [&] { editCell(grid, c.col, c.row, c.other); },
                           .putBack = [&] { editCell(grid, c.col, c.row, stored); }});
    }
}

// An unused pair's grade 0 is not refused; a pair in use is refused its grade 0 on every Update,
// untouched or not, until it has one of 1..12, though the pair itself is written; a grade outside
// 1..12 typed into a cell is refused like any other.
TEST(ExecutiveSecretaryTable, UnusedPairsGradeIsNotRefused) {
    StationShell s;
    auto* screen = s.openScreen<TF07_10>(710);
    StringGrid* grid = gridOf(screen);
    const Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen), QStringList{kExecutiveSecretaryPrefix + "Update OK"});
    editCell(grid, 1, 3, numberOf(5));
    editCell(grid, 2, 3, numberOf(6));
    const QStringList refused{kExecutiveSecretaryPrefix + "Exec Grade error",
                              kExecutiveSecretaryPrefix + "Update Fail"};
    EXPECT_EQ(updateMessages(s, screen), refused);
    expectOnlyChanges(before, [] { setPair(3, 5, 6); });
    EXPECT_EQ(get_tbl_exec_grade(3), 0);
    EXPECT_EQ(updateMessages(s, screen), refused);
    editCell(grid, 5, 3, "13");
    EXPECT_EQ(updateMessages(s, screen),
              QStringList({kExecutiveSecretaryPrefix + "Exec Grade error",
                           kExecutiveSecretaryPrefix + "Update Fail"}));
    EXPECT_EQ(get_tbl_exec_grade(3), 0);
}
