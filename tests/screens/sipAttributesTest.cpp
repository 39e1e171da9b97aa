// The two SIP screens through their real forms: the board's SIP settings of a slot holding the
// TEGX board (slot 9 in the office edition, the one record of the older KAZU edition), and the
// SIP users one bin at a time, their passwords never logged.
#include "dbimage/boardTables.h"
#include "screens/net_gain_hotel_ip/U14_01.h"
#include "screens/net_gain_hotel_ip/U14_02.h"
#include "tests/fixtures/memoryImage.h"

#include "dbimage/dbFile.h"
#include "dbimage/dbImage.h"
#include "dbimage/sipRecord.h"
#include "dbimage/systemTables.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/richLog.h"
#include "shell/mainForm.h"
#include "tests/fixtures/golden.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/userActions.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

const QString kBoardPrefix = QStringLiteral("[Message] SIP Attributes - I ");
const QString kUserPrefix = QStringLiteral("[Message] SIP Attributes II  ");

Edit* sipEdit(ProgrammingScreen* screen, const char* name) { return screen->component<Edit>(name); }
CheckBox* box(ProgrammingScreen* screen, const char* name) {
    return screen->component<CheckBox>(name);
}

void stepSipTo(ProgrammingScreen* screen, int position) {
    auto* upDown = screen->component<UpDown>("UpDown1");
    while (upDown->position() != position)
        upDown->step(UpDown::Up);
}

// A SIP record whose every field Update accepts.
void seedSipBoard(int slot) {
    set_sip_proxy_addr(slot, "10.0.0.5");
    set_sip_pdns_addr(slot, "8.8.8.8");
    set_sip_sdns_addr(slot, "");
    set_sip_called_domain_name(slot, "example.org");
    set_sip_proxy_port(slot, 5060);
    set_sip_proxy_registration_tmr(slot, 3600);
    set_sip_connection_mode(slot, 1);
    set_sip_use_rport(slot, 1);
    set_sip_use_privacy(slot, 1);
    set_sip_use_ext_no(slot, 1);
}

// A hotel switch of version 3.8 with the TEGX board in slot 3.
struct BoardCase {
    explicit BoardCase(Edition edition = Edition::VOZU) : s(edition) {
        dbSession().DbVersion = 38;
        set_tbl_slot_board_id(3, kTegxBoardId);
        seedSipBoard(3);
        screen = s.openScreen<TF14_01>(1401);
    }
    // Steps the slot box to a slot as a user does: each step shows the slot it reaches, and one
    // without the TEGX board says so in the log (a box would fail the test).
    void stepTo(int slot) {
        auto* upDown = screen->component<UpDown>("UpDown1");
        while (upDown->position() != slot)
            upDown->step(upDown->position() < slot ? UpDown::Up : UpDown::Down);
    }
    StationShell s;
    TF14_01* screen = nullptr;
};

} // namespace

// The screen opens empty; a slot without the TEGX board is refused by Refresh and by Update.
TEST(SipBoardAttributes, ASlotWithoutTheTegxBoardIsRefused) {
    BoardCase b;
    ASSERT_NE(b.screen, nullptr);
    EXPECT_EQ(sipEdit(b.screen, "Edit_ProxyServer_Addr")->text(), "");
    EXPECT_FALSE(b.screen->updateButton()->isEnabled());
    EXPECT_TRUE(b.screen->component<QWidget>("Edit_Board_Index")->isVisible());
    EXPECT_FALSE(b.screen->component<QWidget>("CP_pnl_UsePrivacy")->isVisible());
    b.s.shell.main->InfoMemo->clearLines();
    b.s.shell.dialogs.expectMessage();
    clickOn(b.screen->refreshButton());
    EXPECT_EQ(b.s.shell.dialogs.texts(), QStringList{"This board is not TEGX."});
    EXPECT_TRUE(b.s.shell.logLines().isEmpty());
    EXPECT_EQ(sipEdit(b.screen, "Edit_ProxyServer_Addr")->text(), "");

    b.stepTo(3);
    EXPECT_EQ(b.s.lastLog(1), QStringList{kBoardPrefix + " Query OK"});
    EXPECT_EQ(sipEdit(b.screen, "Edit_ProxyServer_Addr")->text(), "10.0.0.5");
    EXPECT_EQ(sipEdit(b.screen, "Edit_Server_Port")->text(), "5060");
    EXPECT_EQ(b.screen->component<ComboBox>("ComboBox_Connection_Mode")->text(), "TCP");
    EXPECT_TRUE(box(b.screen, "CP_chb_UsePrivacy")->checked());

    // Slot 4 holds another board: a step onto it shows no settings and holds Update back, so
    // slot 3's are written nowhere.
    b.stepTo(4);
    EXPECT_EQ(sipEdit(b.screen, "Edit_ProxyServer_Addr")->text(), "");
    EXPECT_FALSE(b.screen->updateButton()->isEnabled());
    // Slot 3's board taken away in another window after its Refresh: Update writes nothing.
    b.stepTo(3);
    set_tbl_slot_board_id(3, 17);
    const Bytes before = imageBytes();
    b.s.shell.dialogs.expectMessage();
    EXPECT_EQ(updateMessages(b.s, b.screen), QStringList{kBoardPrefix + " Update Fail"});
    expectImageChanges(before, {});
}

