// The Admin Password and Modem screens: the four dial characters stored or removed and never
// logged, refused texts that keep the stored bytes, and the modem word of a station or CO line.
#include "screens/system/U04_162.h"
#include "screens/system/U04_170.h"

#include "dbimage/dbImage.h"
#include "dbimage/stationRecord.h"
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

#include <cstring>
#include <map>

namespace {

const QString kPasswordPrefix = QStringLiteral("[Message] Admin Password  (PGM162) ");
const QString kModemPrefix = QStringLiteral("[Message] Modem  (PGM170) ");
// The VOZU system record: the password at bytes 275..278, the modem word at 100.
constexpr size_t kAdminPassword = kVozuSystemRecord + 275;
constexpr size_t kModem = kVozuSystemRecord + 100;

void putPassword(const char (&bytes)[5]) {
    for (size_t i = 0; i < 4; ++i)
        imageByte(kAdminPassword + i) = uint8_t(bytes[i]);
}

QStringList adminMessages(const StationShell& s) {
    QStringList lines = s.shell.logLines();
    lines.removeAll(" ");
    return lines;
}

} // namespace

TEST(AdminPassword, StoresFourDialCharactersAndRefusesOtherTexts) {
    struct Case {
        const char* typed;
        bool stored;
        QStringList log;
    };
    const Case cases[] = {
        {"12*#", true, {"Update OK"}},
        {"", true, {"Admin Password was removed", "Update OK"}},
        {"123", false, {"Admin Password Error", "Update Fail"}},
        {"12a4", false, {"Admin Password Error", "Update Fail"}},
        {"1 34", false, {"Admin Password Error", "Update Fail"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        StationShell s;
        putPassword("9876");
        auto* screen = s.openScreen<TF04_162>(4162);
        ASSERT_NE(screen, nullptr);
        auto* edit = screen->component<Edit>("Edit_Adm_Passwd");
        EXPECT_EQ(edit->text(), "9876");
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        typeInto(edit, c.typed);
        const Bytes before = imageBytes();
        s.shell.main->InfoMemo->clearLines();
        clickOn(screen->updateButton());
        QStringList expected;
        for (const QString& line : c.log)
            expected << kPasswordPrefix + line;
        EXPECT_EQ(adminMessages(s), expected);
        if (!c.stored) {
            EXPECT_TRUE(changedBytes(before).empty());
        } else {
            char wanted[5] = {};
            std::strncpy(wanted, c.typed, 4);
            const Bytes after = imageBytes();
            EXPECT_EQ(
                std::string(after.begin() + kAdminPassword, after.begin() + kAdminPassword + 4),
                std::string(wanted, 4));
        }
        // The password shows neither in the log nor in the status panel.
        EXPECT_FALSE(s.shell.logLines().join('\n').contains("9876"));
        if (*c.typed) {
            EXPECT_FALSE(s.shell.logLines().join('\n').contains(c.typed));
        }
        EXPECT_FALSE(s.shell.main->StatusPanel->caption().contains("9876"));
        if (*c.typed) {
            EXPECT_FALSE(s.shell.main->StatusPanel->caption().contains(c.typed));
        }
    }
}

// Stored bytes are shown up to the first zero; bytes no shown text names (no dial characters, or
// behind a zero first byte) are refused and kept on every untouched Update, and the edit emptied
// by the user removes them.
TEST(AdminPassword, OddStoredBytesAreShownAsTheyAre) {
    struct Case {
        char stored[5];
        const char* shown;
    };
    const Case cases[] = {
        {{'4', 'x', '4', '2', 0}, "4x42"},
        {{'1', '2', 0, '7', 0}, "12"},
        {{0, '5', '6', '7', 0}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        StationShell s;
        putPassword(c.stored);
        auto* screen = s.openScreen<TF04_162>(4162);
        auto* edit = screen->component<Edit>("Edit_Adm_Passwd");
        EXPECT_EQ(edit->text(), c.shown);
        const Bytes before = imageBytes();
        for (int round = 0; round < 2; ++round) {
            clickOn(screen->updateButton());
            EXPECT_TRUE(changedBytes(before).empty());
            EXPECT_EQ(s.lastLog(3).first(), kPasswordPrefix + "Admin Password Error");
        }
        focusOn(edit);
        pressKeys(edit, QStringLiteral("[End][Backspace][Backspace][Backspace][Backspace]"));
        clickOn(screen->updateButton());
        std::map<size_t, uint8_t> cleared;
        for (size_t i = 0; i < 4; ++i)
            if (c.stored[i] != 0) cleared[kAdminPassword + i] = 0;
        EXPECT_EQ(changedBytes(before), cleared);
        EXPECT_EQ(s.lastLog(1).first(), kPasswordPrefix + "Update OK");
    }
}

TEST(AdminPassword, WritesBackWhatItShows) { expectRoundTripEverywhere({.code = 4162}); }

TEST(Modem, RefreshShowsTheStationOrTheCoLine) {
    struct Case {
        uint16_t stored;
        bool co;
        const char* shown;
    };
    const Case cases[] = {
        {0, false, ""},           {5, false, "105"},
        {0x8000, true, ""},       {0x8000 + 400, true, "400"},
        {0x8000 + 401, true, ""}, {0x8000 + 1, true, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        StationShell s;
        set_sys_modem(c.stored);
        auto* screen = s.openScreen<TF04_170>(4170);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->component<RadioButton>("Radio_Co")->checked(), c.co);
        EXPECT_EQ(screen->component<RadioButton>("Radio_Sta")->checked(), !c.co);
        EXPECT_EQ(screen->component<Edit>(c.co ? "Edit_Modem_Co" : "Edit_Modem_Sta")->text(),
                  c.shown);
        EXPECT_TRUE(
            screen->component<Edit>(c.co ? "Edit_Modem_Sta" : "Edit_Modem_Co")->text().isEmpty());
        // Only the stored kind's edit takes input.
        EXPECT_TRUE(
            screen->component<Edit>(c.co ? "Edit_Modem_Co" : "Edit_Modem_Sta")->isEnabled());
        EXPECT_FALSE(
            screen->component<Edit>(c.co ? "Edit_Modem_Sta" : "Edit_Modem_Co")->isEnabled());
    }
}

// From a stored station 3, a click on a radio button empties both edits and leaves only its own
// taking input, then the typed text is written or refused; a refusal keeps the word and fails the
// Update.
TEST(Modem, UpdateWritesTheTypedDeviceOrRefusesIt) {
    struct Case {
        Edition edition;
        const char* radio;
        const char* typed;
        int written; // -1: refused
    };
    const Case cases[] = {
        {Edition::VOZU, "Radio_Sta", "107", 7},    {Edition::VOZU, "Radio_Sta", "", 0},
        {Edition::VOZU, "Radio_Sta", "999", -1},   {Edition::VOZU, "Radio_Sta", "1*", -1},
        {Edition::VOZU, "Radio_Sta", "10345", -1}, {Edition::VOZU, "Radio_Co", "400", 0x8000 + 400},
        {Edition::VOZU, "Radio_Co", "", 0x8000},   {Edition::VOZU, "Radio_Co", "0", -1},
        {Edition::VOZU, "Radio_Co", "401", -1},    {Edition::VOZU, "Radio_Co", "-1", -1},
        {Edition::VOZU, "Radio_Co", "x", -1},      {Edition::Office, "Radio_Co", "16", 0x8000 + 16},
        {Edition::Office, "Radio_Co", "17", -1},   {Edition::Office, "Radio_Sta", "", 0},
        {Edition::OKAZU, "Radio_Sta", "", -1},     {Edition::OKAZU, "Radio_Co", "", -1},
        {Edition::OKAZU, "Radio_Sta", "128", 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(editionName(c.edition)) + " " + c.radio + " '" + c.typed + "'");
        StationShell s(c.edition);
        set_sys_modem(3);
        auto* screen = s.openScreen<TF04_170>(4170);
        ASSERT_NE(screen, nullptr);
        clickOn(screen->component<RadioButton>(c.radio));
        auto* sta = screen->component<Edit>("Edit_Modem_Sta");
        auto* co = screen->component<Edit>("Edit_Modem_Co");
        EXPECT_TRUE(sta->text().isEmpty());
        Edit* edit = std::string(c.radio) == "Radio_Sta" ? sta : co;
        // The other kind's edit, which Update would not read, takes no input.
        EXPECT_TRUE(edit->isEnabled());
        EXPECT_FALSE((edit == sta ? co : sta)->isEnabled());
        // Past the typing limit, as a pasted or program-set text may be.
        edit->setText(c.typed);
        s.shell.main->InfoMemo->clearLines();
        clickOn(screen->updateButton());
        if (c.written < 0) {
            EXPECT_EQ(get_sys_modem(), 3);
            const char* error = edit == sta ? "Station Number Error" : "CO Number Error";
            EXPECT_EQ(adminMessages(s),
                      QStringList({kModemPrefix + error, kModemPrefix + "Update Fail"}));
        } else {
            EXPECT_EQ(get_sys_modem(), c.written);
            EXPECT_EQ(adminMessages(s), QStringList{kModemPrefix + "Update OK"});
        }
    }
}

// A device the edit cannot name (a port without a number, shown by its code "FFFF", a port or line
// beyond the edition's, shown blank) is refused by every Update until the edit is emptied, which
// stores no device of its kind; one shown blank is refused again when the other kind is chosen,
// updated and chosen back.
TEST(Modem, ADeviceTheEditCannotNameIsRefusedUntilEmptied) {
    struct Case {
        uint16_t stored;
        const char* edit;
        const char* shown;
        const char* error;
        uint16_t emptied;
    };
    const Case cases[] = {
        {5, "Edit_Modem_Sta", "FFFF", "Station Number Error", 0},
        {700, "Edit_Modem_Sta", "", "Station Number Error", 0},
        {0x8000 + 401, "Edit_Modem_Co", "", "CO Number Error", 0x8000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        StationShell s;
        set_sys_modem(c.stored);
        set_stn_logical_no(5, 0xFFFF);
        auto* screen = s.openScreen<TF04_170>(4170);
        auto* edit = screen->component<Edit>(c.edit);
        EXPECT_EQ(edit->text(), c.shown);
        for (int update = 0; update < 2; ++update) {
            s.shell.main->InfoMemo->clearLines();
            clickOn(screen->updateButton());
            EXPECT_EQ(adminMessages(s),
                      QStringList({kModemPrefix + c.error, kModemPrefix + "Update Fail"}));
            EXPECT_EQ(get_sys_modem(), c.stored);
        }
        // Shown blank: the kind chosen back shows it again.
        if (!*c.shown) {
            const bool co = c.stored & 0x8000;
            clickOn(screen->component<RadioButton>(co ? "Radio_Sta" : "Radio_Co"));
            clickOn(screen->updateButton());
            const uint16_t other = co ? 0 : 0x8000;
            EXPECT_EQ(get_sys_modem(), other);
            clickOn(screen->component<RadioButton>(co ? "Radio_Co" : "Radio_Sta"));
            s.shell.main->InfoMemo->clearLines();
            clickOn(screen->updateButton());
            EXPECT_EQ(adminMessages(s),
                      QStringList({kModemPrefix + c.error, kModemPrefix + "Update Fail"}));
            EXPECT_EQ(get_sys_modem(), other);
        }
        typeInto(edit, "");
        // What one Update accepts the next, untouched, accepts too.
        for (int update = 0; update < 2; ++update) {
            s.shell.main->InfoMemo->clearLines();
            clickOn(screen->updateButton());
            EXPECT_EQ(adminMessages(s), QStringList{kModemPrefix + "Update OK"});
            EXPECT_EQ(get_sys_modem(), c.emptied);
        }
    }
}

// An untouched station keeps the port Refresh showed, though another window has since given it
// another number and its old number to another station.
TEST(Modem, AnUntouchedStationKeepsThePortRefreshShowed) {
    StationShell s;
    set_sys_modem(5);
    auto* screen = s.openScreen<TF04_170>(4170);
    set_stn_logical_no(5, 0x150);
    set_stn_logical_no(9, 0x105);
    s.shell.main->InfoMemo->clearLines();
    clickOn(screen->updateButton());
    EXPECT_EQ(adminMessages(s), QStringList{kModemPrefix + "Update OK"});
    EXPECT_EQ(get_sys_modem(), 5);
}

// The word is stored big-endian at its offset, and nothing else changes.
TEST(Modem, TheWordIsStoredBigEndian) {
    StationShell s;
    auto* screen = s.openScreen<TF04_170>(4170);
    clickOn(screen->component<RadioButton>("Radio_Co"));
    typeInto(screen->component<Edit>("Edit_Modem_Co"), "258");
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(changedBytes(before),
              (std::map<size_t, uint8_t>{{kModem, 0x81}, {kModem + 1, 0x02}}));
}

// A device chosen back after an Update is written: untouched means "shows what is stored now".
TEST(Modem, ADeviceChosenBackIsWritten) {
    struct Choice {
        const char* radio;
        const char* typed;
    };
    struct Case {
        uint16_t stored;
        Choice edit;
        Choice undo;
    };
    const Case cases[] = {
        {5, {"Radio_Sta", "107"}, {"Radio_Sta", "105"}},
        {0x8000 + 5, {"Radio_Co", "6"}, {"Radio_Co", "5"}},
        {5, {"Radio_Co", "5"}, {"Radio_Sta", "105"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit.radio);
        StationShell s;
        set_sys_modem(c.stored);
        auto* screen = s.openScreen<TF04_170>(4170);
        const auto choose = [screen](const Choice& choice) {
            clickOn(screen->component<RadioButton>(choice.radio));
            typeInto(screen->component<Edit>(std::string(choice.radio) == "Radio_Sta"
                                                 ? "Edit_Modem_Sta"
                                                 : "Edit_Modem_Co"),
                     choice.typed);
        };
        expectEditAndUndo(
            s, screen, [&] { choose(c.edit); }, [&] { choose(c.undo); });
    }
}

TEST(Modem, WritesBackWhatItShows) { expectRoundTripEverywhere({.code = 4170}); }
