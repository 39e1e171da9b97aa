// The Weekly Time Table screen through its real form: the table index chooses and shows a table,
// Update writes the times day by day and stops at the first it refuses.
#include "screens/groups_routing/U07_13.h"

#include "dbimage/buildProfile.h"
#include "dbimage/extensionTables.h"
#include "dbimage/systemTables.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/scriptedDialogs.h"
#include "tests/support/userActions.h"

#include <gtest/gtest.h>

namespace {

// The prefix that every Query and Update line of this screen carries; the expected logs below
// append the message text to it.
const QString kWeeklyTimePrefix = QStringLiteral("[Message] Weekly Time Table  (PGM233) ");

// Finds a day's time edit by its name, "Edit_" then the day index then the field index; for
// example, day 1 and field 2 give "Edit_12". EachEditionHasItsTables checks for a null result to
// tell that a field is absent.
Edit* timeEdit(TF07_13* screen, int day, int field) {
    return screen->component<Edit>(QStringLiteral("Edit_%1%2").arg(day).arg(field));
}

// Opens the screen, which shows nothing until a table index is chosen, and chooses one.
TF07_13* openTable(StationShell& s, int table) {
    // This uses EXPECT rather than ASSERT because gtest's ASSERT macros can only be used in
    // functions returning void.
    auto* screen = s.openScreen<TF07_13>(713);
    EXPECT_NE(screen, nullptr);
    // Chooses the table by its combo index, so 0 picks the first table.
    chooseComboItem(screen->component<ComboBox>("ComboBox_Grp"), table);
    return screen;
}

// Sets all five main times of every day 0 to 6 to one value, so that any time Update writes shows
// up as a change from it.
void setAllMainTimes(uint16_t time) {
    for (int d = 0; d < 7; ++d) {
        set_tbl_weekly_day_start(1, 0, d, time);
        set_tbl_weekly_night_start(1, 0, d, time);
        set_tbl_weekly_weekend_start(1, 0, d, time);
        set_tbl_weekly_lunch_start(1, 0, d, time);
        set_tbl_weekly_lunch_end(1, 0, d, time);
    }
}

} // namespace

TEST(WeeklyTimeTable, OpensEmptyUntilATableIsChosen) {
    StationShell s;
    // Stores a night start (field 1) for day 2; it must not appear until a table is chosen.
    set_tbl_weekly_night_start(1, 0, 2, 1830);
    auto* screen = s.openScreen<TF07_13>(713);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(QSize(screen->width(), screen->height()), QSize(595, 650));
    EXPECT_EQ(timeEdit(screen, 2, 1)->text(), "");
    EXPECT_FALSE(screen->updateButton()->enabled());
    // Scripts the message box that a Refresh raises while no table index is chosen, so the call
    // does not block.
    s.shell.dialogs.expectMessage();
    screen->RefreshBtnClick();
    EXPECT_EQ(s.shell.dialogs.texts(), QStringList{"Input Current Table Index"});

    // Choosing index 0 queries the table, which logs "Query OK" and shows the stored 1830.
    chooseComboItem(screen->component<ComboBox>("ComboBox_Grp"), 0);
    EXPECT_EQ(timeEdit(screen, 2, 1)->text(), "1830");
    EXPECT_EQ(s.lastLog(1), QStringList{kWeeklyTimePrefix + "Query OK"});
    EXPECT_TRUE(screen->updateButton()->enabled());
}

