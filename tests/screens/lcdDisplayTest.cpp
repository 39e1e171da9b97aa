// The LCD Date/Time/Language Display screen: the two bits and the language byte shown by index,
// a language beyond the edition's list kept, and the older KAZU edition's sixteen languages.
#include "screens/system/U04_07.h"

#include "dbimage/dbImage.h"
#include "dbimage/systemRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "tests/fixtures/golden.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/userActions.h"

#include <gtest/gtest.h>

#include <map>

namespace {

const QString kLcdDisplayPrefix =
    QStringLiteral("[Message] LCD Date/Time/Language Display  (PGM169) ");
// The VOZU system record: the date mode is bit 7 of byte 3, the time mode bit 0 of byte 4, the
// language byte 285.

} // namespace

TEST(LcdDisplay, ShowsAndWritesTheModesAndTheLanguage) {
    StationShell s;
    imageByte(kVozuSystemRecord + 3) = 0x80;
    imageByte(kVozuSystemRecord + 4) = 0x00;
    imageByte(kVozuSystemRecord + 285) = 17;
    auto* screen = s.openScreen<TF04_07>(407);
    ASSERT_NE(screen, nullptr);
    auto* date = screen->component<ComboBox>("ComboBox_Date_Mode");
    auto* time = screen->component<ComboBox>("ComboBox_Time_Mode");
    auto* language = screen->component<ComboBox>("ComboBox_Language_Mode");
    EXPECT_EQ(date->text(), "MM-DD-YY");
    EXPECT_EQ(time->text(), "24 Hour Mode");
    EXPECT_EQ(language->text(), "Polish");
    EXPECT_EQ(language->itemCount(), 18);
    chooseComboItem(date, 0);
    chooseComboItem(time, 1);
    chooseComboItem(language, 12);
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kLcdDisplayPrefix + "Update OK"});
    EXPECT_EQ(changedBytes(before), (std::map<size_t, uint8_t>{{kVozuSystemRecord + 3, 0x00},
                                                               {kVozuSystemRecord + 4, 0x01},
                                                               {kVozuSystemRecord + 285, 12}}));
}

// A language byte beyond the list shows none and stays, refused by every Update with the list's
// caption until a language is chosen; the older KAZU edition lists sixteen, so its "Romanian"
// byte is refused too.
TEST(LcdDisplay, ALanguageBeyondTheListIsKept) {
    struct Case {
        Edition edition;
        uint8_t stored;
        int items;
    };
    for (const Case& c : {Case{Edition::VOZU, 18, 18}, Case{Edition::VOZU, 255, 18},
                          Case{Edition::OKAZU, 16, 16}}) {
        SCOPED_TRACE(std::string(editionName(c.edition)) + " " + std::to_string(c.stored));
        StationShell s(c.edition);
        set_sys_lcd_language(c.stored);
        auto* screen = s.openScreen<TF04_07>(407);
        ASSERT_NE(screen, nullptr);
        auto* language = screen->component<ComboBox>("ComboBox_Language_Mode");
        EXPECT_EQ(language->itemCount(), c.items);
        EXPECT_EQ(language->itemIndex(), -1);
        const Bytes before = imageBytes();
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(3),
                  messageLines(kLcdDisplayPrefix, {"Language Display Mode Error", "Update Fail"}));
        EXPECT_TRUE(changedBytes(before).empty());
        pickComboItem(language, 1);
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(1), QStringList{kLcdDisplayPrefix + "Update OK"});
        EXPECT_EQ(get_sys_lcd_language(), 1);
    }
}

TEST(LcdDisplay, WritesBackWhatItShows) { expectRoundTripEverywhere({.code = 407}); }
