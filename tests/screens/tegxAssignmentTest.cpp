// The TEGX Assignment for NOVX/IP Phone and NOVX/IP Phone Attribute screens through their real
// forms: the order lists and their buttons, the channel count, the two counts under the port
// limit, and the common attributes.
#include "screens/net_gain_hotel_ip/U13_380.h"
#include "screens/net_gain_hotel_ip/U13_382.h"

#include "dbimage/boardTables.h"
#include "dbimage/dbImage.h"
#include "dbimage/ipPhone.h"
#include "dbimage/systemTables.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "tests/fixtures/golden.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/remoteDeviceFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/userActions.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

const QString kTegxAssignmentPrefix =
    QStringLiteral("[Message] TEGX Assignment for NOVX/IP Phone  ");
// VOZU: the remote device block, its counts and channels, and a slot's board id.
constexpr size_t kTegxDeviceBlock = 0x2DAACF;
constexpr size_t kTegxNovxCount = kTegxDeviceBlock + 54, kTegxPhoneCount = kTegxDeviceBlock + 56,
                 kCommon = kTegxDeviceBlock + 58;
constexpr size_t kCodec = kTegxDeviceBlock + 17068;
constexpr size_t channelsAt(int slot) { return kTegxDeviceBlock + 17228 + size_t(slot); }
constexpr size_t tegxBoardIdAt(int slot) { return 0x730A5 + 11 * size_t(slot) + 1; }

void storeWord(size_t offset, int value) {
    imageByte(offset) = uint8_t(value >> 8);
    imageByte(offset + 1) = uint8_t(value);
}

ListBox* tegxList(TF13_380* screen, const char* name) { return screen->component<ListBox>(name); }

void clickItem(ListBox* box, int index) {
    QListWidgetItem* item = box->QListWidget::item(index);
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(item).center());
}

void press(TF13_380* screen, const char* button) { clickOn(screen->component<Button>(button)); }

// TEGX boards in slots 3, 5 and 9; the order holds 9, a slot without a TEGX, and 3.
TF13_380* openWithBoards(RemoteDeviceShell& s) {
    for (const int slot : {3, 5, 9})
        imageByte(tegxBoardIdAt(slot)) = kTegxBoardId;
    imageByte(tegxBoardIdAt(4)) = 17;
    imageByte(kTegxDeviceBlock) = 9;
    imageByte(kTegxDeviceBlock + 1) = 4;
    imageByte(kTegxDeviceBlock + 2) = 3;
    return s.openScreen<TF13_380>(13380);
}

} // namespace

TEST(TegxAssignment, ListButtonsEditTheOrderAndUpdateCompactsIt) {
    RemoteDeviceShell s;
    TF13_380* screen = openWithBoards(s);
    ASSERT_NE(screen, nullptr);
    ListBox* installed = tegxList(screen, "CP_lsb_1");
    ListBox* order = tegxList(screen, "CP_lsb_2");
    auto* combo = screen->component<ComboBox>("ComboBox1");
    EXPECT_EQ(installed->items(), QStringList({"3", "5", "9"}));
    EXPECT_EQ(order->items(), QStringList({"9", "3"}));
    EXPECT_EQ(combo->items(), QStringList({"9", "3"}));

    clickItem(installed, 1);
    press(screen, "CP_btn_Ringt");
    EXPECT_EQ(installed->items(), QStringList({"3", "9"}));
    EXPECT_EQ(order->items(), QStringList({"9", "3", "5"}));
    // A slot already in the order does not move.
    clickItem(installed, 0);
    press(screen, "CP_btn_Ringt");
    EXPECT_EQ(order->items(), QStringList({"9", "3", "5"}));
    // The first "<" lists the slot as installed again; the second takes it out of the order.
    clickItem(order, 2);
    press(screen, "CP_btn_Left");
    EXPECT_EQ(installed->items(), QStringList({"3", "9", "5"}));
    EXPECT_EQ(order->items(), QStringList({"9", "3", "5"}));
    press(screen, "CP_btn_Left");
    EXPECT_EQ(order->items(), QStringList({"9", "3"}));
    EXPECT_EQ(combo->items(), QStringList({"9", "3"}));

    clickItem(order, 0);
    press(screen, "CP_btn_Up");
    clickItem(order, 1);
    press(screen, "CP_btn_Down");
    EXPECT_EQ(order->items(), QStringList({"9", "3"}));
    press(screen, "CP_btn_Up");
    EXPECT_EQ(order->items(), QStringList({"3", "9"}));
    EXPECT_EQ(order->itemIndex(), 0);
    press(screen, "CP_btn_Down");
    EXPECT_EQ(order->items(), QStringList({"9", "3"}));
    EXPECT_EQ(order->itemIndex(), 1);
    press(screen, "CP_btn_Up");

    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kTegxAssignmentPrefix + "(PGM380/381) Update OK"});
    // The slot that lost its board is dropped and the order closes up.
    expectImageChanges(before, {{kTegxDeviceBlock, {3, 9, 0}}});
}

