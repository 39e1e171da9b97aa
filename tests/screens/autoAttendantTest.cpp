// The AUTO Attendant DAWX ANNC Assignment screen through its real form: the flag, and the
// announcement 0 to 70 whose refused text is emptied while the stored number stays; an emptied
// edit stands for the stored number.
#include "screens/system/U04_03.h"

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

const QString kAutoAttendantPrefix =
    QStringLiteral("[Message] AUTO Attendant DAWX ANNC Assignment  (PGM165) ");

// The VOZU system record: the flag is bit 1 of byte 7, the announcement byte 284.
constexpr size_t kAutoAttendantFlags = kVozuSystemRecord + 7;
constexpr size_t kAnnouncement = kVozuSystemRecord + 284;

} // namespace

// An emptied edit keeps the stored announcement and shows it again, which is refused when it is
// out of range as on every Update.
TEST(AutoAttendant, TheAnnouncementIsRefusedAboveSeventy) {
    struct Case {
        const char* text;
        uint8_t stored;
        std::map<size_t, uint8_t> written; // besides the flag
        bool refused;
        const char* shownAfter;
    };
    const Case cases[] = {
        {"70", 200, {{kAnnouncement, 70}}, false, "70"},
        {"0", 200, {{kAnnouncement, 0}}, false, "0"},
        {"", 5, {}, false, "5"},
        {"", 200, {}, true, ""},
        {"71", 200, {}, true, ""},
        {"7x", 200, {}, true, ""},
        {"-1", 200, {}, true, ""},
        {"200", 200, {}, true, ""}, // a stored 200, shown as stored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " over " + std::to_string(c.stored));
        StationShell s;
        imageByte(kAnnouncement) = c.stored;
        auto* screen = s.openScreen<TF04_03>(403);
        ASSERT_NE(screen, nullptr);
        auto* edit = screen->component<Edit>("Edit_DAWX_Annc");
        EXPECT_EQ(edit->text(), QString::number(c.stored));
        // The edit takes two characters: a stored 200 stays as shown.
        if (edit->text() != c.text) typeInto(edit, c.text);
        clickOn(screen->component<CheckBox>("CheckBox_Auto_Atd"));
        const Bytes before = imageBytes();
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(c.refused ? 3 : 1),
                  c.refused ? messageLines(kAutoAttendantPrefix,
                                           {"DAWX ANNC Number Error", "Update Fail"})
                            : QStringList{kAutoAttendantPrefix + "Update OK"});
        EXPECT_EQ(edit->text(), c.shownAfter);
        std::map<size_t, uint8_t> written = c.written;
        written[kAutoAttendantFlags] = 0x02;
        EXPECT_EQ(changedBytes(before), written);
    }
}

TEST(AutoAttendant, TitleAndTag) {
    StationShell s;
    auto* screen = s.openScreen<TF04_03>(403);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->component<Panel>("Panel1")->caption(), "AUTO Attendant (PGM 165)");
    EXPECT_EQ(s.lastLog(1), QStringList{kAutoAttendantPrefix + "Query OK"});
    EXPECT_EQ(screen->component<Edit>("Edit_DAWX_Annc")->maxLength(), 2);
}

TEST(AutoAttendant, WritesBackWhatItShows) { expectRoundTripEverywhere({.code = 403}); }
