// The TEGX IP Setting/GK Attributes screen through its real form: the slot it edits must hold the
// TEGX board (slot 9 in the KAZU editions), and each field is checked and written on its own.
#include "dbimage/boardTables.h"
#include "screens/net_gain_hotel_ip/U09_01.h"
#include "tests/fixtures/memoryImage.h"

#include "dbimage/boardOption.h"
#include "dbimage/dbFile.h"
#include "dbimage/dbImage.h"
#include "dbimage/systemTables.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/richLog.h"
#include "shell/mainForm.h"
#include "tests/fixtures/golden.h"
#include "tests/screens/screenChecks.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/userActions.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The menu tree's caption ends with a blank before its PGM numbers.
const QString kTegxIpPrefix = QStringLiteral("[Message] TEGX IP Setting/GK Attributes  ");
constexpr int kSlot = 3;

Edit* tegxIpEdit(ProgrammingScreen* screen, const char* name) {
    return screen->component<Edit>(name);
}
ComboBox* tegxIpCombo(ProgrammingScreen* screen, const char* name) {
    return screen->component<ComboBox>(name);
}

// A TEGX board in slot 3 whose every field holds a value Update accepts.
void seedTegxSlot(int slot) {
    set_tbl_slot_board_id(slot, kTegxBoardId);
    set_brd_voip_ip_addr(slot, ipOctets(10, 1, 2, 3));
    set_brd_voip_gw_addr(slot, ipOctets(10, 1, 2, 254));
    set_brd_voip_sub_mask(slot, ipOctets(255, 255, 255, 0));
    set_brd_voip_dns_addr(slot, ipOctets(8, 8, 4, 4));
    set_brd_default_codec(slot, 2);
    set_brd_default_dsp_gain(slot, 20);
    set_brd_tos_delay(slot, 1);
    set_brd_tos_throughput(slot, 1);
    set_brd_tos_reliability(slot, 0);
    set_brd_voip_password(slot, "trace");
    set_brd_firewall_ip_addr(slot, ipOctets(192, 168, 0, 1));
    set_brd_tegx_mode(slot, 1);
    set_brd_dsp_echo_cancel(slot, 1);
    set_brd_dtmf_mode(slot, 3);
    set_brd_jitter_buf_len(slot, 0x0102);
    set_brd_gk_usage(slot, 1);
    set_brd_gk_call_mode(slot, 1);
    set_brd_gk_time_to_live(slot, 60);
    set_brd_gk_ip_addr(slot, ipOctets(172, 16, 0, 9));
    set_brd_gk_find_addr(slot, ipOctets(172, 16, 0, 10));
    set_brd_gk_find_port(slot, 1718);
    set_brd_gk_ras_port(slot, 1719);
    set_brd_gk_signal_port(slot, 1720);
    set_brd_gk_tegx_id(slot, "GK:1");
    set_brd_gk_tegx_h323_id(slot, "tegx one");
    set_brd_gk_tegx_e164_addr(slot, std::string("\x12\x3A\x45", 3));
    set_brd_gk_tegx_term_alias(slot, 1, std::string("\x98", 1));
    set_brd_h323_mode(slot, 1);
    set_brd_tos_precedence(slot, 5);
}

// Steps the up-down to slot n as a user does. Each step shows the slot it reaches; one without
// the TEGX board says so (the KAZU editions have the one slot and show it already).
void pickSlot(StationShell& s, TF09_01* screen, int slot) {
    auto* upDown = screen->component<UpDown>("UpDown1");
    const bool kazu = activeEdition() == Edition::Office || activeEdition() == Edition::OKAZU;
    while (upDown->position() != slot) {
        const bool up = upDown->position() < slot;
        const int next = upDown->position() + (up ? 1 : -1);
        if (!kazu && get_tbl_slot_board_id(next) != kTegxBoardId) s.shell.dialogs.expectMessage();
        upDown->step(up ? UpDown::Up : UpDown::Down);
    }
}

} // namespace

