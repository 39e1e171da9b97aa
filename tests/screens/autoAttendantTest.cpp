// The AUTO Attendant DAWX ANNC Assignment screen through its real form: the flag, and the
// announcement 0 to 70 whose refused text is emptied while the stored number stays.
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

namespace {

const QString kAutoAttendantPrefix =
    QStringLiteral("[Message] AUTO Attendant DAWX ANNC Assignment  (PGM165) ");

// The VOZU system record: the flag is bit 1 of byte 7, the announcement byte 284.
constexpr size_t kAutoAttendantFlags = kVozuSystemRecord + 7;
constexpr size_t kAnnouncement = kVozuSystemRecord + 284;

} // namespace

TEST(AutoAttendant, TheAnnouncementIsRefusedAboveSeventy) {
    struct Case {
        const char* text;
        std::map<size_t, uint8_t> written; // besides the flag
        bool refused;
    };
    const Case cases[] = {
        {"70", {{kAnnouncement, 70}}, false},
        {"0", {{kAnnouncement, 0}}, false},
        {"", {}, false},
        {"71", {}, true},
        {"7x", {}, true},
        {"-1", {}, true},
        {"200", {}, true}, // a stored 200, shown as stored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        StationShell s;
        imageByte(kAnnouncement) = 200;
        auto* screen = s.openScreen<TF04_03>(403);
        ASSERT_NE(screen, nullptr);
        auto* edit = screen->component<Edit>("Edit_DAWX_Annc");
        EXPECT_EQ(edit->text(), "200");
        edit->setText(c.text);
        clickOn(screen->component<CheckBox>("CheckBox_Auto_Atd"));
        const Bytes before = imageBytes();
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(c.refused ? 3 : 1),
                  c.refused ? messageLines(kAutoAttendantPrefix,
                                           {"DAWX ANNC Number Error", "Update Fail"})
                            : QStringList{kAutoAttendantPrefix + "Update OK"});
        EXPECT_EQ(edit->text(), c.refused ? "" : c.text);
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
