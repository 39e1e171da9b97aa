// The Chime Bell Attributes screen through its real form: the pair rule checked against the
// image, the edition's relays, the bell timer and the bell's two tones.
#include "screens/system/U04_184.h"

#include "dbimage/dbFile.h"
#include "dbimage/dbImage.h"
#include "dbimage/inRoom.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemTables.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "tests/fixtures/golden.h"
#include "tests/screens/screenChecks.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/userActions.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kChimeBellPrefix = QStringLiteral("[Message] Chime Bell Attributes  (PGM184) ");
// VOZU: the bell timer, pair i's executive word (secretary and relay after it), and row 3 of
// the distinct ring frequencies.
constexpr size_t kTimer = 0x262438;
constexpr size_t pairAt(int i) { return 0x262439 + 5 * size_t(i); }
constexpr size_t kBellTones = 0x730B0 + 44212 + 6;

Bytes bellPortWord(int port) { return {uint8_t(port >> 8), uint8_t(port)}; }

TF04_184* openChime(StationShell& s) {
    dbSession().DbVersion = 35;
    return s.openScreen<TF04_184>(4184);
}

} // namespace

// Each edition takes the relays its getter reads back, and says so in the heading.
TEST(ChimeBell, RelaysOfEachEdition) {
    struct Case {
        Edition edition;
        int pairs;
        const char* heading;
        const char* accepted;
        const char* refused;
    };
    const Case cases[] = {{Edition::VOZU, 100, "Relay(0-7)", "7", "8"},
                          {Edition::MUZO, 50, "Relay(0-6)", "6", "7"},
                          {Edition::Office, 14, "Relay(0-2)", "2", "3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(editionName(c.edition));
        StationShell s(c.edition);
        set_kestrel_chime_bell_ring_timer(5);
        auto* screen = openChime(s);
        ASSERT_NE(screen, nullptr);
        StringGrid* grid = gridOf(screen);
        EXPECT_EQ(grid->rowCount(), c.pairs);
        EXPECT_EQ(screen->component<Panel>("Panel5")->caption(), c.heading);
        editCell(grid, 3, 0, c.accepted);
        editCell(grid, 3, 1, c.refused);
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(3),
                  messageLines(kChimeBellPrefix, {"Bell Relay error", "Update Fail"}));
        EXPECT_EQ(get_kestrel_chime_bell_relay(0), QString(c.accepted).toInt());
        EXPECT_EQ(get_kestrel_chime_bell_relay(1), 0);
    }
}

// The timer takes 1-20; the tone lists show "<Hz>HZ" and store the chosen index in row 3. A tone
// stored beyond the list chooses nothing and is refused until one is chosen.
TEST(ChimeBell, TimerAndTones) {
    StationShell s;
    set_kestrel_chime_bell_ring_timer(5);
    set_tbl_sys_distinct_ring_freq(3, 0, 25);
    auto* screen = openChime(s);
    auto* tone1 = screen->component<ComboBox>("ComboBox_BellTone1");
    auto* tone2 = screen->component<ComboBox>("ComboBox_BellTone2");
    EXPECT_EQ(tone1->itemIndex(), -1);
    EXPECT_EQ(tone1->items().at(16), "697HZ");
    EXPECT_EQ(tone2->items().at(16), "1209HZ");
    for (const char* text : {"0", "21", ""}) {
        SCOPED_TRACE(text);
        typeInto(screen->component<Edit>("Edit_BellTimer"), text);
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(5),
                  messageLines(kChimeBellPrefix,
                               {"Bell timer error", "Bell Freq T1 Error", "Update Fail"}));
        EXPECT_EQ(get_kestrel_chime_bell_ring_timer(), 5);
    }
    const Bytes before = imageBytes();
    typeInto(screen->component<Edit>("Edit_BellTimer"), "20");
    pickComboItem(tone1, 3);
    pickComboItem(tone2, 16);
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kChimeBellPrefix + "Update OK"});
    expectImageChanges(before, {{kTimer, {20}}, {kBellTones, {3, 16}}});
}

