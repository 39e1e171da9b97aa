// The AC15 CO Line Attributes screen through its real form: one grid row per CO line, the
// drop-down over the delay dial column, and the timers refused line by line.
#include "screens/co_isdn/U03_149.h"

#include "dbimage/coLineRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/screenChecks.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/userActions.h"

#include <gtest/gtest.h>

namespace {

const QString kAc15Prefix = QStringLiteral("[Message] AC15 CO Line Attribute  (PGM149) ");

} // namespace

TEST(Ac15Lines, ShowsEveryLineAndRefusesBadTimersLineByLine) {
    StationShell s;
    for (int line = 1; line <= NO_OF_COLS(); ++line)
        set_col_ac15_pre_sending_pause(line, 10);
    set_col_ac15_delay_dial(1, 1);
    set_col_ac15_pre_sending_pause(3, 0); // shown, refused and kept
    auto* screen = s.openScreen<TF03_149>(3149);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->width(), 364);
    auto* grid = screen->component<StringGrid>("StringGrid1");
    ASSERT_EQ(grid->rowCount(), 400);
    EXPECT_EQ(grid->cell(0, 399), "400");
    EXPECT_EQ(grid->cell(1, 0), "ON");
    EXPECT_EQ(grid->cell(1, 1), "OFF");
    EXPECT_EQ(grid->cell(2, 2), "0");
    EXPECT_EQ(grid->col(), 2);
    EXPECT_EQ(s.lastLog(1), QStringList{kAc15Prefix + "Query OK"});

    struct Row {
        int line;
        const char* timer;
    };
    for (const Row& r : {Row{4, "1"}, Row{5, "33"}, Row{6, "258"}, Row{7, " 5"}, Row{8, ""},
                         Row{9, "2"}, Row{10, "32"}})
        editCell(grid, 2, r.line - 1, r.timer);
    // "ON" and "OFF" are the column's choices: another text is refused, an emptied cell keeps
    // the line's flag and shows it again.
    grid->setCell(1, 0, "on");
    grid->setCell(1, 10, "ON");
    set_col_ac15_delay_dial(12, 1);
    grid->setCell(1, 11, "");
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    QStringList expected{" ", kAc15Prefix + "CO 1 :Delay Dial Error"};
    for (int line : {3, 4, 5, 6, 7, 8})
        expected << " " << kAc15Prefix + QStringLiteral("CO %1 :Preset Pause Timer").arg(line);
    expected << " " << kAc15Prefix + "Update Fail";
    EXPECT_EQ(s.lastLog(int(expected.size())), expected);
    EXPECT_EQ(grid->cell(1, 11), "ON");
    expectOnlyChanges(before, [] {
        set_col_ac15_delay_dial(11, 1);
        set_col_ac15_pre_sending_pause(9, 2);
        set_col_ac15_pre_sending_pause(10, 32);
    });
    EXPECT_EQ(grid->col(), 2);
}

TEST(Ac15Lines, TheDelayDialColumnIsEditedThroughItsDropDown) {
    StationShell s(Edition::MUZO);
    auto* screen = s.openScreen<TF03_149>(3149);
    auto* grid = screen->component<StringGrid>("StringGrid1");
    ASSERT_EQ(grid->rowCount(), 40);
    auto* editor = screen->component<ComboBox>("ComboBox1");
    selectCell(grid, 1, 5);
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->text(), "OFF");
    chooseComboItem(editor, 1);
    EXPECT_EQ(grid->cell(1, 5), "ON");
    selectCell(grid, 2, 6);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(grid->cell(1, 5), "ON");
    // A cell the user emptied or typed into gets the drop-down again, on "OFF" unless it reads
    // "ON".
    for (const char* typed : {"", "x", "ON"}) {
        SCOPED_TRACE(typed);
        selectCell(grid, 1, 5);
        focusOn(grid); // leaving the drop-down for the cell
        editCell(grid, 1, 5, typed);
        ASSERT_EQ(grid->cell(1, 5), typed);
        selectCell(grid, 2, 6);
        selectCell(grid, 1, 5);
        ASSERT_TRUE(editor->isVisible());
        EXPECT_EQ(editor->text(), QString(typed) == "ON" ? "ON" : "OFF");
    }
}

// Only the VOZU, RIZO and MUZO editions have the screen.
TEST(Ac15Lines, WritesBackWhatItShows) {
    expectRoundTripEverywhere({.code = 3149});
    StationShell s(Edition::Office);
    EXPECT_EQ(s.openScreen<TF03_149>(3149), nullptr);
}
