/*
 * Pins the IP-phone accessors to the VOZU and RIZO byte layouts. It then checks how counts, flags
 * and nation codes read back, which indexes each edition refuses, and how TEGX slots are
 * recognised. Golden and refused cases run through expectImageWrites, so a case with no changes
 * passes only if the image stays all zero past the header. The read-rule tests set raw bytes with
 * imageByte and compare what the getters return.
 */
#include "dbimage/ipPhone.h"
#include "dbimage/dbFile.h"
#include "dbimage/systemRecord.h"
#include "dbimage/systemTables.h"
#include "tests/dbimage/imageBytes.h"
#include "tests/fixtures/golden.h"

#include <gtest/gtest.h>

namespace {

// VOZU's IP-phone block holds the slot order at +0 and the counts and flags after it. Gateway
// records of 56 bytes start at +59, record 0 included, and IP phone records of 45 bytes start at
// +5491. kNovx2 and kPhone96 are the records of gateway 2 and phone 96.
constexpr size_t kBlock = 0x2DAACF;
constexpr size_t kNovx2 = kBlock + 59 + 2 * 56;
constexpr size_t kPhone96 = kBlock + 5491 + 96 * 45;

} // namespace

TEST(IpPhone, GoldenOffsets) {
    // Slot-order entry n is the byte at kBlock + n - 1, so entry 54 is the last byte before the
    // two-byte NOVX count at +54. The codec byte at +17068 is followed by gain arrays of 20 bytes,
    // array g at +17069 + 20g: SLT receive is g = 2 (+17109) and IP phone transmit is g = 7
    // (+17209). Users are 58-byte records with the ID at +0 and the password at +13. In RIZO a
    // 14-character ID stores only 12 bytes.
    const ImageWrite cases[] = {
        {Edition::VOZU, "TEGX order 54", [] { set_iph_slot(54, 7); }, {{kBlock + 53, {7}}}},
        {Edition::VOZU, "NOVX count", [] { set_iph_novxm_no(96); }, {{kBlock + 54, {0, 96}}}},
        {Edition::VOZU, "casting", [] { set_iph_casting_mode(1); }, {{kBlock + 58, {0x40}}}},
        // Port 12, NOVX 9: the most significant bit of the map's second byte.
        {Edition::VOZU,
         "alarm access",
         [] { set_iph_novx_alarm_access(12, 9, 1); },
         {{kBlock + 9856 + 12 * 12 + 1, {0x80}}}},
        {Edition::VOZU, "codec", [] { set_iph_codec_type(4); }, {{kBlock + 17068, {4}}}},
        {Edition::VOZU,
         "SLT receive gain 15",
         [] { set_iph_novx_slt_rx_gain(15, 33); },
         {{kBlock + 17109 + 15, {33}}}},
        {Edition::VOZU,
         "IP phone transmit gain 0",
         [] { set_iph_ipkts_tx_gain(0, 63); },
         {{kBlock + 17209, {63}}}},
        {Edition::VOZU,
         "channels of slot 54",
         [] { set_iph_novx_channel_per_slot(54, 8); },
         {{kBlock + 17228 + 54, {8}}}},
        {Edition::VOZU,
         "virtual TEGX CO order",
         [] { set_iph_virtual_tegx_col_order(3); },
         {{kBlock + 17285, {3}}}},
        {Edition::VOZU,
         "NOVX 2 MAC",
         [] {
             set_iph_novxm_mac_addr(2, bytesOf({1, 2, 3, 4, 5, 6}));
         },
         {{kNovx2, {1, 2, 3, 4, 5, 6}}}},
        {Edition::VOZU,
         "NOVX 2 CTI port 7",
         [] { set_iph_novxm_cti_port(2, 7); },
         {{kNovx2 + 16, {0x30}}}},
        {Edition::VOZU,
         "NOVX 2 contact 2",
         [] { set_iph_novxm_ext_ctrl_attribute(2, 2, 2); },
         {{kNovx2 + 20, {2}}}},
        {Edition::VOZU,
         "NOVX 2 contact 1 station",
         [] { set_iph_novxm_ext_ctrl_asc_stn(2, 1, 0x0102); },
         {{kNovx2 + 18, {1, 2}}}},
        {Edition::VOZU,
         "NOVX 2 alarm signal",
         [] { set_iph_novxm_alarm_signal(2, 1); },
         {{kNovx2 + 23, {0x10}}}},
        {Edition::VOZU,
         "NOVX 2 nation",
         [] { set_iph_novxm_nation_code(2, 0x82FF); },
         {{kNovx2 + 36, {0x82, 0xFF}}}},
        {Edition::VOZU,
         "IP phone 96 CTI",
         [] {
             // The CTI address sits 25 bytes into phone 96's record, just after the IPSEC flags
             // byte at +24.
             set_iph_ip_phone_cti_ip_addr(96, bytesOf({1, 2, 3, 4}));
         },
         {{kPhone96 + 25, {1, 2, 3, 4}}}},
        {Edition::VOZU,
         "IP phone 96 IPSEC",
         [] { set_iph_ip_phone_ipsec_para(96, 1); },
         {{kPhone96 + 24, {0x40}}}},
        {Edition::VOZU,
         "user 96 ID",
         [] { set_iph_user_login_auth_id(96, "abc"); },
         {{0x2FFAD2 + 96 * 58, {'a', 'b', 'c'}}}},
        {Edition::RIZO,
         "user 1 password",
         [] { set_iph_user_login_auth_pwd(1, "pw"); },
         {{0x19BB01 + 58 + 13, {'p', 'w'}}}},
        {Edition::RIZO,
         "user 96 ID",
         [] { set_iph_user_login_auth_id(96, std::string(14, 'i')); },
         {{0x19BB01 + 96 * 58, std::vector<uint8_t>(12, 'i')}}},
        {Edition::MUZO,
         "user 64 password",
         [] { set_iph_user_login_auth_pwd(64, "x"); },
         {{0xA765A + 64 * 58 + 13, {'x'}}}},
        {Edition::Office,
         "user 16 ID",
         [] { set_iph_user_login_auth_id(16, "y"); },
         {{0x76DAA + 16 * 58, {'y'}}}},
    };
    expectImageWrites(cases);
}

