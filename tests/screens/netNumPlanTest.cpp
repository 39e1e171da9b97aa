// The Networking NUM Plan Table screen through its real form: a changed code checked, stored and
// re-indexed, a refused one leaving the code and the index as they were, the CPN and IP Info
// sharing their bytes, and every refusal logged.
#include "screens/net_gain_hotel_ip/U08_05.h"

#include "dbimage/dbImage.h"
#include "dbimage/digitCodec.h"
#include "dbimage/netPlanIndex.h"
#include "dbimage/netRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "tests/fixtures/golden.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/sampleDb.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/userActions.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The VOZU plan entries (38 bytes each) and the index over them.
constexpr size_t planAt(int t) { return 0x2E5393 + 38 * size_t(t); }
constexpr size_t kCpn = 1, kAltBin = 17, kCode = 19, kCoGroup = 27, kDestIp = 28;
constexpr size_t kIndex = 0x2E624B;
constexpr size_t kMap1 = kIndex, kMap2 = kIndex + 98, kHeaderLen = kIndex + 253,
                 kWildLen = kIndex + 326;

uint8_t* planImage() { return dbImage().data.get(); }

// An empty plan as a switch keeps it: every slot of both maps free, no entry with an
// alternative speed bin.
void emptyPlan() {
    std::fill_n(planImage() + kMap1, 49, 255);
    std::fill_n(planImage() + kMap2, 155, 255);
    for (int t = 0; t < 72; ++t)
        set_net_num_pln_alt_speed_bin(t, 0xFFFF);
}

// Stores a code for entry t and indexes it, as the screen leaves a stored code.
void storeCode(int t, const std::string& text) {
    std::string digits(8, '\0');
    text_to_digit_string(text, {reinterpret_cast<uint8_t*>(digits.data()), 8}, int(text.size()));
    set_net_num_pln_data(t, digits);
    ASSERT_TRUE(ReindexPlanEntry(t)) << text;
}

TF08_05* openPlan(StationShell& s) { return s.openScreen<TF08_05>(805); }
Edit* planEdit(TF08_05* screen, const char* name) { return screen->component<Edit>(name); }
QString planMessagePrefix(TF08_05* screen) {
    return QStringLiteral("[Message] ") + screen->caption() + QStringLiteral(" (PGM324) ");
}
QStringList refused(TF08_05* screen, const char* error) {
    return {planMessagePrefix(screen) + error, planMessagePrefix(screen) + "Update Fail"};
}
QStringList accepted(TF08_05* screen) { return {planMessagePrefix(screen) + "Update OK"}; }

void stepToPlanEntry(TF08_05* screen, int entry) {
    auto* upDown = screen->component<UpDown>("UpDown1");
    while (upDown->position() != entry)
        upDown->step(UpDown::Up);
}

} // namespace