// Each text in Monday's day start, alone in an Update.
TEST(WeeklyTimeTable, TimesAreStoredAsHhmmOrRefused) {
    StationShell s;
    setAllMainTimes(100);
    auto* screen = openTable(s, 0);
    struct Case {
        const char* text;
        // The stored value doubles as the branch choice, since no accepted case stores 0.
        uint16_t stored; // 0 when refused
        const char* result;
    };
    // Only exactly four digits pass, with the hour at most 23 and the minutes at most 59; an empty
    // text stores 0xFFFF.
    const Case cases[] = {
        {"0830", 830, "Update OK"},        {"2359", 2359, "Update OK"},
        {"", 0xFFFF, "Update OK"},         {"2400", 0, "Data range error"},
        {"1260", 0, "Data range error"},   {"830", 0, "Data Length error"},
        {"08300", 0, "Data Length error"}, {"08:3", 0, "Digit error"},
        {"-830", 0, "Digit error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Resets the time to 100 on each pass, so every case starts from the same stored value
        // rather than the last case's write.
        set_tbl_weekly_day_start(1, 0, 0, 100);
        typeInto(timeEdit(screen, 0, 0), c.text);
        const Bytes before = imageBytes();
        const QStringList log = updateMessages(s, screen);
        if (c.stored) {
            EXPECT_EQ(log, QStringList{kWeeklyTimePrefix + c.result});
            // Compares the image with the snapshot plus this one write, so no other byte may
            // change.
            expectOnlyChanges(before, [&c] { set_tbl_weekly_day_start(1, 0, 0, c.stored); });
        } else {
            EXPECT_EQ(log, QStringList(
                               {kWeeklyTimePrefix + c.result, kWeeklyTimePrefix + "Update Fail"}));
            // A refused text leaves the image byte for byte as it was.
            EXPECT_EQ(imageBytes(), before);
        }
    }
    // Reading back shows 830 as "0830" and 0xFFFF as an empty edit.
    typeInto(timeEdit(screen, 0, 0), "0830");
    clickOn(screen->updateButton());
    screen->RefreshBtnClick();
    EXPECT_EQ(timeEdit(screen, 0, 0)->text(), "0830");
    typeInto(timeEdit(screen, 0, 0), "");
    clickOn(screen->updateButton());
    screen->RefreshBtnClick();
    EXPECT_EQ(timeEdit(screen, 0, 0)->text(), "");
}

// A refusal on Tuesday's night start leaves Monday and Tuesday's day start written and the rest
// as stored.
TEST(WeeklyTimeTable, UpdateStopsAtTheFirstRefusal) {
    StationShell s;
    setAllMainTimes(100);
    auto* screen = openTable(s, 0);
    // Field 0 is day start, 1 night start, 2 weekend start and 4 lunch end. Update goes day by
    // day, so Tuesday's 1100 and Thursday's 1200 come after the refused 2400 and are never
    // written.
    typeInto(timeEdit(screen, 0, 0), "0900");
    typeInto(timeEdit(screen, 0, 4), "1300");
    typeInto(timeEdit(screen, 1, 0), "1000");
    typeInto(timeEdit(screen, 1, 1), "2400");
    typeInto(timeEdit(screen, 1, 2), "1100");
    typeInto(timeEdit(screen, 3, 0), "1200");
    const Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen), QStringList({kWeeklyTimePrefix + "Data range error",
                                                      kWeeklyTimePrefix + "Update Fail"}));
    expectOnlyChanges(before, [] {
        set_tbl_weekly_day_start(1, 0, 0, 900);
        set_tbl_weekly_lunch_end(1, 0, 0, 1300);
        set_tbl_weekly_day_start(1, 0, 1, 1000);
    });
}

// The group tables each edition has, and the older KAZU edition's days without lunch times.
TEST(WeeklyTimeTable, EachEditionHasItsTables) {
    struct Case {
        Edition edition;
        int tables;
        // The number of time edits per day; day 6's last field index is fields - 1.
        int fields;
        int height;
    };
    for (const Case& c : {Case{Edition::VOZU, 16, 5, 650}, Case{Edition::MUZO, 6, 5, 650},
                          Case{Edition::Office, 6, 5, 650}, Case{Edition::OKAZU, 6, 3, 460}}) {
        SCOPED_TRACE(editionName(c.edition));
        StationShell s(c.edition);
        const int last = c.tables - 1;
        // Gives the last table a day-4 time, so choosing the last index is seen to show that
        // table's own times.
        set_tbl_weekly_day_start(2, last, 4, 730);
        auto* screen = openTable(s, last);
        EXPECT_EQ(screen->component<ComboBox>("ComboBox_Grp")->itemCount(), c.tables);
        EXPECT_EQ(screen->height(), c.height);
        EXPECT_EQ(timeEdit(screen, 4, 0)->text(), "0730");
        // Field 3 exists only on forms with five fields per day.
        EXPECT_EQ(timeEdit(screen, 6, 3) != nullptr, c.fields == 5);
        typeInto(timeEdit(screen, 0, 0), "0700");
        // Day 6's last field is lunch end on five-field forms and weekend start on three-field
        // ones.
        typeInto(timeEdit(screen, 6, c.fields - 1), "2330");
        const Bytes before = imageBytes();
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(1), QStringList{kWeeklyTimePrefix + "Update OK"});
        expectOnlyChanges(before, [&c, last] {
            set_tbl_weekly_day_start(2, last, 0, 700);
            if (c.fields == 5)
                set_tbl_weekly_lunch_end(2, last, 6, 2330);
            else
                set_tbl_weekly_weekend_start(2, last, 6, 2330);
        });
    }
}

TEST(WeeklyTimeTable, RoundTripKeepsEveryByte) {
    for (int table : {0, 1}) {
        SCOPED_TRACE(table);
        expectRoundTripEverywhere(
            {.code = 713, .pick = [table](ProgrammingScreen& screen) {
                 // The pick chooses the table before the round trip runs, so each pass covers a
                 // different table.
                 screen.component<ComboBox>("ComboBox_Grp")->setItemIndex(table);
             }});
    }
}
