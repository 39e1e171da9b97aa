// The SMS Setting screen through its real form: the four addresses parsed strictly, the password
// in upper case and never in the log, the centre number and CLI of at most eight digits in their
// own slots, and what an untouched Update keeps.
#include "screens/system/U04_290.h"

#include "dbimage/dbFile.h"
#include "dbimage/dbImage.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/richLog.h"
#include "shell/mainForm.h"
#include "tests/fixtures/golden.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/userActions.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const QString kSmsSettingPrefix = QStringLiteral("[Message] SMS Setting  (PGM290/291) ");

// The VOZU SMS record and its fields.
constexpr size_t kSms = 0x2F8497;
constexpr size_t kCentre = kSms;     // slot 0, 4 bytes
constexpr size_t kSmsCli = kSms + 4; // slot 1, 4 bytes
constexpr size_t kIp = kSms + 11;
constexpr size_t kMask = kSms + 17;
constexpr size_t kGateway = kSms + 23;
constexpr size_t kServer = kSms + 29;
constexpr size_t kSmsPassword = kSms + 35; // 10 bytes

uint8_t* smsSettingImage() { return dbImage().data.get(); }

// Opens the screen as the menu tree does, on a file of a version that has it.
TF04_290* openSmsSetting(StationShell& s) {
    dbSession().DbVersion = 38;
    return s.openScreen<TF04_290>(4290);
}
Edit* smsSettingEdit(TF04_290* screen, const char* name) { return screen->component<Edit>(name); }

} // namespace

TEST(SmsSetting, RefreshShowsAddressesPasswordAndEachSlotsOwnDigits) {
    StationShell s;
    const uint8_t ip[] = {192, 168, 0, 254};
    std::copy_n(ip, 4, smsSettingImage() + kIp);
    const uint8_t centre[] = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0x00, 0x00};
    std::copy_n(centre, 8, smsSettingImage() + kCentre);
    std::copy_n("SECRET", 6, smsSettingImage() + kSmsPassword);
    TF04_290* screen = openSmsSetting(s);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(smsSettingEdit(screen, "Edit_IP_Addr")->text(), "192.168.0.254");
    EXPECT_EQ(smsSettingEdit(screen, "Edit_Subnet_Mask")->text(), "0.0.0.0");
    EXPECT_EQ(smsSettingEdit(screen, "Edit_Center_Name")->text(), "12345678");
    EXPECT_EQ(smsSettingEdit(screen, "Edit_Center_CLI")->text(), "90*#");
    EXPECT_EQ(smsSettingEdit(screen, "Edit_Password")->text(), "SECRET");
    EXPECT_EQ(smsSettingEdit(screen, "Edit_Password")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(screen->component<Panel>("Panel3")->caption(), "    SMS Setting (PGM290/291)");
    EXPECT_EQ(screen->refreshButton()->hint(), "Reload Data");
    EXPECT_EQ(screen->updateButton()->hint(), "Update Data");
    EXPECT_EQ(screen->closeButton()->hint(), "Close Window");
}

// One box typed at a time over a blank image: the bytes it leaves and the messages.
TEST(SmsSetting, EachBoxTakesItsOwnTexts) {
    struct Case {
        const char* control;
        const char* typed;
        std::vector<ImageChange> changes;
        const char* error;           // nullptr: accepted
        const char* shown = nullptr; // after Update, where it is not the typed text
    };
    const std::vector<Case> cases = {
        {"Edit_IP_Addr", "10.20.30.40", {{kIp, {10, 20, 30, 40}}}, nullptr},
        {"Edit_IP_Addr", "10.0.0.256", {}, "IP Address Error"},
        {"Edit_Gate_Addr", "1.2.3.4.5", {}, "Gateway Address Error"},
        {"Edit_Gate_Addr", "1.2.3.4", {{kGateway, {1, 2, 3, 4}}}, nullptr},
        {"Edit_Subnet_Mask", "", {}, "submask Error"},
        {"Edit_Subnet_Mask", "255.255.255.0", {{kMask, {255, 255, 255, 0}}}, nullptr},
        {"Edit_Server_Addr", "1.2.3", {}, "Server Address Error"},
        {"Edit_Server_Addr", "172.16.0.1", {{kServer, {172, 16, 0, 1}}}, nullptr},
        // An address is the whole text: no word after it, no empty part, nothing longer.
        {"Edit_IP_Addr", "1.2.3.4 junk", {}, "IP Address Error"},
        {"Edit_Gate_Addr", "10.0.0.1 2", {}, "Gateway Address Error"},
        {"Edit_Subnet_Mask", "192.168..1", {}, "submask Error"},
        {"Edit_Server_Addr", "1.2.3.4.5.6.7.8.9.10.11", {}, "Server Address Error"},
        // Shown as stored after Update.
        {"Edit_IP_Addr", "010.000.00.1", {{kIp, {10, 0, 0, 1}}}, nullptr, "10.0.0.1"},
        {"Edit_Password", "abc", {{kSmsPassword, {'A', 'B', 'C'}}}, nullptr, "ABC"},
        {"Edit_Password", "a-b", {}, "Password error"},
        {"Edit_Password",
         "pass word1",
         {{kSmsPassword, {'P', 'A', 'S', 'S', ' ', 'W', 'O', 'R', 'D', '1'}}},
         nullptr,
         "PASS WORD1"},
        {"Edit_Center_Name", "12345", {{kCentre, {0x12, 0x34, 0x50}}}, nullptr},
        {"Edit_Center_Name", "12345678", {{kCentre, {0x12, 0x34, 0x56, 0x78}}}, nullptr},
        {"Edit_Center_Name", "1a", {}, "SMS Center Number error"},
        {"Edit_Center_CLI", "0*#", {{kSmsCli, {0xAB, 0xC0}}}, nullptr},
        {"Edit_Center_CLI", "12-4", {}, "SMS Center CLI error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " \"" + c.typed + "\"");
        StationShell s;
        TF04_290* screen = openSmsSetting(s);
        typeInto(smsSettingEdit(screen, c.control), c.typed);
        const Bytes before = imageBytes();
        const QStringList messages = updateMessages(s, screen);
        expectImageChanges(before, c.changes);
        EXPECT_EQ(messages, c.error ? QStringList({kSmsSettingPrefix + c.error,
                                                   kSmsSettingPrefix + "Update Fail"})
                                    : QStringList{kSmsSettingPrefix + "Update OK"});
        EXPECT_EQ(smsSettingEdit(screen, c.control)->text(), c.shown ? c.shown : c.typed);
    }
}

