// The CO MSN Mapping Table screen through its real form: it opens empty, Refresh and Update need
// a CO line, index cells are written, reported by their row or stop at an empty MSN entry, and
// All Update writes the column over a range of lines.
#include "screens/co_isdn/U03_147.h"

#include "dbimage/coLineRecord.h"
#include "dbimage/dbFile.h"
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

const QString kCoMsnPrefix = QStringLiteral("[Message] CO MSN Mapping Table  (PGM147) ");
const QString kInputCoNumber = QStringLiteral(" Input Current CO Number");

Edit* msnEdit(TF03_147* screen, const char* name) { return screen->component<Edit>(name); }

// MSN entries 5 and 7 hold numbers, every other entry is empty, and the places of the first
// lines are empty.
void takeEntries() {
    set_tbl_msn_number(5, std::string("\x12", 1));
    set_tbl_msn_number(7, std::string("\x34", 1));
    for (int line = 1; line <= 13; ++line)
        for (int place = 0; place < 10; ++place)
            set_col_msn_table(line, place, 255);
}

TF03_147* showLine(StationShell& s, const QString& line) {
    auto* screen = s.openScreen<TF03_147>(3147);
    typeInto(msnEdit(screen, "Edit_CoNumber"), line);
    clickOn(screen->refreshButton());
    return screen;
}

} // namespace

// The screen opens without a Refresh; a number that names no CO line shows a box and clears the
// places another line showed.
TEST(CoMsnMapping, RefreshNeedsACoLine) {
    StationShell s;
    takeEntries();
    set_col_msn_table(12, 0, 5);
    set_col_msn_table(12, 9, 249);
    auto* screen = s.openScreen<TF03_147>(3147);
    ASSERT_NE(screen, nullptr);
    StringGrid* grid = gridOf(screen);
    EXPECT_EQ(grid->cell(0, 0), "1");
    EXPECT_EQ(grid->cell(0, 9), "10");
    EXPECT_EQ(grid->cell(1, 0), "");
    EXPECT_FALSE(screen->updateButton()->enabled());

    typeInto(msnEdit(screen, "Edit_CoNumber"), "12");
    clickOn(screen->refreshButton());
    EXPECT_EQ(grid->cell(1, 0), "5");
    EXPECT_EQ(grid->cell(1, 1), ""); // an empty place
    EXPECT_EQ(grid->cell(1, 9), "249");
    EXPECT_EQ(s.lastLog(1), QStringList{kCoMsnPrefix + "Query OK"});

    const QString tooLong(21, QLatin1Char('1'));
    // A number that names no line shows no line's places.
    for (const QString& number :
         {QString("12a"), QString(), QString("0"), QString("401"), tooLong}) {
        SCOPED_TRACE(number.toStdString());
        typeInto(msnEdit(screen, "Edit_CoNumber"), "12");
        clickOn(screen->refreshButton());
        s.shell.dialogs.expectMessage();
        typeInto(msnEdit(screen, "Edit_CoNumber"), number);
        clickOn(screen->refreshButton());
        EXPECT_EQ(s.shell.dialogs.texts().last(), kInputCoNumber);
        EXPECT_EQ(grid->cell(0, 0), "1");
        EXPECT_EQ(grid->cell(1, 0), "");
        EXPECT_EQ(grid->cell(1, 9), "");
        EXPECT_EQ(s.lastLog(1), QStringList{kCoMsnPrefix + "Query OK"});
    }
}

// Index 250 and other text are reported by their row and passed over, an emptied cell keeps its
// place's index or clears one Update refuses, an index naming an empty MSN entry stops the Update;
// a CO number that names no line writes nothing.
TEST(CoMsnMapping, UpdateWritesTheIndexColumnToTheNamedLine) {
    StationShell s;
    takeEntries();
    set_col_msn_table(12, 3, 7);
    TF03_147* screen = showLine(s, "12");
    StringGrid* grid = gridOf(screen);
    const Bytes before = imageBytes();
    editCell(grid, 1, 0, "5");
    editCell(grid, 1, 2, "250");
    editCell(grid, 1, 3, "");
    editCell(grid, 1, 4, "7a");
    editCell(grid, 1, 5, "7");
    clickOn(screen->updateButton());
    EXPECT_EQ(s.shell.logFrom("CO MSN Mapping Table  (PGM147) MSN"),
              QStringList({kCoMsnPrefix + "MSN Index error3", " ",
                           kCoMsnPrefix + "MSN Index error5", " ", kCoMsnPrefix + "Update Fail"}));
    expectOnlyChanges(before, [] {
        set_col_msn_table(12, 0, 5);
        set_col_msn_table(12, 5, 7);
    });
    // The emptied cell shows the index its place kept.
    EXPECT_EQ(grid->cell(1, 3), "7");

    // Entry 12 holds no number: row 1 is written, rows 2 to 10 are not.
    editCell(grid, 1, 1, "12");
    editCell(grid, 1, 2, "7");
    editCell(grid, 1, 4, "");
    typeInto(msnEdit(screen, "Edit_CoNumber"), "13");
    const Bytes beforeStop = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(3),
              QStringList({kCoMsnPrefix + "MSN Index error2", " ", kCoMsnPrefix + "Update Fail"}));
    expectOnlyChanges(beforeStop, [] { set_col_msn_table(13, 0, 5); });

    const Bytes beforeBox = imageBytes();
    for (const char* number : {"", "401", "x"}) {
        s.shell.dialogs.expectMessage();
        typeInto(msnEdit(screen, "Edit_CoNumber"), number);
        clickOn(screen->updateButton());
        EXPECT_EQ(s.shell.dialogs.texts().last(), kInputCoNumber);
        EXPECT_EQ(s.lastLog(1), QStringList{kCoMsnPrefix + "Update Fail"});
    }
    expectOnlyChanges(beforeBox, [] {});

    // A stored index Update refuses, of no entry or of an entry without a number, is refused
    // while its cell shows it and cleared by emptying the cell.
    set_col_msn_table(12, 6, 250);
    set_col_msn_table(12, 7, 12);
    typeInto(msnEdit(screen, "Edit_CoNumber"), "12");
    clickOn(screen->refreshButton());
    const Bytes beforeKept = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(5),
              QStringList({kCoMsnPrefix + "MSN Index error7", " ",
                           kCoMsnPrefix + "MSN Index error8", " ", kCoMsnPrefix + "Update Fail"}));
    expectOnlyChanges(beforeKept, [] {});
    editCell(grid, 1, 6, "");
    editCell(grid, 1, 7, "");
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kCoMsnPrefix + "Update OK"});
    EXPECT_EQ(grid->cell(1, 6), "");
    EXPECT_EQ(grid->cell(1, 3), "7");
    expectOnlyChanges(beforeKept, [] {
        set_col_msn_table(12, 6, 255);
        set_col_msn_table(12, 7, 255);
    });

    // Updated onto line 13, the cells line 12 left empty clear none of line 13's places: its
    // refused indexes are refused, not emptied unseen.
    set_col_msn_table(13, 6, 250);
    set_col_msn_table(13, 7, 12);
    typeInto(msnEdit(screen, "Edit_CoNumber"), "13");
    const Bytes beforeOther = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(5),
              QStringList({kCoMsnPrefix + "MSN Index error7", " ",
                           kCoMsnPrefix + "MSN Index error8", " ", kCoMsnPrefix + "Update Fail"}));
    expectOnlyChanges(beforeOther, [] {
        set_col_msn_table(13, 3, 7);
        set_col_msn_table(13, 5, 7);
    });
}

