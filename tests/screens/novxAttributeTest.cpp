// The NOVX Attribute screen through its real form: the MAC address entry, the learned data of
// page I, the options of page II and the range tool that copies them.
#include "screens/net_gain_hotel_ip/U13_383.h"

#include "dbimage/dbImage.h"
#include "dbimage/ipPhone.h"
#include "dbimage/nationTable.h"
#include "dbimage/stationRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "tests/fixtures/golden.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/remoteDeviceFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/userActions.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <vector>

namespace {

// VOZU: the remote device block and gateway r's record.
constexpr size_t kNovxDeviceBlock = 0x2DAACF;
constexpr size_t kNovxGatewayCount = kNovxDeviceBlock + 54;
constexpr size_t novxGatewayAt(int r) { return kNovxDeviceBlock + 59 + 56 * size_t(r); }
constexpr size_t kIntMoh = 12, kNovxFlags = 16, kContact1 = 17, kContact2 = 20, kAlarm = 23,
                 kStun = 34, kNation = 36, kFirewall = 38;
const Bytes kMac5 = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};

void storeNovxBytes(size_t offset, const Bytes& bytes) {
    for (size_t i = 0; i < bytes.size(); ++i)
        imageByte(offset + i) = bytes[i];
}

template <class T> T* novxPart(TF13_383* screen, const char* name) {
    return screen->component<T>(name);
}

// Shows gateway r as the up-down does.
void showNovx(TF13_383* screen, int r) {
    novxPart<Edit>(screen, "CP_edt_Index")->setText(QString::number(r));
    clickOn(screen->refreshButton());
}

QString prefix(const char* pgm) {
    return QStringLiteral("[Message] NOVX Attribute  ") + pgm + QLatin1Char(' ');
}

} // namespace

