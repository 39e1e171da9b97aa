/*
 * Checks the SIP record accessors in each edition. Slot records are 174 bytes, counted from slot
 * 0. User records are counted from user 1 and are 215 bytes in VOZU and RIZO, 216 in MUZO and
 * Office, and 208 in OKAZU, where every slot maps to one shared record. Other tests check that
 * texts are cut to their field width and zero-padded, and that users outside an edition's range
 * read zeros and refuse writes.
 */
#include "dbimage/sipRecord.h"
#include "tests/fixtures/golden.h"

#include <gtest/gtest.h>

TEST(SipRecord, GoldenOffsets) {
    // Words are stored high byte first, so port 5060 is 0x13C4 and becomes 0x13, 0xC4. Single
    // flags are bits, such as 0x40 at +101 for the extension number.
    const ImageWrite cases[] = {
        {Edition::VOZU,
         "proxy of slot 2",
         [] { set_sip_proxy_addr(2, "proxy"); },
         {{0x2F84D0 + 2 * 174, {'p', 'r', 'o', 'x', 'y'}}}},
        {Edition::VOZU,
         "called domain",
         [] { set_sip_called_domain_name(54, "d"); },
         {{0x2F84D0 + 54 * 174 + 103, {'d'}}}},
        {Edition::VOZU,
         "proxy port",
         [] { set_sip_proxy_port(1, 5060); },
         {{0x2F84D0 + 174 + 142, {0x13, 0xC4}}}},
        {Edition::VOZU,
         "extension number",
         [] { set_sip_use_ext_no(1, 1); },
         {{0x2F84D0 + 174 + 101, {0x40}}}},
        {Edition::VOZU, "user 1 name", [] { set_sip_reg_user_name(1, "u"); }, {{0x2FAA32, {'u'}}}},
        {Edition::VOZU,
         "user 96 station",
         [] { set_sip_asc_stn_no(96, 0x1234); },
         {{0x2FAA32 + 95 * 215 + 212, {0x12, 0x34}}}},
        {Edition::RIZO,
         "100rel",
         [] { set_sip_100rel_support(3, 1); },
         {{0x195759 + 3 * 174 + 100, {0x80}}}},
        {Edition::RIZO,
         "user 2 contact",
         [] { set_sip_contact_no(2, "123"); },
         {{0x196A61 + 215 + 195, {'1', '2', '3'}}}},
        {Edition::MUZO,
         "registration timer",
         [] { set_sip_proxy_registration_tmr(12, 0x0102); },
         {{0xA3784 + 12 * 174 + 140, {0x01, 0x02}}}},
        {Edition::MUZO,
         "user 64 flags",
         [] { set_sip_user_id_usage(64, 1); },
         {{0xA405A + 63 * 216 + 214, {0x40}}}},
        {Edition::Office,
         "secondary DNS",
         [] { set_sip_sdns_addr(10, "s"); },
         {{0x74B30 + 10 * 174 + 66, {'s'}}}},
        {Edition::Office,
         "user 32 password",
         [] { set_sip_auth_user_passwd(32, "pw"); },
         {{0x752AA + 31 * 216 + 130, {'p', 'w'}}}},
        // The older KAZU edition: one SIP record for every slot, its words after its users.
        {Edition::OKAZU, "proxy", [] { set_sip_proxy_addr(7, "p"); }, {{0x6EFDC, {'p'}}}},
        {Edition::OKAZU,
         "called domain",
         [] { set_sip_called_domain_name(0, "d"); },
         {{0x6EFDC + 136, {'d'}}}},
        {Edition::OKAZU,
         "flags",
         [] {
             // In OKAZU these four flags share bytes +99 and +100, so the case checks their
             // combined bits, 0x31 then 0x80, rather than each flag alone.
             set_sip_outbound_proxy(3, 1);
             set_sip_connection_mode(3, 1);
             set_sip_100rel_support(3, 1);
             set_sip_single_codec_only(3, 1);
         },
         {{0x6EFDC + 99, {0x31, 0x80}}}},
        {Edition::OKAZU,
         "registration timer",
         [] { set_sip_proxy_registration_tmr(1, 0x0102); },
         {{0x70AAA, {0x01, 0x02}}}},
        {Edition::OKAZU,
         "proxy port",
         [] { set_sip_proxy_port(1, 0x0304); },
         {{0x70AAC, {0x03, 0x04}}}},
        {Edition::OKAZU,
         "user 32 contact",
         [] { set_sip_contact_no(32, "1234567890"); },
         {{0x6F0AA + 31 * 208 + 195, {'1', '2', '3', '4', '5', '6', '7', '8', '9'}}}},
        {Edition::OKAZU,
         "user 1 flags",
         [] { set_sip_user_id_registration(1, 1); },
         {{0x6F0AA + 206, {0x80}}}},
    };
    // In OKAZU the ten-digit contact number keeps only its first nine characters.
    expectImageWrites(cases);
}

