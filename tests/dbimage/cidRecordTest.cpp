/*
 * Tests the CID record: golden offsets show the record's place and layout moving with each
 * edition's line count, and clearing is checked to zero the whole record except its port byte.
 */
#include "dbimage/cidRecord.h"
#include "tests/fixtures/golden.h"

#include <gtest/gtest.h>

TEST(CidRecord, GoldenOffsetsFollowTheEditionsLineCount) {
    // In VOZU input n is a word at record byte 2n, high byte first: input 399 at 798 holds 400 as
    // 01 90, and the port byte follows the 400 words at 800.
    const ImageWrite cases[] = {
        {Edition::VOZU,
         "input 399",
         [] { set_cid_co_num(399, 400); },
         0x720B0 + 803 + 798,
         {0x01, 0x90}},
        {Edition::VOZU, "port", [] { set_cid_rs_232c_port(3); }, 0x720B0 + 803 + 800, {3}},
        {Edition::RIZO,
         "name display",
         [] { set_cid_name_display(1); },
         0x270B0 + 803 + 401,
         {0x80}},
        {Edition::MUZO, "fast mode", [] { set_cid_fast_mode(1); }, 0x85BC + 730 + 129, {0x10}},
        {Edition::Office, "port", [] { set_cid_rs_232c_port(3); }, 0x2B1C + 702 + 128, {3}},
        {Edition::OKAZU, "usage type II", [] { set_cid_usage_type2(1); }, 0x2D5C + 851, {0x20}},
        {Edition::OKAZU, "usage", [] { set_cid_usage(1); }, 0x2D5C + 851, {0x40}},
    };
    expectImageWrites(cases);
}

TEST(CidRecord, ClearZeroesTheRecordAndLeavesNoPort) {
    struct Case {
        Edition edition;
        size_t record;
        size_t length;
    };
    const Case cases[] = {
        {Edition::VOZU, 0x720B0 + 803, 806}, {Edition::RIZO, 0x270B0 + 803, 406},
        {Edition::MUZO, 0x85BC + 730, 134},  {Edition::Office, 0x2B1C + 702, 134},
        {Edition::OKAZU, 0x2D5C + 722, 134},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(editionName(c.edition));
        ScopedEdition scoped(c.edition);
        // A random image makes zeroed bytes distinguishable from untouched ones.
        installImage(randomImage(c.edition, 7));
        Bytes expected = imageBytes();
        std::fill_n(expected.begin() + c.record, c.length, 0);
        // The port byte sits six bytes from the record's end (806 - 6 = 800 in VOZU) and is left
        // at 0xFF, which reads back as no port.
        expected[c.record + c.length - 6] = 0xFF;
        clear_cid_data();
        EXPECT_EQ(firstDifference(imageBytes(), expected), "");
        EXPECT_EQ(get_cid_rs_232c_port(), 0xFF);
        EXPECT_EQ(get_cid_co_num(0), 0);
        EXPECT_EQ(get_cid_usage(), 0);
    }
}