TEST(NovxAttribute, MacEntryRefusesDuplicatesAndMalformedTexts) {
    RemoteDeviceShell s;
    storeNovxBytes(novxGatewayAt(5), kMac5);
    storeNovxBytes(novxGatewayAt(7), {1, 2, 3, 4, 5, 6});
    auto* screen = s.openScreen<TF13_383>(13383);
    ASSERT_NE(screen, nullptr);
    auto* mac = novxPart<MaskEdit>(screen, "CP_med_MacAddr");
    const QString sameMac = prefix("(PGM383)") + "Same MAC Address Error";
    const QString fail = prefix("(PGM383/384)") + "Update Fail";
    const QString ok = prefix("(PGM383/384)") + "Update OK";
    struct Case {
        int novx;
        const char* typed;
        std::vector<ImageChange> changes;
        QStringList log;
        const char* shown; // the box after Update: a stored address as Refresh shows it
    } const cases[] = {
        {7, "001a2b3c4d5e", {}, {sameMac, fail}, "00-1a-2b-3c-4d-5e"},
        {7,
         "GG0102030405",
         {},
         {prefix("(PGM383)") + "MAC Address Input Error", fail},
         "GG-01-02-03-04-05"},
        {7,
         "0a0b0c0d0e0f",
         {{novxGatewayAt(7), {10, 11, 12, 13, 14, 15}}},
         {ok},
         "0A-0B-0C-0D-0E-0F"},
        {7, "0A0B0C0D0E0F", {}, {ok}, "0A-0B-0C-0D-0E-0F"},
        {7, "", {{novxGatewayAt(7), {0, 0, 0, 0, 0, 0}}}, {ok}, "00-00-00-00-00-00"},
        {5, "001A2B3C4D5F", {{novxGatewayAt(5) + 5, {0x5F}}}, {ok}, "00-1A-2B-3C-4D-5F"},
        {5, "001A2B3C4D5E", {{novxGatewayAt(5) + 5, {0x5E}}}, {ok}, "00-1A-2B-3C-4D-5E"},
        // Zero pairs mean no address and are never a duplicate.
        {9, "000000000000", {}, {ok}, "00-00-00-00-00-00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        showNovx(screen, c.novx);
        const Bytes before = imageBytes();
        typeInto(mac, c.typed);
        EXPECT_EQ(updateMessages(s, screen), c.log);
        expectImageChanges(before, c.changes);
        EXPECT_EQ(mac->text(), c.shown);
    }
}

// The port views follow the NOVX count, the start port and the start CO line.
TEST(NovxAttribute, LearnedDataOfPageOne) {
    RemoteDeviceShell s;
    imageByte(kNovxGatewayCount + 1) = 8;
    imageByte(kNovxDeviceBlock + 17290 + 1) = 10; // first port of the remote block
    imageByte(kNovxDeviceBlock + 17292 + 1) = 5;  // first CO line of the gateways
    storeNovxBytes(novxGatewayAt(2) + 7, {192, 168, 0, 9});
    storeNovxBytes(novxGatewayAt(2) + 30, {0x13, 0x88, 0x00, 0x50});
    imageByte(novxGatewayAt(10) + 32) = 7;
    imageByte(novxGatewayAt(2) + kFirewall) = 1;
    auto* screen = s.openScreen<TF13_383>(13383);
    const auto view = [&](const char* name) { return novxPart<Edit>(screen, name)->text(); };
    showNovx(screen, 2);
    EXPECT_EQ(
        QStringList({view("CP_edt_IPAddr"), view("CP_edt_DProt"), view("CP_edt_SProt"),
                     view("CP_edt_CProt"), view("CP_edt_PortNum"), view("CP_edt_NatPortNum")}),
        QStringList({"192.168.0.9 ", numberOf(12), numberOf(13), "6", "5000", "80"}));
    EXPECT_TRUE(novxPart<CheckBox>(screen, "CheckBox_Outside_NatFirewall")->checked());
    showNovx(screen, 10);
    for (const char* name :
         {"CP_edt_DProt", "CP_edt_SProt", "CP_edt_CProt", "CP_edt_PortNum", "CP_edt_NatPortNum"})
        EXPECT_EQ(view(name), "") << name;
    const char* const stun[] = {"NONE", "NAT", "PAT", "NAT/PAT"};
    for (int byte = 0; byte < 4; ++byte) {
        imageByte(novxGatewayAt(10) + kStun) = uint8_t(byte);
        clickOn(screen->refreshButton());
        EXPECT_EQ(view("CP_edt_Stun"), stun[byte]);
    }
}

// RIZO: gateway 96's record at its own offset; its layout has no remote port block, so the views
// of the gateway's stations and CO line stay disabled and empty while the port number shows.
TEST(NovxAttribute, RizoGatewayWithoutTheRemotePortBlock) {
    RemoteDeviceShell s(Edition::RIZO);
    constexpr size_t kRizoNovx96 = 0x187C53 + 32 + 56 * 96;
    imageByte(0x187C53 + 27 + 1) = 96; // the NOVX count
    storeNovxBytes(kRizoNovx96 + 30, {0x13, 0x88});
    auto* screen = s.openScreen<TF13_383>(13383);
    ASSERT_NE(screen, nullptr);
    showNovx(screen, 96);
    for (const char* name : {"CP_edt_DProt", "CP_edt_SProt", "CP_edt_CProt"}) {
        EXPECT_FALSE(novxPart<Edit>(screen, name)->isEnabled()) << name;
        EXPECT_EQ(novxPart<Edit>(screen, name)->text(), "") << name;
    }
    EXPECT_EQ(novxPart<Edit>(screen, "CP_edt_PortNum")->text(), "5000");
    const Bytes before = imageBytes();
    typeInto(novxPart<MaskEdit>(screen, "CP_med_MacAddr"), "0A0B0C0D0E0F");
    clickOn(novxPart<CheckBox>(screen, "CP_chb_AlarmEnable"));
    EXPECT_EQ(updateMessages(s, screen), QStringList{prefix("(PGM383/384)") + "Update OK"});
    expectImageChanges(before,
                       {{kRizoNovx96, {10, 11, 12, 13, 14, 15}}, {kRizoNovx96 + kAlarm, {0x80}}});
}

// Contacts, MOH ports and nation: a refused field keeps what is stored, the others are written;
// an emptied MOH port keeps its port and shows it again.
TEST(NovxAttribute, OptionsOfPageTwo) {
    RemoteDeviceShell s;
    imageByte(novxGatewayAt(1) + kContact1) = 1;
    storeNovxBytes(novxGatewayAt(1) + kContact1 + 1, {0, 4});
    imageByte(novxGatewayAt(1) + kContact2) = 2;
    storeNovxBytes(novxGatewayAt(1) + kContact2 + 1, {0, 9});
    auto* screen = s.openScreen<TF13_383>(13383);
    EXPECT_EQ(novxPart<PageControl>(screen, "PageControl1")->activePage()->caption(),
              "Attribute - II");
    EXPECT_EQ(novxPart<ComboBox>(screen, "CP_cmb_ExtContact1")->text(), "LBC");
    EXPECT_EQ(novxPart<Edit>(screen, "CP_edt_ExtContact1")->text(), numberOf(4));
    EXPECT_EQ(novxPart<Edit>(screen, "CP_edt_ExtContact2")->text(), "");
    // A fresh gateway's nation code 0 is no nation of the list: nothing is chosen.
    EXPECT_EQ(novxPart<ComboBox>(screen, "c1")->itemIndex(), -1);
    EXPECT_EQ(novxPart<ComboBox>(screen, "c1")->itemCount(), 123);

    const Bytes before = imageBytes();
    typeInto(novxPart<Edit>(screen, "CP_edt_ExtContact1"), "999");
    pickComboItem(novxPart<ComboBox>(screen, "CP_cmb_ExtContact2"), 1);
    typeInto(novxPart<Edit>(screen, "CP_edt_ExtContact2"), numberOf(6));
    typeInto(novxPart<Edit>(screen, "CP_edt_IntMoh"), "12a");
    typeInto(novxPart<Edit>(screen, "CP_edt_ExtMoh"), "");
    pickComboItem(novxPart<ComboBox>(screen, "CP_cmb_MohType"), 1);
    pickComboItem(novxPart<ComboBox>(screen, "CP_cmb_CTIPort"), 2);
    EXPECT_EQ(updateMessages(s, screen),
              QStringList({prefix("(PGM384)") + "  RTP Port Number of Internal MOH Range Error",
                           prefix("(PGM384)") + "  Ext Contact LBC Station Error",
                           prefix("(PGM383/384)") + "Update Fail"}));
    expectImageChanges(before, {{novxGatewayAt(1) + kNovxFlags, {0xA0}},
                                {novxGatewayAt(1) + kContact2, {1, 0, 6}}});
    EXPECT_EQ(novxPart<Edit>(screen, "CP_edt_ExtMoh")->text(), "0");

    const int uk = NationIndexOfCode(0x44FF);
    pickComboItem(novxPart<ComboBox>(screen, "c1"), uk);
    typeInto(novxPart<Edit>(screen, "CP_edt_ExtContact1"), numberOf(4));
    typeInto(novxPart<Edit>(screen, "CP_edt_IntMoh"), "9999");
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{prefix("(PGM383/384)") + "Update OK"});
    EXPECT_EQ(imageByte(novxGatewayAt(1) + kNation), 0x44);
    EXPECT_EQ(imageByte(novxGatewayAt(1) + kNation + 1), 0xFF);
    EXPECT_EQ(imageByte(novxGatewayAt(1) + kIntMoh), 0x27);
    EXPECT_EQ(imageByte(novxGatewayAt(1) + kIntMoh + 1), 0x0F);

    // An emptied port shows a stored one out of range again and is refused with it.
    dbImage().data.get()[novxGatewayAt(1) + kIntMoh + 1] = 0x10; // 10000
    clickOn(screen->refreshButton());
    typeInto(novxPart<Edit>(screen, "CP_edt_IntMoh"), "");
    const Bytes wide = imageBytes();
    EXPECT_EQ(updateMessages(s, screen),
              QStringList({prefix("(PGM384)") + "  RTP Port Number of Internal MOH Range Error",
                           prefix("(PGM383/384)") + "Update Fail"}));
    expectImageChanges(wide, {});
    EXPECT_EQ(novxPart<Edit>(screen, "CP_edt_IntMoh")->text(), "10000");
}