// Pairs are checked row by row against the image: a repeated pair keeps its cells, a number
// naming no station keeps the pair, and an executive moved up takes a second Update.
TEST(ChimeBell, PairsFollowTheRule) {
    StationShell s;
    set_kestrel_chime_bell_ring_timer(5);
    set_kestrel_chime_bell_stn1(4, 30);
    set_kestrel_chime_bell_stn2(4, 31);
    set_kestrel_chime_bell_stn1(6, 50);
    set_kestrel_chime_bell_stn2(6, 51);
    set_kestrel_chime_bell_stn1(7, 60);
    set_kestrel_chime_bell_stn2(7, 61);
    auto* screen = openChime(s);
    StringGrid* grid = gridOf(screen);
    EXPECT_EQ(grid->cell(1, 4), numberOf(30));
    const auto setPair = [grid](int row, const QString& executive, const QString& secretary) {
        editCell(grid, 1, row, executive);
        editCell(grid, 2, row, secretary);
    };
    setPair(1, numberOf(30), numberOf(32)); // pair 2 takes pair 5's executive
    setPair(4, "", "");                     // and pair 5 is cleared
    setPair(2, numberOf(10), numberOf(11));
    setPair(5, numberOf(10), numberOf(11)); // the same as row 3
    setPair(6, "999", "");                  // no such station: pair 7 kept
    setPair(7, numberOf(62), "");           // no secretary: pair 8 kept
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(9),
              messageLines(kChimeBellPrefix, {"Station Number error", "Duplication error",
                                              "Executive station range error",
                                              "Secretary station range error", "Update Fail"}));
    EXPECT_EQ(grid->cell(1, 5), numberOf(10));
    expectImageChanges(before, {{pairAt(2), bellPortWord(10)},
                                {pairAt(2) + 2, bellPortWord(11)},
                                {pairAt(4), {0, 0, 0, 0}}});

    clickOn(screen->updateButton());
    EXPECT_EQ(get_kestrel_chime_bell_stn1(1), 30);
    EXPECT_EQ(get_kestrel_chime_bell_stn2(1), 32);
}

// Ports 7 and 12 share a number: a pair whose secretary alone is edited keeps executive port 7,
// the one its row shows.
TEST(ChimeBell, AnUntouchedStationKeepsItsPort) {
    StationShell s;
    set_kestrel_chime_bell_ring_timer(5);
    set_kestrel_chime_bell_stn1(3, 7);
    set_kestrel_chime_bell_stn2(3, 8);
    set_stn_logical_no(12, get_stn_logical_no(7));
    auto* screen = openChime(s);
    editCell(gridOf(screen), 2, 3, numberOf(9));
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kChimeBellPrefix + "Update OK"});
    expectImageChanges(before, {{pairAt(3) + 2, bellPortWord(9)}});
}

// A pair typed back after an Update is written: untouched means "shows what is stored now".
TEST(ChimeBell, APairTypedBackIsWritten) {
    StationShell s;
    set_kestrel_chime_bell_ring_timer(5);
    set_kestrel_chime_bell_stn1(2, 20);
    set_kestrel_chime_bell_stn2(2, 21);
    auto* screen = openChime(s);
    StringGrid* grid = gridOf(screen);
    expectEditAndUndo(
        s, screen, [&] { editCell(grid, 1, 2, numberOf(22)); },
        [&] { editCell(grid, 1, 2, numberOf(20)); });
}