// A typed code on entry 2 against a prepared index: what reaches the code and the index, and the
// message. Entry 5 owns the map a case fills; entry 2 may already hold "71*".
TEST(NetNumPlan, CodesAreCheckedStoredAndIndexed) {
    struct Case {
        const char* what;
        const char* stored; // entry 2's code before; "" none
        bool fullMap;       // every slot of the short map owned by entry 5
        const char* typed;
        const char* error; // nullptr: accepted
        std::vector<ImageChange> changes;
    };
    const std::vector<Case> cases = {
        {"new code, two wildcards",
         "",
         false,
         "9**",
         nullptr,
         {{planAt(2) + kCode, {0x9B, 0xB0}},
          {kMap2, {2}},
          {kHeaderLen + 2, {1}},
          {kWildLen + 2, {2}}}},
        {"new code, no wildcard",
         "",
         false,
         "9123",
         nullptr,
         {{planAt(2) + kCode, {0x91, 0x23}}, {kMap2, {2}}, {kHeaderLen + 2, {16}}}},
        {"'*' first", "", false, "*12", "NUM PLAN Code Error", {}},
        {"'#' first", "71*", false, "#12", "NUM PLAN Code Error", {}},
        {"a letter", "71*", false, "9a1", "NUM PLAN Code Error", {}},
        {"five wildcards", "71*", false, "9*****", "NUM PLAN Code Error", {}},
        {"the map full", "", true, "9**", "NUM PLAN Code Error", {}},
        {"cleared code keeps its slots", "71*", false, "", nullptr, {{planAt(2) + kCode, {0, 0}}}},
        {"a new code moves the slots",
         "71*",
         false,
         "9***",
         nullptr,
         {{planAt(2) + kCode, {0x9B, 0xBB}},
          {kMap1, {2}},
          {kMap2, {255}},
          {kHeaderLen + 2, {1}},
          {kWildLen + 2, {3}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StationShell s;
        emptyPlan();
        if (*c.stored) storeCode(2, c.stored);
        if (c.fullMap) std::fill_n(planImage() + kMap2, 155, 5);
        TF08_05* screen = openPlan(s);
        ASSERT_NE(screen, nullptr);
        stepToPlanEntry(screen, 2);
        EXPECT_EQ(planEdit(screen, "Edit_NumPlan_Code")->text(), c.stored);
        typeInto(planEdit(screen, "Edit_NumPlan_Code"), c.typed);
        const Bytes before = imageBytes();
        EXPECT_EQ(updateMessages(s, screen), c.error ? refused(screen, c.error) : accepted(screen));
        expectImageChanges(before, c.changes);
    }
}

// The sample's plan holds no code and its index no entry: any entry takes a code.
TEST(NetNumPlan, EveryEntryOfTheSampleTakesACode) {
    // Made before the shell: making it resets the session.
    const Bytes sample = sampleDbBytes(Edition::VOZU);
    for (int entry : {0, 1, 71}) {
        SCOPED_TRACE(entry);
        StationShell s;
        loadFileImage(sample);
        TF08_05* screen = openPlan(s);
        stepToPlanEntry(screen, entry);
        typeInto(planEdit(screen, "Edit_NumPlan_Code"), "9***");
        EXPECT_EQ(updateMessages(s, screen), accepted(screen));
        EXPECT_EQ(NumberMap1(0), entry);
    }
}

// An unchanged code is neither checked again (it would meet its own entry) nor re-indexed (a
// free slot below its own would move it): no message and no byte changes.
TEST(NetNumPlan, AnUnchangedCodeIsLeftAlone) {
    StationShell s;
    emptyPlan();
    storeCode(0, "1");
    storeCode(2, "71*");
    set_net_num_pln_co_group_num(2, 1);
    storeCode(0, ""); // slot 0 is free again, below entry 2's slot
    TF08_05* screen = openPlan(s);
    stepToPlanEntry(screen, 2);
    const Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen), accepted(screen));
    EXPECT_EQ(firstDifference(imageBytes(), before), "");
}

// A stored code the screen would refuse if typed is refused untouched too, and kept; emptying it
// clears it.
TEST(NetNumPlan, AStoredCodeOfABadShapeIsRefusedUntilEmptied) {
    for (const std::vector<uint8_t>& code : std::vector<std::vector<uint8_t>>{
             {0xB1, 0x20}, // "*12"
             {0xC1},       // "#1"
             {0x1C, 0x2C}, // "1#2#"
             {0xD1},       // "D1"
         }) {
        SCOPED_TRACE(code[0]);
        StationShell s;
        emptyPlan();
        std::copy(code.begin(), code.end(), planImage() + planAt(2) + kCode);
        TF08_05* screen = openPlan(s);
        stepToPlanEntry(screen, 2);
        const Bytes before = imageBytes();
        EXPECT_EQ(updateMessages(s, screen), refused(screen, "NUM PLAN Code Error"));
        EXPECT_EQ(firstDifference(imageBytes(), before), "");
        typeInto(planEdit(screen, "Edit_NumPlan_Code"), "");
        EXPECT_EQ(updateMessages(s, screen), accepted(screen));
        expectImageChanges(before, {{planAt(2) + kCode, Bytes(code.size(), 0)}});
    }
}

// The CO group: empty keeps the group (255 too) and shows it again, a stored group out of range is
// shown and refused until its edit is emptied, which clears it to no group; 0-24 stored.
TEST(NetNumPlan, CoGroupTexts) {
    struct Case {
        uint8_t stored;
        const char* shown;
        const char* typed; // nullptr: left as shown
        const char* error;
        int written;       // -1: kept
        const char* after; // what the edit shows after the Update
    };
    const Case cases[] = {
        {255, "", nullptr, nullptr, -1, ""},
        {100, "100", nullptr, "NUM PLAN CO Group Error", -1, "100"},
        {3, "3", "2a", "NUM PLAN CO Group Error", -1, "2a"},
        {3, "3", "25", "NUM PLAN CO Group Error", -1, "25"},
        {3, "3", "24", nullptr, 24, "24"},
        {255, "", "0", nullptr, 0, "0"},
        {3, "3", "", nullptr, -1, "3"},
        {100, "100", "", nullptr, 255, ""},
        {30, "30", "", nullptr, 255, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shown) + " " + (c.typed ? c.typed : "untouched"));
        StationShell s;
        emptyPlan();
        planImage()[planAt(0) + kCoGroup] = c.stored;
        TF08_05* screen = openPlan(s);
        EXPECT_EQ(planEdit(screen, "Edit_NumPlan_COGrp")->text(), c.shown);
        if (c.typed) typeInto(planEdit(screen, "Edit_NumPlan_COGrp"), c.typed);
        const Bytes before = imageBytes();
        EXPECT_EQ(updateMessages(s, screen), c.error ? refused(screen, c.error) : accepted(screen));
        expectImageChanges(
            before, c.written < 0
                        ? std::vector<ImageChange>{}
                        : std::vector<ImageChange>{{planAt(0) + kCoGroup, {uint8_t(c.written)}}});
        EXPECT_EQ(planEdit(screen, "Edit_NumPlan_COGrp")->text(), c.after);
    }
}

