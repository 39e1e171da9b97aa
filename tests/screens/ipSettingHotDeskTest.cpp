// The IP Setting and Hot Desk Attribute screens through their real forms: each field checked and
// written on its own, the refused ones logged and kept.
#include "screens/config_station/U01_102.h"
#include "screens/config_station/U01_108.h"
#include "screens/config_station/U01_250.h"
#include "screens/config_station/U02_02.h"

#include "dbimage/dbFile.h"
#include "dbimage/digitCodec.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/richLog.h"
#include "shell/mainForm.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/screenChecks.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/userActions.h"

#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

const QString kIpPrefix = QStringLiteral("[Message] IP Setting  (PGM108) ");
const QString kHotDeskPrefix = QStringLiteral("[Message] Hot Desk Attributes  (PGM250) ");

Edit* settingEdit(ProgrammingScreen* screen, const char* name) {
    return screen->component<Edit>(name);
}

// The log lines from the screen's first line after a clear, without the blank lines between.
QStringList settingMessages(const StationShell& s) {
    QStringList lines = s.shell.logLines();
    lines.removeAll(" ");
    return lines;
}

} // namespace

// Addresses show dotted and go back unchanged; the name shows up to its first zero byte.
TEST(IpSetting, RefreshShowsTheAddressesAndUpdateStoresThemAgain) {
    StationShell s;
    set_sys_ip_name(std::string("PBX 01\0junk", 11));
    set_sys_serv_ip_addr(ipOctets(10, 0, 0, 1));
    set_sys_clie_ip_addr(ipOctets(192, 168, 1, 254));
    set_sys_sub_mask(ipOctets(255, 255, 255, 0));
    set_sys_ppp_usage(1);
    auto* screen = s.openScreen<TF01_108>(1108);
    EXPECT_EQ(settingEdit(screen, "Edit_Ip_Name")->text(), "PBX 01");
    EXPECT_EQ(settingEdit(screen, "Edit_IP_Addr")->text(), "10.0.0.1");
    EXPECT_EQ(settingEdit(screen, "Edit_Cli_Addr")->text(), "192.168.1.254");
    EXPECT_EQ(settingEdit(screen, "Edit_Gate_Addr")->text(), "0.0.0.0");
    EXPECT_EQ(settingEdit(screen, "Edit_Subnet_Mask")->text(), "255.255.255.0");
    EXPECT_TRUE(screen->component<CheckBox>("CheckBox_PPP_Usage")->checked());
    EXPECT_EQ(screen->focusWidget(), settingEdit(screen, "Edit_Ip_Name"));
    EXPECT_EQ(settingEdit(screen, "Edit_Ip_Name")->maxLength(), 15);
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kIpPrefix + "Update OK"});
    expectOnlyChanges(before, [] {});
}

// A refused address keeps its bytes, whatever part of it was good; the fields after it are still
// written, and the Update fails.
TEST(IpSetting, EachAddressIsCheckedOnItsOwn) {
    StationShell s;
    set_sys_serv_ip_addr(ipOctets(10, 0, 0, 1));
    set_sys_gw_addr(ipOctets(10, 0, 0, 254));
    set_sys_sub_mask(ipOctets(255, 0, 0, 0));
    auto* screen = s.openScreen<TF01_108>(1108);
    typeInto(settingEdit(screen, "Edit_IP_Addr"), "192.168.1.256");
    typeInto(settingEdit(screen, "Edit_Cli_Addr"), "172.16.0.9");
    typeInto(settingEdit(screen, "Edit_Gate_Addr"), "1.2.3");
    typeInto(settingEdit(screen, "Edit_Subnet_Mask"), "1.2.3.4.5");
    clickOn(screen->component<CheckBox>("CheckBox_PPP_Usage"));
    const Bytes before = imageBytes();
    s.shell.main->InfoMemo->clearLines();
    clickOn(screen->updateButton());
    EXPECT_EQ(settingMessages(s),
              QStringList({kIpPrefix + "IP Address Error", kIpPrefix + "Gateway Address Error",
                           kIpPrefix + "submask Error", kIpPrefix + "Update Fail"}));
    expectOnlyChanges(before, [] {
        set_sys_clie_ip_addr(ipOctets(172, 16, 0, 9));
        set_sys_ppp_usage(1);
    });
}

// The name takes letters, digits and blanks, as many as its edit takes (15 of its 16 bytes);
// emptied it is 16 zero bytes; untouched it keeps every byte.
TEST(IpSetting, TheIpNameTakesLettersDigitsAndBlanks) {
    struct Case {
        const char* typed;
        std::string written; // the stored bytes after Update
        bool refused;
    };
    const std::string stored("PBX\0tail", 8);
    const Case cases[] = {
        {"Main PBX 2", "Main PBX 2", false},
        {"", std::string(16, '\0'), false},
        {"PBX", stored, false},
        {"main-pbx", stored, true},
        {"A23456789012345", "A23456789012345", false},
        {"A23456789012345B", stored, true},
        {"A23456789012345BC", stored, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        StationShell s;
        set_sys_ip_name(stored);
        auto* screen = s.openScreen<TF01_108>(1108);
        settingEdit(screen, "Edit_Ip_Name")->setText(c.typed);
        const Bytes before = imageBytes();
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(1), QStringList{kIpPrefix + (c.refused ? "Update Fail" : "Update OK")});
        if (c.refused) {
            EXPECT_TRUE(settingMessages(s).contains(kIpPrefix + "IP Name Error"));
        }
        expectOnlyChanges(before, [&] { set_sys_ip_name(c.written); });
    }
}