// The RIZO block at 0x187C53 packed as VOZU's: 27 slot bytes, the counts at +27 and +29, the
// flags at +31, gateway r at +32 + 56r, IP phone p at +5464 + 45p, the alarm map of port n at
// +9829 + 12n, the codec at +13441 and gain array g at +13442 + 20g.
TEST(IpPhone, RizoGoldenOffsets) {
    // Builds a RIZO case with one change. Each offset below is the absolute address the layout
    // above gives; for example, NOVX 1's MAC is at 0x187C53 + 32 + 56 = 0x187CAB.
    const auto rizo = [](const char* what, std::function<void()> write, size_t offset,
                         Bytes bytes) {
        return ImageWrite(Edition::RIZO, what, std::move(write), offset, std::move(bytes));
    };
    // The gain arrays follow RIZO's codec byte: DKT receive is array 0 at 0x18B0D5, and IP phone
    // transmit is array 7. Gain 15 therefore lands at block offset 13442 + 140 + 15 = 13597, which
    // is 0x18B170. Port 300's alarm map ends at 0x18B0D3, the byte before the codec, with NOVX 96
    // in its lowest bit.
    const ImageWrite cases[] = {
        rizo("TEGX order 1", [] { set_iph_slot(1, 4); }, 0x187C53, {4}),
        rizo("TEGX order 27", [] { set_iph_slot(27, 9); }, 0x187C6D, {9}),
        rizo("NOVX count", [] { set_iph_novxm_no(96); }, 0x187C6E, {0, 96}),
        rizo("IP phone count", [] { set_iph_iphone_no(95); }, 0x187C70, {0, 95}),
        rizo("transfer mode", [] { set_iph_transfer_mode(1); }, 0x187C72, {0x80}),
        rizo("ring without CO ring", [] { set_iph_ring_without_co_ring_assign(1); }, 0x187C72,
             {0x04}),
        rizo("NOVX 1 MAC",
             [] {
                 set_iph_novxm_mac_addr(1, bytesOf({1, 2, 3, 4, 5, 6}));
             },
             0x187CAB, {1, 2, 3, 4, 5, 6}),
        rizo("NOVX 1 alarm enable", [] { set_iph_novxm_alarm_enable(1, 1); }, 0x187CC2, {0x80}),
        rizo("NOVX 48 outside NAT", [] { set_iph_novxm_outside_nat_firewall(48, 1); }, 0x188719,
             {1}),
        rizo("NOVX 96 nation", [] { set_iph_novxm_nation_code(96, 0x82FF); }, 0x189197,
             {0x82, 0xFF}),
        rizo("IP phone 1 MAC",
             [] {
                 set_iph_ip_phone_mac_addr(1, bytesOf({6, 5, 4, 3, 2, 1}));
             },
             0x1891D8, {6, 5, 4, 3, 2, 1}),
        rizo("IP phone 1 IPSEC", [] { set_iph_ip_phone_ipsec_para(1, 1); }, 0x1891F0, {0x40}),
        rizo("IP phone 48 CTI",
             [] {
                 set_iph_ip_phone_cti_ip_addr(48, bytesOf({10, 0, 0, 9}));
             },
             0x189A34, {10, 0, 0, 9}),
        rizo("IP phone 96 outside NAT", [] { set_iph_ip_phone_outside_nat_firewall(96, 1); },
             0x18A2A8, {1}),
        rizo("alarm of port 0, NOVX 1", [] { set_iph_novx_alarm_access(0, 1, 1); }, 0x18A2B8,
             {0x80}),
        rizo("alarm of port 300, NOVX 96", [] { set_iph_novx_alarm_access(300, 96, 1); }, 0x18B0D3,
             {0x01}),
        rizo("codec", [] { set_iph_codec_type(3); }, 0x18B0D4, {3}),
        rizo("DKT receive gain 0", [] { set_iph_novx_dkt_rx_gain(0, 7); }, 0x18B0D5, {7}),
        rizo("IP phone transmit gain 15", [] { set_iph_ipkts_tx_gain(15, 63); }, 0x18B170, {63}),
        rizo("IP phone transmit gain 19", [] { set_iph_ipkts_tx_gain(19, 1); }, 0x18B174, {1}),
    };
    expectImageWrites(cases);
}

