// The CO-TO-CO COS screen through its real form: both classes kept with their bits reversed, a
// class no item shows refused until one is chosen, and the classes 10 and 11 for the files that
// know them.
#include "screens/system/U04_04.h"

#include "builds/screenList.h"
#include "dbimage/dbImage.h"
#include "dbimage/systemRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "shell/mainForm.h"
#include "shell/screenOpening.h"
#include "tests/fixtures/golden.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/userActions.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The VOZU system record: the day class in bits 4-7 of byte 0, the night class in bits 0-3 of
// byte 1, each with its four bits reversed.

ComboBox* dayList(TF04_04* screen) { return screen->component<ComboBox>("ComboBox_Day_COS"); }
ComboBox* nightList(TF04_04* screen) {
    return screen->component<ComboBox>("ComboBox_NightWeekend_COS");
}

} // namespace

TEST(CoToCoCos, ClassesAreKeptBitReversed) {
    StationShell s;
    imageByte(kVozuSystemRecord + 0) = 0xC5; // day 3, and the DISA count's nibble
    imageByte(kVozuSystemRecord + 1) = 0x7A; // night 5, and the flags above it
    auto* screen = s.openScreen<TF04_04>(404);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(dayList(screen)->text(), "3");
    EXPECT_EQ(nightList(screen)->text(), "5");
    chooseComboItem(dayList(screen), 0);
    chooseComboItem(nightList(screen), 8);
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    // 1 is kept as 1000, 9 as 1001.
    EXPECT_EQ(changedBytes(before), (std::map<size_t, uint8_t>{{kVozuSystemRecord + 0, 0x85},
                                                               {kVozuSystemRecord + 1, 0x79}}));
}

// A stored class 0 chooses nothing, stays and is refused by every Update until a class is
// chosen: the day class as the night class, not written over with 1.
TEST(CoToCoCos, ClassesOutsideTheListAreRefusedUntilChosen) {
    StationShell s;
    imageByte(kVozuSystemRecord + 1) = 0x70; // night 0 beside the flags above it
    auto* screen = s.openScreen<TF04_04>(404);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(dayList(screen)->itemIndex(), -1);
    EXPECT_EQ(nightList(screen)->itemIndex(), -1);
    const Bytes before = imageBytes();
    for (int update = 0; update < 2; ++update) {
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(5),
                  messageLines("[Message] CO-TO-CO COS  (PGM166) ",
                               {"Day COS Error", "Night / Weekend COS Error", "Update Fail"}));
        EXPECT_TRUE(changedBytes(before).empty());
    }
    chooseComboItem(dayList(screen), 0);
    chooseComboItem(nightList(screen), 1);
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{"[Message] CO-TO-CO COS  (PGM166) Update OK"});
    // 1 is kept as 1000, 2 as 0100.
    EXPECT_EQ(changedBytes(before), (std::map<size_t, uint8_t>{{kVozuSystemRecord + 0, 0x80},
                                                               {kVozuSystemRecord + 1, 0x74}}));
}

// Files of version 37 or later, revision "B" or later, offer the classes 10 and 11; the older
// KAZU edition never does.
TEST(CoToCoCos, TheHigherClassesFollowTheFile) {
    struct Case {
        Edition edition;
        char version;
        char revision;
        int classes;
    };
    const Case cases[] = {
        {Edition::VOZU, '8', 'B', 11}, {Edition::VOZU, '8', 'A', 9},
        {Edition::VOZU, '6', 'C', 9},  {Edition::Office, '8', 'B', 11},
        {Edition::OKAZU, '8', 'B', 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(editionName(c.edition)) + " " + c.version + c.revision);
        TestShell shell(c.edition);
        registerScreens();
        Bytes image = makeImage(c.edition, {.version = c.version, .revision = c.revision});
        loadFileImage(image);
        OpenScreenByMenuCode(404);
        auto* screen =
            dynamic_cast<TF04_04*>(shell.main->clientArea()->findForm(QStringLiteral("F04_04")));
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(dayList(screen)->itemCount(), c.classes);
        EXPECT_EQ(nightList(screen)->itemCount(), c.classes);
        EXPECT_EQ(nightList(screen)->itemText(c.classes - 1), QString::number(c.classes));
        screen->closeForm();
        clearScreenClasses();
    }
}

TEST(CoToCoCos, WritesBackWhatItShows) { expectRoundTripEverywhere({.code = 404}); }
