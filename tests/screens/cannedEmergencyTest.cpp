// The Canned Toll and Emergency Code screens through their real forms: short pattern lists
// written row by row, each list compared only with itself.
#include "screens/groups_routing/U07_06.h"
#include "screens/groups_routing/U07_07.h"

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

// The log line the Canned Toll screen writes begins with this prefix, and the result text follows
// it. The Emergency Code prefix on the next line works the same way.
const QString kCanned = QStringLiteral("[Message] Canned Toll Table  (PGM225) ");
const QString kEmergency = QStringLiteral("[Message] Emergency Code Table  (PGM226) ");

// Copies each listed byte into one char of the string the table setters take. Each byte holds two
// pattern digits: {0x1E, 0xBC} is the deny row the first test expects to read as "1D*#".
std::string tollDigits(std::initializer_list<uint8_t> list) {
    return std::string(list.begin(), list.end());
}

// Clicks SpeedButton<list+1>, so list 0 is the allow list and list 1 is the deny list. The screen
// pointer is returned unchecked.
TF07_06* showCanned(StationShell& s, int list) {
    auto* screen = s.openScreen<TF07_06>(706);
    clickOn(screen->component<SpeedButton>(QStringLiteral("SpeedButton%1").arg(list + 1)));
    return screen;
}

} // namespace

TEST(CannedTollTable, ButtonsShowTheirListsOfTwenty) {
    StationShell s;
    set_tbl_canned_deny(19, tollDigits({0x1E, 0xBC}));
    auto* screen = s.openScreen<TF07_06>(706);
    ASSERT_NE(screen, nullptr);
    // Until a list button loads a list, Refresh is hidden and Update is disabled.
    EXPECT_FALSE(screen->refreshButton()->isVisible());
    EXPECT_FALSE(screen->updateButton()->enabled());
    clickOn(screen->component<SpeedButton>("SpeedButton2"));
    EXPECT_TRUE(screen->component<SpeedButton>("SpeedButton2")->down());
    EXPECT_FALSE(screen->component<SpeedButton>("SpeedButton1")->down());
    EXPECT_EQ(gridOf(screen)->rowCount(), 20);
    // Column 0 holds the row number counted from one, so row index 19 shows "20".
    EXPECT_EQ(gridOf(screen)->cell(0, 19), "20");
    EXPECT_EQ(gridOf(screen)->cell(1, 19), "1D*#");
    EXPECT_EQ(s.lastLog(1), QStringList{kCanned + "Query OK"});
    // The query that loaded the list is what enables Update.
    EXPECT_TRUE(screen->updateButton()->enabled());
}

// Emptying a row clears only its entry; an allow pattern equal to a deny one is taken; a pattern
// its own list holds elsewhere is reported and the rows after it still written.
TEST(CannedTollTable, UpdateWritesTheListShown) {
    StationShell s;
    set_tbl_canned_allow(0, tollDigits({0x11}));
    set_tbl_canned_allow(1, tollDigits({0x22}));
    set_tbl_canned_allow(2, tollDigits({0x33}));
    set_tbl_canned_deny(0, tollDigits({0x99}));
    TF07_06* screen = showCanned(s, 0);
    StringGrid* grid = gridOf(screen);
    const Bytes before = imageBytes();
    // An emptied row clears its stored entry, which is the allow(1) setter with no digits below.
    editCell(grid, 1, 1, "");
    // "99" equals deny row 0, but the allow list is checked only against itself, so it is stored.
    editCell(grid, 1, 3, "99");
    // "11" repeats allow row 0, so it is the duplicate. It is not written, and row 5 after it
    // still is.
    editCell(grid, 1, 4, "11");
    // Lower-case "4d" is taken and stored as 0x4E.
    editCell(grid, 1, 5, "4d");
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(3),
              QStringList({kCanned + "Duplication error", " ", kCanned + "Update Fail"}));
    // The lambda lists every setter whose effect the image may show. Row 4 has none because the
    // duplicate is not stored.
    expectOnlyChanges(before, [] {
        set_tbl_canned_allow(1, {});
        set_tbl_canned_allow(3, tollDigits({0x99}));
        set_tbl_canned_allow(5, tollDigits({0x4E}));
    });
    // A row left untouched still shows its stored pattern after the failed Update.
    EXPECT_EQ(grid->cell(1, 2), "33");
}