// Each field on its own: what it logs (the caption, " -" and the error) and what it writes; an
// untouched Update keeps every byte, the hidden option boxes included.
TEST(SipBoardAttributes, EachFieldIsCheckedAndWrittenOnItsOwn) {
    BoardCase b;
    b.stepTo(3);
    struct Case {
        const char* control;
        const char* typed;
        const char* error;
        std::function<void()> write;
    };
    const Case cases[] = {
        {"Edit_ProxyServer_Addr", "sip.example.org", " -Proxy Server Address Error", {}},
        {"Edit_ProxyServer_Addr", "", nullptr, [] { set_sip_proxy_addr(3, ""); }},
        {"Edit_ProxyServer_Addr", "192.168.10.20", nullptr,
         [] { set_sip_proxy_addr(3, "192.168.10.20"); }},
        {"Edit_PrimaryDns_Addr", "", nullptr, [] { set_sip_pdns_addr(3, ""); }},
        {"Edit_PrimaryDns_Addr", "8.8.8", " -Primary DNS Address Error", {}},
        {"Edit_PrimaryDns_Addr", "8.8.8.8 x", " -Primary DNS Address Error", {}},
        {"Edit_SecondDns_Addr", "dns", " -Secondary DNS Address Error", {}},
        {"Edit_Domain", "sip host", nullptr, [] { set_sip_called_domain_name(3, "sip host"); }},
        {"Edit_Server_Port", "9999", nullptr, [] { set_sip_proxy_port(3, 9999); }},
        {"Edit_Server_Port", "12a", " -Proxy Server Port range error", {}},
        // An empty port leaves the stored one, and so does an empty timer (both checked).
        {"Edit_Server_Port", "", nullptr, [] {}},
        {"Edit_Register_Timer", "", nullptr, [] {}},
        {"Edit_Register_Timer", "70000", " -Proxy Registration Timer range error", {}},
        {"Edit_Register_Timer", "6553a", " -Proxy Registration Timer range error", {}},
        {"Edit_Register_Timer", "65535", nullptr, [] { set_sip_proxy_registration_tmr(3, 65535); }},
    };
    const Bytes seeded = imageBytes();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " \"" + c.typed + "\"");
        restoreImage(seeded);
        clickOn(b.screen->refreshButton());
        sipEdit(b.screen, c.control)->setText({});
        if (c.typed[0]) typeInto(sipEdit(b.screen, c.control), c.typed);
        EXPECT_EQ(updateMessages(b.s, b.screen),
                  c.error ? QStringList({"[Message] SIP Attributes - I" + QString(c.error),
                                         kBoardPrefix + " Update Fail"})
                          : QStringList{kBoardPrefix + " Update OK"});
        expectOnlyChanges(
            seeded, c.write ? c.write : [] {});
        // An emptied port or timer shows the stored one again.
        if (!c.typed[0] && std::string(c.control) == "Edit_Server_Port") {
            EXPECT_EQ(sipEdit(b.screen, c.control)->text(), QString::number(get_sip_proxy_port(3)));
        }
        if (!c.typed[0] && std::string(c.control) == "Edit_Register_Timer") {
            EXPECT_EQ(sipEdit(b.screen, c.control)->text(),
                      QString::number(get_sip_proxy_registration_tmr(3)));
        }
    }
    // An emptied port shows a stored one out of range again and is refused with it.
    restoreImage(seeded);
    set_sip_proxy_port(3, 10000);
    const Bytes wide = imageBytes();
    clickOn(b.screen->refreshButton());
    typeInto(sipEdit(b.screen, "Edit_Server_Port"), "");
    EXPECT_EQ(updateMessages(b.s, b.screen),
              QStringList({"[Message] SIP Attributes - I -Proxy Server Port range error",
                           kBoardPrefix + " Update Fail"}));
    expectOnlyChanges(wide, [] {});
    EXPECT_EQ(sipEdit(b.screen, "Edit_Server_Port")->text(), "10000");
    // A flag of a hidden panel goes back as it is read.
    restoreImage(seeded);
    clickOn(b.screen->refreshButton());
    clickOn(box(b.screen, "CheckBox_181_Message"));
    clickOn(b.screen->updateButton());
    expectOnlyChanges(seeded, [] { set_sip_181_message(3, 1); });
}

