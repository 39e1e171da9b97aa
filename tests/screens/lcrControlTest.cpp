// The Least Cost Routing Control Attribute screen through its real form in every edition: the
// access mode, the weekday zones and the hour pairs, what each refusal leaves and what it writes.
#include "screens/groups_routing/U07_01.h"

#include "dbimage/systemRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/userActions.h"

#include <gtest/gtest.h>

namespace {

const QString kLcrControlPrefix =
    QStringLiteral("[Message] Least Cost Routing Control Attribute  (PGM220) ");
const Edition kLcrControlEditions[] = {Edition::VOZU, Edition::RIZO, Edition::MUZO, Edition::Office,
                                       Edition::OKAZU};

ComboBox* dayBox(ProgrammingScreen* screen, int day) {
    return screen->component<ComboBox>(QStringLiteral("ComboBox_sysLcrDayZone_%1").arg(day));
}
Edit* startEdit(ProgrammingScreen* screen, int period, int zone) {
    return screen->component<Edit>(
        QStringLiteral("Edit_sysLcrTimeZoneStart_%1%2").arg(period).arg(zone));
}
Edit* endEdit(ProgrammingScreen* screen, int period, int zone) {
    return screen->component<Edit>(QStringLiteral("sysLcrTimeZoneEnd_%1%2").arg(period).arg(zone));
}

} // namespace

TEST(LcrControl, ShowsTheStoredControlBlockAndWritesTheAcceptedChoices) {
    for (Edition edition : kLcrControlEditions) {
        SCOPED_TRACE(editionName(edition));
        StationShell s(edition);
        set_sys_lcr_access_mode(18);
        const uint8_t zones[7] = {0, 1, 2, 0, 1, 2, 2};
        for (int d = 0; d < 7; ++d)
            set_sys_lcr_day_zone(d, zones[d]);
        set_sys_lcr_time_zone(1, 0, 8, 17); // period 1 of zone 2
        set_sys_lcr_time_zone(2, 2, 255, 255);
        auto* screen = s.openScreen<TF07_01>(701);
        ASSERT_NE(screen, nullptr);
        auto* mode = screen->component<ComboBox>(QStringLiteral("ComboBox_sysLcrAccessMode"));
        EXPECT_EQ(mode->items().size(), 6);
        EXPECT_EQ(mode->text(), "M12 / Internal , Loop and Direct CO LCR");
        for (int d = 0; d < 7; ++d)
            EXPECT_EQ(dayBox(screen, d + 1)->text(), QStringLiteral("Zone %1").arg(zones[d] + 1));
        EXPECT_EQ(startEdit(screen, 1, 2)->text(), "8");
        EXPECT_EQ(endEdit(screen, 1, 2)->text(), "17");
        EXPECT_EQ(startEdit(screen, 3, 3)->text(), "");
        EXPECT_EQ(startEdit(screen, 1, 1)->text(), "0");

        const Bytes before = imageBytes();
        chooseComboItem(mode, 3); // "M11 / Loop and Direct CO LCR"
        typeInto(dayBox(screen, 1), "Zone 3");
        typeInto(dayBox(screen, 2), "Zone 4"); // refused: Tuesday keeps its zone
        typeInto(dayBox(screen, 3), "");       // empty: Wednesday keeps its zone
        chooseComboItem(dayBox(screen, 7), 0);
        clickOn(screen->updateButton());
        EXPECT_EQ(s.shell.logFrom("Least Cost Routing Control Attribute  (PGM220) Day"),
                  messageLines(kLcrControlPrefix, {"Day Zone range error", "Update Fail"}));
        expectOnlyChanges(before, [] {
            set_sys_lcr_access_mode(17);
            set_sys_lcr_day_zone(0, 2);
            set_sys_lcr_day_zone(6, 0);
        });
        EXPECT_EQ(dayBox(screen, 3)->text(), "Zone 3"); // the kept zone shows again
    }
}

// An empty box keeps a named mode and shows it again; a stored mode without a name shows an empty
// box and is refused on every Update, emptied or not, until the user chooses a mode.
TEST(LcrControl, EmptyAccessModeKeepsANamedModeAndAnUnnamedOneIsRefused) {
    struct Case {
        uint8_t stored;
        const char* typed; // nullptr: left as Refresh showed it
        const char* shown;
        bool refused;
    };
    const Case cases[] = {
        {5, nullptr, "", true},  // a spare code
        {40, nullptr, "", true}, // a code beyond the list
        {5, "", "", true},
        {1, "", "M01 / Only Loop LCR", false},
        {1, "M05", "M01 / Only Loop LCR", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        StationShell s;
        set_sys_lcr_access_mode(c.stored);
        set_sys_lcr_day_zone(3, 2);
        auto* screen = s.openScreen<TF07_01>(701);
        auto* mode = screen->component<ComboBox>(QStringLiteral("ComboBox_sysLcrAccessMode"));
        EXPECT_EQ(mode->text(), c.shown);
        if (c.typed) typeInto(mode, c.typed);
        const Bytes before = imageBytes();
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(1).first(),
                  kLcrControlPrefix + (c.refused ? "Update Fail" : "Update OK"));
        if (c.refused) {
            EXPECT_EQ(s.shell.logFrom("Least Cost Routing Control Attribute  (PGM220) LCR"),
                      messageLines(kLcrControlPrefix, {"LCR Access Mode Error", "Update Fail"}));
        }
        expectOnlyChanges(before, [] {});
        if (!c.refused) {
            EXPECT_EQ(mode->text(), c.shown);
        } else {
            chooseComboItem(mode, 0);
            clickOn(screen->updateButton());
            EXPECT_EQ(s.lastLog(1).first(), kLcrControlPrefix + "Update OK");
            expectOnlyChanges(before, [] { set_sys_lcr_access_mode(0); });
        }
    }
}

