// The NET Basic Attribute, NET Supplimentary Attribute and CAS / VPN CO Group ASG screens through
// their real forms: values shown as stored, each box's texts with their errors, and what an
// untouched Update keeps.
#include "screens/net_gain_hotel_ip/U08_01.h"
#include "screens/net_gain_hotel_ip/U08_02.h"
#include "screens/net_gain_hotel_ip/U08_04.h"

#include "builds/screenList.h"
#include "dbimage/dbImage.h"
#include "dbimage/netRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "shell/desktops.h"
#include "shell/mainForm.h"
#include "shell/screenOpening.h"
#include "shell/screenRegistry.h"
#include "tests/fixtures/golden.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/sampleDb.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/userActions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The VOZU networking record and its system-wide fields.
constexpr size_t kNet = 0x2E40B0;
constexpr size_t kNetFlags = kNet, kRetry = kNet + 1, kTcp = kNet + 2, kUdp = kNet + 4,
                 kDuration = kNet + 6, kBlfIp = kNet + 7, kCasIndex = kNet + 11,
                 kVpnGroup = kNet + 12, kNetCasPrefix = kNet + 7571, kMulticast = kNet + 7575,
                 kRecall = kNet + 7579, kReroute = kNet + 7581;

QString netMessagePrefix(ProgrammingScreen* screen, const char* pgm) {
    return QStringLiteral("[Message] ") + screen->caption() + QLatin1Char(' ') +
           QString::fromLatin1(pgm) + QLatin1Char(' ');
}

// A box typed over an image, and the bytes and messages its Update leaves.
struct BoxCase {
    const char* control;
    const char* typed;
    const char* error; // nullptr: accepted
    std::vector<ImageChange> changes;
};

void expectBoxCase(StationShell& s, ProgrammingScreen* screen, const char* pgm, const BoxCase& c) {
    typeInto(screen->component<Edit>(c.control), c.typed);
    const Bytes before = imageBytes();
    const QString prefix = netMessagePrefix(screen, pgm);
    EXPECT_EQ(updateMessages(s, screen),
              c.error ? QStringList({prefix + c.error, prefix + "Update Fail"})
                      : QStringList{prefix + "Update OK"});
    expectImageChanges(before, c.changes);
}

} // namespace

// The flags and the signalling method show the flag byte; a retry count out of its range shows as
// stored and is refused, and every flag is still written. An emptied count keeps the stored one
// and shows it again.
TEST(NetBasicAttribute, ShowsTheFlagsAndRefusesABadRetryCount) {
    StationShell s;
    imageByte(kNetFlags) = 0x95; // enabled, signal FAC, CAS, CC retain; bit 3 is the transfer mode
    imageByte(kRetry) = 150;
    auto* screen = s.openScreen<TF08_01>(801);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->component<CheckBox>("CheckBox_Net_Enable")->checked());
    EXPECT_FALSE(screen->component<CheckBox>("CheckBox_CNIP_Enable")->checked());
    EXPECT_EQ(screen->component<ComboBox>("ComboBox_Signal_Method")->text(), "FAC");
    EXPECT_EQ(screen->component<Edit>("Edit_Net_RetryCnt")->text(), "150");
    clickOn(screen->component<CheckBox>("CheckBox_VPN_Enable"));
    const Bytes before = imageBytes();
    const QString prefix = netMessagePrefix(screen, "(PGM320)");
    EXPECT_EQ(updateMessages(s, screen),
              QStringList({prefix + "NET Retry Count data error", prefix + "Update Fail"}));
    expectImageChanges(before, {{kNetFlags, {0x97}}});
    for (const BoxCase& c : {
             BoxCase{"Edit_Net_RetryCnt", "1a", "NET Retry Count data error", {}},
             BoxCase{"Edit_Net_RetryCnt", "", "NET Retry Count data error", {}},
             BoxCase{"Edit_Net_RetryCnt", "99", nullptr, {{kRetry, {99}}}},
             BoxCase{"Edit_Net_RetryCnt", "", nullptr, {}},
         }) {
        SCOPED_TRACE(c.typed);
        expectBoxCase(s, screen, "(PGM320)", c);
    }
    EXPECT_EQ(screen->component<Edit>("Edit_Net_RetryCnt")->text(), "99");
}