// The screen opens empty; a slot without the TEGX board is refused by Refresh, and a step of the
// up-down onto one shows no settings and holds Update back. A step onto a TEGX slot shows that
// slot, so an untouched Update there writes nothing: the settings shown before are written
// nowhere. A slot whose board another window took away is refused by Update.
TEST(TegxIpSetting, EachStepShowsItsSlotAndASlotWithoutTheTegxBoardIsRefused) {
    for (Edition edition : {Edition::VOZU, Edition::RIZO, Edition::MUZO}) {
        SCOPED_TRACE(editionName(edition));
        StationShell s(edition);
        seedTegxSlot(kSlot);
        seedTegxSlot(5);
        set_brd_voip_ip_addr(5, ipOctets(10, 5, 5, 5));
        set_brd_gk_tegx_e164_addr(5, std::string("\x55", 1));
        set_tbl_slot_board_id(1, 17);
        auto* screen = s.openScreen<TF09_01>(901);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(tegxIpEdit(screen, "Edit_Board_Index")->text(), "1");
        EXPECT_EQ(tegxIpEdit(screen, "Edit_IP_Addr")->text(), "");
        EXPECT_EQ(tegxIpCombo(screen, "ComboBox_Default_Codec")->itemIndex(), -1);
        EXPECT_FALSE(screen->updateButton()->isEnabled());
        EXPECT_EQ(screen->component<UpDown>("UpDown1")->maximum(), NO_OF_SLOTS());

        s.shell.main->InfoMemo->clearLines();
        s.shell.dialogs.expectMessage();
        clickOn(screen->refreshButton());
        EXPECT_EQ(s.shell.dialogs.texts(), QStringList{"This board is not TEGX."});
        EXPECT_TRUE(s.shell.logLines().isEmpty());
        EXPECT_EQ(tegxIpEdit(screen, "Edit_IP_Addr")->text(), "");
        EXPECT_FALSE(screen->updateButton()->isEnabled());

        pickSlot(s, screen, kSlot);
        EXPECT_EQ(s.shell.dialogs.texts().size(), 2);
        EXPECT_EQ(s.lastLog(1), QStringList{kTegxIpPrefix + "(PGM340/341) Query OK"});
        EXPECT_EQ(tegxIpEdit(screen, "Edit_IP_Addr")->text(), "10.1.2.3");
        EXPECT_TRUE(screen->updateButton()->isEnabled());

        // Back on slot 1, whose option record belongs to another board: the window shows no
        // slot's settings, as it opened, the combo boxes included, and Update is held back.
        typeInto(tegxIpEdit(screen, "Edit_GK_ID"), "TYPED");
        pickSlot(s, screen, 1);
        EXPECT_EQ(s.shell.dialogs.texts().size(), 4);
        EXPECT_EQ(tegxIpEdit(screen, "Edit_IP_Addr")->text(), "");
        EXPECT_EQ(tegxIpEdit(screen, "Edit_GK_ID")->text(), "");
        EXPECT_EQ(tegxIpCombo(screen, "ComboBox_Default_Codec")->itemIndex(), -1);
        EXPECT_EQ(tegxIpCombo(screen, "ComboBox_Throughput")->itemIndex(), -1);
        EXPECT_FALSE(screen->updateButton()->isEnabled());

        // Slot 3 shown, then a step through slot 4 onto slot 5, which holds a TEGX board too:
        // slot 5 shows its own settings and an untouched Update changes nothing.
        pickSlot(s, screen, kSlot);
        pickSlot(s, screen, 5);
        EXPECT_EQ(tegxIpEdit(screen, "Edit_IP_Addr")->text(), "10.5.5.5");
        EXPECT_EQ(tegxIpEdit(screen, "Edit_Tegx_E164")->text(), "55");
        const Bytes before = imageBytes();
        EXPECT_EQ(updateMessages(s, screen), QStringList{kTegxIpPrefix + "(PGM340/341) Update OK"});
        expectImageChanges(before, {});

        // Its board taken away in another window: Update refuses the slot and writes nothing.
        set_tbl_slot_board_id(5, 17);
        const Bytes taken = imageBytes();
        typeInto(tegxIpEdit(screen, "Edit_GK_ID"), "TYPED");
        const auto shown = s.shell.dialogs.texts().size();
        s.shell.dialogs.expectMessage();
        EXPECT_EQ(updateMessages(s, screen),
                  QStringList{kTegxIpPrefix + "(PGM340/341) Update Fail"});
        EXPECT_EQ(s.shell.dialogs.texts().size(), shown + 1);
        expectImageChanges(taken, {});
    }
}