// A stored code the index has no share for (five wildcards, or an index that lost the entry's
// slot) is refused untouched, as it would be typed on another entry; emptying it clears it.
TEST(NetNumPlan, AStoredCodeWithoutItsIndexShareIsRefusedUntilEmptied) {
    struct Case {
        const char* what;
        std::vector<uint8_t> code;
        bool indexed; // re-indexed before the window opens
    };
    const Case cases[] = {
        {"five wildcards", {0x7B, 0xBB, 0xBB}, false},
        {"no slot", {0x71, 0xB0}, false},
        {"indexed", {0x71, 0xB0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StationShell s;
        emptyPlan();
        std::copy(c.code.begin(), c.code.end(), planImage() + planAt(2) + kCode);
        if (c.indexed) {
            ASSERT_TRUE(ReindexPlanEntry(2));
        }
        TF08_05* screen = openPlan(s);
        stepToPlanEntry(screen, 2);
        const Bytes before = imageBytes();
        if (c.indexed) {
            EXPECT_EQ(updateMessages(s, screen), accepted(screen));
            EXPECT_EQ(firstDifference(imageBytes(), before), "");
            continue;
        }
        EXPECT_EQ(updateMessages(s, screen), refused(screen, "NUM PLAN Code Error"));
        EXPECT_EQ(firstDifference(imageBytes(), before), "");
        typeInto(planEdit(screen, "Edit_NumPlan_Code"), "");
        EXPECT_EQ(updateMessages(s, screen), accepted(screen));
        expectImageChanges(before, {{planAt(2) + kCode, Bytes(c.code.size(), 0)}});
    }
}

// The stored code typed again over a code that lost its index slot is a change, though it shows
// the same text: it is checked and indexed again. Typed again over a code that holds its share it
// is left alone.
TEST(NetNumPlan, AStoredCodeTypedAgainIsIndexedAgain) {
    for (const bool indexed : {false, true}) {
        SCOPED_TRACE(indexed ? "indexed" : "no slot");
        StationShell s;
        emptyPlan();
        const uint8_t code[] = {0x9B, 0xB0};
        std::copy_n(code, 2, planImage() + planAt(2) + kCode);
        if (indexed) {
            ASSERT_TRUE(ReindexPlanEntry(2));
        }
        TF08_05* screen = openPlan(s);
        stepToPlanEntry(screen, 2);
        Edit* edit = planEdit(screen, "Edit_NumPlan_Code");
        EXPECT_EQ(edit->text(), "9**");
        const Bytes before = imageBytes();
        if (!indexed) {
            EXPECT_EQ(updateMessages(s, screen), refused(screen, "NUM PLAN Code Error"));
        }
        typeInto(edit, "9**");
        EXPECT_EQ(updateMessages(s, screen), accepted(screen));
        EXPECT_TRUE(IsPlanEntryIndexed(2));
        if (indexed) {
            EXPECT_EQ(firstDifference(imageBytes(), before), "");
            continue;
        }
        expectImageChanges(before, {{kMap2, {2}}, {kHeaderLen + 2, {1}}, {kWildLen + 2, {2}}});
        EXPECT_EQ(updateMessages(s, screen), accepted(screen));
    }
}

// A code that shows empty over bytes after its first nibble names no code: it is refused on
// every Update until its edit is emptied, which clears it.
TEST(NetNumPlan, ABlankCodeOverStoredDigitsIsRefusedUntilEmptied) {
    StationShell s;
    emptyPlan();
    const uint8_t code[] = {0x01, 0x23};
    std::copy_n(code, 2, planImage() + planAt(2) + kCode);
    TF08_05* screen = openPlan(s);
    stepToPlanEntry(screen, 2);
    EXPECT_EQ(planEdit(screen, "Edit_NumPlan_Code")->text(), "");
    const Bytes before = imageBytes();
    for (int update = 0; update < 2; ++update)
        EXPECT_EQ(updateMessages(s, screen), refused(screen, "NUM PLAN Code Error"));
    EXPECT_EQ(firstDifference(imageBytes(), before), "");
    typeInto(planEdit(screen, "Edit_NumPlan_Code"), "");
    EXPECT_EQ(updateMessages(s, screen), accepted(screen));
    expectImageChanges(before, {{planAt(2) + kCode, {0, 0}}});
}

// The alternative speed bin: empty means none; outside the edition's range or not a number is
// refused and the bin kept.
TEST(NetNumPlan, AltSpeedBinTexts) {
    struct Case {
        uint16_t stored;
        const char* typed;
        const char* error;
        Bytes written; // empty: kept
    };
    const Case cases[] = {
        {300, "150", "ALT SPD Bin Error", {}},
        {300, "800", "ALT SPD Bin Error", {}},
        {300, "1a", "ALT SPD Bin Error", {}},
        {300, "", nullptr, {0xFF, 0xFF}},
        {0xFFFF, "799", nullptr, {0x03, 0x1F}},
        {0, "0", "ALT SPD Bin Error", {}}, // shown as stored, refused and kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        StationShell s;
        emptyPlan();
        set_net_num_pln_alt_speed_bin(0, c.stored);
        TF08_05* screen = openPlan(s);
        EXPECT_EQ(screen->component<Label>("Label6")->caption(), "200 - 799");
        EXPECT_EQ(planEdit(screen, "Edit_Alt_SystemSpd")->text(),
                  c.stored == 0xFFFF ? QString() : QString::number(c.stored));
        typeInto(planEdit(screen, "Edit_Alt_SystemSpd"), c.typed);
        const Bytes before = imageBytes();
        EXPECT_EQ(updateMessages(s, screen), c.error ? refused(screen, c.error) : accepted(screen));
        expectImageChanges(
            before, c.written.empty() ? std::vector<ImageChange>{}
                                      : std::vector<ImageChange>{{planAt(0) + kAltBin, c.written}});
    }
}

// Addresses in the CPN bytes: CPN mode shows them nowhere, IP mode in its edits, and an untouched
// Update keeps them byte for byte in either mode.
TEST(NetNumPlan, UntouchedIpInfoKeepsItsBytes) {
    StationShell s;
    emptyPlan();
    const uint8_t info[16] = {10, 0, 0, 1, 192, 168, 1, 2, 0, 0, 0, 0, 255, 1, 2, 3};
    std::copy_n(info, 16, planImage() + planAt(0) + kCpn);
    const uint8_t dest[4] = {172, 16, 0, 9};
    std::copy_n(dest, 4, planImage() + planAt(0) + kDestIp);
    TF08_05* screen = openPlan(s);
    EXPECT_FALSE(screen->ipMode());
    EXPECT_EQ(planEdit(screen, "Edit_CPN_Info")->text(), "");
    EXPECT_EQ(planEdit(screen, "Edit_CPNIP_Info1")->text(), "");
    EXPECT_EQ(planEdit(screen, "Edit_Dest_KevxIP")->text(), "172.16.0.9");
    for (const bool ipMode : {false, true}) {
        SCOPED_TRACE(ipMode ? "IP mode" : "CPN mode");
        if (ipMode) {
            clickOn(screen->component<Panel>("Panel_Cpn_Ip"));
            clickOn(screen->refreshButton());
            EXPECT_EQ(planEdit(screen, "Edit_CPNIP_Info1")->text(), "10.0.0.1");
            EXPECT_EQ(planEdit(screen, "Edit_CPNIP_Info4")->text(), "255.1.2.3");
        }
        const Bytes before = imageBytes();
        EXPECT_EQ(updateMessages(s, screen), accepted(screen));
        EXPECT_EQ(firstDifference(imageBytes(), before), "");
    }
}

// Emptying the CPN the screen showed clears it: the four empty addresses are stored.
TEST(NetNumPlan, AnEmptiedCpnIsCleared) {
    StationShell s;
    emptyPlan();
    std::copy_n("1234567890123456", 16, planImage() + planAt(0) + kCpn);
    TF08_05* screen = openPlan(s);
    EXPECT_EQ(planEdit(screen, "Edit_CPN_Info")->text(), "1234567890123456");
    typeInto(planEdit(screen, "Edit_CPN_Info"), "");
    const Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen), accepted(screen));
    expectImageChanges(before, {{planAt(0) + kCpn, Bytes(16, 0)}});
}