// A stored name that fills the 16 bytes shows whole; no typing names it, so Update refuses it,
// untouched too, until it is replaced or emptied.
TEST(IpSetting, AStoredNameFillingItsBytesIsRefusedUntilReplaced) {
    StationShell s;
    const std::string full = "A23456789012345B";
    set_sys_ip_name(full);
    auto* screen = s.openScreen<TF01_108>(1108);
    auto* name = settingEdit(screen, "Edit_Ip_Name");
    EXPECT_EQ(name->text(), QString::fromStdString(full));
    const Bytes before = imageBytes();
    s.shell.main->InfoMemo->clearLines();
    clickOn(screen->updateButton());
    EXPECT_EQ(settingMessages(s),
              QStringList({kIpPrefix + "IP Name Error", kIpPrefix + "Update Fail"}));
    expectOnlyChanges(before, [] {});
    typeInto(name, "");
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kIpPrefix + "Update OK"});
    expectOnlyChanges(before, [] { set_sys_ip_name(std::string(16, '\0')); });
}

// A name whose first byte is zero shows nothing over the bytes after it: an untouched Update keeps
// them, the emptied edit clears them.
TEST(IpSetting, AnEmptiedNameClearsTheBytesItShowedNothingOver) {
    StationShell s;
    set_sys_ip_name(std::string("\0tail", 5));
    auto* screen = s.openScreen<TF01_108>(1108);
    auto* name = settingEdit(screen, "Edit_Ip_Name");
    EXPECT_EQ(name->text(), "");
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    expectOnlyChanges(before, [] {});
    typeInto(name, "");
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kIpPrefix + "Update OK"});
    expectOnlyChanges(before, [] { set_sys_ip_name(std::string(16, '\0')); });
}

TEST(IpSetting, WritesBackWhatItShows) { expectRoundTripEverywhere({.code = 1108}); }

// A text field whose stored bytes begin with a zero byte shows nothing; typed in and emptied, it
// stores the empty field, bytes after the zero included. Left alone it keeps them, but a code of
// digits so shown names no code and is refused until emptied.
TEST(ScreenTexts, AnEmptiedTextThatShowedNothingStoresTheEmptyField) {
    struct Case {
        const char* name;
        int code;
        const char* edit;
        std::function<void()> store;
        std::function<std::string()> stored;
        std::string empty;
        bool digits = false;
    };
    const Case cases[] = {
        {"IP Name", 1108, "Edit_Ip_Name", [] { set_sys_ip_name(std::string("\0tail", 5)); },
         [] { return get_sys_ip_name(); }, std::string(16, '\0')},
        {"Site Name", 1102, "c2",
         [] {
             set_sys_nation_code(0x1FFF);
             set_sys_site_name(std::string("\0old site", 9));
         },
         [] { return get_sys_site_name(); }, std::string(24, '\0')},
        {"LONG Station CLI", 202, "ExpandStnCli",
         [] {
             programStations({4});
             set_stn_expand_stn_cli(4, std::string("\x01\x23\x45\0\0\0", 6));
         },
         [] { return get_stn_expand_stn_cli(4); }, std::string(6, '\0'), true},
    };
    for (const Case& c : cases) {
        for (const bool emptied : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (emptied ? " emptied" : " left alone"));
            StationShell s;
            c.store();
            const std::string before = c.stored();
            auto* screen = s.openScreen<ProgrammingScreen>(c.code);
            ASSERT_NE(screen, nullptr);
            if (c.code == 202) {
                auto* number = screen->component<Edit>("Edit_StationNumber");
                typeInto(number, numberOf(4));
                QTest::keyClick(number, Qt::Key_Return);
            }
            auto* edit = screen->component<Edit>(c.edit);
            EXPECT_EQ(edit->text(), "");
            if (emptied) typeInto(edit, "");
            if (c.code == 1102) s.shell.dialogs.expectMessage();
            clickOn(screen->updateButton());
            EXPECT_TRUE(
                s.lastLog(1).first().endsWith(emptied || !c.digits ? "Update OK" : "Update Fail"));
            EXPECT_EQ(c.stored(), emptied ? c.empty : before);
        }
    }
}