TEST(EmergencyCodeTable, UpdateWritesTheTenCodes) {
    StationShell s;
    set_tbl_emergency_code(0, tollDigits({0x11, 0x20}));
    set_tbl_emergency_code(1, tollDigits({0x99, 0x90}));
    set_tbl_emergency_code(2, tollDigits({0x12, 0x30}));
    auto* screen = s.openScreen<TF07_07>(707);
    ASSERT_NE(screen, nullptr);
    StringGrid* grid = gridOf(screen);
    EXPECT_EQ(grid->rowCount(), 10);
    // The stored bytes 0x11, 0x20 read back as the three digits "112".
    EXPECT_EQ(grid->cell(1, 0), "112");
    EXPECT_EQ(s.lastLog(1), QStringList{kEmergency + "Query OK"});
    const Bytes before = imageBytes();
    editCell(grid, 1, 1, "");
    // This row repeats row 0's "112" and is reported as the duplicate. The expected changes leave
    // rows 3 and 4 as stored.
    editCell(grid, 1, 3, "112");
    editCell(grid, 1, 4, "123E4");
    editCell(grid, 1, 9, "*0#");
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(3),
              QStringList({kEmergency + "Duplication error", " ", kEmergency + "Update Fail"}));
    expectOnlyChanges(before, [] {
        set_tbl_emergency_code(1, {});
        // "*0#" is expected as 0xBA, 0xC0.
        set_tbl_emergency_code(9, tollDigits({0xBA, 0xC0}));
    });
    // The refused text stays in its cell.
    EXPECT_EQ(grid->cell(1, 3), "112");
}

// The first text that cannot be stored ends the Update; earlier rows are written. The text stays
// in its cell in every edition.
TEST(CannedTollTable, RefusedTextsEndTheUpdate) {
    struct Case {
        int code;
        Edition edition;
        const char* text;
        const char* error;
    } const cases[] = {
        {706, Edition::VOZU, "123456789012345", "Digit range error"},
        {706, Edition::OKAZU, "123456789012345", "Digit range error"},
        {706, Edition::VOZU, "1P", "Digit error"},
        {707, Edition::VOZU, "123456789012345", "Digit range error"},
        {707, Edition::MUZO, "F", "Digit error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + editionName(c.edition) + " " + c.text);
        StationShell s(c.edition);
        // Code 706 uses the deny list, and both screens are driven through their common base.
        ProgrammingScreen* screen = c.code == 706
                                        ? static_cast<ProgrammingScreen*>(showCanned(s, 1))
                                        : s.openScreen<TF07_07>(707);
        StringGrid* grid = gridOf(screen);
        const Bytes before = imageBytes();
        // Row 0 is edited before the refused row 2, so its write shows. Row 3 comes after the
        // refusal and must stay unwritten.
        editCell(grid, 1, 0, "11");
        editCell(grid, 1, 2, c.text);
        editCell(grid, 1, 3, "55");
        clickOn(screen->updateButton());
        const QString prefix = c.code == 706 ? kCanned : kEmergency;
        EXPECT_EQ(s.lastLog(3), QStringList({prefix + c.error, " ", prefix + "Update Fail"}));
        EXPECT_EQ(grid->cell(1, 2), QString(c.text));
        // Only row 0's "11" reaches the image, in the deny list or the emergency table.
        expectOnlyChanges(before, [&c] {
            if (c.code == 706)
                set_tbl_canned_deny(0, tollDigits({0x11}));
            else
                set_tbl_emergency_code(0, tollDigits({0x11}));
        });
    }
}

// A refused pattern stays in its cell and is refused again: no blank left where it stood erases
// the stored pattern behind the next "Update OK".
TEST(CannedTollTable, ARefusedPatternIsRefusedAgainUntilReplaced) {
    StationShell s;
    set_tbl_canned_allow(0, tollDigits({0x91, 0x10}));
    TF07_06* screen = showCanned(s, 0);
    StringGrid* grid = gridOf(screen);
    const Bytes before = imageBytes();
    // The too-long pattern is refused and stays in row 0.
    editCell(grid, 1, 0, "123456789012345");
    clickOn(screen->updateButton());
    EXPECT_EQ(grid->cell(1, 0), "123456789012345");
    // A second Update with row 2 added fails again on row 0, so row 2 is not written either, and
    // the image is unchanged.
    editCell(grid, 1, 2, "77");
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(3),
              QStringList({kCanned + "Digit range error", " ", kCanned + "Update Fail"}));
    expectOnlyChanges(before, [] {});
    // Once the pattern is replaced, both rows are written: "912" as 0x91, 0x20 and "77" in row 2.
    editCell(grid, 1, 0, "912");
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kCanned + "Update OK"});
    expectOnlyChanges(before, [] {
        set_tbl_canned_allow(0, tollDigits({0x91, 0x20}));
        set_tbl_canned_allow(2, tollDigits({0x77}));
    });
}

TEST(CannedTollTable, RoundTripKeepsEveryByte) {
    for (const int list : {0, 1})
        expectRoundTripEverywhere({.code = 706, .pick = [list](ProgrammingScreen& screen) {
                                       static_cast<TF07_06&>(screen).LoadCannedTollList(list);
                                   }});
    expectRoundTripEverywhere({.code = 707});
}