TEST(SipRecord, TextsAreBoundedAndZeroPadded) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    // The proxy field is 33 bytes, so a 40-character address is cut to 33.
    set_sip_proxy_addr(2, std::string(40, 'a'));
    EXPECT_EQ(get_sip_proxy_addr(2), std::string(33, 'a')) << "no terminator when full";
    EXPECT_EQ(dbImage().data[0x2F84D0 + 2 * 174 + 33], 0) << "the next field is untouched";
    set_sip_proxy_addr(2, "ab");
    // A shorter text is zero-padded to the full 33 bytes, and the getter returns the padding too.
    EXPECT_EQ(get_sip_proxy_addr(2), std::string("ab") + std::string(31, '\0'));
}

TEST(SipRecord, UsersOutsideTheEditionsRange) {
    ScopedEdition scoped(Edition::MUZO);
    Bytes image = makeImage(Edition::MUZO);
    // The 0xFF fill covers one record before user 1 through one record past user 64, so any read
    // that ignores the range check would see 0xFF.
    std::fill(image.begin() + 0xA405A - 216, image.begin() + 0xA405A + 65 * 216, 0xFF);
    installImage(image);
    // Users 0, 65 and -1 read as empty or zero even though their bytes are 0xFF.
    for (int user : {0, 65, -1}) {
        SCOPED_TRACE(user);
        EXPECT_EQ(get_sip_reg_user_name(user), "");
        EXPECT_EQ(get_sip_asc_stn_no(user), 0);
        EXPECT_EQ(get_sip_user_id_registration(user), 0);
        EXPECT_EQ(get_sip_user_id_usage(user), 0);
    }
    // User 64 is still in range and reads the 0xFFFF fill.
    EXPECT_EQ(get_sip_asc_stn_no(64), 0xFFFF);
    // The index check takes 63 and rejects 64, one below the highest user number, 64, that the
    // accessors accept.
    EXPECT_TRUE(is_sip_user_index_valid(63));
    EXPECT_FALSE(is_sip_user_index_valid(64));
    EXPECT_FALSE(is_sip_user_index_valid(-1));

    // VOZU accepts users 1 to 96 and Office up to 32; OKAZU has no privacy or Remote-Party-ID
    // field at all.
    const ImageWrite refused[] = {
        {Edition::VOZU, "user 0", [] { set_sip_reg_user_name(0, "x"); }, {}},
        {Edition::VOZU, "user 97", [] { set_sip_asc_stn_no(97, 1); }, {}},
        {Edition::Office, "user 33", [] { set_sip_user_id_usage(33, 1); }, {}},
        {Edition::OKAZU, "privacy", [] { set_sip_use_privacy(1, 1); }, {}},
        {Edition::OKAZU, "Remote-Party-ID", [] { set_sip_remote_party_id(1, 1); }, {}},
    };
    expectImageWrites(refused);
}