// The channels of the slot chosen in the combo, written by Update only; without a chosen slot the
// box takes no input, and an emptied box keeps the count and shows it again.
TEST(TegxAssignment, ChannelCountOfTheChosenSlot) {
    RemoteDeviceShell s;
    imageByte(channelsAt(3)) = 7;
    TF13_380* screen = openWithBoards(s);
    auto* channel = screen->component<Edit>("CP_edt_Channel");
    auto* slotCombo = screen->component<ComboBox>("ComboBox1");
    EXPECT_EQ(channel->text(), "");
    // Neither Refresh nor ">" chooses a slot: the box stores nothing and takes no input.
    EXPECT_EQ(slotCombo->itemIndex(), -1);
    EXPECT_FALSE(channel->isEnabled());
    clickItem(tegxList(screen, "CP_lsb_1"), 1);
    press(screen, "CP_btn_Ringt");
    EXPECT_EQ(slotCombo->itemIndex(), -1);
    EXPECT_FALSE(channel->isEnabled());
    const Bytes unchosen = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(channel->text(), "");
    // Only the order is written: 9, 3 and the appended 5.
    expectImageChanges(unchosen, {{kTegxDeviceBlock, {9, 3, 5}}});
    pickComboItem(slotCombo, 1);
    EXPECT_TRUE(channel->isEnabled());
    EXPECT_EQ(channel->text(), "7");
    struct Case {
        const char* typed;
        std::vector<ImageChange> changes;
        QStringList log;
    } const cases[] = {
        {"25",
         {},
         messageLines(kTegxAssignmentPrefix,
                      {"(PGM380) Channel Range Error", "(PGM380/381) Update Fail"})},
        {"", {}, {kTegxAssignmentPrefix + "(PGM380/381) Update OK"}},
        {"24", {{channelsAt(3), {24}}}, {kTegxAssignmentPrefix + "(PGM380/381) Update OK"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const Bytes before = imageBytes();
        typeInto(channel, c.typed);
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(int(c.log.size())), c.log);
        const QString typed = QString::fromLatin1(c.typed);
        // A refused count stays in the box; an emptied one shows the stored count again.
        EXPECT_EQ(channel->text(), typed.isEmpty() ? "7" : typed);
        expectImageChanges(before, c.changes);
    }
    // Taking the chosen slot 3 out of the order leaves no choice: the 24 in the box reaches no
    // other slot.
    clickItem(tegxList(screen, "CP_lsb_2"), 1);
    press(screen, "CP_btn_Left");
    EXPECT_EQ(slotCombo->items(), QStringList({"9", "5"}));
    EXPECT_EQ(slotCombo->itemIndex(), -1);
    EXPECT_FALSE(channel->isEnabled());
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(channel->text(), "");
    expectImageChanges(before, {{kTegxDeviceBlock + 1, {5, 0}}});
}

// 2N + P stays below 256: the NOVX count is checked against the stored IP phone count, the IP
// phone count against the NOVX count just written. An empty box keeps its count.
TEST(TegxAssignment, CountsKeepTheRemotePortsBelowTheLimit) {
    RemoteDeviceShell s;
    storeWord(kTegxPhoneCount, 96);
    TF13_380* screen = s.openScreen<TF13_380>(13380);
    auto* novx = screen->component<Edit>("CP_edt_NovxNo");
    auto* phones = screen->component<Edit>("CP_edt_IpPhoneNo");
    EXPECT_EQ(screen->component<Label>("Label_Novx")->caption(), "(0 - 96)");
    EXPECT_EQ(phones->text(), "96");
    const QString novxError = "(PGM381) NOVX Number Range Error";
    const QString phoneError = "(PGM381) IP Phone Number Range Error";
    struct Case {
        const char* novx;
        const char* phones;
        std::vector<ImageChange> changes;
        QStringList errors;
    } const cases[] = {
        {"80", "50", {{kTegxPhoneCount, {0, 50}}}, {novxError}},
        {"80", "50", {{kTegxNovxCount, {0, 80}}}, {}},
        {"97", "", {}, {novxError}},
        {"12345678901", "x", {}, {novxError, phoneError}},
        // 2 x 80 + 96 reaches the limit.
        {"", "96", {}, {phoneError}},
        {"", "0", {{kTegxPhoneCount, {0, 0}}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.novx) + " " + c.phones);
        const Bytes before = imageBytes();
        typeInto(novx, c.novx);
        typeInto(phones, c.phones);
        QStringList expected;
        for (const QString& error : c.errors)
            expected << kTegxAssignmentPrefix + error;
        expected << kTegxAssignmentPrefix + (c.errors.isEmpty() ? "(PGM380/381) Update OK"
                                                                : "(PGM380/381) Update Fail");
        EXPECT_EQ(updateMessages(s, screen), expected);
        expectImageChanges(before, c.changes);
        // An emptied count keeps its value and shows it again.
        if (!*c.novx) {
            EXPECT_EQ(novx->text(), QString::number(get_iph_novxm_no()));
        }
        if (!*c.phones) {
            EXPECT_EQ(phones->text(), QString::number(get_iph_iphone_no()));
        }
    }
    // 64 phones: 96 NOVXs make 256 even when the same Update lowers the phones.
    storeWord(kTegxNovxCount, 0);
    storeWord(kTegxPhoneCount, 64);
    const Bytes before = imageBytes();
    typeInto(novx, "96");
    typeInto(phones, "10");
    EXPECT_EQ(updateMessages(s, screen),
              QStringList({kTegxAssignmentPrefix + novxError,
                           kTegxAssignmentPrefix + "(PGM380/381) Update Fail"}));
    expectImageChanges(before, {{kTegxPhoneCount, {0, 10}}});
}

// A stored channel count or pair of counts out of range is refused on every Update, also once its
// box is empty: the refused box shows the stored count, and the next Update must not pass it.
TEST(TegxAssignment, AnEmptiedBoxStillChecksTheStoredValue) {
    RemoteDeviceShell s;
    imageByte(channelsAt(3)) = 200;
    storeWord(kTegxNovxCount, 96);
    storeWord(kTegxPhoneCount, 96);
    TF13_380* screen = openWithBoards(s);
    auto* channel = screen->component<Edit>("CP_edt_Channel");
    auto* novx = screen->component<Edit>("CP_edt_NovxNo");
    auto* phones = screen->component<Edit>("CP_edt_IpPhoneNo");
    pickComboItem(screen->component<ComboBox>("ComboBox1"), 1);
    EXPECT_EQ(channel->text(), "200");
    typeInto(novx, "");
    typeInto(phones, "");
    const auto messages = [](std::initializer_list<const char*> texts) {
        QStringList lines;
        for (const char* text : texts)
            lines << kTegxAssignmentPrefix + text;
        return lines;
    };
    const QStringList refused =
        messages({"(PGM380) Channel Range Error", "(PGM381) NOVX Number Range Error",
                  "(PGM381) IP Phone Number Range Error", "(PGM380/381) Update Fail"});
    // The order closes up over slot 4, which holds no TEGX.
    const std::vector<ImageChange> order{{kTegxDeviceBlock + 1, {3, 0}}};
    const Bytes before = imageBytes();
    for (int update = 1; update <= 2; ++update) {
        SCOPED_TRACE(update);
        EXPECT_EQ(updateMessages(s, screen), refused);
        EXPECT_EQ(channel->text(), "200");
        EXPECT_EQ(QStringList({novx->text(), phones->text()}), QStringList({"96", "96"}));
        expectImageChanges(before, order);
        typeInto(novx, "");
        typeInto(channel, "");
    }
    // Typed values within the limits clear the refusals.
    typeInto(channel, "24");
    typeInto(phones, "50");
    typeInto(novx, "");
    EXPECT_EQ(updateMessages(s, screen),
              messages({"(PGM381) NOVX Number Range Error", "(PGM380/381) Update Fail"}));
    EXPECT_EQ(updateMessages(s, screen),
              QStringList{kTegxAssignmentPrefix + "(PGM380/381) Update OK"});
    expectImageChanges(before, {order[0], {kTegxPhoneCount, {0, 50}}, {channelsAt(3), {24}}});
}

// A stored count above the edition's capacity shows as stored and is refused, untouched, so an
// Update that changes only the order or a channel keeps both counts; a count typed over it
// clears the refusal.
TEST(TegxAssignment, ACountAboveTheCapacityShowsAsStoredAndIsKept) {
    RemoteDeviceShell s;
    storeWord(kTegxNovxCount, 200);
    storeWord(kTegxPhoneCount, 256);
    TF13_380* screen = openWithBoards(s);
    auto* novx = screen->component<Edit>("CP_edt_NovxNo");
    auto* phones = screen->component<Edit>("CP_edt_IpPhoneNo");
    EXPECT_EQ(QStringList({novx->text(), phones->text()}), QStringList({"200", "256"}));
    pickComboItem(screen->component<ComboBox>("ComboBox1"), 1);
    typeInto(screen->component<Edit>("CP_edt_Channel"), "12");
    const Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen),
              QStringList({kTegxAssignmentPrefix + "(PGM381) NOVX Number Range Error",
                           kTegxAssignmentPrefix + "(PGM381) IP Phone Number Range Error",
                           kTegxAssignmentPrefix + "(PGM380/381) Update Fail"}));
    expectImageChanges(before, {{kTegxDeviceBlock + 1, {3, 0}}, {channelsAt(3), {12}}});
    EXPECT_EQ(QStringList({novx->text(), phones->text()}), QStringList({"200", "256"}));
    typeInto(novx, "20");
    typeInto(phones, "30");
    EXPECT_EQ(updateMessages(s, screen),
              QStringList{kTegxAssignmentPrefix + "(PGM380/381) Update OK"});
    expectImageChanges(before, {{kTegxDeviceBlock + 1, {3, 0}},
                                {channelsAt(3), {12}},
                                {kTegxNovxCount, {0, 20}},
                                {kTegxPhoneCount, {0, 30}}});
}

