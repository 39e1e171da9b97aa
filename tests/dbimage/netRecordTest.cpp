/*
 * Checks the networking record accessors against the image. Setters run per edition, and the bytes
 * they write are compared at absolute offsets built as record base plus field offset, with
 * per-entry strides of 12 bytes per CO line and 38 or 40 per plan entry depending on edition. Read
 * rules and bytes shared between fields are then checked under VOZU, and fields or entries an
 * edition lacks are shown to write nothing.
 */
#include "dbimage/netRecord.h"
#include "tests/fixtures/golden.h"

#include <gtest/gtest.h>

namespace {

// Start of the VOZU plan entries; entry e begins at kVozuPlan + e * 38.
constexpr size_t kVozuPlan = 0x2E5393;

} // namespace

TEST(NetRecord, GoldenOffsets) {
    const ImageWrite cases[] = {
        {Edition::VOZU, "signal method", [] { set_net_signal_method(1); }, {{0x2E40B0, {0x10}}}},
        {Edition::VOZU,
         "UDP BLF port",
         [] { set_net_udp_blf_port(0x1234); },
         {{0x2E40B0 + 4, {0x12, 0x34}}}},
        {Edition::VOZU,
         "BLF manager",
         [] {
             // Four address bytes land unchanged at record byte 7.
             set_net_gatekp_ip_addr(bytesOf({1, 2, 3, 4}));
         },
         {{0x2E40B0 + 7, {1, 2, 3, 4}}}},
        {Edition::VOZU,
         "CO line 400 group",
         [] { set_net_co_grp(400, 24); },
         {{0x2E40B0 + 23 + 400 * 12 + 1, {24}}}},
        {Edition::VOZU,
         "CO line 1 VoIP mode",
         [] { set_net_co_voip_mode(1, 1); },
         {{0x2E40B0 + 23 + 12, {0x08}}}},
        {Edition::VOZU,
         "plan entry 0 code",
         [] {
             // The code bytes sit at byte 19 of the plan entry.
             set_net_num_pln_data(0, bytesOf({0x12, 0x3B}));
         },
         {{kVozuPlan + 19, {0x12, 0x3B}}}},
        {Edition::VOZU,
         "plan entry 71 speed bin",
         [] { set_net_num_pln_alt_speed_bin(71, 400); },
         {{kVozuPlan + 71 * 38 + 17, {0x01, 0x90}}}},
        {Edition::VOZU,
         "plan entry 1 IP info 4",
         [] {
             // Index 3 is IP info 4; it lands at entry byte 13, which is bytes 12..15 of the CPN
             // text if that text starts at entry byte 1, as the shared-byte test suggests.
             set_net_num_pln_cpn_ip(1, 3, bytesOf({9, 9, 9, 9}));
         },
         {{kVozuPlan + 38 + 13, {9, 9, 9, 9}}}},
        {Edition::VOZU,
         "plan entry 2 destination",
         [] {
             // The four destination bytes sit at byte 28 of entry 2.
             set_net_num_pln_ip_dest_sys(2, bytesOf({7, 0, 0, 7}));
         },
         {{kVozuPlan + 2 * 38 + 28, {7, 0, 0, 7}}}},
        {Edition::VOZU,
         "plan entry 2 SMDR hidden",
         [] { set_net_num_pln_smdr_dial_hidden(2, 1); },
         {{kVozuPlan + 2 * 38, {0x02}}}},
        {Edition::VOZU,
         "CAS prefix",
         [] {
             // The CAS prefix is written as four raw bytes.
             set_net_cas_prefix(bytesOf({0x12, 0x34, 0x56, 0x78}));
         },
         {{0x2E40B0 + 7571, {0x12, 0x34, 0x56, 0x78}}}},
        {Edition::VOZU,
         "reroute CO group",
         [] { set_net_voip_reroute_co_grp(72); },
         {{0x2E40B0 + 7581, {72}}}},
        {Edition::RIZO,
         "plan entry 1 group",
         [] { set_net_num_pln_co_group_num(1, 3); },
         {{0x1400B0 + 2435 + 38 + 27, {3}}}},
        {Edition::RIZO,
         "recall timer",
         [] { set_net_trans_recall_tmr(300); },
         {{0x1400B0 + 5179, {0x01, 0x2C}}}},
        {Edition::MUZO,
         "plan entry 1 speed bin",
         [] { set_net_num_pln_alt_speed_bin(1, 0xFFFF); },
         {{0x6E0F6 + 516 + 40 + 18, {0xFF, 0xFF}}}},
        {Edition::MUZO,
         "CO line 40 DTMF",
         [] { set_net_co_dtmf_mode(40, 3); },
         {{0x6E0F6 + 24 + 40 * 12 + 2, {3}}}},
        {Edition::Office,
         "multicast",
         [] {
             // Office stores the multicast address at record byte 3112.
             set_net_multi_cast_ip_addr(bytesOf({224, 0, 0, 1}));
         },
         {{0x4F970 + 3112, {224, 0, 0, 1}}}},
        {Edition::Office,
         "plan entry 71 destination",
         [] {
             // Office plan entries are 40 bytes long and start 228 bytes into the record.
             set_net_num_pln_ip_dest_sys(71, bytesOf({1, 1, 1, 1}));
         },
         {{0x4F970 + 228 + 71 * 40 + 29, {1, 1, 1, 1}}}},
        {Edition::OKAZU,
         "CO line 16 out-send",
         [] { set_net_co_outsend(16, 1); },
         {{0x450FC + 24 + 16 * 12, {0x80}}}},
        {Edition::OKAZU, "VPN CO group", [] { set_net_vpn_co_group(24); }, {{0x450FC + 12, {24}}}},
    };
    expectImageWrites(cases);
}

