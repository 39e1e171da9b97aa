// The PBX Access Code screen through its real form: two dial characters to a byte, written only
// when changed, and a refused code that keeps its byte.
#include "screens/system/U04_09.h"

#include "dbimage/dbImage.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "tests/fixtures/golden.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/userActions.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

const QString kPbxAccessCodePrefix = QStringLiteral("[Message] PBX Access Code  (PGM172) ");

// The VOZU system record: code i in byte 279 + i.
constexpr size_t kCodes = kVozuSystemRecord + 279;

} // namespace

// Codes 1 to 4 at once, shown from the bytes 0x12, 0x50, 0xD1 and 0x34.
TEST(PbxAccessCode, CodesAreWrittenAsDialDigits) {
    struct Case {
        const char* texts[4];
        std::map<size_t, uint8_t> written;
        int refused;
    };
    const Case cases[] = {
        {{"9", "*0", "D1", "#"}, {{kCodes + 0, 0x90}, {kCodes + 1, 0xBA}, {kCodes + 3, 0xC0}}, 1},
        {{"", "5", "D", "34"}, {{kCodes + 0, 0x00}}, 1},
        {{"12", "5", "1", "3x"}, {{kCodes + 2, 0x10}}, 1},
        {{"12", "5", "E1", "34"}, {}, 1},
        {{"12", "5", "#*", "34"}, {{kCodes + 2, 0xCB}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.texts[0]) + ',' + c.texts[1] + ',' + c.texts[2] + ',' +
                     c.texts[3]);
        StationShell s;
        const uint8_t stored[] = {0x12, 0x50, 0xD1, 0x34};
        for (int i = 0; i < 4; ++i)
            imageByte(kCodes + size_t(i)) = stored[i];
        auto* screen = s.openScreen<TF04_09>(409);
        ASSERT_NE(screen, nullptr);
        const char* const shown[] = {"12", "5", "D1", "34"};
        for (int i = 0; i < 4; ++i) {
            auto* edit = screen->component<Edit>(QStringLiteral("Edit_PBX_Code%1").arg(i + 1));
            EXPECT_EQ(edit->text(), shown[i]);
            EXPECT_EQ(edit->maxLength(), 2);
            typeInto(edit, c.texts[i]);
        }
        const Bytes before = imageBytes();
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(c.refused ? 3 : 1),
                  c.refused ? messageLines(kPbxAccessCodePrefix, {"PBX Code Error", "Update Fail"})
                            : QStringList{kPbxAccessCodePrefix + "Update OK"});
        EXPECT_EQ(changedBytes(before), c.written);
    }
}

// A second digit after an empty first shows as no code: an untouched Update refuses it and keeps
// the byte, every time, until the emptied edit clears it.
TEST(PbxAccessCode, AnEmptiedEditClearsACodeItCannotShow) {
    StationShell s;
    imageByte(kCodes) = 0x0A;
    auto* screen = s.openScreen<TF04_09>(409);
    auto* edit = screen->component<Edit>("Edit_PBX_Code1");
    EXPECT_EQ(edit->text(), "");
    const Bytes before = imageBytes();
    for (int pass = 0; pass < 2; ++pass) {
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(3),
                  messageLines(kPbxAccessCodePrefix, {"PBX Code Error", "Update Fail"}));
        EXPECT_EQ(changedBytes(before), (std::map<size_t, uint8_t>{}));
    }
    typeInto(edit, "");
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kPbxAccessCodePrefix + "Update OK"});
    EXPECT_EQ(changedBytes(before), (std::map<size_t, uint8_t>{{kCodes, 0x00}}));
}

TEST(PbxAccessCode, WritesBackWhatItShows) { expectRoundTripEverywhere({.code = 409}); }