// More than eight digits are refused in either box (the edits take eight typed, not pasted).
TEST(SmsSetting, NineDigitsAreRefusedAndTheSlotsKept) {
    StationShell s;
    TF04_290* screen = openSmsSetting(s);
    smsSettingEdit(screen, "Edit_Center_Name")->setText("123456789");
    smsSettingEdit(screen, "Edit_Center_CLI")->setText("987654321");
    const Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen), QStringList({kSmsSettingPrefix + "SMS Center Number error",
                                                      kSmsSettingPrefix + "SMS Center CLI error",
                                                      kSmsSettingPrefix + "Update Fail"}));
    EXPECT_EQ(firstDifference(imageBytes(), before), "");
}

// A stored text its box cannot name (lower case, bytes after a zero, so one shown blank too) is
// refused by every Update, untouched or not, until the box is emptied or replaced; the slot whose
// digits the box names keeps its bytes.
TEST(SmsSetting, StoredTextsTheBoxesCannotNameAreRefusedUntilEmptied) {
    struct Case {
        const char* what;
        std::vector<ImageChange> stored;
        const char* box;
        const char* shown;
        const char* error;
        ImageChange emptied;
    };
    const Case cases[] = {
        {"lower case and bytes after a zero",
         {{kSmsPassword, {'a', 'b', 0, 'X', 0, 0, 0, 0, 0, 'Y'}}},
         "Edit_Password",
         "ab",
         "Password error",
         {kSmsPassword, Bytes(10, 0)}},
        {"a password shown blank",
         {{kSmsPassword, {0, 'X'}}},
         "Edit_Password",
         "",
         "Password error",
         {kSmsPassword, Bytes(10, 0)}},
        {"digits after an empty one",
         {{kCentre, {0x12, 0x00, 0x77, 0x00, 0x34, 0x56, 0x78, 0x9A}}},
         "Edit_Center_Name",
         "12",
         "SMS Center Number error",
         {kCentre, Bytes(4, 0)}},
        {"a number shown blank",
         {{kSmsCli, {0x0F, 0x12}}},
         "Edit_Center_CLI",
         "",
         "SMS Center CLI error",
         {kSmsCli, Bytes(4, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StationShell s;
        for (const ImageChange& change : c.stored)
            std::copy(change.bytes.begin(), change.bytes.end(), smsSettingImage() + change.offset);
        TF04_290* screen = openSmsSetting(s);
        EXPECT_EQ(smsSettingEdit(screen, c.box)->text(), c.shown);
        const Bytes before = imageBytes();
        const QStringList refused{kSmsSettingPrefix + c.error, kSmsSettingPrefix + "Update Fail"};
        for (int update = 0; update < 2; ++update)
            EXPECT_EQ(updateMessages(s, screen), refused);
        EXPECT_EQ(firstDifference(imageBytes(), before), "");
        typeInto(smsSettingEdit(screen, c.box), "");
        EXPECT_EQ(updateMessages(s, screen), QStringList{kSmsSettingPrefix + "Update OK"});
        expectImageChanges(before, {c.emptied});
    }
}

// An untouched password and number the boxes name keep their bytes.
TEST(SmsSetting, UntouchedTextsKeepTheirBytes) {
    StationShell s;
    std::copy_n("PASS", 4, smsSettingImage() + kSmsPassword);
    const uint8_t centre[] = {0x12, 0x30, 0x00, 0x00, 0x34, 0x56, 0x78, 0x9A};
    std::copy_n(centre, 8, smsSettingImage() + kCentre);
    TF04_290* screen = openSmsSetting(s);
    const Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen), QStringList{kSmsSettingPrefix + "Update OK"});
    EXPECT_EQ(firstDifference(imageBytes(), before), "");
}

// The password never reaches the log (the status panel shows the log's last text).
TEST(SmsSetting, ThePasswordIsNeverLogged) {
    StationShell s;
    TF04_290* screen = openSmsSetting(s);
    for (const char* typed : {"hidden7", "hid-den7"}) {
        typeInto(smsSettingEdit(screen, "Edit_Password"), typed);
        screen->UpdateBtnClick();
        screen->RefreshBtnClick();
    }
    const QString log = s.shell.logLines().join('\n');
    EXPECT_FALSE(log.contains("hid", Qt::CaseInsensitive));
}

TEST(SmsSetting, WritesBackWhatItShows) { expectRoundTripEverywhere({.code = 4290}); }