// A stored text that fills its 33 bytes shows whole, but its edit takes 32 characters: Update
// refuses it, untouched too, keeping its bytes, until it is emptied or replaced.
TEST(SipBoardAttributes, AStoredTextFillingItsBytesIsRefusedUntilReplaced) {
    struct Case {
        const char* control;
        void (*set)(int slot, const std::string& text);
        std::string (*get)(int slot);
    };
    const Case cases[] = {
        {"Edit_ProxyServer_Addr", set_sip_proxy_addr, get_sip_proxy_addr},
        {"Edit_PrimaryDns_Addr", set_sip_pdns_addr, get_sip_pdns_addr},
        {"Edit_SecondDns_Addr", set_sip_sdns_addr, get_sip_sdns_addr},
        {"Edit_Domain", set_sip_called_domain_name, get_sip_called_domain_name},
    };
    const std::string full(33, 'A');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        StationShell s(Edition::OKAZU);
        seedSipBoard(0);
        c.set(0, full);
        auto* screen = s.openScreen<TF14_01>(1401);
        ASSERT_NE(screen, nullptr);
        auto* edit = sipEdit(screen, c.control);
        EXPECT_EQ(edit->text(), QString::fromStdString(full));
        const Bytes before = imageBytes();
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(1), QStringList{kBoardPrefix + " Update Fail"});
        ASSERT_EQ(screen->refusals().size(), 1u);
        EXPECT_EQ(screen->refusals().front().control, c.control);
        expectOnlyChanges(before, [] {});
        typeInto(edit, "");
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(1), QStringList{kBoardPrefix + " Update OK"});
        EXPECT_EQ(c.get(0), std::string(33, '\0'));
    }
}

// The office edition shows slot 9's record at once, without a slot box and with every option; the
// older KAZU edition has one record, fewer options, and refuses a large port or timer.
TEST(SipBoardAttributes, KazuEditions) {
    {
        StationShell s(Edition::Office);
        seedSipBoard(9);
        auto* screen = s.openScreen<TF14_01>(1401);
        ASSERT_NE(screen, nullptr);
        EXPECT_FALSE(screen->component<QWidget>("Edit_Board_Index")->isVisible());
        EXPECT_TRUE(screen->component<QWidget>("CP_pnl_UsePrivacy")->isVisible());
        EXPECT_EQ(sipEdit(screen, "Edit_Domain")->text(), "example.org");
        EXPECT_TRUE(screen->updateButton()->isEnabled());
    }
    StationShell s(Edition::OKAZU);
    seedSipBoard(0);
    auto* screen = s.openScreen<TF14_01>(1401);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(sipEdit(screen, "Edit_Register_Timer")->text(), "3600");
    EXPECT_EQ(screen->component<Panel>("Panel1")->caption(), "SIP Attributes");
    EXPECT_FALSE(screen->component<QWidget>("Edit_Board_Index")->isVisible());
    EXPECT_FALSE(screen->component<QWidget>("Panel_Remote_PartyID")->isVisible());
    EXPECT_EQ(screen->component<Panel>("Panel_Report_Method")->caption(), "   Use Report Method");
    typeInto(sipEdit(screen, "Edit_ProxyServer_Addr"), "proxy");
    sipEdit(screen, "Edit_Server_Port")->setText("10000");
    sipEdit(screen, "Edit_Register_Timer")->setText("70000");
    const Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen),
              QStringList({"[Message] SIP Attributes - I (SIP Attributes-I) Proxy Server Port "
                           "range error",
                           "[Message] SIP Attributes - I (SIP Attributes-I) Proxy Registration "
                           "Timer range error",
                           kBoardPrefix + " Update Fail"}));
    expectOnlyChanges(before, [] { set_sip_proxy_addr(0, "proxy"); });
}