// In IP mode each address is stored on its own: a bad one is refused and keeps its bytes, an
// empty one stores 0.0.0.0; the mode lasts over a Refresh.
TEST(NetNumPlan, OneBadAddressOfFour) {
    StationShell s;
    emptyPlan();
    const uint8_t info[16] = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4};
    std::copy_n(info, 16, planImage() + planAt(0) + kCpn);
    TF08_05* screen = openPlan(s);
    clickOn(screen->component<Button>("Button2"));
    EXPECT_TRUE(screen->ipMode());
    EXPECT_TRUE(planEdit(screen, "Edit_CPN_Info")->readOnly());
    EXPECT_FALSE(planEdit(screen, "Edit_CPNIP_Info2")->readOnly());
    clickOn(screen->refreshButton());
    EXPECT_TRUE(screen->ipMode());
    typeInto(planEdit(screen, "Edit_CPNIP_Info1"), "10.0.0.1");
    typeInto(planEdit(screen, "Edit_CPNIP_Info2"), "10.20.x.4");
    typeInto(planEdit(screen, "Edit_CPNIP_Info3"), "");
    typeInto(planEdit(screen, "Edit_Dest_KevxIP"), "");
    focusOn(planEdit(screen, "Edit_Alt_SystemSpd"));
    const Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen),
              QStringList({planMessagePrefix(screen) + "CPN IP Error",
                           planMessagePrefix(screen) + "DEST KEVX IP Error",
                           planMessagePrefix(screen) + "Update Fail"}));
    // No refused field takes the focus.
    EXPECT_EQ(screen->focusWidget(), planEdit(screen, "Edit_Alt_SystemSpd"));
    expectImageChanges(before,
                       {{planAt(0) + kCpn, {10, 0, 0, 1}}, {planAt(0) + kCpn + 8, {0, 0, 0, 0}}});
}