// A refused pair keeps what its cells show, so the next Update with nothing typed refuses it again
// and erases nothing; a pair or a relay left as stored is checked as a typed one (a relay the
// edition has not shows as stored); emptying the cells clears the pair.
TEST(ChimeBell, RefusedAndStoredPairsAreCheckedOnEveryUpdate) {
    StationShell s;
    set_kestrel_chime_bell_ring_timer(5);
    set_kestrel_chime_bell_stn1(0, 10);
    set_kestrel_chime_bell_stn2(0, 11);
    set_kestrel_chime_bell_stn1(2, 20);
    set_kestrel_chime_bell_stn2(2, 20);
    set_kestrel_chime_bell_relay(3, 9);
    auto* screen = openChime(s);
    StringGrid* grid = gridOf(screen);
    EXPECT_EQ(grid->cell(3, 3), "9");
    editCell(grid, 1, 1, numberOf(10));
    editCell(grid, 2, 1, numberOf(11));
    const Bytes before = imageBytes();
    for (int update = 0; update < 2; ++update) {
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(7),
                  messageLines(kChimeBellPrefix, {"Duplication error", "Station Number error",
                                                  "Bell Relay error", "Update Fail"}));
        expectImageChanges(before, {});
        EXPECT_EQ(grid->cell(1, 1), numberOf(10));
        EXPECT_EQ(grid->cell(2, 1), numberOf(11));
    }
    editCell(grid, 1, 1, "");
    editCell(grid, 2, 1, "");
    editCell(grid, 1, 2, "");
    editCell(grid, 2, 2, "");
    editCell(grid, 3, 3, "0");
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kChimeBellPrefix + "Update OK"});
    expectImageChanges(before, {{pairAt(2), {0, 0, 0, 0}}, {pairAt(3) + 4, {0}}});
}

// A pair typed into a row above the row that stores it is the repeat: that row is refused and
// keeps what was typed, while the stored pair passes.
TEST(ChimeBell, APairTypedOverAStoredOneIsTheRepeat) {
    StationShell s;
    set_kestrel_chime_bell_ring_timer(5);
    set_kestrel_chime_bell_stn1(4, 30);
    set_kestrel_chime_bell_stn2(4, 31);
    auto* screen = openChime(s);
    StringGrid* grid = gridOf(screen);
    editCell(grid, 1, 1, numberOf(30));
    editCell(grid, 2, 1, numberOf(31));
    const Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen), QStringList({kChimeBellPrefix + "Duplication error",
                                                      kChimeBellPrefix + "Update Fail"}));
    EXPECT_EQ(grid->cell(2, 1), numberOf(31));
    expectImageChanges(before, {});
}

// Pairs keep the ports Refresh showed, however another window renumbered the stations since.
TEST(ChimeBell, PairsKeepTheirPortsThroughARenumbering) {
    StationShell s;
    set_kestrel_chime_bell_ring_timer(5);
    set_kestrel_chime_bell_stn1(4, 30);
    set_kestrel_chime_bell_stn2(4, 31);
    auto* screen = openChime(s);
    renumberStations({{30, "930"}, {32, numberOf(30)}, {31, "931"}, {33, numberOf(31)}});
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kChimeBellPrefix + "Update OK"});
    expectImageChanges(before, {});
}

TEST(ChimeBell, RoundTripKeepsEveryByte) { expectRoundTripEverywhere({.code = 4184}); }

// A picture for a person to look at (docs/ keeps a copy).
TEST(ChimeBell, RenderOffscreen) {
    StationShell s;
    set_kestrel_chime_bell_ring_timer(10);
    for (int i = 0; i < 3; ++i) {
        set_kestrel_chime_bell_stn1(i, uint16_t(10 + i));
        set_kestrel_chime_bell_stn2(i, uint16_t(20));
        set_kestrel_chime_bell_relay(i, uint8_t(i + 1));
    }
    set_tbl_sys_distinct_ring_freq(3, 0, 3);
    set_tbl_sys_distinct_ring_freq(3, 1, 3);
    auto* screen = openChime(s);
    EXPECT_TRUE(
        saveFormPicture(screen, QCoreApplication::applicationDirPath() + "/screen-chime-bell.png"));
}