TEST(SipBoardAttributes, RoundTripKeepsEveryByte) {
    expectRoundTripEverywhere(
        {.code = 1401,
         .pick =
             [](ProgrammingScreen& screen) { screen.component<UpDown>("UpDown1")->setPosition(2); },
         .script = [](ScriptedDialogs&) { set_tbl_slot_board_id(2, kTegxBoardId); }});
}

namespace {

void seedSipUser(int user) {
    set_sip_reg_user_name(user, "alice");
    set_sip_auth_user_name(user, "alice-auth");
    set_sip_auth_user_passwd(user, "s3cr3t");
    set_sip_contact_no(user, "0212345678");
    set_sip_asc_stn_no(user, numberCode(numberOf(5)));
    set_sip_user_id_registration(user, 1);
    set_sip_user_id_usage(user, 1);
}

} // namespace

// A bin shows its user; each step of the up-down refreshes before and after it moves, wrapping
// at the edition's last user.
TEST(SipUserAttributes, TheBinUpDownRefreshesBeforeAndAfterEachStep) {
    const struct {
        Edition edition;
        int users;
    } editions[] = {{Edition::VOZU, 96},
                    {Edition::RIZO, 96},
                    {Edition::MUZO, 64},
                    {Edition::Office, 32},
                    {Edition::OKAZU, 32}};
    for (const auto& e : editions) {
        SCOPED_TRACE(editionName(e.edition));
        StationShell s(e.edition);
        dbSession().DbVersion = 38;
        seedSipUser(e.users);
        auto* screen = s.openScreen<TF14_02>(1402);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->component<UpDown>("UpDown1")->maximum(), e.users);
        EXPECT_EQ(screen->component<Panel>("Panel1")->caption(),
                  e.edition == Edition::OKAZU ? "VOIP Attribute" : "SIP Attributes II");
        EXPECT_EQ(sipEdit(screen, "Edit_Contact_Number")->maxLength(),
                  e.edition == Edition::OKAZU ? 8 : 16);
        stepSipTo(screen, e.users - 1);
        s.shell.main->InfoMemo->clearLines();
        screen->component<UpDown>("UpDown1")->step(UpDown::Up);
        EXPECT_EQ(sipEdit(screen, "Edit_User_ID")->text(), "alice");
        EXPECT_EQ(sipEdit(screen, "Edit_AscStn_NO")->text(), numberOf(5));
        EXPECT_EQ(screen->component<ComboBox>("ComboBox_User_Register")->text(), "Register");
        EXPECT_EQ(s.shell.logLines(),
                  QStringList{" "} + messageLines(kUserPrefix, {"Query OK", "Query OK"}));
        screen->component<UpDown>("UpDown1")->step(UpDown::Up);
        EXPECT_EQ(sipEdit(screen, "Edit_Index")->text(), "1");
        EXPECT_EQ(sipEdit(screen, "Edit_User_ID")->text(), "");
    }
}