// A listed slot whose board another window took away is no TEGX to order: Update refuses the
// order whole and keeps the stored one, until a Refresh lists the slots again.
TEST(TegxAssignment, AnOrderListingASlotThatLostItsBoardIsRefused) {
    RemoteDeviceShell s;
    TF13_380* screen = openWithBoards(s);
    clickItem(tegxList(screen, "CP_lsb_1"), 1);
    press(screen, "CP_btn_Ringt");
    imageByte(tegxBoardIdAt(3)) = 17;
    const Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen),
              QStringList({kTegxAssignmentPrefix + "(PGM380) Select TegX Slot Error",
                           kTegxAssignmentPrefix + "(PGM380/381) Update Fail"}));
    expectImageChanges(before, {});
    clickOn(screen->refreshButton());
    EXPECT_EQ(tegxList(screen, "CP_lsb_2")->items(), QStringList({"9"}));
    EXPECT_EQ(updateMessages(s, screen),
              QStringList{kTegxAssignmentPrefix + "(PGM380/381) Update OK"});
    expectImageChanges(before, {{kTegxDeviceBlock + 1, {0, 0}}});
}

// The KAZU forms: their capacities, a one-character channel box of 0-8; their layouts locate no
// order or counts, so those controls are disabled.
TEST(TegxAssignment, KazuFormsShowTheirLimits) {
    for (const Edition edition : {Edition::Office, Edition::OKAZU}) {
        SCOPED_TRACE(editionName(edition));
        RemoteDeviceShell s(edition);
        TF13_380* screen = s.openScreen<TF13_380>(13380);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->component<Label>("Label4")->caption(), "Channel (0-8)");
        EXPECT_EQ(screen->component<Edit>("CP_edt_Channel")->maxLength(), 1);
        EXPECT_EQ(screen->component<Label>("Label_Novx")->caption(), "(0 - 8)");
        EXPECT_EQ(screen->component<Label>("Label_IPPhone")->caption(), "(0 - 16)");
        EXPECT_FALSE(screen->component<Edit>("CP_edt_NovxNo")->isEnabled());
    }
}

