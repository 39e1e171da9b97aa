// The tone screens through their real forms: the system tone and ring frequency choices and the
// ACNR cadences.
#include "screens/net_gain_hotel_ip/U10_02.h"
#include "screens/net_gain_hotel_ip/U10_03.h"
#include "screens/net_gain_hotel_ip/U10_04.h"
#include "screens/net_gain_hotel_ip/U10_05.h"

#include "dbimage/dbFile.h"
#include "dbimage/systemTables.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "tests/fixtures/golden.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/userActions.h"

#include <gtest/gtest.h>

namespace {

// VOZU: the tone tables, two bytes (T1, T2) an entry.
constexpr size_t kToneTables = 0x730B0;
constexpr size_t kSysTone = kToneTables + 44194;
constexpr size_t kDifferRing = kToneTables + 44204;
constexpr size_t kDistinctRing = kToneTables + 44212;
constexpr size_t kAcnr = kToneTables + 44220;

ComboBox* toneCombo(ProgrammingScreen* screen, const char* name) {
    return screen->component<ComboBox>(QString::fromLatin1(name));
}

} // namespace

// The lists show "<Hz>HZ" in index order; a stored index beyond them shows nothing chosen and is
// refused by every Update, the other choices still stored, until an item is chosen there; a
// choice stores its index.
TEST(SystemToneFrequency, ChoicesStoreTheirIndex) {
    StationShell s;
    set_tbl_sys_tone_freq(2, 0, 25);
    set_tbl_sys_tone_freq(0, 1, 3);
    auto* screen = s.openScreen<TF10_02>(1002);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->component<Panel>("Panel3")->caption(), "System Tone Frequence (PGM420)");
    auto* busy1 = toneCombo(screen, "ComboBox_Busy_Tone1");
    auto* busy2 = toneCombo(screen, "ComboBox_Busy_Tone2");
    EXPECT_EQ(busy1->items().at(1), "350HZ");
    EXPECT_EQ(busy1->items().at(16), "697HZ");
    EXPECT_EQ(busy2->items().at(16), "1209HZ");
    EXPECT_EQ(busy1->itemIndex(), -1);
    EXPECT_EQ(toneCombo(screen, "ComboBox_Dial_Tone2")->itemIndex(), 3);
    EXPECT_EQ(toneCombo(screen, "ComboBox_Dummy_Tone2")->itemIndex(), 0);

    pickComboItem(busy2, 16);
    const Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen),
              QStringList({"[Message] System Tone Frequence  (PGM420) Busy Tone  T1 Error",
                           "[Message] System Tone Frequence  (PGM420) Update Fail"}));
    expectImageChanges(before, {{kSysTone + 5, {16}}});
    pickComboItem(busy1, 1);
    EXPECT_EQ(updateMessages(s, screen),
              QStringList({"[Message] System Tone Frequence  (PGM420) Update OK"}));
    expectImageChanges(before, {{kSysTone + 4, {1, 16}}});
}

// Showing the window again empties every choice until Refresh, and an Update then changes
// nothing.
TEST(SystemToneFrequency, ShowingAgainEmptiesTheChoices) {
    StationShell s;
    set_tbl_sys_tone_freq(1, 0, 4);
    auto* screen = s.openScreen<TF10_02>(1002);
    screen->hideForm();
    screen->showForm();
    EXPECT_EQ(toneCombo(screen, "ComboBox_RBT1")->itemIndex(), -1);
    EXPECT_EQ(toneCombo(screen, "ComboBox_RBT1")->itemCount(), 20);
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    expectImageChanges(before, {});
}

// Each ring screen stores its choices in its own table, a stored index beyond the list refused
// until an item is chosen; the distinct ring screen's header has a blank before its PGM number,
// its messages none.
TEST(RingFrequency, ChoicesStoreTheirIndexInTheirTable) {
    struct Case {
        int code;
        const char* header;
        const char* prefix;
        size_t table;
    };
    const Case cases[] = {
        {1003, "Differential Ring Frequency (PGM421)",
         "[Message] Differential Ring Frequency  (PGM421) ", kDifferRing},
        {1004, "Distinct Ring Frequency (PGM 422)", "[Message] Distinct Ring Frequency  (PGM422) ",
         kDistinctRing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        StationShell s;
        dbImage().data[c.table + 2] = 20; // ring 2 T1: beyond the list
        auto* screen = s.openScreen<ProgrammingScreen>(c.code);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->component<Panel>("Panel3")->caption(), c.header);
        EXPECT_EQ(toneCombo(screen, "ComboBox_Ring2_T1")->itemIndex(), -1);
        pickComboItem(toneCombo(screen, "ComboBox_Ring4_T1"), 19);
        pickComboItem(toneCombo(screen, "ComboBox_Ring4_T2"), 19);
        EXPECT_EQ(toneCombo(screen, "ComboBox_Ring4_T1")->text(), "941HZ");
        EXPECT_EQ(toneCombo(screen, "ComboBox_Ring4_T2")->text(), "1633HZ");
        const Bytes before = imageBytes();
        EXPECT_EQ(updateMessages(s, screen),
                  QStringList({c.prefix + QStringLiteral("Ring 2  T1 Error"),
                               c.prefix + QStringLiteral("Update Fail")}));
        expectImageChanges(before, {{c.table + 6, {19, 19}}});
        pickComboItem(toneCombo(screen, "ComboBox_Ring2_T1"), 0);
        EXPECT_EQ(updateMessages(s, screen), QStringList({c.prefix + QStringLiteral("Update OK")}));
        expectImageChanges(before, {{c.table + 2, {0}}, {c.table + 6, {19, 19}}});
    }
}

// Every value 0..255 is stored, "000" as 0; a value beyond or an empty edit is refused by its
// own message and keeps its byte, and the other edits are still written.
TEST(AcnrCadence, EditsTakeZeroTo255) {
    StationShell s;
    for (int n = 0; n < 4; ++n) {
        set_tbl_acnr_cadence(n, 0, uint8_t(10 + n));
        set_tbl_acnr_cadence(n, 1, uint8_t(20 + n));
    }
    auto* screen = s.openScreen<TF10_05>(1005);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->component<Edit>("Edit_SDial_Off")->text(), "23");
    typeInto(screen->component<Edit>("Edit_RBT_On"), "");
    typeInto(screen->component<Edit>("Edit_Busy_Off"), "256");
    typeInto(screen->component<Edit>("Edit_Busy_On"), "000");
    typeInto(screen->component<Edit>("Edit_Error_Off"), "255");
    typeInto(screen->component<Edit>("Edit_SDial_On"), "1a");
    const Bytes before = imageBytes();
    const QString prefix = QStringLiteral("[Message] ACNR Tone Frequence  (PGM423) ");
    EXPECT_EQ(updateMessages(s, screen),
              QStringList({prefix + "RBT ON Error", prefix + "Busy OFF Error",
                           prefix + "SDial ON Error", prefix + "Update Fail"}));
    expectImageChanges(before, {{kAcnr + 2, {0}}, {kAcnr + 5, {255}}});
}

TEST(ToneScreens, RoundTripKeepsEveryByte) {
    for (const int code : {1002, 1003, 1004, 1005})
        expectRoundTripEverywhere({.code = code});
}