// A weekday stored with a zone beyond the three is neither shown nor written: its box takes no
// input.
TEST(LcrControl, WeekdayBeyondTheZonesIsLeftAlone) {
    StationShell s;
    write(sysLcrDayZone, 0, 4, 0); // Monday
    auto* screen = s.openScreen<TF07_01>(701);
    EXPECT_EQ(dayBox(screen, 1)->text(), "");
    EXPECT_FALSE(dayBox(screen, 1)->isEnabled());
    EXPECT_EQ(dayBox(screen, 2)->text(), "Zone 1");
    const Bytes before = imageBytes();
    typeInto(dayBox(screen, 5), "Zone 2");
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1).first(), kLcrControlPrefix + "Update OK");
    expectOnlyChanges(before, [] { set_sys_lcr_day_zone(4, 1); });
}

// Both hours empty store the pair as not set; one hour without the other is refused.
TEST(LcrControl, HourPairsAreStoredWholeOrNotSet) {
    struct Case {
        const char* start;
        const char* end;
        int storedStart; // -1: the pair stays as stored (3, 9)
        int storedEnd;
        const char* error;
    };
    const Case cases[] = {
        {"8", "", -1, -1, "End time range error"},
        {"", "5", -1, -1, "Start time range error"},
        {"", "", 255, 255, nullptr},
        {"18", "6", 18, 6, nullptr},
        {"0", "24", 0, 24, nullptr},
        {"25", "", -1, -1, "Start time range error"},
        {"24", "24", -1, -1, "Start time range error"},
        {"7", "25", -1, -1, "End time range error"},
        {"x", "5", -1, -1, "Start time range error"},
        {"5", "-1", -1, -1, "End time range error"},
        {"08", "017", 8, 17, nullptr}, // shown as stored afterwards
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + "-" + c.end);
        StationShell s(Edition::MUZO);
        set_sys_lcr_time_zone(2, 1, 3, 9); // period 2 of zone 3
        auto* screen = s.openScreen<TF07_01>(701);
        const Bytes before = imageBytes();
        typeInto(startEdit(screen, 2, 3), c.start);
        typeInto(endEdit(screen, 2, 3), c.end);
        clickOn(screen->updateButton());
        if (c.error) {
            EXPECT_EQ(s.lastLog(3), messageLines(kLcrControlPrefix, {c.error, "Update Fail"}));
        } else {
            EXPECT_EQ(s.lastLog(1).first(), kLcrControlPrefix + "Update OK");
        }
        expectOnlyChanges(before, [&c] {
            if (c.storedStart >= 0)
                set_sys_lcr_time_zone(2, 1, uint8_t(c.storedStart), uint8_t(c.storedEnd));
        });
        if (!c.error) {
            const auto hour = [](int h) { return h == 255 ? QString() : QString::number(h); };
            EXPECT_EQ(startEdit(screen, 2, 3)->text(), hour(c.storedStart));
            EXPECT_EQ(endEdit(screen, 2, 3)->text(), hour(c.storedEnd));
        }
    }
}

// A stored pair the Update refuses (one hour missing, an hour out of range) is refused on every
// Update and cleared from the field its refusal names: an hour the user empties empties its pair,
// and so it does in a pair stored whole.
TEST(LcrControl, AnEmptiedHourEmptiesItsPair) {
    struct Case {
        const char* what;
        uint8_t start;
        uint8_t end;
        const char* error; // the untouched Update's
        bool emptiesStart; // the field emptied: the one the refusal names
    };
    const Case cases[] = {
        {"no end", 8, 255, "End time range error", false},
        {"no start", 255, 8, "Start time range error", true},
        {"a start out of range", 30, 9, "Start time range error", true},
        {"an end out of range", 3, 30, "End time range error", false},
        {"a whole pair", 3, 9, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StationShell s(Edition::MUZO);
        set_sys_lcr_time_zone(2, 1, c.start, c.end); // period 2 of zone 3
        auto* screen = s.openScreen<TF07_01>(701);
        const Bytes before = imageBytes();
        if (c.error) {
            for (int update = 0; update < 2; ++update)
                EXPECT_EQ(
                    updateMessages(s, screen),
                    QStringList({kLcrControlPrefix + c.error, kLcrControlPrefix + "Update Fail"}));
            expectOnlyChanges(before, [] {});
        }
        typeInto(c.emptiesStart ? startEdit(screen, 2, 3) : endEdit(screen, 2, 3), "");
        EXPECT_EQ(updateMessages(s, screen), QStringList{kLcrControlPrefix + "Update OK"});
        expectOnlyChanges(before, [] { set_sys_lcr_time_zone(2, 1, 255, 255); });
        EXPECT_EQ(startEdit(screen, 2, 3)->text(), "");
        EXPECT_EQ(endEdit(screen, 2, 3)->text(), "");
    }
}

// An hour pair stored with one hour missing is refused, not repaired.
TEST(LcrControl, RoundTripKeepsEveryByte) { expectRoundTripEverywhere({.code = 701}); }