// A stored E.164 address of 24 digits shows whole and is refused, as 24 typed digits are, until
// it is replaced or emptied; an alias that shows empty over bytes after its end names none and is
// refused too, until emptying its box clears it.
TEST(TegxIpSetting, DigitFieldsShowEveryStoredDigit) {
    StationShell s;
    seedTegxSlot(kSlot);
    set_brd_gk_tegx_e164_addr(kSlot, std::string(12, '\x12'));
    set_brd_gk_tegx_term_alias(kSlot, 0, std::string("\x01\x23", 2));
    auto* screen = s.openScreen<TF09_01>(901);
    pickSlot(s, screen, kSlot);
    auto* e164 = tegxIpEdit(screen, "Edit_Tegx_E164");
    auto* alias = tegxIpEdit(screen, "Edit_Tegx_TerminalAlias1");
    EXPECT_EQ(e164->text(), "121212121212121212121212");
    EXPECT_EQ(alias->text(), "");
    const Bytes before = imageBytes();
    const QStringList refused{kTegxIpPrefix + "(PGM341) TEGX E164 Addr error",
                              kTegxIpPrefix + "(PGM341) TEGX Terminal Alias error",
                              kTegxIpPrefix + "(PGM340/341) Update Fail"};
    EXPECT_EQ(updateMessages(s, screen), refused);
    expectImageChanges(before, {});
    typeInto(e164, "121212121212121212121212");
    EXPECT_EQ(e164->text(), "12121212121212121212121");
    typeInto(e164, "");
    typeInto(alias, "");
    EXPECT_EQ(updateMessages(s, screen), QStringList{kTegxIpPrefix + "(PGM340/341) Update OK"});
    expectOnlyChanges(before, [] {
        set_brd_gk_tegx_e164_addr(kSlot, std::string(12, '\0'));
        set_brd_gk_tegx_term_alias(kSlot, 0, std::string(10, '\0'));
    });
}