// A cell emptied past the place where the writing stopped (an index of an entry without a number)
// stays empty after "Update Fail", and the next Update clears its place.
TEST(CoMsnMapping, ACellEmptiedPastAStopIsWrittenByTheNextUpdate) {
    StationShell s;
    takeEntries();
    set_col_msn_table(3, 0, 12);
    set_col_msn_table(3, 4, 251);
    TF03_147* screen = showLine(s, "3");
    StringGrid* grid = gridOf(screen);
    const Bytes before = imageBytes();
    editCell(grid, 1, 4, "");
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(3),
              QStringList({kCoMsnPrefix + "MSN Index error1", " ", kCoMsnPrefix + "Update Fail"}));
    EXPECT_EQ(grid->cell(1, 4), "");
    editCell(grid, 1, 0, "");
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kCoMsnPrefix + "Update OK"});
    expectOnlyChanges(before, [] {
        set_col_msn_table(3, 0, 255);
        set_col_msn_table(3, 4, 255);
    });
}

// All Update needs no Refresh and writes on an old-version file too, logs no result, reports a
// wrong index once per line and stops at an empty MSN entry.
TEST(CoMsnMapping, AllUpdateWritesTheColumnOverARange) {
    StationShell s;
    takeEntries();
    dbSession().OldDbReadOnly = true;
    auto* screen = s.openScreen<TF03_147>(3147);
    StringGrid* grid = gridOf(screen);
    auto* allUpdate = screen->component<Button>("Button_Allupdate");
    ASSERT_TRUE(allUpdate->isEnabled());
    editCell(grid, 1, 0, "300");
    editCell(grid, 1, 1, "7");
    typeInto(msnEdit(screen, "Edit_Co_Start"), "3");
    typeInto(msnEdit(screen, "Edit_Co_End"), "5");
    Bytes before = imageBytes();
    const int logged = s.shell.logLines().size();
    clickOn(allUpdate);
    EXPECT_EQ(
        s.shell.logLines().mid(logged),
        QStringList({" ", kCoMsnPrefix + "MSN Index error1", " ", kCoMsnPrefix + "MSN Index error1",
                     " ", kCoMsnPrefix + "MSN Index error1"}));
    expectOnlyChanges(before, [] {
        for (int line = 3; line <= 5; ++line)
            set_col_msn_table(line, 1, 7);
    });

    // Backwards, the range holds no line.
    typeInto(msnEdit(screen, "Edit_Co_Start"), "10");
    before = imageBytes();
    clickOn(allUpdate);
    expectOnlyChanges(before, [] {});

    // Entry 12 holds no number: line 1 takes row 1, and the writing ends there.
    editCell(grid, 1, 0, "5");
    editCell(grid, 1, 1, "12");
    typeInto(msnEdit(screen, "Edit_Co_Start"), "1");
    typeInto(msnEdit(screen, "Edit_Co_End"), "3");
    before = imageBytes();
    clickOn(allUpdate);
    EXPECT_EQ(s.lastLog(1), QStringList{kCoMsnPrefix + "MSN Index error2"});
    expectOnlyChanges(before, [] { set_col_msn_table(1, 0, 5); });

    s.shell.dialogs.expectMessage().expectMessage();
    typeInto(msnEdit(screen, "Edit_Co_Start"), "0");
    clickOn(allUpdate);
    typeInto(msnEdit(screen, "Edit_Co_Start"), "1");
    typeInto(msnEdit(screen, "Edit_Co_End"), "401");
    clickOn(allUpdate);
    EXPECT_EQ(s.shell.dialogs.texts(),
              QStringList({" Wrong CO Start Number Input", " Wrong CO End Number Input"}));
}

TEST(CoMsnMapping, RoundTripKeepsEveryByte) {
    expectRoundTripEverywhere({.code = 3147, .pick = [](ProgrammingScreen& screen) {
                                   screen.component<Edit>("Edit_CoNumber")->setText("1");
                               }});
}