// The password changes only when the repeat matches: a password changed without its repeat is
// refused, not dropped; contact number and station are checked; no password reaches the log.
TEST(SipUserAttributes, EachFieldIsCheckedAndWrittenOnItsOwn) {
    StationShell s;
    dbSession().DbVersion = 38;
    seedSipUser(1);
    auto* screen = s.openScreen<TF14_02>(1402);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(sipEdit(screen, "Edit_Auth_UserPasswd")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(sipEdit(screen, "Edit_Auth_PasswdRepeat")->echoMode(), QLineEdit::Password);
    struct Case {
        const char* what;
        std::function<void()> edit;
        const char* error;
        std::function<void()> write;
    };
    const auto type = [screen](const char* name, const QString& text) {
        sipEdit(screen, name)->setText({});
        if (!text.isEmpty()) typeInto(sipEdit(screen, name), text);
    };
    const Case cases[] = {
        {"untouched keeps the password", [] {}, nullptr, {}},
        {"both password edits emptied clear it",
         [&] {
             type("Edit_Auth_UserPasswd", "");
             type("Edit_Auth_PasswdRepeat", "");
         },
         nullptr, [] { set_sip_auth_user_passwd(1, ""); }},
        {"a different repeat is refused",
         [&] {
             type("Edit_Auth_UserPasswd", "n3wpass");
             type("Edit_Auth_PasswdRepeat", "n3wpasz");
         },
         " Authentication User Password error",
         {}},
        {"a changed password without its repeat is refused",
         [&] { type("Edit_Auth_UserPasswd", "n3wpass"); },
         " Authentication User Password error",
         {}},
        {"a matching repeat stores it",
         [&] {
             type("Edit_Auth_UserPasswd", "n3wpass");
             type("Edit_Auth_PasswdRepeat", "n3wpass");
         },
         nullptr, [] { set_sip_auth_user_passwd(1, "n3wpass"); }},
        {"a contact number with a letter",
         [&] { type("Edit_Contact_Number", "02a"); },
         "   Contact Number error",
         {}},
        {"an empty contact number", [&] { type("Edit_Contact_Number", ""); }, nullptr,
         [] { set_sip_contact_no(1, ""); }},
        {"a number no station has", [&] { type("Edit_AscStn_NO", "999"); }, "Station error", {}},
        {"an empty station", [&] { type("Edit_AscStn_NO", ""); }, nullptr,
         [] { set_sip_asc_stn_no(1, 0); }},
        {"another station", [&] { type("Edit_AscStn_NO", numberOf(7)); }, nullptr,
         [] { set_sip_asc_stn_no(1, numberCode(numberOf(7))); }},
        {"a new user ID", [&] { type("Edit_User_ID", "bob"); }, nullptr,
         [] { set_sip_reg_user_name(1, "bob"); }},
    };
    const Bytes seeded = imageBytes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restoreImage(seeded);
        clickOn(screen->refreshButton());
        c.edit();
        const QStringList log = updateMessages(s, screen);
        EXPECT_EQ(log, c.error ? QStringList({kUserPrefix + c.error, kUserPrefix + "Update Fail"})
                               : QStringList{kUserPrefix + "Update OK"});
        expectOnlyChanges(
            seeded, c.write ? c.write : [] {});
    }
    const QString everything = s.shell.logLines().join('\n');
    EXPECT_FALSE(everything.contains("s3cr3t") || everything.contains("n3wpas"));
}

TEST(SipUserAttributes, RoundTripKeepsEveryByte) { expectRoundTripEverywhere({.code = 1402}); }

// A text that shows empty over bytes after its first, zero, byte is kept untouched and cleared by
// emptying its box, on both screens.
TEST(SipAttributes, AnEmptiedBlankTextIsCleared) {
    const std::string blank("\0shadow", 7);
    struct Case {
        const char* control;
        std::function<ProgrammingScreen*(StationShell&)> open;
        std::function<std::string()> stored;
    };
    const Case cases[] = {
        {"Edit_Domain",
         [&](StationShell& s) {
             set_tbl_slot_board_id(1, kTegxBoardId);
             seedSipBoard(1);
             set_sip_called_domain_name(1, blank);
             auto* screen = s.openScreen<TF14_01>(1401);
             clickOn(screen->refreshButton());
             return screen;
         },
         [] { return get_sip_called_domain_name(1); }},
        {"Edit_User_ID",
         [&](StationShell& s) {
             seedSipUser(1);
             set_sip_reg_user_name(1, blank);
             return s.openScreen<TF14_02>(1402);
         },
         [] { return get_sip_reg_user_name(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        StationShell s;
        dbSession().DbVersion = 38;
        ProgrammingScreen* screen = c.open(s);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(sipEdit(screen, c.control)->text(), "");
        const Bytes before = imageBytes();
        clickOn(screen->updateButton());
        EXPECT_EQ(firstDifference(imageBytes(), before), "");
        typeInto(sipEdit(screen, c.control), "");
        clickOn(screen->updateButton());
        EXPECT_EQ(c.stored(), std::string(c.stored().size(), '\0'));
    }
}

// Pictures for a person to look at (docs/ keeps copies).
TEST(SipAttributes, RenderOffscreen) {
    StationShell s;
    dbSession().DbVersion = 38;
    set_tbl_slot_board_id(1, kTegxBoardId);
    seedSipBoard(1);
    seedSipUser(1);
    auto* board = s.openScreen<TF14_01>(1401);
    clickOn(board->refreshButton());
    EXPECT_TRUE(saveFormPicture(board, QCoreApplication::applicationDirPath() +
                                           "/screen-sip-attributes-1.png"));
    auto* users = s.openScreen<TF14_02>(1402);
    EXPECT_TRUE(saveFormPicture(users, QCoreApplication::applicationDirPath() +
                                           "/screen-sip-attributes-2.png"));
}