// A contact's station box stores something only for "LBC": for another choice it is empty and
// takes no input, and Update keeps the stored station.
TEST(NovxAttribute, ContactStationTakesInputOnlyForLbc) {
    RemoteDeviceShell s;
    imageByte(novxGatewayAt(1) + kContact1) = 1;
    storeNovxBytes(novxGatewayAt(1) + kContact1 + 1, {0, 4});
    imageByte(novxGatewayAt(1) + kContact2) = 2;
    auto* screen = s.openScreen<TF13_383>(13383);
    auto* contact1 = novxPart<ComboBox>(screen, "CP_cmb_ExtContact1");
    auto* station1 = novxPart<Edit>(screen, "CP_edt_ExtContact1");
    auto* contact2 = novxPart<ComboBox>(screen, "CP_cmb_ExtContact2");
    auto* station2 = novxPart<Edit>(screen, "CP_edt_ExtContact2");
    EXPECT_TRUE(station1->isEnabled());
    EXPECT_FALSE(station2->isEnabled());
    pickComboItem(contact2, 1);
    EXPECT_TRUE(station2->isEnabled());
    typeInto(station2, numberOf(6));
    pickComboItem(contact1, 2);
    EXPECT_FALSE(station1->isEnabled());
    EXPECT_EQ(station1->text(), "");
    const Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen), QStringList{prefix("(PGM383/384)") + "Update OK"});
    expectImageChanges(
        before, {{novxGatewayAt(1) + kContact1, {2}}, {novxGatewayAt(1) + kContact2, {1, 0, 6}}});
    clickOn(screen->refreshButton());
    EXPECT_EQ(station1->text(), "");
    EXPECT_EQ(station2->text(), numberOf(6));
}