// The agents occupy the last ports before the switch's last port; the range shows their first
// and last numbers and ports, and nothing when a port lies outside or has no number.
TEST(HotDesk, TheRangeViewShowsThePortsOfTheAgents) {
    struct Case {
        Edition edition;
        int agents;
        const char* label;
        QString range;
    };
    const Case cases[] = {
        {Edition::VOZU, 10, "0 - 600", "690(P590)-699(P599)"},
        {Edition::VOZU, 0, "0 - 600", ""},
        {Edition::VOZU, 600, "0 - 600", ""},    // the first port would be port 0
        {Edition::VOZU, 0xFFFF, "0 - 600", ""}, // far beyond the ports
        {Edition::RIZO, 1, "0 - 300", "399(P299)-399(P299)"},
        {Edition::MUZO, 28, "0 - 128", "200(P100)-227(P127)"},
        {Edition::Office, 26, "0 - 26", "102(P2)-127(P27)"},
        {Edition::OKAZU, 3, "0 - 26", "125(P25)-127(P27)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(editionName(c.edition)) + " " + std::to_string(c.agents));
        StationShell s(c.edition);
        dbSession().DbVersion = 38;
        set_sys_hot_desk_agent_no(uint16_t(c.agents));
        auto* screen = s.openScreen<TF01_250>(1250);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->component<Label>("Label_AgentNo")->caption(), c.label);
        EXPECT_EQ(settingEdit(screen, "CP_edt_AgentNo")->text(), QString::number(c.agents));
        EXPECT_EQ(settingEdit(screen, "CP_edt_AgentRange")->text(), c.range);
        EXPECT_EQ(s.lastLog(1), QStringList{kHotDeskPrefix + "Query OK"});
    }

    StationShell s;
    dbSession().DbVersion = 38;
    set_sys_hot_desk_agent_no(10);
    set_stn_logical_no(590, get_empty_number_code()); // no number
    auto* screen = s.openScreen<TF01_250>(1250);
    EXPECT_EQ(settingEdit(screen, "CP_edt_AgentRange")->text(), "");
}

// Each field is stored when it is a number in its range and kept when it is empty; a refused one
// is logged and kept, and the Update fails.
TEST(HotDesk, AgentsAndTimerAreCheckedOnTheirOwn) {
    struct Case {
        const char* agents;
        const char* timer;
        int storedAgents;
        int storedTimer;
        QStringList errors;
    };
    const Case cases[] = {
        {"10", "24", 10, 24, {}},
        {"0", "0", 0, 0, {}},
        {"601", "25", 5, 8, {"Agent No Range Error", "Auto Logout Timer Range Error"}},
        {"", "", 5, 8, {}},
        {"1a", "12", 5, 12, {"Agent No Range Error"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.agents) + "/" + c.timer);
        StationShell s;
        dbSession().DbVersion = 38;
        set_sys_hot_desk_agent_no(5);
        set_sys_hot_desk_auto_logout_tmr(8);
        auto* screen = s.openScreen<TF01_250>(1250);
        typeInto(settingEdit(screen, "CP_edt_AgentNo"), c.agents);
        typeInto(settingEdit(screen, "CP_edt_AutoLogoutTmr"), c.timer);
        s.shell.main->InfoMemo->clearLines();
        clickOn(screen->updateButton());
        QStringList expected;
        for (const QString& error : c.errors)
            expected << kHotDeskPrefix + error;
        expected << kHotDeskPrefix + (c.errors.isEmpty() ? "Update OK" : "Update Fail");
        EXPECT_EQ(settingMessages(s), expected);
        EXPECT_EQ(get_sys_hot_desk_agent_no(), c.storedAgents);
        EXPECT_EQ(get_sys_hot_desk_auto_logout_tmr(), c.storedTimer);
    }

    // No agents empty the range view at the next Refresh.
    StationShell s;
    dbSession().DbVersion = 38;
    set_sys_hot_desk_agent_no(10);
    auto* screen = s.openScreen<TF01_250>(1250);
    typeInto(settingEdit(screen, "CP_edt_AgentNo"), "0");
    clickOn(screen->updateButton());
    EXPECT_EQ(settingEdit(screen, "CP_edt_AgentRange")->text(), "");
}

// After "Update OK" the range view shows the agents just stored, not those of the last Refresh.
TEST(HotDesk, TheRangeViewFollowsTheStoredAgents) {
    StationShell s;
    dbSession().DbVersion = 38;
    set_sys_hot_desk_agent_no(0);
    auto* screen = s.openScreen<TF01_250>(1250);
    EXPECT_EQ(settingEdit(screen, "CP_edt_AgentRange")->text(), "");
    typeInto(settingEdit(screen, "CP_edt_AgentNo"), "10");
    clickOn(screen->updateButton());
    EXPECT_EQ(settingMessages(s).last(), kHotDeskPrefix + "Update OK");
    EXPECT_EQ(settingEdit(screen, "CP_edt_AgentRange")->text(), "690(P590)-699(P599)");
}

TEST(HotDesk, WritesBackWhatItShows) { expectRoundTripEverywhere({.code = 1250}); }
