// Station COS Assignment and Display station with COS through their real forms: the grid's rows,
// what Update writes and refuses, Range Update, and the stations listed for a level.
#include "screens/config_station/U02_04.h"
#include "screens/config_station/U02_130.h"

#include "dbimage/dbFile.h"
#include "dbimage/stationRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "platform/views.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/userActions.h"

#include <gtest/gtest.h>

namespace {

const QString kStationCosPrefix = QStringLiteral("[Message] Station COS Assignment  (PGM116) ");

StringGrid* cosGrid(TF02_04* screen) { return screen->component<StringGrid>("StringGrid"); }

// Fills the range tool as the user does and presses Range Update.
void rangeUpdate(TF02_04* screen, const QString& start, const QString& end, const QString& day,
                 const QString& night) {
    typeInto(screen->component<Edit>("Edit_Stn1"), start);
    typeInto(screen->component<Edit>("Edit_Stn2"), end);
    typeInto(screen->component<ComboBox>("ComboBox_Day"), day);
    typeInto(screen->component<ComboBox>("ComboBox_Night"), night);
    clickOn(screen->component<Button>("RangeUpdate"));
}

QStringList listed(ListView* list) {
    QStringList numbers;
    for (int i = 0; i < list->count(); ++i)
        numbers << list->caption(i);
    return numbers;
}

} // namespace

// Numbered ports show their COS as stored, but a stored 0 as the 1 the switch reads it as; the
// others stay empty.
TEST(StationCos, RefreshShowsEveryNumberedStation) {
    StationShell s;
    set_stn_day_cos(2, 0);
    set_stn_night_cos(2, 12);
    set_stn_day_cos(3, 11);
    set_stn_night_cos(3, 4);
    set_stn_logical_no(4, 0);
    auto* screen = s.openScreen<TF02_04>(204);
    ASSERT_NE(screen, nullptr);
    StringGrid* grid = cosGrid(screen);
    EXPECT_EQ(grid->rowCount(), 601);
    EXPECT_EQ(grid->cell(0, 0), "ID");
    EXPECT_EQ(grid->cell(2, 0), "Night COS");
    EXPECT_EQ(grid->colWidth(3), 0);
    const QString rows[][3] = {{"102", "1", "12"}, {"103", "11", "4"}, {"", "", ""}};
    for (int i = 0; i < 3; ++i)
        for (int col = 0; col < 3; ++col)
            EXPECT_EQ(grid->cell(col, 2 + i), rows[i][col]) << "row " << 2 + i << " col " << col;
    EXPECT_EQ(s.lastLog(1), QStringList{kStationCosPrefix + "Query OK"});
    EXPECT_TRUE(screen->updateButton()->enabled());
}

// Each row is written or refused alone; a value equal to the one shown is not rewritten, a stored
// class above the range is refused until replaced, and any refused row fails the Update.
TEST(StationCos, UpdateWritesAcceptedRowsAndRefusesTheOthers) {
    struct Case {
        int port;
        const char* day;
        const char* night;
        int dayWritten; // 0: the stored byte stays
        int nightWritten;
        const char* error;
    } const cases[] = {
        {2, nullptr, nullptr, 0, 0, "Night COS range error"}, // stored 0 and 12, untouched
        {3, "5", "7", 5, 7, nullptr},
        {4, "11", "12", 0, 0, "Night COS range error"},
        {5, "0", "3", 0, 0, "Day COS range error"},
        {6, "", "3", 0, 0, "COS range error"},
        {7, "a", "3", 0, 0, "Day COS Data error"},
        {8, "3", "b", 0, 0, "Night COS Data error"},
        {9, "1", "1", 0, 1, nullptr}, // stored 0 kept at 1, 12 replaced
        {10, "003", "9", 3, 9, nullptr},
    };
    StationShell s;
    for (int port : {2, 9}) {
        set_stn_day_cos(port, 0);
        set_stn_night_cos(port, 12);
    }
    auto* screen = s.openScreen<TF02_04>(204);
    StringGrid* grid = cosGrid(screen);
    const Bytes before = imageBytes();
    for (const Case& c : cases)
        if (c.day) {
            editCell(grid, 1, c.port, c.day);
            editCell(grid, 2, c.port, c.night);
        }
    clickOn(screen->updateButton());

    QStringList log;
    for (const Case& c : cases)
        if (c.error) log << kStationCosPrefix + c.error << " ";
    log << kStationCosPrefix + "Update Fail";
    EXPECT_EQ(s.shell.logFrom("Station COS Assignment  (PGM116) Night COS range"), log);
    expectOnlyChanges(before, [&] {
        for (const Case& c : cases) {
            if (c.dayWritten) set_stn_day_cos(c.port, uint8_t(c.dayWritten));
            if (c.nightWritten) set_stn_night_cos(c.port, uint8_t(c.nightWritten));
        }
    });
}