// Stepping the contact kind with the arrow keys past "Door Open" and back to the stored "LBC"
// shows its station again: the contact the user left as it was is kept, not refused.
TEST(NovxAttribute, ContactSteppedPastAnotherKindAndBackKeepsItsStation) {
    RemoteDeviceShell s;
    imageByte(novxGatewayAt(1) + kContact1) = 1;
    storeNovxBytes(novxGatewayAt(1) + kContact1 + 1, {0, 4});
    auto* screen = s.openScreen<TF13_383>(13383);
    auto* contact = novxPart<ComboBox>(screen, "CP_cmb_ExtContact1");
    auto* station = novxPart<Edit>(screen, "CP_edt_ExtContact1");
    pressKeys(contact, "[Down]");
    EXPECT_EQ(station->text(), "");
    pressKeys(contact, "[Up]");
    EXPECT_EQ(contact->itemIndex(), 1);
    EXPECT_EQ(station->text(), numberOf(4));
    EXPECT_TRUE(station->isEnabled());
    const Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen), QStringList{prefix("(PGM383/384)") + "Update OK"});
    expectImageChanges(before, {});
}

// An untouched "LBC" contact is still checked: a stored station that is no port is refused on
// every Update (an unnumbered port is kept), and "N/A" clears it.
TEST(NovxAttribute, UntouchedLbcContactWithoutAPortIsRefused) {
    const struct {
        uint16_t port;
        bool refused;
    } cases[] = {{0, true}, {601, true}, {5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port);
        RemoteDeviceShell s;
        imageByte(novxGatewayAt(1) + kContact1) = 1;
        storeNovxBytes(novxGatewayAt(1) + kContact1 + 1, {uint8_t(c.port >> 8), uint8_t(c.port)});
        set_stn_logical_no(5, 0);
        auto* screen = s.openScreen<TF13_383>(13383);
        const Bytes before = imageBytes();
        const QStringList refused = {prefix("(PGM384)") + "  Ext Contact LBC Station Error",
                                     prefix("(PGM383/384)") + "Update Fail"};
        EXPECT_EQ(updateMessages(s, screen),
                  c.refused ? refused : QStringList{prefix("(PGM383/384)") + "Update OK"});
        expectImageChanges(before, {});
        if (!c.refused) continue;
        pickComboItem(novxPart<ComboBox>(screen, "CP_cmb_ExtContact1"), 0);
        EXPECT_EQ(updateMessages(s, screen), QStringList{prefix("(PGM383/384)") + "Update OK"});
        expectImageChanges(before, {{novxGatewayAt(1) + kContact1, {0}}});
    }
}

