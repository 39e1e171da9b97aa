/*
 * Checks the SMS and CIPX system fields: fixed-width byte fields at per-edition offsets, zero
 * padding of short values, a centre number slot that is refused, and Office and OKAZU keeping none
 * of these fields.
 */
#include "dbimage/smsRecord.h"
#include "tests/fixtures/golden.h"

#include <gtest/gtest.h>

#include <functional>

TEST(SmsRecord, GoldenOffsetsAfterTheCoLineExtensions) {
    // Centre numbers are four bytes, centre 1 starts at +4, and a three-byte value is padded with
    // a zero.
    const ImageWrite cases[] = {
        {Edition::VOZU,
         "centre CLI",
         [] { set_sys2_sms_centre_number(1, "\x12\x34\x50"); },
         0x2F8497 + 4,
         {0x12, 0x34, 0x50, 0x00}}, // padded with zeros
        {Edition::VOZU,
         "server",
         [] { set_sys2_cipx_server_addr("\xC0\xA8\x01\x02"); },
         0x2F8497 + 29,
         {0xC0, 0xA8, 0x01, 0x02}},
        {Edition::RIZO,
         "password",
         [] { set_sys2_sms_password("ABCDEFGHIJ"); },
         0x195720 + 35,
         {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J'}},
        {Edition::MUZO,
         "gateway",
         [] { set_sys2_cipx_gw_addr(std::string("\x0A\x00\x00\x01", 4)); },
         0xA374A + 23,
         {0x0A, 0x00, 0x00, 0x01}},
        {Edition::MUZO,
         "short password",
         [] { set_sys2_sms_password("AB"); },
         0xA374A + 35,
         {'A', 'B', 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    expectImageWrites(cases);
}

TEST(SmsRecord, FixedWidthFieldsAndRefusedSlots) {
    ScopedEdition scoped(Edition::VOZU);
    installImage(randomImage(Edition::VOZU, 3));
    // The password fills all ten bytes, so it reads back with no terminator.
    set_sys2_sms_password("ABCDEFGHIJ");
    EXPECT_EQ(get_sys2_sms_password(), "ABCDEFGHIJ") << "ten characters, no terminator";
    EXPECT_EQ(get_sys2_sms_centre_number(2), std::string(4, '\0'));
    const Bytes before = imageBytes();
    // Centre slot 2 reads four zeros and refuses writes, so the image must not change.
    set_sys2_sms_centre_number(2, "\x11\x11\x11\x11");
    EXPECT_EQ(firstDifference(imageBytes(), before), "");
}

TEST(SmsRecord, TheKazuEditionsHaveNone) {
    const std::function<void()> setters[] = {
        [] { set_sys2_sms_centre_number(0, "\x12\x34"); },
        [] { set_sys2_cipx_ip_addr("\x01\x02\x03\x04"); },
        [] { set_sys2_sms_password("SECRET"); },
    };
    // Even over a random image, these editions store nothing and their getters return all zeros.
    for (Edition e : {Edition::Office, Edition::OKAZU}) {
        expectWritesNothing(e, setters);
        ScopedEdition scoped(e);
        installImage(randomImage(e, 3));
        EXPECT_EQ(get_sys2_sms_password(), std::string(10, '\0'));
        EXPECT_EQ(get_sys2_cipx_sub_mask(), std::string(4, '\0'));
    }
}