// Every field shows its stored value, addresses as dotted quads; an untouched Update
// writes the same bytes, the jitter word low byte first.
TEST(TegxIpSetting, RefreshShowsEveryFieldAndUpdateWritesItBack) {
    StationShell s;
    seedTegxSlot(kSlot);
    auto* screen = s.openScreen<TF09_01>(901);
    pickSlot(s, screen, kSlot);
    clickOn(screen->refreshButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kTegxIpPrefix + "(PGM340/341) Query OK"});
    const auto text = [&](const char* name) { return tegxIpEdit(screen, name)->text(); };
    EXPECT_EQ(
        QStringList({text("Edit_IP_Addr"), text("Edit_Gateway_Addr"), text("Edit_Subnet_Mask"),
                     text("Edit_DNS_Addr"), text("Edit_Firewall_Address"), text("Edit_GK_Addr"),
                     text("Edit_GK_FindAddress")}),
        QStringList({"10.1.2.3", "10.1.2.254", "255.255.255.0", "8.8.4.4", "192.168.0.1",
                     "172.16.0.9", "172.16.0.10"}));
    EXPECT_EQ(QStringList({text("Edit_Default_Gain"), text("Edit_Trace_Passwd"),
                           text("Edit_JitterBufLen"), text("Edit_GK_TimeToLive"),
                           text("Edit_GK_FindPort"), text("Edit_GK_RasPort"),
                           text("Edit_GK_SignalPort"), text("Edit_GK_ID"), text("Edit_Tegx_H323ID"),
                           text("Edit_Tegx_E164"), text("Edit_Tegx_TerminalAlias1"),
                           text("Edit_Tegx_TerminalAlias2"), text("Edit_TOS_Precedence")}),
              QStringList({"20", "trace", "258", "60", "1718", "1719", "1720", "GK:1", "tegx one",
                           "123045", "", "98", "5"}));
    EXPECT_EQ(QStringList({tegxIpCombo(screen, "ComboBox_Default_Codec")->text(),
                           tegxIpCombo(screen, "ComboBox_Throughput")->text(),
                           tegxIpCombo(screen, "ComboBox_Reliability")->text(),
                           tegxIpCombo(screen, "ComboBox_Tegx_Mode")->text(),
                           tegxIpCombo(screen, "ComboBox_SIP_DTMFMode")->text(),
                           tegxIpCombo(screen, "ComboBox_CallMode")->text(),
                           tegxIpCombo(screen, "ComboBox_H323_Mode")->text()}),
              QStringList(
                  {"G.711_ALAW", "High", "Normal", "SIP", "RFC2833 DTMF", "GKRoute(1)", "Normal"}));
    EXPECT_TRUE(screen->component<CheckBox>("CheckBox_No_Delay")->checked());
    EXPECT_TRUE(screen->component<CheckBox>("ChB_GK_EchoCancel")->checked());
    EXPECT_FALSE(screen->component<CheckBox>("ChB_GK_SilenceDetect")->checked());
    EXPECT_EQ(tegxIpEdit(screen, "Edit_Trace_Passwd")->echoMode(), QLineEdit::Password);

    // The jitter word is kept low byte first.
    EXPECT_EQ(dbImage().data[0x25E0B0 + 301 * kSlot + 182], 0x02);
    EXPECT_EQ(dbImage().data[0x25E0B0 + 301 * kSlot + 183], 0x01);
    const Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen), QStringList{kTegxIpPrefix + "(PGM340/341) Update OK"});
    expectImageChanges(before, {});
    EXPECT_FALSE(s.shell.logLines().join('\n').contains("trace"));
}

