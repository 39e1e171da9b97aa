// The IP Phone Attribute screen through its real form: the port view, the MAC address entry
// among the IP phones only, the CTI address and the login identity.
#include "screens/net_gain_hotel_ip/U13_386.h"

#include "dbimage/dbImage.h"
#include "dbimage/ipPhone.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "tests/fixtures/golden.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/remoteDeviceFixture.h"
#include "tests/support/userActions.h"

#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

const QString kIpPhonePrefix = QStringLiteral("[Message] IP Phone Attribute  (PGM386) ");
// VOZU: the remote device block, IP phone p's record and its login record.
constexpr size_t kIpPhoneBlock = 0x2DAACF;
constexpr size_t kIpPhoneNovxCount = kIpPhoneBlock + 54, kIpPhoneCount = kIpPhoneBlock + 56;
constexpr size_t kPortCount = kIpPhoneBlock + 17286, kStartPort = kIpPhoneBlock + 17290;
constexpr size_t phoneAt(int p) { return kIpPhoneBlock + 5491 + 45 * size_t(p); }
constexpr size_t ipPhoneNovxAt(int r) { return kIpPhoneBlock + 59 + 56 * size_t(r); }
constexpr size_t loginAt(int p) { return 0x2FFAD2 + 58 * size_t(p); }
constexpr size_t kCti = 25, kFirewall = 29;

void storeIpPhoneBytes(size_t offset, const Bytes& bytes) {
    for (size_t i = 0; i < bytes.size(); ++i)
        imageByte(offset + i) = bytes[i];
}

template <class T> T* ipPhonePart(TF13_386* screen, const char* name) {
    return screen->component<T>(name);
}

void showPhone(TF13_386* screen, int p) {
    ipPhonePart<Edit>(screen, "CP_edt_Index")->setText(QString::number(p));
    clickOn(screen->refreshButton());
}

} // namespace