TEST(IpPhone, CountsAndFlagsReadRules) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    // This is the NOVX count's low byte. 97 is more than the block holds, so the getter gives 0,
    // while 96 reads through.
    imageByte(kBlock + 55) = 97;
    EXPECT_EQ(get_iph_novxm_no(), 0);
    imageByte(kBlock + 55) = 96;
    EXPECT_EQ(get_iph_novxm_no(), 96);
    // A count above 96 is refused, and the stored 96 stays.
    set_iph_novxm_no(97);
    EXPECT_EQ(imageByte(kBlock + 55), 96);
    set_iph_iphone_no(97);
    EXPECT_EQ(get_iph_iphone_no(), 0);

    // The system nation code is the fallback both for a gateway code of 0xFFFF and for a gateway
    // index out of range.
    set_sys_nation_code(0x39FF);
    imageByte(kNovx2 + 36) = 0xFF;
    imageByte(kNovx2 + 37) = 0xFF;
    EXPECT_EQ(get_iph_novxm_nation_code(2), 0x39FF) << "no known nation";
    set_iph_novxm_nation_code(2, 0x82FF);
    EXPECT_EQ(get_iph_novxm_nation_code(2), 0x82FF);
    EXPECT_EQ(get_iph_novxm_nation_code(97), 0x39FF);

    // Only 0 and 1 count as NAT flag values; any other byte reads as 0.
    imageByte(kNovx2 + 38) = 2;
    EXPECT_EQ(get_iph_novxm_outside_nat_firewall(2), 0);
    imageByte(kPhone96 + 29) = 1;
    EXPECT_EQ(get_iph_ip_phone_outside_nat_firewall(96), 1);
    imageByte(kPhone96 + 29) = 5;
    EXPECT_EQ(get_iph_ip_phone_outside_nat_firewall(96), 0);

    // The CTI port shares its byte with other bits: starting from 0xFF, storing port 1 clears only
    // 0x20.
    imageByte(kNovx2 + 16) = 0xFF;
    set_iph_novxm_cti_port(2, 1);
    EXPECT_EQ(imageByte(kNovx2 + 16), 0xDF) << "the other bits stay";
    EXPECT_EQ(get_iph_novxm_cti_port(2), 1);
}