// RIZO lists its 27 slots and writes its block's order and counts; its layout keeps no channel
// counts, so the slot choice and the channel box stay disabled.
TEST(TegxAssignment, RizoOrderAndCountsWithoutChannels) {
    RemoteDeviceShell s(Edition::RIZO);
    constexpr size_t kRizoBlock = 0x187C53;
    set_tbl_slot_board_id(2, kTegxBoardId);
    set_tbl_slot_board_id(27, kTegxBoardId);
    imageByte(kRizoBlock) = 27;
    TF13_380* screen = s.openScreen<TF13_380>(13380);
    ASSERT_NE(screen, nullptr);
    ListBox* installed = tegxList(screen, "CP_lsb_1");
    EXPECT_EQ(installed->items(), QStringList({"2", "27"}));
    EXPECT_EQ(tegxList(screen, "CP_lsb_2")->items(), QStringList({"27"}));
    EXPECT_FALSE(screen->component<ComboBox>("ComboBox1")->isEnabled());
    EXPECT_FALSE(screen->component<Edit>("CP_edt_Channel")->isEnabled());
    clickItem(installed, 0);
    press(screen, "CP_btn_Ringt");
    typeInto(screen->component<Edit>("CP_edt_NovxNo"), "96");
    typeInto(screen->component<Edit>("CP_edt_IpPhoneNo"), "63");
    const Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen),
              QStringList{kTegxAssignmentPrefix + "(PGM380/381) Update OK"});
    expectImageChanges(before, {{kRizoBlock + 1, {2}}, {kRizoBlock + 27, {0, 96, 0, 63}}});
}