// The phones' ports follow the gateways' two ports each in the remote block.
TEST(IpPhoneAttribute, PortViewFollowsTheGatewaysPorts) {
    RemoteDeviceShell s;
    imageByte(kIpPhoneCount + 1) = 16;
    imageByte(kPortCount + 1) = 100;
    imageByte(kStartPort + 1) = 200;
    storeIpPhoneBytes(phoneAt(2) + 18, {0x00, 0x21, 0x00, 0x22});
    auto* screen = s.openScreen<TF13_386>(13386);
    ASSERT_NE(screen, nullptr);
    const auto view = [&](const char* name) { return ipPhonePart<Edit>(screen, name)->text(); };
    struct Case {
        int novx, phone;
        QStringList shown; // port, port number, NAT port number
    } const cases[] = {
        {10, 2, {numberOf(221), "33", "34"}},
        // 50 gateways fill the block of 100 ports.
        {50, 2, {"", "33", "34"}},
        {10, 20, {"", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.novx * 100 + c.phone);
        imageByte(kIpPhoneNovxCount + 1) = uint8_t(c.novx);
        showPhone(screen, c.phone);
        EXPECT_EQ(
            QStringList({view("CP_edt_Port"), view("CP_edt_PortNum"), view("CP_edt_NatPortNum")}),
            c.shown);
    }
}

// A MAC is stored unless another phone holds it; a stored one, an emptied box's six zero bytes
// included, shows as Refresh shows it; a refused one stays as typed.
TEST(IpPhoneAttribute, MacAndCtiEntries) {
    RemoteDeviceShell s;
    const Bytes mac = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
    storeIpPhoneBytes(phoneAt(3), mac);
    storeIpPhoneBytes(ipPhoneNovxAt(1), {0x02, 0, 0, 0, 0, 0x01});
    auto* screen = s.openScreen<TF13_386>(13386);
    showPhone(screen, 4);
    auto* macBox = ipPhonePart<MaskEdit>(screen, "CP_med_MacAddr");
    const QString fail = kIpPhonePrefix + "Update Fail";
    struct Case {
        const char* mac;
        const char* cti;
        std::vector<ImageChange> changes;
        QStringList log;
        const char* shown; // the MAC box after Update
    } const cases[] = {
        {"001a2b3c4d5e",
         "10.1.2.3",
         {{phoneAt(4) + kCti, {10, 1, 2, 3}}},
         {kIpPhonePrefix + "Same MAC Address Error", fail},
         "00-1a-2b-3c-4d-5e"},
        // A gateway's MAC is no duplicate among the phones.
        {"020000000001",
         "",
         {{phoneAt(4), {2, 0, 0, 0, 0, 1}}},
         {kIpPhonePrefix + "CTI IP Address Error", fail},
         "02-00-00-00-00-01"},
        // A word after the address is no address.
        {"",
         "10.1.2.3 4",
         {{phoneAt(4), {0, 0, 0, 0, 0, 0}}},
         {kIpPhonePrefix + "CTI IP Address Error", fail},
         "00-00-00-00-00-00"},
        {"", "1.2.3.4.5", {}, {kIpPhonePrefix + "CTI IP Address Error", fail}, "00-00-00-00-00-00"},
        {"0a0b0c0d0e0f",
         "10.1.2.3",
         {{phoneAt(4), {10, 11, 12, 13, 14, 15}}},
         {kIpPhonePrefix + "Update OK"},
         "0A-0B-0C-0D-0E-0F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mac);
        const Bytes before = imageBytes();
        typeInto(macBox, c.mac);
        typeInto(ipPhonePart<Edit>(screen, "CP_edt_CtiIp"), c.cti);
        EXPECT_EQ(updateMessages(s, screen), c.log);
        expectImageChanges(before, c.changes);
        EXPECT_EQ(macBox->text(), c.shown);
    }
    clickOn(screen->refreshButton());
    EXPECT_EQ(macBox->text(), "0A-0B-0C-0D-0E-0F");
}

// The login texts: an emptied box clears the field, a typed one is zero-padded; the password
// echoes dots and never reaches the log.
TEST(IpPhoneAttribute, LoginIdentityAndPassword) {
    RemoteDeviceShell s;
    storeIpPhoneBytes(loginAt(2), {'u', 's', 'e', 'r', 0, 'x', 'y'});
    auto* screen = s.openScreen<TF13_386>(13386);
    showPhone(screen, 2);
    auto* id = ipPhonePart<Edit>(screen, "Edit_ID");
    auto* password = ipPhonePart<Edit>(screen, "EDIT_Passwd");
    EXPECT_EQ(id->text(), "user");
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    const Bytes before = imageBytes();
    typeInto(id, "");
    typeInto(password, "S3cret!pw");
    clickOn(screen->updateButton());
    typeInto(ipPhonePart<Edit>(screen, "CP_edt_CtiIp"), "x");
    password->setText(QString::fromUtf8("S3cr\u00e9t"));
    clickOn(screen->updateButton());
    Bytes secret(12, 0);
    std::copy_n("S3cret!pw", 9, secret.begin());
    expectImageChanges(before, {{loginAt(2), Bytes(12, 0)}, {loginAt(2) + 13, secret}});
    EXPECT_EQ(s.lastLog(5), messageLines(kIpPhonePrefix, {"CTI IP Address Error", "Password Error",
                                                          "Update Fail"}));
    for (const QString& line : s.shell.logLines())
        EXPECT_FALSE(line.contains("S3cr")) << line.toStdString();
}

// A login text that shows empty over bytes after its first, zero, byte is kept untouched and
// cleared by emptying its box.
TEST(IpPhoneAttribute, AnEmptiedBlankLoginIsCleared) {
    RemoteDeviceShell s;
    storeIpPhoneBytes(loginAt(2), {0, 'x', 'y'});
    auto* screen = s.openScreen<TF13_386>(13386);
    showPhone(screen, 2);
    auto* id = ipPhonePart<Edit>(screen, "Edit_ID");
    EXPECT_EQ(id->text(), "");
    const Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen), QStringList{kIpPhonePrefix + "Update OK"});
    expectImageChanges(before, {});
    typeInto(id, "");
    EXPECT_EQ(updateMessages(s, screen), QStringList{kIpPhonePrefix + "Update OK"});
    expectImageChanges(before, {{loginAt(2), Bytes(3, 0)}});
}

// A stored login text the field cannot hold is refused on every Update, though untouched, and
// kept.
TEST(IpPhoneAttribute, AStoredLoginOfOtherThanPrintableAsciiIsRefused) {
    RemoteDeviceShell s;
    storeIpPhoneBytes(loginAt(2), {'u', 0x01});
    auto* screen = s.openScreen<TF13_386>(13386);
    showPhone(screen, 2);
    const Bytes before = imageBytes();
    for (int update = 0; update < 2; ++update)
        EXPECT_EQ(updateMessages(s, screen),
                  QStringList({kIpPhonePrefix + "ID Error", kIpPhonePrefix + "Update Fail"}));
    expectImageChanges(before, {});
}