// Each box typed alone over an image whose values are all in range; an emptied address shows what
// it stores.
TEST(NetSupplementaryAttribute, EachBoxTakesItsOwnTexts) {
    const std::vector<BoxCase> cases = {
        {"Edit_TCP_Port", "", "TCP Port data error", {}},
        {"Edit_TCP_Port", "12a", "TCP Port data error", {}},
        {"Edit_TCP_Port", "9999", nullptr, {{kTcp, {0x27, 0x0F}}}},
        {"Edit_UDP_Port", "x", "UDP Port data error", {}},
        {"Edit_UDP_Port", "5060", nullptr, {{kUdp, {0x13, 0xC4}}}},
        {"Edit_BLF_ManagerIP", "10.20.x.4", "BLF Manager IP data error", {}},
        {"Edit_BLF_ManagerIP", "", nullptr, {{kBlfIp, {0, 0, 0, 0}}}},
        {"Edit_BLF_ManagerIP", "10.20.30.4", nullptr, {{kBlfIp, {10, 20, 30, 4}}}},
        {"Edit_Multicast_IP", "1.2.3", "Multicast IP data error", {}},
        {"Edit_Multicast_IP", "1.2.3.4 junk", "Multicast IP data error", {}},
        {"Edit_Multicast_IP", "", nullptr, {{kMulticast, {0, 0, 0, 0}}}},
        {"Edit_Duration_BLFStatus", "0", "Duration of BLF range error", {}},
        {"Edit_Duration_BLFStatus", "", "Duration of BLF data error", {}},
        {"Edit_Duration_BLFStatus", "20", nullptr, {{kDuration, {20}}}},
        {"Edit_TransRecall_Timer", "301", "NET TRANS Fault Recall Timer range error", {}},
        {"Edit_TransRecall_Timer", "300", nullptr, {{kRecall, {0x01, 0x2C}}}},
        {"Edit_VoipReroute_Cogrp", "73", "Voip Call Reroute CO Group range error", {}},
        {"Edit_VoipReroute_Cogrp", "", "Voip Call Reroute CO Group data error", {}},
        {"Edit_VoipReroute_Cogrp", "72", nullptr, {{kReroute, {72}}}},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " \"" + c.typed + "\"");
        StationShell s;
        imageByte(kDuration) = 5;
        imageByte(kRecall + 1) = 30;
        const uint8_t address[] = {9, 8, 7, 6};
        std::copy_n(address, 4, &imageByte(kBlfIp));
        std::copy_n(address, 4, &imageByte(kMulticast));
        auto* screen = s.openScreen<TF08_02>(802);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->component<Edit>("Edit_BLF_ManagerIP")->text(), "9.8.7.6");
        expectBoxCase(s, screen, "(PGM321)", c);
        // An emptied address is stored as no address and shows so.
        if (std::string(c.control).ends_with("IP") && !*c.typed) {
            EXPECT_EQ(screen->component<Edit>(c.control)->text(), "0.0.0.0");
        }
    }
}

// Stored values outside the ranges are shown as stored; an untouched Update refuses each and
// keeps it.
TEST(NetSupplementaryAttribute, StoredValuesOutOfRangeAreShownAndKept) {
    StationShell s;
    imageByte(kTcp) = 0x27;
    imageByte(kTcp + 1) = 0x10; // 10000
    imageByte(kDuration) = 21;
    imageByte(kReroute) = 200; // the recall timer stays 0
    auto* screen = s.openScreen<TF08_02>(802);
    EXPECT_EQ(screen->component<Edit>("Edit_TCP_Port")->text(), "10000");
    EXPECT_EQ(screen->component<Edit>("Edit_TransRecall_Timer")->text(), "0");
    EXPECT_EQ(screen->component<Label>("Label5")->caption(), "0-72");
    const Bytes before = imageBytes();
    const QString prefix = netMessagePrefix(screen, "(PGM321)");
    EXPECT_EQ(
        updateMessages(s, screen),
        QStringList({prefix + "TCP Port range error", prefix + "Duration of BLF range error",
                     prefix + "NET TRANS Fault Recall Timer range error",
                     prefix + "Voip Call Reroute CO Group range error", prefix + "Update Fail"}));
    EXPECT_EQ(firstDifference(imageBytes(), before), "");
}