// One edit at a time on a slot whose other fields Update accepts: what it logs and what it
// writes; a refused field keeps its bytes.
TEST(TegxIpSetting, EachFieldIsCheckedAndWrittenOnItsOwn) {
    StationShell s;
    seedTegxSlot(kSlot);
    auto* screen = s.openScreen<TF09_01>(901);
    pickSlot(s, screen, kSlot);
    const int n = kSlot;
    struct Case {
        const char* control;
        QString typed;
        const char* error; // after the caption; none when written
        std::function<void()> write;
    };
    const QString tooLong = "1.2.3.4" + QString(35, ' ');
    const Case cases[] = {
        {"Edit_Default_Gain", "0", "(PGM340) Default Gain Range error", {}},
        {"Edit_Default_Gain", "63", "(PGM340) Default Gain Range error", {}},
        {"Edit_Default_Gain", "62", nullptr, [n] { set_brd_default_dsp_gain(n, 62); }},
        {"Edit_Default_Gain", "100", "(PGM340) Default Gain Range error", {}},
        {"Edit_Default_Gain", "1a", "(PGM340) Default Gain Range error", {}},
        {"Edit_JitterBufLen", "49", "(PGM340) Jitter Buffer Range error", {}},
        {"Edit_JitterBufLen", "301", "(PGM340) Jitter Buffer Range error", {}},
        {"Edit_JitterBufLen", "", "(PGM340) Jitter Buffer Range error", {}},
        {"Edit_JitterBufLen", "50", nullptr, [n] { set_brd_jitter_buf_len(n, 50); }},
        {"Edit_JitterBufLen", "300", nullptr, [n] { set_brd_jitter_buf_len(n, 300); }},
        {"ComboBox_SIP_DTMFMode", "Tone", "(PGM340) DTMF Mode Range error", {}},
        {"ComboBox_SIP_DTMFMode", "", "(PGM340) DTMF Mode Range error", {}},
        {"ComboBox_SIP_DTMFMode", "Outband DTMF", nullptr, [n] { set_brd_dtmf_mode(n, 4); }},
        {"Edit_IP_Addr", "10.1.2", "(PGM340) IP Address Error", {}},
        {"Edit_IP_Addr", "10.9.8.7", nullptr,
         [n] { set_brd_voip_ip_addr(n, ipOctets(10, 9, 8, 7)); }},
        {"Edit_Gateway_Addr", "10.1.2.256", "(PGM340) GATEWAY Address Error", {}},
        {"Edit_Subnet_Mask", "mask", "(PGM340) SUBNET Mask Error", {}},
        {"Edit_DNS_Addr", "", "(PGM340) DNS Address Error", {}},
        {"Edit_Firewall_Address", tooLong, "(PGM340) Firewall IP Address Error", {}},
        {"Edit_Trace_Passwd", "", nullptr,
         [n] { set_brd_voip_password(n, std::string(10, '\0')); }},
        {"Edit_GK_Addr", "gk.example", "(PGM341) GW Address error", {}},
        {"Edit_GK_FindAddress", "1.2.3.4.5", "(PGM341) GW Find Address error", {}},
        {"Edit_GK_FindAddress", "10.0.0.1 2", "(PGM341) GW Find Address error", {}},
        {"Edit_GK_TimeToLive", "250", nullptr, [n] { set_brd_gk_time_to_live(n, 250); }},
        {"Edit_GK_TimeToLive", "251", "(PGM341) GK Time To Live Range error", {}},
        {"Edit_GK_TimeToLive", "", "(PGM341) GK Time To Live Range error", {}},
        {"Edit_GK_FindPort", "9999", nullptr, [n] { set_brd_gk_find_port(n, 9999); }},
        {"Edit_GK_FindPort", "12a", "(PGM341) GK Find Port data error", {}},
        {"Edit_GK_RasPort", "", "(PGM341) GK RAS Signal Port data error", {}},
        {"Edit_GK_SignalPort", "x", "(PGM341) GK Signal Port data error", {}},
        {"Edit_GK_ID", "GK-1", "(PGM341)    TEGX GK ID error", {}},
        {"Edit_GK_ID", "Gk 2:b", nullptr, [n] { set_brd_gk_tegx_id(n, "Gk 2:b"); }},
        {"Edit_GK_ID", "", nullptr, [n] { set_brd_gk_tegx_id(n, std::string(23, '\0')); }},
        {"Edit_Tegx_H323ID", "h323#", "(PGM341)    TEGX H323 ID error", {}},
        {"Edit_Tegx_E164", "12*4", "(PGM341) TEGX E164 Addr error", {}},
        {"Edit_Tegx_E164", "", nullptr,
         [n] { set_brd_gk_tegx_e164_addr(n, std::string(12, '\0')); }},
        {"Edit_Tegx_E164", "1203", nullptr,
         [n] { set_brd_gk_tegx_e164_addr(n, std::string("\x12\xA3", 2)); }},
        {"Edit_Tegx_TerminalAlias3", "12345678901234567890", nullptr,
         [n] { set_brd_gk_tegx_term_alias(n, 2, "\x12\x34\x56\x78\x9A\x12\x34\x56\x78\x9A"); }},
        {"Edit_Tegx_TerminalAlias4", "4#", "(PGM341) TEGX Terminal Alias error", {}},
        {"Edit_TOS_Precedence", "8", "(PGM341) TOS Precedence error", {}},
        {"Edit_TOS_Precedence", "", "(PGM341) TOS Precedence Range error", {}},
        {"Edit_TOS_Precedence", "0", nullptr, [n] { set_brd_tos_precedence(n, 0); }},
    };
    const Bytes seeded = imageBytes();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " \"" + c.typed.toStdString() + "\"");
        restoreImage(seeded);
        clickOn(screen->refreshButton());
        QWidget* control = screen->component<QWidget>(c.control);
        if (auto* box = dynamic_cast<ComboBox*>(control)) {
            typeInto(box, c.typed);
        } else {
            tegxIpEdit(screen, c.control)->setText({});
            if (!c.typed.isEmpty()) typeInto(control, c.typed);
        }
        EXPECT_EQ(updateMessages(s, screen),
                  c.error ? QStringList({kTegxIpPrefix + c.error,
                                         kTegxIpPrefix + "(PGM340/341) Update Fail"})
                          : QStringList{kTegxIpPrefix + "(PGM340/341) Update OK"});
        expectOnlyChanges(
            seeded, c.write ? c.write : [] {});
    }
}

