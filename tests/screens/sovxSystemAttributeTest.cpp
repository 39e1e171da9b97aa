// The SOVX System Attribute screen through its real form: lists whose item n - 1 is the value n,
// the timers' ranges and error texts, and bytes an unchosen list leaves.
#include "screens/system/U04_186.h"

#include "dbimage/dbImage.h"
#include "dbimage/systemRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "tests/fixtures/golden.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/userActions.h"

#include <QTest>
#include <gtest/gtest.h>

#include <map>

namespace {

const QString kSovxSystemPrefix = QStringLiteral("[Message] SOVX System Attributes  (PGM186) ");

// A screen over a system record whose SOVX fields all hold values the screen accepts.
TF04_186* openSovx(StationShell& s) {
    const std::map<size_t, uint8_t> stored = {
        {420, 1}, {421, 10}, {422, 11},   {423, 12}, {424, 13}, {425, 0x01}, {426, 0x2C},
        {427, 3}, {428, 9},  {429, 0xA0}, {430, 14}, {431, 10}, {457, 63},   {460, 50}};
    for (const auto& [offset, value] : stored)
        imageByte(kVozuSystemRecord + offset) = value;
    return s.openScreen<TF04_186>(4186);
}

} // namespace

// The lists show value n as item n - 1; a stored 0 chooses nothing, and Update refuses it (and
// leaves it) until an item is chosen, the other fields still written.
TEST(SovxSystemAttribute, ListsShowTheValueMinusOneAndKeepWhatTheyDoNotShow) {
    StationShell s;
    imageByte(kVozuSystemRecord + 427) = 0;
    imageByte(kVozuSystemRecord + 428) = 9;
    auto* screen = s.openScreen<TF04_186>(4186);
    ASSERT_NE(screen, nullptr);
    auto* status = screen->component<ComboBox>("ComboBox_Line_Status");
    auto* category = screen->component<ComboBox>("ComboBox_Calling_Category");
    auto* cli = screen->component<ComboBox>("ComboBox_CLI_Digit");
    EXPECT_EQ(status->itemIndex(), -1);
    EXPECT_EQ(category->text(), "9");
    EXPECT_EQ(cli->items().size(), 10);
    EXPECT_EQ(cli->itemIndex(), -1);

    screen = openSovx(s);
    ASSERT_EQ(screen->component<ComboBox>("ComboBox_Line_Status"), status);
    imageByte(kVozuSystemRecord + 427) = 0;
    imageByte(kVozuSystemRecord + 428) = 1;
    clickOn(screen->refreshButton());
    const Bytes before = imageBytes();
    pickComboItem(cli, 3);
    pickComboItem(category, 4);
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(3), QStringList({kSovxSystemPrefix + "Line Status Error", " ",
                                         kSovxSystemPrefix + "Update Fail"}));
    expectImageChanges(before, {{kVozuSystemRecord + 428, {5}}, {kVozuSystemRecord + 431, {4}}});
    pickComboItem(status, 0);
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kSovxSystemPrefix + "Update OK"});
    expectImageChanges(before, {{kVozuSystemRecord + 427, {1, 5}}, {kVozuSystemRecord + 431, {4}}});
}

// Each timer takes its range and refuses the rest with its own text; the fields after a refused
// one are still written, and the Update fails.
TEST(SovxSystemAttribute, TimersAreWrittenOrRefusedOneByOne) {
    struct Case {
        const char* control;
        const char* text;
        std::vector<ImageChange> changes;
        const char* error; // none: accepted
    };
    const Case cases[] = {
        {"Edit_R2_Ready_Tmr", "0", {{kVozuSystemRecord + 425, {0, 0}}}, nullptr},
        {"Edit_R2_Ready_Tmr", "500", {{kVozuSystemRecord + 425, {0x01, 0xF4}}}, nullptr},
        {"Edit_R2_Ready_Tmr", "501", {}, "R2 Ready Timer Error"},
        {"Edit_R2_OutManage_Tmr", "0", {}, "R2 Out Mangage Timer Error"},
        {"Edit_R2_OutManage_Tmr", "50", {{kVozuSystemRecord + 421, {50}}}, nullptr},
        {"Edit_R2_InManage_Tmr", "51", {}, "R2 In Mangage Timer Error"},
        {"Edit_R2_Disappear_Tmr", "1a", {}, "R2 Disappear Timer Error"},
        {"Edit_R2_Pulse_Tmr", "31", {}, "R2 Pulse Timer Error"},
        {"Edit_R2_ToneDelay_Tmr", "0", {}, "Dial Tone Timer Error"},
        {"Edit_R2_OutDigit", "", {}, "R2 Out Digit Timer Error"},
        {"Edit_DCO_Gain", "", {}, "DCO Gain Timer Error"},
        {"Edit_DCO_Gain", "1", {{kVozuSystemRecord + 457, {1}}}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + c.text);
        StationShell s;
        auto* screen = openSovx(s);
        const Bytes before = imageBytes();
        typeInto(screen->component<Edit>(c.control), c.text);
        // A ticked flag after the timers is written whatever they gave.
        clickOn(screen->component<CheckBox>("CheckBox_R2_Annc"));
        clickOn(screen->updateButton());
        std::vector<ImageChange> changes = c.changes;
        changes.push_back({kVozuSystemRecord + 429, {0xB0}});
        expectImageChanges(before, changes);
        if (c.error)
            EXPECT_EQ(s.lastLog(3), messageLines(kSovxSystemPrefix, {c.error, "Update Fail"}));
        else
            EXPECT_EQ(s.lastLog(1), QStringList{kSovxSystemPrefix + "Update OK"});
    }
}

// A metering byte other than 0 and 1 shows ticked and is written back as 1.
TEST(SovxSystemAttribute, RoundTripKeepsEveryByte) {
    expectRoundTripEverywhere({.code = 4186, .repairs = [] {
                                   set_sys_sovx_metering_type(get_sys_sovx_metering_type() ? 1 : 0);
                               }});
}