// A refused field does not take the focus from where the user left it.
TEST(NetSupplementaryAttribute, ARefusalLeavesTheFocusAlone) {
    StationShell s;
    auto* screen = s.openScreen<TF08_02>(802);
    typeInto(screen->component<Edit>("Edit_BLF_ManagerIP"), "10.20.x.4");
    focusOn(screen->component<Edit>("Edit_UDP_Port"));
    const QString prefix = netMessagePrefix(screen, "(PGM321)");
    EXPECT_EQ(updateMessages(s, screen).first(), prefix + "BLF Manager IP data error");
    EXPECT_EQ(screen->focusWidget(), screen->component<Edit>("Edit_UDP_Port"));
}

TEST(NetSupplementaryAttribute, TheRerouteRangeLabelFollowsTheEdition) {
    const std::pair<Edition, const char*> labels[] = {
        {Edition::MUZO, "0-24"}, {Edition::Office, "0-8"}, {Edition::OKAZU, "0 - 72 "}};
    for (const auto& [edition, label] : labels) {
        StationShell s(edition);
        auto* screen = s.openScreen<TF08_02>(802);
        EXPECT_EQ(screen->component<Label>("Label5")->caption(), label);
    }
}

// The menu item only says the screen is no longer used; a desktop opens the window empty and
// Update waits for a Refresh.
TEST(CasVpnCoGroup, OpensFromADesktopOnly) {
    StationShell s;
    imageByte(kCasIndex) = 7;
    s.shell.dialogs.expectMessage();
    OpenScreenByMenuCode(804);
    EXPECT_EQ(s.shell.dialogs.texts(), QStringList{"This feautre isn't used from 2.2Aa version"});
    EXPECT_EQ(s.shell.main->clientArea()->findForm(QStringLiteral("F08_04")), nullptr);
    auto* screen =
        dynamic_cast<TF08_04*>(OpenFormByName(*s.shell.main, "F08_04", 10, 10, 0, 0, true));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->component<Edit>("Edit_CASTbl_Index")->text(), "");
    EXPECT_FALSE(screen->updateButton()->isEnabled());
    clickOn(screen->refreshButton());
    EXPECT_TRUE(screen->updateButton()->isEnabled());
    EXPECT_EQ(screen->component<Edit>("Edit_CASTbl_Index")->text(), "7");
}

TEST(CasVpnCoGroup, EachBoxTakesItsOwnTexts) {
    const std::vector<BoxCase> cases = {
        {"Edit_CASTbl_Index", "72", "CAS NUM TBL index range error", {}},
        {"Edit_CASTbl_Index", "", "CAS NUM TBL index data error", {}},
        {"Edit_CASTbl_Index", "71", nullptr, {{kCasIndex, {71}}}},
        {"Edit_VPNCO_Grp", "", "VPN CO Group range error", {}},
        {"Edit_VPNCO_Grp", "25", "VPN CO Group range error", {}},
        {"Edit_VPNCO_Grp", "24", nullptr, {{kVpnGroup, {24}}}},
        {"Edit_CAS_Prefix", "12345678", nullptr, {{kNetCasPrefix, {0x12, 0x34, 0x56, 0x78}}}},
        {"Edit_CAS_Prefix", "", nullptr, {{kNetCasPrefix, {0, 0, 0, 0}}}},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " \"" + c.typed + "\"");
        StationShell s;
        imageByte(kNetCasPrefix) = 0x90;
        auto* screen =
            dynamic_cast<TF08_04*>(OpenFormByName(*s.shell.main, "F08_04", 10, 10, 0, 0, true));
        clickOn(screen->refreshButton());
        EXPECT_EQ(screen->component<Edit>("Edit_CAS_Prefix")->text(), "9");
        expectBoxCase(s, screen, "(PGM323)", c);
    }
}

