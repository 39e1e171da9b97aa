/*
 * Tests the CO line record accessors across editions. Golden cases pin the bytes each setter
 * writes in a line's first or second record. Read rules show getters replacing out-of-range stored
 * values while the bytes stay as stored. Refused values, bad indexes and fields an edition lacks
 * must leave the image unchanged, and absent fields read fixed defaults.
 */
#include "dbimage/coLineRecord.h"
#include "tests/dbimage/imageBytes.h"
#include "tests/fixtures/golden.h"

#include <gtest/gtest.h>

namespace {

// Writes one byte where an accessor of the active edition reads it.
void poke(size_t offset, uint8_t value) { dbImage().data[offset] = value; }

} // namespace

// Group numbers are stored relative to the first group: 402 becomes word 1 (00 01) in VOZU, as 202
// does in RIZO. A 14-letter name keeps 12 bytes, distinct ring 0x1F stores only 0x0F, and SMS
// destination 9 is the top bit of the second record's byte 1.
TEST(CoLineRecord, GoldenOffsets) {
    const ImageWrite cases[] = {
        {Edition::VOZU,
         "name",
         [] { set_col_name(3, "ABCDEFGHIJKLMN"); },
         {{kVozuCol3 + 802, {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L'}}}},
        {Edition::VOZU,
         "group 402",
         [] { set_col_grp(3, 402); },
         {{kVozuCol3 + 815, {0x00, 0x01}}}},
        {Edition::VOZU,
         "flash timer",
         [] { set_col_flash_tmr(3, 0x1234); },
         {{kVozuCol3 + 800, {0x12, 0x34}}}},
        {Edition::VOZU,
         "conversion digits",
         [] { set_col_conv_dgt(3, 0x1234); },
         {{kVozuCol3 + 837, {0x12, 0x34}}}},
        {Edition::VOZU,
         "service type",
         [] { set_col_service_type(3, 6); },
         {{kVozuCol3 + 793, {6}}}},
        {Edition::VOZU,
         "MSN place 9",
         [] { set_col_msn_table(3, 9, 0x12); },
         {{kVozuCol3 + 850, {0x12}}}},
        {Edition::VOZU, "ISDN-SS CD", [] { set_col_isdn_ss_cd(3, 3); }, {{kVozuCol3 + 4, {0xC0}}}},
        {Edition::VOZU,
         "distinct ring",
         [] { set_col_distinct_ring(3, 0x1F); },
         {{kVozuCol3, {0x0F}}}},
        {Edition::VOZU, "CLI type", [] { set_col_cli_type(3, 2); }, {{kVozuCol3 + 840, {0x20}}}},
        {Edition::VOZU,
         "screening",
         [] { set_col_screening_ind(3, 7); },
         {{kVozuCol3 + 5, {0x30}}}},
        {Edition::VOZU,
         "SOVX flags",
         [] { set_col_non_cid_sms(3, 1); },
         {{kVozuCol3 + 853, {0x20}}}},
        {Edition::VOZU,
         "delay timer",
         [] { set_col_disa_delay_tmr(3, 5); },
         {{kVozuCol3 + 854, {5}}}},
        {Edition::VOZU,
         "long-distance delay",
         [] { set_col_ld_delay_cnt(3, 9); },
         {{kVozuCol3 + 860, {9}}}},
        {Edition::VOZU,
         "lunch DISA message",
         [] { set_col_disa_annc(3, kLunchMode, 7); },
         {{kVozuCol3 + 858, {7}}}},
        {Edition::VOZU,
         "on-demand DISA drop",
         [] { set_col_disa_drop(3, kOnDemandMode, 1); },
         {{kVozuCol3 + 855, {0x40}}}},
        {Edition::VOZU,
         "collect call idle",
         [] { set_col2_collect_call_idle_tmr(3, 9); },
         {{kVozuCol2nd3 + 77, {9}}}},
        {Edition::VOZU,
         "SMS destination 9",
         [] { set_col2_sms_dest(3, 9, 1); },
         {{kVozuCol2nd3 + 1, {0x80}}}},
        {Edition::RIZO,
         "group 202",
         [] { set_col_grp(2, 202); },
         {{0xB0B0 + 2 * 527 + 439, {0x00, 0x01}}}},
        {Edition::RIZO,
         "collect call blocking",
         [] { set_col2_collect_call_blocking(2, 2); },
         {{0x18EAC6 + 2 * 138 + 38, {0x40}}}},
        {Edition::MUZO, "SOVX type", [] { set_col_sovx_type(1, 2); }, {{0x4944 + 322 + 271, {2}}}},
        {Edition::MUZO,
         "on-demand DISA message",
         [] { set_col_disa_annc(1, kOnDemandMode, 9); },
         {{0x4944 + 322 + 275, {9}}}},
        {Edition::Office,
         "prefix table",
         [] { set_col_prefix_tbl_index(1, 7); },
         {{0x15D8 + 198 + 162, {7}}}},
        {Edition::Office,
         "lunch DISA",
         [] { set_col_disa_active(1, kLunchMode, 1); },
         {{0x15D8 + 198 + 160, {0x80}}}},
        {Edition::OKAZU,
         "one-bit ISDN-SS CD",
         [] { set_col_isdn_ss_cd(1, 1); },
         {{0x1818 + 198 + 3, {0x40}}}},
        {Edition::OKAZU,
         "DID digits",
         [] { set_col_did_rcv_dgt_no(1, 3); },
         {{0x1818 + 198 + 134, {3}}}},
    };
    expectImageWrites(cases);
}

// Getters replace stored values outside their range; the raw byte stays as it was.
TEST(CoLineRecord, ReadRules) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    struct Case {
        const char* what;
        size_t offset;
        uint8_t stored;
        std::function<int()> get;
        int expected;
    };
    // Each case seeds one byte and gives the value its getter must return: out-of-range values
    // give a fixed replacement, such as 5 DID digits giving 2 or an idle timer of 0 giving 20,
    // while in-range ones are returned. CLI type sits in bits 4 and 5, as the golden 2 to 0x20
    // shows: 0x3F gives 3, replaced by 0, and 0x1F gives 1. Mode 4 and MSN place 10 are out of
    // range, so they read 255, 0 and 255 whatever the byte holds.
    const Case cases[] = {
        {"DID digits 5", kVozuCol3 + 839, 5, [] { return get_col_did_rcv_dgt_no(3); }, 2},
        {"DID digits 4", kVozuCol3 + 839, 4, [] { return get_col_did_rcv_dgt_no(3); }, 4},
        {"delay timer 0", kVozuCol3 + 854, 0, [] { return get_col_disa_delay_tmr(3); }, 2},
        {"delay timer 10", kVozuCol3 + 854, 10, [] { return get_col_disa_delay_tmr(3); }, 2},
        {"answer 251", kVozuCol2nd3 + 76, 251, [] { return get_col2_collect_call_answer_tmr(3); },
         10},
        {"answer 0", kVozuCol2nd3 + 76, 0, [] { return get_col2_collect_call_answer_tmr(3); }, 10},
        {"idle 250", kVozuCol2nd3 + 77, 250, [] { return get_col2_collect_call_idle_tmr(3); }, 250},
        {"idle 0", kVozuCol2nd3 + 77, 0, [] { return get_col2_collect_call_idle_tmr(3); }, 20},
        {"blocking 95", kVozuCol2nd3 + 75, 95, [] { return get_col2_collect_call_blocking(3); }, 2},
        {"blocking 96", kVozuCol2nd3 + 75, 96, [] { return get_col2_collect_call_blocking(3); }, 0},
        {"conversion type 3", kVozuCol3 + 822, 3, [] { return get_col_did_conv_type(3); }, 3},
        {"conversion type 4", kVozuCol3 + 822, 4, [] { return get_col_did_conv_type(3); }, 0},
        {"calling NPI 8", kVozuCol3 + 827, 8, [] { return get_col_calling_npi(3); }, 2},
        {"called NPI 7", kVozuCol3 + 828, 7, [] { return get_col_called_npi(3); }, 7},
        {"called NPI 255", kVozuCol3 + 828, 255, [] { return get_col_called_npi(3); }, 2},
        {"SOVX type 3", kVozuCol3 + 852, 3, [] { return get_col_sovx_type(3); }, 0},
        {"CLI type 3", kVozuCol3 + 840, 0x3F, [] { return get_col_cli_type(3); }, 0},
        {"CLI type 1", kVozuCol3 + 840, 0x1F, [] { return get_col_cli_type(3); }, 1},
        {"DISA message 71", kVozuCol3 + 795, 71, [] { return get_col_disa_annc(3, kDayMode); }, 0},
        {"DISA message 70", kVozuCol3 + 795, 70, [] { return get_col_disa_annc(3, kDayMode); }, 70},
        {"DISA drop of mode 4", kVozuCol3 + 794, 0xFF, [] { return get_col_disa_drop(3, 4); }, 255},
        {"DISA active of mode 4", kVozuCol3 + 794, 0xFF, [] { return get_col_disa_active(3, 4); },
         0},
        {"MSN place 10", kVozuCol3 + 851, 7, [] { return get_col_msn_table(3, 10); }, 255},
        {"group word 0", kVozuCol3 + 816, 0, [] { return get_col_grp(3); }, 401},
    };
    for (const Case& c : cases) {
        poke(c.offset, c.stored);
        EXPECT_EQ(c.get(), c.expected) << c.what;
        // The getter's replacement is not written back: the raw byte keeps the seeded value.
        EXPECT_EQ(dbImage().data[c.offset], c.stored) << c.what;
        // Reset so the next case, which may share the byte, starts from zero.
        poke(c.offset, 0);
    }
}

// Refused values, out-of-range indexes and fields the edition lacks leave the image as it was.
TEST(CoLineRecord, RefusedAndAbsentWritesChangeNothing) {
    const ImageWrite cases[] = {
        {Edition::VOZU, "group 400", [] { set_col_grp(3, 400); }, {}},
        {Edition::VOZU, "group 475", [] { set_col_grp(3, 475); }, {}},
        {Edition::MUZO, "group 67", [] { set_col_grp(3, 67); }, {}},
        {Edition::VOZU, "delay timer 0", [] { set_col_disa_delay_tmr(3, 0); }, {}},
        {Edition::VOZU, "delay timer 10", [] { set_col_disa_delay_tmr(3, 10); }, {}},
        // 0b1010 reversed is 5: stored; 0b0101 reversed is 10: refused.
        {Edition::VOZU, "answer timer 10", [] { set_col_disa_answer_tmr(3, 0x5); }, {}},
        {Edition::VOZU, "answer timer 0", [] { set_col_disa_answer_tmr(3, 0); }, {}},
        {Edition::VOZU, "MSN place 10", [] { set_col_msn_table(3, 10, 1); }, {}},
        {Edition::VOZU, "DISA of mode 4", [] { set_col_disa_annc(3, 4, 1); }, {}},
        {Edition::VOZU, "line 401", [] { set_col_cos(401, 1); }, {}},
        {Edition::VOZU, "line -1", [] { set_col_cos(-1, 1); }, {}},
        {Edition::VOZU, "SMS destination 601", [] { set_col2_sms_dest(3, 601, 1); }, {}},
        {Edition::VOZU, "SMS destination 0", [] { set_col2_sms_dest(3, 0, 1); }, {}},
        {Edition::RIZO, "line 201", [] { set_col_cos(201, 1); }, {}},
        {Edition::Office, "collect call", [] { set_col2_collect_call_answer_tmr(1, 5); }, {}},
        {Edition::Office, "SMS destination", [] { set_col2_sms_dest(1, 1, 1); }, {}},
        {Edition::Office, "MSN table", [] { set_col_msn_table(1, 0, 1); }, {}},
        {Edition::Office, "AC15 delay dial", [] { set_col_ac15_delay_dial(1, 1); }, {}},
        {Edition::Office, "SOVX digits", [] { set_col_sovx_cli_dgts(1, 1); }, {}},
        {Edition::OKAZU, "deny incoming", [] { set_col_deny_incoming_call(1, 1); }, {}},
        {Edition::OKAZU, "busy CPT", [] { set_col_busy_error_cpt(1, 1); }, {}},
        {Edition::OKAZU, "one-digit remove", [] { set_col_isdn_1dgt_rm(1, 1); }, {}},
        {Edition::OKAZU, "prefix table", [] { set_col_prefix_tbl_index(1, 1); }, {}},
        {Edition::OKAZU, "lunch DISA", [] { set_col_disa_active(1, kLunchMode, 1); }, {}},
        {Edition::OKAZU, "collect call", [] { set_col2_collect_call_idle_tmr(1, 5); }, {}},
    };
    expectImageWrites(cases);
}

TEST(CoLineRecord, AccessorsKeepTheOtherBitsAndTheValidAnswerTimer) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    poke(kVozuCol3 + 4, 0xFF);
    // 0xA reversed is 0x5, written into the low four bits of 0xFF to give 0xF5; the getter
    // reverses it back to 0xA.
    set_col_disa_answer_tmr(3, 0xA); // timer 5
    EXPECT_EQ(dbImage().data[kVozuCol3 + 4], 0xF5);
    EXPECT_EQ(get_col_disa_answer_tmr(3), 0xA);
    // Clearing the in-band bit takes 0x20 off, so 0xF5 becomes 0xD5 and the timer bits stay.
    set_col_isdn_cp_inband(3, 0);
    EXPECT_EQ(dbImage().data[kVozuCol3 + 4], 0xD5);

    // Destination n is bit n - 1 of the second record's bitmap, first bit 0x80: for 600, 599 / 8 =
    // 74 and 599 % 8 = 7, so byte 74 gets 0x80 >> 7 = 0x01.
    set_col2_sms_dest(3, 600, 1);
    EXPECT_EQ(dbImage().data[kVozuCol2nd3 + 74], 0x01);
    EXPECT_TRUE(is_col2_sms_dest(3, 600));
    EXPECT_FALSE(is_col2_sms_dest(3, 599));
    set_col2_sms_dest(3, 600, 0);
    EXPECT_FALSE(is_col2_sms_dest(3, 600));

    set_col_grp(3, 474);
    EXPECT_EQ(get_col_grp(3), 474);
    EXPECT_EQ(get_col_grp(401), 0);
}

TEST(CoLineRecord, AbsentFieldsReadTheirDefaults) {
    ScopedEdition scoped(Edition::OKAZU);
    Bytes image = makeImage(Edition::OKAZU);
    std::fill(image.begin() + 0x1818 + 198, image.begin() + 0x1818 + 2 * 198, 0xFF);
    installImage(image);
    EXPECT_EQ(get_col_deny_incoming_call(1), 0);
    EXPECT_EQ(get_col_disa_active(1, kLunchMode), 0);
    EXPECT_EQ(get_col_disa_drop(1, kLunchMode), 255);
    EXPECT_EQ(get_col_msn_table(1, 0), 255);
    EXPECT_EQ(get_col2_collect_call_answer_tmr(1), 10);
    // ISDN-SS CD is one bit here (the golden 1 stores 0x40), so 0xFF reads 1; day-mode DISA is
    // present in OKAZU and reads its set bit.
    EXPECT_EQ(get_col_isdn_ss_cd(1), 1) << "the one bit of byte 3";
    EXPECT_EQ(get_col_disa_active(1, kDayMode), 1);
}
