// The PLA Priority Setting screen: four lists that swap call types with each other, a stored type
// outside the list refused with its error, and the order written back.
#include "screens/system/U04_10.h"

#include "dbimage/dbImage.h"
#include "dbimage/systemRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/richLog.h"
#include "shell/mainForm.h"
#include "tests/fixtures/golden.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/userActions.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

namespace {

const QString kPlaPriorityPrefix = QStringLiteral("[Message] PLA Priority Setting  (PGM173) ");
// The VOZU system record keeps the four priorities at bytes 271..274.
constexpr size_t kPriorities = kVozuSystemRecord + 271;

ComboBox* priority(TF04_10* screen, int i) {
    return screen->component<ComboBox>(QStringLiteral("ComboBox_Priority%1").arg(i));
}

std::array<int, 4> shownItems(TF04_10* screen) {
    return {priority(screen, 1)->itemIndex(), priority(screen, 2)->itemIndex(),
            priority(screen, 3)->itemIndex(), priority(screen, 4)->itemIndex()};
}

} // namespace

// A choice gives the list that showed the chosen type the type the changed list had; the same
// type again changes nothing; an empty list neither gives nor takes a type.
TEST(PlaPriority, AChoiceSwapsTypesWithTheListThatShowedIt) {
    struct Case {
        std::array<uint8_t, 4> stored;
        int list;
        int item;
        std::array<int, 4> shown;
    };
    const Case cases[] = {
        {{1, 2, 3, 4}, 1, 2, {2, 1, 0, 3}},
        {{1, 2, 3, 4}, 4, 0, {3, 1, 2, 0}},
        {{1, 2, 3, 4}, 2, 1, {0, 1, 2, 3}},
        {{4, 3, 2, 1}, 3, 3, {1, 2, 3, 0}},
        // Priority 2 shows nothing: list 1 takes the type list 3 lets go of.
        {{1, 0, 3, 4}, 3, 0, {2, -1, 0, 3}},
        {{1, 0, 3, 4}, 2, 3, {0, 3, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.stored) + " list " + std::to_string(c.list));
        StationShell s;
        for (int i = 0; i < 4; ++i)
            imageByte(kPriorities + size_t(i)) = c.stored[size_t(i)];
        auto* screen = s.openScreen<TF04_10>(410);
        ASSERT_NE(screen, nullptr);
        chooseComboItem(priority(screen, c.list), c.item);
        EXPECT_EQ(shownItems(screen), c.shown);
    }
}

// Beside a list that shows no type, a type chosen and then the one shown before chosen back puts
// both lists back, and Update writes nothing.
TEST(PlaPriority, ATypeChosenAndChosenBackPutsBothListsBack) {
    StationShell s;
    const std::array<uint8_t, 4> stored = {0xFF, 2, 3, 4};
    for (int i = 0; i < 4; ++i)
        imageByte(kPriorities + size_t(i)) = stored[size_t(i)];
    auto* screen = s.openScreen<TF04_10>(410);
    ASSERT_NE(screen, nullptr);
    chooseComboItem(priority(screen, 3), 3);
    EXPECT_EQ(shownItems(screen), (std::array<int, 4>{-1, 1, 3, 2}));
    chooseComboItem(priority(screen, 3), 2);
    EXPECT_EQ(shownItems(screen), (std::array<int, 4>{-1, 1, 2, 3}));
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_TRUE(changedBytes(before).empty());
}

TEST(PlaPriority, UpdateWritesTheOrderAndRefusesAnEmptyList) {
    StationShell s;
    for (int i = 0; i < 4; ++i)
        imageByte(kPriorities + size_t(i)) = uint8_t(i + 1);
    auto* screen = s.openScreen<TF04_10>(410);
    ASSERT_NE(screen, nullptr);
    chooseComboItem(priority(screen, 1), 2);
    EXPECT_EQ(priority(screen, 3)->text(), "[XFER] Transfer Call");
    Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kPlaPriorityPrefix + "Update OK"});
    EXPECT_EQ(changedBytes(before),
              (std::map<size_t, uint8_t>{{kPriorities, 3}, {kPriorities + 2, 1}}));

    // A stored 0 shows nothing and keeps its byte; the others are still written.
    imageByte(kPriorities + 1) = 0;
    screen->RefreshBtnClick();
    EXPECT_EQ(priority(screen, 2)->itemIndex(), -1);
    chooseComboItem(priority(screen, 4), 1);
    before = imageBytes();
    s.shell.main->InfoMemo->clearLines();
    clickOn(screen->updateButton());
    QStringList lines = s.shell.logLines();
    lines.removeAll(" ");
    EXPECT_EQ(lines, QStringList({kPlaPriorityPrefix + "Priority Setting Error",
                                  kPlaPriorityPrefix + "Update Fail"}));
    EXPECT_EQ(changedBytes(before), (std::map<size_t, uint8_t>{{kPriorities + 3, 2}}));
}

TEST(PlaPriority, WritesBackWhatItShows) { expectRoundTripEverywhere({.code = 410}); }