// The older KAZU edition keeps nine levels: 10 reads back there but is refused.
TEST(StationCos, TheOlderKazuEditionRefusesLevelsAboveNine) {
    for (const Edition edition : {Edition::Office, Edition::OKAZU}) {
        SCOPED_TRACE(editionName(edition));
        StationShell s(edition);
        auto* screen = s.openScreen<TF02_04>(204);
        ASSERT_EQ(cosGrid(screen)->rowCount(), 29);
        editCell(cosGrid(screen), 1, 3, "10");
        clickOn(screen->updateButton());
        EXPECT_EQ(get_stn_day_cos(3), edition == Edition::OKAZU ? 1 : 10);
    }
}

// Range Update writes at once by port order, unnumbered ports included, and shows the result.
TEST(StationCos, RangeUpdateSetsEveryPortBetweenTheTwoStations) {
    StationShell s;
    set_stn_logical_no(5, 0);
    dbSession().OldDbReadOnly = true; // it writes an old-version file too
    auto* screen = s.openScreen<TF02_04>(204);
    const Bytes before = imageBytes();
    rangeUpdate(screen, "103", "106", "10", "2");
    expectOnlyChanges(before, [] {
        for (int port = 3; port <= 6; ++port) {
            set_stn_day_cos(port, 10);
            set_stn_night_cos(port, 2);
        }
    });
    EXPECT_EQ(cosGrid(screen)->cell(1, 6), "10");
    EXPECT_EQ(s.lastLog(1), QStringList{kStationCosPrefix + "Query OK"});
    EXPECT_FALSE(screen->updateButton()->enabled());
}

TEST(StationCos, RangeUpdateRefusesAndWritesNothing) {
    struct Case {
        const char *start, *end, *day, *night;
        const char* box;   // the message box shown
        const char* error; // or the log line
    } const cases[] = {
        {"", "106", "3", "3", "Input Station Number", nullptr},
        {"103", "106", "", "3", "Select the COS", nullptr},
        {"999", "106", "3", "3", nullptr, "Station error"},
        {"103", "1x", "3", "3", nullptr, "Station error"},
        {"106", "103", "3", "3", "Check the Station Range", nullptr},
        {"103", "106", "15", "3", nullptr, "Day COS range error"},
        {"103", "106", "3", "0", nullptr, "Night COS range error"},
        {"103", "106", "x", "3", nullptr, "Day COS Data error"},
        {"103", "106", "3", "1 ", nullptr, "Night COS Data error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + ".." + c.end + " " + c.day + "/" + c.night);
        StationShell s;
        auto* screen = s.openScreen<TF02_04>(204);
        const Bytes before = imageBytes();
        if (c.box) s.shell.dialogs.expectMessage();
        rangeUpdate(screen, c.start, c.end, c.day, c.night);
        if (c.box)
            EXPECT_EQ(s.shell.dialogs.texts(), QStringList{c.box});
        else
            EXPECT_EQ(s.lastLog(1), QStringList{kStationCosPrefix + c.error});
        expectOnlyChanges(before, [] {});
    }
}

// Two ports with one number keep their own COS: an untouched row writes nothing into the other
// port, an edited row goes into its own. The other port's stored COS 10, which the older KAZU
// edition refuses, is refused on every Update and changes nothing.
TEST(StationCos, APortSharingItsNumberKeepsItsOwnCos) {
    const struct {
        Edition edition;
        uint8_t otherCos; // port 5's
        const char* result;
    } cases[] = {{Edition::VOZU, 9, "Update OK"},
                 {Edition::OKAZU, 9, "Update OK"},
                 {Edition::OKAZU, 10, "Update Fail"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(editionName(c.edition)) + " " + std::to_string(c.otherCos));
        StationShell s(c.edition);
        set_stn_logical_no(5, numberCode(numberOf(2)));
        set_stn_day_cos(5, c.otherCos);
        auto* screen = s.openScreen<TF02_04>(204);
        StringGrid* grid = cosGrid(screen);
        EXPECT_EQ(grid->cell(1, 5), QString::number(c.otherCos));
        const Bytes before = imageBytes();
        clickOn(screen->updateButton());
        expectOnlyChanges(before, [] {});
        editCell(grid, 1, 2, "3");
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(1), QStringList{kStationCosPrefix + c.result});
        expectOnlyChanges(before, [] { set_stn_day_cos(2, 3); });
        EXPECT_EQ(grid->cell(1, 5), QString::number(c.otherCos));
    }
}