TEST(TegxAssignment, RoundTripKeepsEveryByte) {
    expectRoundTripEverywhere({.code = 13380, .repairs = [] {
                                   // The order closes up over the slots that lost their TEGX.
                                   std::vector<uint8_t> order;
                                   for (int k = 1; k <= NO_OF_SLOTS(); ++k) {
                                       const int slot = get_iph_slot(k);
                                       if (slot >= 1 && slot <= NO_OF_SLOTS() &&
                                           get_tbl_slot_board_id(slot) == kTegxBoardId)
                                           order.push_back(uint8_t(slot));
                                   }
                                   for (int k = 1; k <= NO_OF_SLOTS(); ++k)
                                       set_iph_slot(
                                           k, size_t(k) <= order.size() ? order[size_t(k - 1)] : 0);
                               }});
}

// A picture for a person to look at (docs/ keeps a copy).
TEST(TegxAssignment, RenderOffscreen) {
    RemoteDeviceShell s;
    storeWord(kTegxNovxCount, 8);
    storeWord(kTegxPhoneCount, 40);
    TF13_380* screen = openWithBoards(s);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(saveFormPicture(screen, QCoreApplication::applicationDirPath() +
                                            "/screen-tegx-assignment.png"));
}

// Each control writes its own bit; a codec beyond the list shows no item and is refused, the
// other fields still written, until an item is chosen.
TEST(NovxCommonAttribute, ControlsWriteTheirBitsAndAnUnknownCodecIsRefused) {
    RemoteDeviceShell s;
    imageByte(kCommon) = 0xA7; // transfer MAC, tone QVT, ring w/o CO ring assign; bits 1-0 others
    imageByte(kCodec) = 7;
    auto* screen = s.openScreen<TF13_382>(13382);
    ASSERT_NE(screen, nullptr);
    const auto combo = [&](const char* name) { return screen->component<ComboBox>(name); };
    const auto box = [&](const char* name) { return screen->component<CheckBox>(name); };
    EXPECT_EQ(combo("CP_cmb_TransferMode")->text(), "MAC");
    EXPECT_EQ(combo("CP_cmb_Casting")->text(), "Unicast");
    EXPECT_EQ(combo("CP_cmb_ToneGeneration")->text(), "QVT");
    EXPECT_EQ(combo("CP_cmb_CodecType")->itemIndex(), -1);
    EXPECT_FALSE(box("CP_chb_PeerToPeer")->checked());
    EXPECT_TRUE(box("CP_chb_CoRingAssign")->checked());
    const Bytes before = imageBytes();
    pickComboItem(combo("CP_cmb_Casting"), 1);
    pickComboItem(combo("CP_cmb_TransferMode"), 0);
    clickOn(box("CP_chb_FirstAccess"));
    for (int run = 0; run < 2; ++run) {
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(3),
                  QStringList({"[Message] NOVX/IP Phone Attribute  (PGM382) Codec Type Error", " ",
                               "[Message] NOVX/IP Phone Attribute  (PGM382) Update Fail"}));
        expectImageChanges(before, {{kCommon, {0x6F}}});
    }
    pickComboItem(combo("CP_cmb_CodecType"), 4);
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{"[Message] NOVX/IP Phone Attribute  (PGM382) Update OK"});
    EXPECT_EQ(imageByte(kCodec), 4);
}

TEST(NovxCommonAttribute, OlderKazuFormOffersFourCodecs) {
    RemoteDeviceShell s(Edition::OKAZU);
    auto* screen = s.openScreen<TF13_382>(13382);
    ASSERT_NE(screen, nullptr);
    auto* codecs = screen->component<ComboBox>("CP_cmb_CodecType");
    EXPECT_EQ(codecs->items(), QStringList({"G.711_ALAW", "G.711_ULAW", "G.723.1", "G.729"}));
    // The edition has no codec field: the box chooses nothing.
    EXPECT_EQ(codecs->itemIndex(), -1);
    EXPECT_EQ(codecs->text(), "");
}

TEST(NovxCommonAttribute, RoundTripKeepsEveryByte) { expectRoundTripEverywhere({.code = 13382}); }