// A stored CPN stays in its edit when IP mode shows the same bytes as addresses; Update keeps the
// CPN and refuses an address edited beside it, which it would drop. A changed CPN is stored
// zero-filled, and the addresses show its bytes again; a letter is refused.
TEST(NetNumPlan, TheCpnEditAloneDecides) {
    StationShell s;
    emptyPlan();
    std::copy_n("12345", 5, planImage() + planAt(0) + kCpn);
    TF08_05* screen = openPlan(s);
    EXPECT_EQ(planEdit(screen, "Edit_CPN_Info")->text(), "12345");
    clickOn(screen->component<Panel>("Panel_Cpn_Ip"));
    EXPECT_EQ(planEdit(screen, "Edit_CPNIP_Info1")->text(), "49.50.51.52");
    EXPECT_EQ(planEdit(screen, "Edit_CPN_Info")->text(), "12345");
    Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen), accepted(screen));
    EXPECT_EQ(firstDifference(imageBytes(), before), "");
    typeInto(planEdit(screen, "Edit_CPNIP_Info1"), "1.2.3.4");
    EXPECT_EQ(updateMessages(s, screen), refused(screen, "CPN IP Error"));
    EXPECT_EQ(firstDifference(imageBytes(), before), "");

    clickOn(screen->component<Button>("Button1"));
    typeInto(planEdit(screen, "Edit_CPN_Info"), "98");
    EXPECT_EQ(updateMessages(s, screen), accepted(screen));
    expectImageChanges(before, {{planAt(0) + kCpn, {'9', '8', 0, 0, 0}}});
    EXPECT_EQ(planEdit(screen, "Edit_CPNIP_Info1")->text(), "57.56.0.0");
    before = imageBytes();
    typeInto(planEdit(screen, "Edit_CPN_Info"), "9a");
    EXPECT_EQ(updateMessages(s, screen), refused(screen, "CPN Infomation Error"));
    EXPECT_EQ(firstDifference(imageBytes(), before), "");
}