// Gateways, phones, contacts, ports and slots outside their ranges.
TEST(IpPhone, IndexesOutsideTheirRanges) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    // Gateway indexes 0 and 97 both make the address getter read record 0, so its first byte shows
    // where the read came from. Gateway 96's port number is a big-endian word at +30 of its
    // record, so 0x12 there reads as 0x1200.
    imageByte(kBlock + 59) = 0xAB; // record 0 of the gateways: no gateway
    imageByte(kBlock + 59 + 96 * 56 + 30) = 0x12;
    EXPECT_EQ(get_iph_novxm_mac_addr(97)[0], '\xAB') << "address getters read record 0";
    EXPECT_EQ(get_iph_novxm_mac_addr(0)[0], '\xAB');
    EXPECT_EQ(get_iph_novxm_port_num(96), 0x1200);
    EXPECT_EQ(get_iph_novxm_port_num(97), 0);
    EXPECT_EQ(get_iph_novx_alarm_access(12, 97), 0);
    EXPECT_EQ(get_iph_novx_channel_per_slot(55), 0);
    EXPECT_EQ(get_iph_novxm_ext_ctrl_attribute(2, 3), 0);

    // Each refused case lists no change, so it passes only if the call leaves the blank image as
    // it was. Setters that return a status must also return false.
    const ImageWrite refused[] = {
        {Edition::VOZU, "TEGX order 0", [] { set_iph_slot(0, 1); }, {}},
        {Edition::VOZU, "TEGX order 55", [] { set_iph_slot(55, 1); }, {}},
        {Edition::VOZU,
         "channels of slot 55",
         [] { EXPECT_FALSE(set_iph_novx_channel_per_slot(55, 1)); },
         {}},
        {Edition::VOZU, "NOVX 97", [] { set_iph_novxm_mac_addr(97, "123456"); }, {}},
        {Edition::VOZU, "NOVX 0", [] { set_iph_novxm_alarm_enable(0, 1); }, {}},
        {Edition::VOZU, "contact 3", [] { set_iph_novxm_ext_ctrl_attribute(1, 3, 1); }, {}},
        {Edition::VOZU, "contact 0", [] { set_iph_novxm_ext_ctrl_asc_stn(1, 0, 1); }, {}},
        {Edition::VOZU, "alarm of NOVX 97", [] { set_iph_novx_alarm_access(1, 97, 1); }, {}},
        {Edition::VOZU, "alarm of port 601", [] { set_iph_novx_alarm_access(601, 1, 1); }, {}},
        {Edition::VOZU, "IP phone 97", [] { set_iph_ip_phone_cti_ip_addr(97, "1234"); }, {}},
        {Edition::VOZU, "user 0", [] { set_iph_user_login_auth_id(0, "x"); }, {}},
        {Edition::VOZU, "gain 20", [] { EXPECT_FALSE(set_iph_novx_dkt_rx_gain(20, 1)); }, {}},
        {Edition::MUZO, "user 65", [] { set_iph_user_login_auth_id(65, "x"); }, {}},
        // RIZO's own slots, ports and capacities.
        {Edition::RIZO, "TEGX order 28", [] { set_iph_slot(28, 1); }, {}},
        {Edition::RIZO, "NOVX count 97", [] { set_iph_novxm_no(97); }, {}},
        {Edition::RIZO, "IP phone count 97", [] { set_iph_iphone_no(97); }, {}},
        {Edition::RIZO, "NOVX 97", [] { set_iph_novxm_mac_addr(97, "123456"); }, {}},
        {Edition::RIZO, "IP phone 97", [] { set_iph_ip_phone_ipsec_para(97, 1); }, {}},
        {Edition::RIZO, "alarm of port 301", [] { set_iph_novx_alarm_access(301, 1, 1); }, {}},
        {Edition::RIZO, "alarm of NOVX 97", [] { set_iph_novx_alarm_access(300, 97, 1); }, {}},
        {Edition::RIZO, "gain 20", [] { EXPECT_FALSE(set_iph_ipkts_tx_gain(20, 1)); }, {}},
        // What the packing does not place in RIZO, and the padded editions' inner layout.
        {Edition::RIZO, "channels", [] { EXPECT_FALSE(set_iph_novx_channel_per_slot(1, 1)); }, {}},
        {Edition::RIZO, "virtual TEGX order", [] { set_iph_virtual_tegx_col_order(1); }, {}},
        {Edition::MUZO, "NOVX count", [] { set_iph_novxm_no(3); }, {}},
        {Edition::MUZO, "NOVX 1 MAC", [] { set_iph_novxm_mac_addr(1, "123456"); }, {}},
        {Edition::MUZO, "IP phone 1 IPSEC", [] { set_iph_ip_phone_ipsec_para(1, 1); }, {}},
        {Edition::Office, "channels", [] { set_iph_novx_channel_per_slot(1, 1); }, {}},
        {Edition::OKAZU, "user 1", [] { set_iph_user_login_auth_id(1, "x"); }, {}},
    };
    expectImageWrites(refused);
}