// Stored values the screen cannot show as they are keep their bytes, never written over with
// the accessors' defaults: a codec, TEGX mode or DTMF mode no item names chooses nothing, a
// jitter buffer or port out of range shows as stored, and each is refused until replaced; a No
// Delay byte other than 1 shows ticked and stays.
TEST(TegxIpSetting, StoredValuesOutOfRange) {
    StationShell s;
    seedTegxSlot(kSlot);
    set_brd_default_codec(kSlot, 7);
    set_brd_tegx_mode(kSlot, 5);
    set_brd_dtmf_mode(kSlot, 9);
    set_brd_jitter_buf_len(kSlot, 400);
    set_brd_tos_throughput(kSlot, 5);
    set_brd_tos_reliability(kSlot, 255);
    set_brd_gk_ras_port(kSlot, 12000);
    set_brd_tos_delay(kSlot, 5);
    auto* screen = s.openScreen<TF09_01>(901);
    pickSlot(s, screen, kSlot);
    clickOn(screen->refreshButton());
    for (const char* combo :
         {"ComboBox_Default_Codec", "ComboBox_Tegx_Mode", "ComboBox_SIP_DTMFMode",
          "ComboBox_Throughput", "ComboBox_Reliability"})
        EXPECT_EQ(tegxIpCombo(screen, combo)->itemIndex(), -1) << combo;
    EXPECT_EQ(tegxIpEdit(screen, "Edit_JitterBufLen")->text(), "400");
    EXPECT_EQ(tegxIpEdit(screen, "Edit_GK_RasPort")->text(), "12000");
    EXPECT_TRUE(screen->component<CheckBox>("CheckBox_No_Delay")->checked());
    const Bytes before = imageBytes();
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(updateMessages(s, screen),
                  QStringList({kTegxIpPrefix + "(PGM340) Default Codec Error",
                               kTegxIpPrefix + "(PGM340/341) Throughput ( TOS ) Error",
                               kTegxIpPrefix + "(PGM340/341) Reliability ( TOS ) Error",
                               kTegxIpPrefix + "(PGM340/341) TEGX Mode Error",
                               kTegxIpPrefix + "(PGM340) DTMF Mode Range error",
                               kTegxIpPrefix + "(PGM340) Jitter Buffer Range error",
                               kTegxIpPrefix + "(PGM341) GK RAS Signal Port range error",
                               kTegxIpPrefix + "(PGM340/341) Update Fail"}));
        expectOnlyChanges(before, [] {});
    }
}

// A board whose DTMF mode and jitter buffer were never set holds 0 in both, as a TEGX board
// placed by the Configuration screen does: nothing chosen and a blank box, kept by an untouched
// Update; an emptied jitter box is still refused.
TEST(TegxIpSetting, SettingsNeverMadeAreKept) {
    StationShell s;
    seedTegxSlot(kSlot);
    set_brd_dtmf_mode(kSlot, 0);
    set_brd_jitter_buf_len(kSlot, 0);
    auto* screen = s.openScreen<TF09_01>(901);
    pickSlot(s, screen, kSlot);
    EXPECT_EQ(tegxIpCombo(screen, "ComboBox_SIP_DTMFMode")->itemIndex(), -1);
    EXPECT_EQ(tegxIpEdit(screen, "Edit_JitterBufLen")->text(), "");
    const Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen), QStringList{kTegxIpPrefix + "(PGM340/341) Update OK"});
    expectOnlyChanges(before, [] {});
    pressKeys(tegxIpEdit(screen, "Edit_JitterBufLen"), "5[Backspace]");
    EXPECT_EQ(updateMessages(s, screen),
              QStringList({kTegxIpPrefix + "(PGM340) Jitter Buffer Range error",
                           kTegxIpPrefix + "(PGM340/341) Update Fail"}));
    expectOnlyChanges(before, [] {});
}