// A contact kind or nation code its list has no item for shows no choice and is refused on every
// Update, untouched, until an item is chosen; a nation code of 0, no nation, is kept.
TEST(NovxAttribute, StoredValuesTheListsCannotShowAreRefused) {
    struct Case {
        const char* combo;
        size_t at;
        Bytes stored;
        const char* error; // nullptr: kept without a refusal
        int item;          // chosen to clear the refusal
        Bytes written;
    };
    const Case cases[] = {
        {"CP_cmb_ExtContact2", kContact2, {3}, "EXT Contact 2 Error", 0, {0}},
        {"c1", kNation, {0x12, 0x34}, "Nation Code Error", NationIndexOfCode(0x44FF), {0x44, 0xFF}},
        {"c1", kNation, {0, 0}, nullptr, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combo);
        RemoteDeviceShell s;
        storeNovxBytes(novxGatewayAt(1) + c.at, c.stored);
        auto* screen = s.openScreen<TF13_383>(13383);
        auto* combo = novxPart<ComboBox>(screen, c.combo);
        EXPECT_EQ(combo->itemIndex(), -1);
        const Bytes before = imageBytes();
        for (int update = 0; update < 2; ++update)
            EXPECT_EQ(updateMessages(s, screen),
                      c.error ? QStringList({prefix("(PGM384)") + c.error,
                                             prefix("(PGM383/384)") + "Update Fail"})
                              : QStringList{prefix("(PGM383/384)") + "Update OK"});
        expectImageChanges(before, {});
        if (!c.error) continue;
        pickComboItem(combo, c.item);
        EXPECT_EQ(updateMessages(s, screen), QStringList{prefix("(PGM383/384)") + "Update OK"});
        expectImageChanges(before, {{novxGatewayAt(1) + c.at, c.written}});
    }
}

// A contact is untouched only while it shows what its gateway stores now: a station typed back
// after an Update is written, by Update and by the range tool alike.
TEST(NovxAttribute, ContactStationTypedBackAfterUpdateIsWritten) {
    RemoteDeviceShell s;
    for (const int r : {1, 2}) {
        imageByte(novxGatewayAt(r) + kContact1) = 1;
        storeNovxBytes(novxGatewayAt(r) + kContact1 + 1, {0, 4});
    }
    auto* screen = s.openScreen<TF13_383>(13383);
    auto* station = novxPart<Edit>(screen, "CP_edt_ExtContact1");
    const Bytes before = imageBytes();
    typeInto(station, numberOf(6));
    EXPECT_EQ(updateMessages(s, screen), QStringList{prefix("(PGM383/384)") + "Update OK"});
    expectImageChanges(before, {{novxGatewayAt(1) + kContact1 + 2, {6}}});
    typeInto(station, numberOf(4));
    EXPECT_EQ(updateMessages(s, screen), QStringList{prefix("(PGM383/384)") + "Update OK"});
    expectImageChanges(before, {});

    // Gateway 2 stores port 6; the station shown names port 4, which the tool writes to it.
    storeNovxBytes(novxGatewayAt(2) + kContact1 + 1, {0, 6});
    clickOn(novxPart<Button>(screen, "Button1"));
    typeInto(novxPart<Edit>(screen, "Edit1"), "2");
    typeInto(novxPart<Edit>(screen, "Edit2"), "2");
    clickOn(novxPart<Button>(screen, "CP_btn_rangeupdate"));
    expectImageChanges(before, {});
}