// RIZO: phone 96's record at its own offset beside its login record; its layout has no remote
// port block, so the port view stays disabled and empty while the port number shows.
TEST(IpPhoneAttribute, RizoPhoneWithoutTheRemotePortBlock) {
    RemoteDeviceShell s(Edition::RIZO);
    constexpr size_t kRizoPhone96 = 0x187C53 + 5464 + 45 * 96;
    imageByte(0x187C53 + 29 + 1) = 96; // the IP phone count
    storeIpPhoneBytes(kRizoPhone96 + 18, {0x00, 0x21});
    auto* screen = s.openScreen<TF13_386>(13386);
    ASSERT_NE(screen, nullptr);
    showPhone(screen, 96);
    EXPECT_FALSE(ipPhonePart<Edit>(screen, "CP_edt_Port")->isEnabled());
    EXPECT_EQ(ipPhonePart<Edit>(screen, "CP_edt_Port")->text(), "");
    EXPECT_EQ(ipPhonePart<Edit>(screen, "CP_edt_PortNum")->text(), "33");
    const Bytes before = imageBytes();
    typeInto(ipPhonePart<MaskEdit>(screen, "CP_med_MacAddr"), "0A0B0C0D0E0F");
    typeInto(ipPhonePart<Edit>(screen, "CP_edt_CtiIp"), "10.0.0.9");
    typeInto(ipPhonePart<Edit>(screen, "Edit_ID"), "desk");
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kIpPhonePrefix + "Update OK"});
    expectImageChanges(before, {{kRizoPhone96, {10, 11, 12, 13, 14, 15}},
                                {kRizoPhone96 + kCti, {10, 0, 0, 9}},
                                {0x19BB01 + 58 * 96, {'d', 'e', 's', 'k'}}});
}

// Editions whose layout has login records but no phone records write only the login.
TEST(IpPhoneAttribute, EditionsWithoutPhoneRecordsWriteTheLogin) {
    {
        RemoteDeviceShell s(Edition::MUZO);
        auto* screen = s.openScreen<TF13_386>(13386);
        ASSERT_NE(screen, nullptr);
        EXPECT_FALSE(ipPhonePart<MaskEdit>(screen, "CP_med_MacAddr")->isEnabled());
        EXPECT_FALSE(ipPhonePart<Edit>(screen, "CP_edt_CtiIp")->isEnabled());
        const Bytes before = imageBytes();
        typeInto(ipPhonePart<Edit>(screen, "Edit_ID"), "desk");
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(1), QStringList{kIpPhonePrefix + "Update OK"});
        expectImageChanges(before, {{0xA765A + 58, {'d', 'e', 's', 'k'}}});
    }
    RemoteDeviceShell older(Edition::OKAZU);
    auto* olderScreen = older.openScreen<TF13_386>(13386);
    ASSERT_NE(olderScreen, nullptr);
    EXPECT_FALSE(ipPhonePart<Panel>(olderScreen, "Panel_ID")->isVisible());
}

// A firewall byte of 2 or more shows ticked and is written 1, as any flag byte other than 0, not
// 0 as the getter reads it; unticked, the box stores 0.
TEST(IpPhoneAttribute, AFirewallByteAboveOneShowsTicked) {
    for (const uint8_t stored : {2, 255}) {
        SCOPED_TRACE(int(stored));
        RemoteDeviceShell s;
        imageByte(phoneAt(5) + kFirewall) = stored;
        auto* screen = s.openScreen<TF13_386>(13386);
        showPhone(screen, 5);
        auto* box = ipPhonePart<CheckBox>(screen, "CheckBox_Outside_NatFirewall");
        EXPECT_TRUE(box->checked());
        const Bytes before = imageBytes();
        EXPECT_EQ(updateMessages(s, screen), QStringList{kIpPhonePrefix + "Update OK"});
        expectImageChanges(before, {{phoneAt(5) + kFirewall, {1}}});
        // The box spans the window: the user clicks its caption.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        EXPECT_FALSE(box->checked());
        EXPECT_EQ(updateMessages(s, screen), QStringList{kIpPhonePrefix + "Update OK"});
        expectImageChanges(before, {{phoneAt(5) + kFirewall, {0}}});
    }
}

TEST(IpPhoneAttribute, RoundTripKeepsEveryByte) {
    expectRoundTripEverywhere({.code = 13386, .repairs = [] {
                                   set_iph_ip_phone_outside_nat_firewall(
                                       1, stored_iph_ip_phone_outside_nat_firewall(1) != 0);
                               }});
}