// The KAZU editions edit slot 9 whatever the box says and test no board; the older one lacks
// G.729A, Dual mode, the H.323 options, TOS precedence and fax mode. Both show the jitter buffer
// as stored.
TEST(TegxIpSetting, KazuEditionsAlwaysEditSlotNine) {
    for (Edition edition : {Edition::Office, Edition::OKAZU}) {
        SCOPED_TRACE(editionName(edition));
        StationShell s(edition);
        const bool older = edition == Edition::OKAZU;
        set_brd_voip_ip_addr(9, ipOctets(10, 0, 0, 9));
        set_brd_jitter_buf_len(9, 400);
        set_brd_default_codec(9, 4);
        set_brd_dtmf_mode(9, 2);
        set_brd_gk_time_to_live(9, 1);
        set_brd_default_dsp_gain(9, 1);
        auto* screen = s.openScreen<TF09_01>(901);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->component<UpDown>("UpDown1")->maximum(), 10);
        pickSlot(s, screen, 4);
        clickOn(screen->refreshButton());
        EXPECT_EQ(tegxIpEdit(screen, "Edit_IP_Addr")->text(), "10.0.0.9");
        EXPECT_EQ(tegxIpEdit(screen, "Edit_JitterBufLen")->text(), "400");
        EXPECT_EQ(tegxIpCombo(screen, "ComboBox_Default_Codec")->items().size(), older ? 4 : 5);
        EXPECT_EQ(tegxIpCombo(screen, "ComboBox_Default_Codec")->text(), older ? "" : "G.729A");
        EXPECT_EQ(tegxIpCombo(screen, "ComboBox_Tegx_Mode")->items().size(), older ? 2 : 3);
        EXPECT_EQ(screen->component<QWidget>("Panel_FaxMode")->isVisible(), !older);
        EXPECT_EQ(screen->component<Label>("Label2")->caption(),
                  older ? "VOIP Slot Number" : "TEGX Slot Number");

        typeInto(tegxIpEdit(screen, "Edit_IP_Addr"), "10.0.0.44");
        tegxIpEdit(screen, "Edit_JitterBufLen")->setText("300");
        const Bytes before = imageBytes();
        // The older switch's codec 4 is none of its four: it is refused and kept until a codec
        // is chosen.
        const QStringList refusal{kTegxIpPrefix + "(PGM340) Default Codec Error",
                                  kTegxIpPrefix + "(PGM340/341) Update Fail"};
        EXPECT_EQ(updateMessages(s, screen),
                  older ? refusal : QStringList{kTegxIpPrefix + "(PGM340/341) Update OK"});
        expectOnlyChanges(before, [] {
            set_brd_voip_ip_addr(9, ipOctets(10, 0, 0, 44));
            set_brd_jitter_buf_len(9, 300);
        });
        if (older) {
            pickComboItem(tegxIpCombo(screen, "ComboBox_Default_Codec"), 1);
            EXPECT_EQ(updateMessages(s, screen),
                      QStringList{kTegxIpPrefix + "(PGM340/341) Update OK"});
            EXPECT_EQ(get_brd_default_codec(9), 1);
        }
    }
}

TEST(TegxIpSetting, RoundTripKeepsEveryByte) {
    // A hotel switch edits the TEGX board put in slot 2; the KAZU ones edit slot 9.
    expectRoundTripEverywhere(
        {.code = 901,
         .pick =
             [](ProgrammingScreen& screen) { screen.component<UpDown>("UpDown1")->setPosition(2); },
         .script = [](ScriptedDialogs&) { set_tbl_slot_board_id(2, kTegxBoardId); }});
}

// A picture for a person to look at (docs/ keeps a copy).
TEST(TegxIpSetting, RenderOffscreen) {
    StationShell s;
    seedTegxSlot(kSlot);
    auto* screen = s.openScreen<TF09_01>(901);
    pickSlot(s, screen, kSlot);
    clickOn(screen->refreshButton());
    EXPECT_TRUE(saveFormPicture(screen, QCoreApplication::applicationDirPath() +
                                            "/screen-tegx-ip-setting.png"));
}