// The range tool copies page II as it stands, never the MAC address or the firewall flag.
TEST(NovxAttribute, RangeToolCopiesPageTwo) {
    RemoteDeviceShell s;
    storeNovxBytes(novxGatewayAt(1), kMac5);
    imageByte(novxGatewayAt(1) + kFirewall) = 1;
    auto* screen = s.openScreen<TF13_383>(13383);
    clickOn(novxPart<Button>(screen, "Button1"));
    EXPECT_TRUE(novxPart<Panel>(screen, "Panel20")->isVisible());
    clickOn(novxPart<CheckBox>(screen, "CP_chb_AlarmEnable"));
    pickComboItem(novxPart<ComboBox>(screen, "CP_cmb_AlarmMode"), 1);
    typeInto(novxPart<Edit>(screen, "CP_edt_ExtMoh"), "300");
    for (const auto& [start, end] :
         {std::pair("5", "3"), std::pair("0", "2"), std::pair("2", "97"), std::pair("x", "2")}) {
        SCOPED_TRACE(std::string(start) + ".." + end);
        s.shell.dialogs.expectMessage();
        const Bytes before = imageBytes();
        typeInto(novxPart<Edit>(screen, "Edit1"), start);
        typeInto(novxPart<Edit>(screen, "Edit2"), end);
        clickOn(novxPart<Button>(screen, "CP_btn_rangeupdate"));
        EXPECT_EQ(s.shell.dialogs.texts().last(), "NOVX No range error");
        expectImageChanges(before, {});
    }
    const Bytes before = imageBytes();
    typeInto(novxPart<Edit>(screen, "Edit1"), "2");
    typeInto(novxPart<Edit>(screen, "Edit2"), "4");
    clickOn(novxPart<Button>(screen, "CP_btn_rangeupdate"));
    EXPECT_EQ(s.lastLog(1), QStringList{prefix("(PGM384)") + "Update OK"});
    std::vector<ImageChange> changes;
    for (const int r : {2, 3, 4}) {
        changes.push_back({novxGatewayAt(r) + 14, {0x01, 0x2C}});
        changes.push_back({novxGatewayAt(r) + kAlarm, {0xA0}});
    }
    expectImageChanges(before, changes);
    clickOn(novxPart<Button>(screen, "Button3"));
    EXPECT_FALSE(novxPart<Panel>(screen, "Panel20")->isVisible());
}

// An emptied MOH box keeps each gateway's own port in a run that holds the shown gateway, and
// shows that port again only when the whole run holds it; a kept port out of range is refused
// in whichever gateway of the run holds it.
TEST(NovxAttribute, RangeToolKeepsEachGatewaysPortForAnEmptiedMohBox) {
    RemoteDeviceShell s;
    for (const int r : {2, 3, 4})
        storeNovxBytes(novxGatewayAt(r) + kIntMoh, {0x01, uint8_t(r)});
    storeNovxBytes(novxGatewayAt(5) + kIntMoh, {0x27, 0x10}); // 10000
    auto* screen = s.openScreen<TF13_383>(13383);
    showNovx(screen, 3);
    auto* intMoh = novxPart<Edit>(screen, "CP_edt_IntMoh");
    typeInto(intMoh, "");
    clickOn(novxPart<Button>(screen, "Button1"));
    struct Case {
        const char* start;
        const char* end;
        const char* shown; // the box after the run
        bool refused;
    } const cases[] = {{"4", "5", "", true}, {"2", "4", "", false}, {"3", "3", "259", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + ".." + c.end);
        const Bytes before = imageBytes();
        typeInto(novxPart<Edit>(screen, "Edit1"), c.start);
        typeInto(novxPart<Edit>(screen, "Edit2"), c.end);
        clickOn(novxPart<Button>(screen, "CP_btn_rangeupdate"));
        EXPECT_EQ(s.lastLog(c.refused ? 3 : 1),
                  c.refused ? QStringList({prefix("(PGM384)") +
                                               "  RTP Port Number of Internal MOH Range Error",
                                           " ", prefix("(PGM384)") + "Update Fail"})
                            : QStringList{prefix("(PGM384)") + "Update OK"});
        expectImageChanges(before, {});
        EXPECT_EQ(intMoh->text(), c.shown);
    }
}