TEST(NetRecord, ReadRulesAndSharedBytes) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    const size_t line5Dtmf = 0x2E40B0 + 23 + 5 * 12 + 2;
    // Stored values 0, 5 and 1 read back as 2, while 3 and 4 read back as themselves.
    for (const auto& [stored, read] : {std::pair{0, 2}, {5, 2}, {3, 3}, {4, 4}, {1, 2}}) {
        dbImage().data[line5Dtmf] = static_cast<uint8_t>(stored);
        EXPECT_EQ(get_net_co_dtmf_mode(5), read) << stored;
    }

    // The signal method is the single 0x10 bit, so the setter must keep the other seven bits of
    // this shared byte.
    dbImage().data[0x2E40B0] = 0xEF;
    set_net_signal_method(1);
    EXPECT_EQ(dbImage().data[0x2E40B0], 0xFF) << "the other seven bits stay";
    set_net_signal_method(0);
    EXPECT_EQ(dbImage().data[0x2E40B0], 0xEF);

    // IP info 1 is the first four bytes of the CPN text; IP info 5 is none.
    set_net_num_pln_cpn_info(4, "0123456789ABCDEF");
    // IP info 1 overwrites the first four CPN text bytes, leaving the other twelve.
    set_net_num_pln_cpn_ip(4, 0, bytesOf({10, 0, 0, 1}));
    EXPECT_EQ(get_net_num_pln_cpn_info(4), bytesOf({10, 0, 0, 1}) + "456789ABCDEF");
    // Index 4 reads as empty, and writing it leaves the CPN text unchanged.
    EXPECT_EQ(get_net_num_pln_cpn_ip(4, 4), "");
    set_net_num_pln_cpn_ip(4, 4, bytesOf({1, 1, 1, 1}));
    EXPECT_EQ(get_net_num_pln_cpn_info(4), bytesOf({10, 0, 0, 1}) + "456789ABCDEF");
}

// Each case expects no written byte, covering an out-of-range entry or line, or a field the
// edition does not have.
TEST(NetRecord, AbsentFieldsAndEntriesChangeNothing) {
    const ImageWrite cases[] = {
        {Edition::VOZU, "plan entry 72", [] { set_net_num_pln_co_group_num(72, 1); }, {}},
        {Edition::VOZU, "CO line 401", [] { set_net_co_grp(401, 1); }, {}},
        {Edition::MUZO, "CO line 41", [] { set_net_co_grp(41, 1); }, {}},
        {Edition::OKAZU, "VoIP mode", [] { set_net_co_voip_mode(1, 1); }, {}},
        {Edition::OKAZU, "DTMF mode", [] { set_net_co_dtmf_mode(1, 3); }, {}},
        {Edition::OKAZU, "firewall route", [] { set_net_num_pln_firewall_route(1, 1); }, {}},
        {Edition::OKAZU, "authorization COS", [] { set_net_num_pln_auth_code_cos(1, 1); }, {}},
        {Edition::OKAZU, "SMDR hidden", [] { set_net_num_pln_smdr_dial_hidden(1, 1); }, {}},
    };
    // An empty write list means the image must stay identical to the blank one.
    expectImageWrites(cases);
}