TEST(IpPhone, TegxSlotsOfTheOrder) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    // A slot counts as TEGX only when its board ID is kTegxBoardId and the slot appears in the
    // order. Slot 6 has the board but no order entry, and slot 7 has the entry but another board.
    set_tbl_slot_board_id(5, kTegxBoardId);
    set_tbl_slot_board_id(6, kTegxBoardId);
    set_tbl_slot_board_id(7, 16);
    set_iph_slot(1, 5);
    set_iph_slot(54, 7);
    EXPECT_TRUE(is_iph_tegx_slot(5));
    EXPECT_FALSE(is_iph_tegx_slot(6)) << "not in the order";
    EXPECT_FALSE(is_iph_tegx_slot(7)) << "no TEGX board";
    EXPECT_FALSE(is_iph_tegx_slot(0));
    EXPECT_EQ(get_iph_first_tegx_slot(), 5);

    // With OldDbReadOnly set, both queries report no TEGX slot, although the image still holds the
    // order.
    dbSession().OldDbReadOnly = true;
    EXPECT_FALSE(is_iph_tegx_slot(5));
    EXPECT_EQ(get_iph_first_tegx_slot(), 0);

    // RIZO's slots 1..27; its layout keeps no virtual TEGX orders.
    ScopedEdition rizo(Edition::RIZO);
    installBlankImage();
    // RIZO keeps 27 order entries, and entry 27 counts like any other.
    set_tbl_slot_board_id(27, kTegxBoardId);
    set_tbl_slot_board_id(2, kTegxBoardId);
    set_iph_slot(1, 27);
    set_iph_slot(27, 2);
    EXPECT_TRUE(is_iph_tegx_slot(27));
    EXPECT_TRUE(is_iph_tegx_slot(2)) << "the order's last entry";
    EXPECT_EQ(get_iph_first_tegx_slot(), 27);
    // The byte after the order's last entry is the NOVX count's high byte, no entry.
    set_tbl_slot_board_id(5, kTegxBoardId);
    // Writing slot 5 into the byte after the last entry does not make it a TEGX slot, because that
    // byte belongs to the NOVX count.
    imageByte(0x187C53 + 27) = 5;
    EXPECT_FALSE(is_iph_tegx_slot(5));
    // RIZO keeps no virtual TEGX orders, so this getter gives 255.
    EXPECT_EQ(get_iph_virtual_tegx_stn_order(), 255);
}