// Emptying a stored CPN clears it also after IP mode showed its bytes as addresses: the addresses
// that show them are emptied with it, one typed over them is stored; a bad one refuses the clear
// whole, leaving no shorter CPN behind.
TEST(NetNumPlan, AnEmptiedCpnIsClearedAfterIpModeShowedIt) {
    struct Case {
        const char* typed; // into IP Info 1; "" none
        Bytes first;       // the CPN's first five bytes after; empty: unchanged
    };
    for (const Case& c : {Case{"", {0, 0, 0, 0, 0}}, Case{"10.0.0.1", {10, 0, 0, 1, 0}},
                          Case{"10.0.x.1", {}}, Case{"10.0.0.1 2", {}}}) {
        SCOPED_TRACE(c.typed);
        StationShell s;
        emptyPlan();
        std::copy_n("12345", 5, planImage() + planAt(0) + kCpn);
        TF08_05* screen = openPlan(s);
        clickOn(screen->component<Panel>("Panel_Cpn_Ip"));
        if (*c.typed) typeInto(planEdit(screen, "Edit_CPNIP_Info1"), c.typed);
        clickOn(screen->component<Panel>("Panel_CPN_Info"));
        typeInto(planEdit(screen, "Edit_CPN_Info"), "");
        const Bytes before = imageBytes();
        if (c.first.empty()) {
            EXPECT_EQ(updateMessages(s, screen), refused(screen, "CPN IP Error"));
            EXPECT_EQ(firstDifference(imageBytes(), before), "");
            EXPECT_EQ(planEdit(screen, "Edit_CPNIP_Info2")->text(), "53.0.0.0");
            continue;
        }
        EXPECT_EQ(updateMessages(s, screen), accepted(screen));
        expectImageChanges(before, {{planAt(0) + kCpn, c.first}});
        EXPECT_EQ(planEdit(screen, "Edit_CPNIP_Info1")->text(), *c.typed ? c.typed : "0.0.0.0");
        EXPECT_EQ(planEdit(screen, "Edit_CPNIP_Info2")->text(), "0.0.0.0");
    }
}

// The up-down wraps both ways and shows the entry it reaches.
TEST(NetNumPlan, TheIndexWraps) {
    StationShell s;
    emptyPlan();
    storeCode(0, "91");
    storeCode(71, "92");
    TF08_05* screen = openPlan(s);
    auto* upDown = screen->component<UpDown>("UpDown1");
    upDown->step(UpDown::Down);
    EXPECT_EQ(planEdit(screen, "Edit_Table_Index")->text(), "71");
    EXPECT_EQ(planEdit(screen, "Edit_NumPlan_Code")->text(), "92");
    upDown->step(UpDown::Up);
    EXPECT_EQ(planEdit(screen, "Edit_Table_Index")->text(), "0");
    EXPECT_EQ(planEdit(screen, "Edit_NumPlan_Code")->text(), "91");
}

// The older KAZU form lacks three flags and is shorter; the office edition's bins are its own.
TEST(NetNumPlan, EditionForms) {
    {
        StationShell s(Edition::OKAZU);
        TF08_05* screen = openPlan(s);
        EXPECT_FALSE(screen->component<Panel>("CP_pn_SmdrDialHidden")->isVisibleTo(screen));
        EXPECT_FALSE(screen->component<CheckBox>("CP_chb_FirewallRoute")->isEnabled());
        EXPECT_TRUE(screen->component<Panel>("CP_pn_CoATDUsage")->isVisibleTo(screen));
        EXPECT_EQ(screen->component<Label>("Label6")->caption(), "200 - 299");
    }
    StationShell s(Edition::Office);
    TF08_05* screen = openPlan(s);
    EXPECT_EQ(screen->component<Label>("Label6")->caption(), "2000 - 2499");
    EXPECT_TRUE(screen->component<Panel>("CP_pn_SmdrDialHidden")->isVisibleTo(screen));
}

TEST(NetNumPlan, WritesBackWhatItShows) { expectRoundTripEverywhere({.code = 805}); }

// A picture for a person to look at (docs/ keeps a copy).
TEST(NetNumPlan, Picture) {
    StationShell s;
    emptyPlan();
    storeCode(0, "71**");
    set_net_num_pln_co_group_num(0, 3);
    TF08_05* screen = openPlan(s);
    EXPECT_TRUE(saveFormPicture(screen, QCoreApplication::applicationDirPath() +
                                            "/screen-networking-num-plan.png"));
}