TEST(StationCos, RoundTripKeepsEveryByte) { expectRoundTripEverywhere({.code = 204}); }

// Each number with the night COS once, in port order; unnumbered ports are left out.
TEST(DisplayStationCos, ListsTheNumbersOfALevel) {
    StationShell s;
    for (int port : {7, 3, 9, 12})
        set_stn_night_cos(port, 3);
    set_stn_day_cos(5, 3);
    set_stn_logical_no(9, numberCode("103"));
    set_stn_logical_no(12, 0);
    auto* screen = s.openScreen<TF02_130>(2130);
    ASSERT_NE(screen, nullptr);
    auto* type = screen->component<ComboBox>("ComboBox_Cos_Type");
    auto* level = screen->component<ComboBox>("ComboBox_Cos_Level");
    auto* list = screen->component<ListView>("ListView1");
    // Opened without Refresh: nothing chosen, nothing listed, Update disabled.
    EXPECT_EQ(type->itemIndex(), -1);
    EXPECT_EQ(level->itemIndex(), -1);
    EXPECT_EQ(list->count(), 0);
    EXPECT_FALSE(screen->updateButton()->enabled());

    chooseComboItem(type, 1);
    s.shell.dialogs.expectMessage();
    clickOn(screen->refreshButton());
    EXPECT_EQ(s.shell.dialogs.texts(), QStringList{"You should select the COS Type and Level."});

    chooseComboItem(level, 2);
    clickOn(screen->refreshButton());
    EXPECT_EQ(listed(list), QStringList({"103", "107"}));
    EXPECT_EQ(list->imageIndex(0), 1);
    EXPECT_EQ(s.lastLog(1), QStringList{"[Message] Display station with COS  (PGM130) Query OK"});

    // Update only reads: it is enabled and does nothing.
    const Bytes before = imageBytes();
    ASSERT_TRUE(screen->updateButton()->enabled());
    const QStringList log = s.shell.logLines();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.shell.logLines(), log);
    expectOnlyChanges(before, [] {});
}

// Update only reads, whatever the list shows.
TEST(DisplayStationCos, RoundTripKeepsEveryByte) {
    expectRoundTripEverywhere(
        {.code = 2130, .pick = [](ProgrammingScreen& screen) {
             screen.component<ComboBox>("ComboBox_Cos_Type")->setItemIndex(1);
             screen.component<ComboBox>("ComboBox_Cos_Level")->setItemIndex(0);
         }});
}

// Levels 10 and 11 from version 37 on, never in the older KAZU edition; an old-version file is
// shown alike.
TEST(DisplayStationCos, OffersElevenLevelsFromVersion37) {
    struct Case {
        Edition edition;
        int version;
        bool old;
        int levels;
    } const cases[] = {
        {Edition::VOZU, 37, false, 11},
        {Edition::VOZU, 36, false, 9},
        {Edition::Office, 38, true, 11},
        {Edition::OKAZU, 38, false, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(editionName(c.edition)) + " " + std::to_string(c.version));
        StationShell s(c.edition);
        dbSession().DbVersion = c.version;
        dbSession().OldDbReadOnly = c.old;
        set_stn_day_cos(2, 11);
        auto* screen = s.openScreen<TF02_130>(2130);
        auto* level = screen->component<ComboBox>("ComboBox_Cos_Level");
        ASSERT_EQ(level->itemCount(), c.levels);
        chooseComboItem(screen->component<ComboBox>("ComboBox_Cos_Type"), 0);
        chooseComboItem(level, c.levels - 1);
        clickOn(screen->refreshButton());
        EXPECT_EQ(listed(screen->component<ListView>("ListView1")),
                  c.levels == 11 ? QStringList{"102"} : QStringList{});
        EXPECT_TRUE(screen->updateButton()->enabled());
    }
}