// A prefix that shows empty over digits after its end names none: refused untouched, while the
// other boxes are written, and cleared by emptying its box.
TEST(CasVpnCoGroup, AnEmptiedBlankPrefixIsCleared) {
    StationShell s;
    imageByte(kNetCasPrefix) = 0x01;
    imageByte(kNetCasPrefix + 1) = 0x23;
    auto* screen =
        dynamic_cast<TF08_04*>(OpenFormByName(*s.shell.main, "F08_04", 10, 10, 0, 0, true));
    clickOn(screen->refreshButton());
    auto* prefix = screen->component<Edit>("Edit_CAS_Prefix");
    EXPECT_EQ(prefix->text(), "");
    expectBoxCase(s, screen, "(PGM323)",
                  {"Edit_CASTbl_Index", "7", "VPN CAS Prefix Code error", {{kCasIndex, {7}}}});
    expectBoxCase(s, screen, "(PGM323)",
                  {"Edit_CAS_Prefix", "", nullptr, {{kNetCasPrefix, {0, 0}}}});
}

// A prefix that is no number gets the digit check's own message, which counts characters, not
// bytes: eight characters one of which is a letter are no number, not too long; a stored prefix
// that is no number is refused untouched too. A stored index above 99 is shown and refused; the
// Update fails and nothing changes.
TEST(CasVpnCoGroup, RefusalsKeepTheStoredValues) {
    struct Case {
        uint8_t stored; // the prefix's first byte
        QString typed;  // none: left as shown
    };
    const Case cases[] = {
        {0x90, "12*4"},
        {0x90, QString::fromUtf8("1234567\u00e9")},
        {0x1B, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        StationShell s;
        imageByte(kCasIndex) = 150;
        imageByte(kNetCasPrefix) = c.stored;
        auto* screen =
            dynamic_cast<TF08_04*>(OpenFormByName(*s.shell.main, "F08_04", 10, 10, 0, 0, true));
        clickOn(screen->refreshButton());
        EXPECT_EQ(screen->component<Edit>("Edit_CASTbl_Index")->text(), "150");
        // Pasted: the keyboard of a test types ASCII only.
        if (!c.typed.isNull()) screen->component<Edit>("Edit_CAS_Prefix")->setText(c.typed);
        const Bytes before = imageBytes();
        const QString prefix = netMessagePrefix(screen, "(PGM323)");
        EXPECT_EQ(
            updateMessages(s, screen),
            QStringList({prefix + "CAS NUM TBL index range error",
                         "[Message] 323 CAS Prefix Code Digit Error", prefix + "Update Fail"}));
        EXPECT_EQ(firstDifference(imageBytes(), before), "");
    }
}

TEST(NetBasicAttribute, WritesBackWhatItShows) { expectRoundTripEverywhere({.code = 801}); }
TEST(NetSupplementaryAttribute, WritesBackWhatItShows) { expectRoundTripEverywhere({.code = 802}); }

// No menu code opens the window, so its round trip opens it as a desktop does, on the same two
// images the other screens' round trips use.
TEST(CasVpnCoGroup, WritesBackWhatItShows) {
    for (int e = 0; e < kEditionCount; ++e) {
        const auto edition = static_cast<Edition>(e);
        for (const bool sample : {false, true}) {
            SCOPED_TRACE(std::string(editionName(edition)) + (sample ? " sample" : " random"));
            const Bytes file = sample ? sampleDbBytes(edition) : randomImage(edition, 1);
            TestShell shell(edition);
            registerScreens();
            loadFileImage(file);
            const Bytes before = imageBytes();
            auto* screen =
                dynamic_cast<TF08_04*>(OpenFormByName(*shell.main, "F08_04", 10, 10, 0, 0, true));
            ASSERT_NE(screen, nullptr);
            screen->RefreshBtnClick();
            screen->UpdateBtnClick();
            EXPECT_EQ(firstDifference(imageBytes(), before), "");
            clearScreenClasses();
        }
    }
}