TEST(NovxAttribute, OlderKazuFormOpensOnPageOne) {
    RemoteDeviceShell s(Edition::OKAZU);
    auto* screen = s.openScreen<TF13_383>(13383);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(novxPart<PageControl>(screen, "PageControl1")->activePage()->caption(),
              "Attribute - I");
    // Its layout locates no gateway record.
    EXPECT_FALSE(novxPart<MaskEdit>(screen, "CP_med_MacAddr")->isEnabled());
    EXPECT_FALSE(novxPart<ComboBox>(screen, "c1")->isEnabled());
    // Its nation list has one name more, after "Chile 86".
    const QStringList nations = novxPart<ComboBox>(screen, "c1")->items();
    EXPECT_EQ(nations.size(), 124);
    EXPECT_EQ(nations.mid(18, 3), QStringList({"Chile 86", "China(P.R.C)", "China(R.P.C)"}));
    EXPECT_EQ(nations.last(), "Zimbabwe");
}

// A firewall byte of 2 or more shows ticked and is written 1, as any flag byte other than 0, not
// 0 as the getter reads it; unticked, the box stores 0.
TEST(NovxAttribute, AFirewallByteAboveOneShowsTicked) {
    for (const uint8_t stored : {2, 255}) {
        SCOPED_TRACE(int(stored));
        RemoteDeviceShell s;
        imageByte(novxGatewayAt(3) + kFirewall) = stored;
        auto* screen = s.openScreen<TF13_383>(13383);
        showNovx(screen, 3);
        auto* box = novxPart<CheckBox>(screen, "CheckBox_Outside_NatFirewall");
        EXPECT_TRUE(box->checked());
        const Bytes before = imageBytes();
        const QStringList ok{prefix("(PGM383/384)") + "Update OK"};
        EXPECT_EQ(updateMessages(s, screen), ok);
        expectImageChanges(before, {{novxGatewayAt(3) + kFirewall, {1}}});
        clickOn(box);
        EXPECT_EQ(updateMessages(s, screen), ok);
        expectImageChanges(before, {{novxGatewayAt(3) + kFirewall, {0}}});
    }
}

TEST(NovxAttribute, RoundTripKeepsEveryByte) {
    expectRoundTripEverywhere({.code = 13383, .repairs = [] {
                                   set_iph_novxm_outside_nat_firewall(
                                       1, stored_iph_novxm_outside_nat_firewall(1) != 0);
                               }});
}

// Pictures of the two pages for a person to look at (docs/ keeps copies).
TEST(NovxAttribute, RenderOffscreen) {
    RemoteDeviceShell s;
    imageByte(kNovxGatewayCount + 1) = 4;
    imageByte(kNovxDeviceBlock + 17290 + 1) = 10;
    imageByte(kNovxDeviceBlock + 17292 + 1) = 5;
    storeNovxBytes(novxGatewayAt(1), kMac5);
    storeNovxBytes(novxGatewayAt(1) + 7, {10, 0, 0, 21});
    imageByte(novxGatewayAt(1) + kStun) = 3;
    auto* screen = s.openScreen<TF13_383>(13383);
    ASSERT_NE(screen, nullptr);
    auto* pages = novxPart<PageControl>(screen, "PageControl1");
    const char* const names[] = {"-1", "-2"};
    for (int i = 0; i < 2; ++i) {
        pages->setActivePage(pages->page(i));
        EXPECT_TRUE(saveFormPicture(screen, QCoreApplication::applicationDirPath() +
                                                "/screen-novx-attribute" + names[i] + ".png"));
    }
}
