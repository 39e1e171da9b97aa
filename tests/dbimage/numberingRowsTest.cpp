/*
 * Checks, edition by edition, where the numbering setters write in the switch image, which bytes
 * they write, and where each table stops taking indexes. The first two tests pass lists of
 * ImageWrite cases (edition, label, setter, expected offset and bytes) to expectImageWrites. A
 * case with only {} after its setter is a write past a table's end. The last test reads fields an
 * edition lacks and checks that setters refuse out-of-range ports and attendant slots.
 */
#include "dbimage/netRecord.h"
#include "dbimage/numberingTables.h"
#include "dbimage/protStationRecord.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemRecord.h"
#include "dbimage/systemTables.h"
#include "tests/fixtures/golden.h"

#include <gtest/gtest.h>

// Each accessor the numbering uses writes its word where the switch keeps it, big-endian.
TEST(NumberingRows, GoldenOffsets) {
    // Offsets are written as base + index × record size + field offset, so one changed layout term
    // stands out. VOZU station 3 lands at 0xB0 + 444 + 41. Words go high byte first even when
    // small: secretary 5 with 0x12 gives 00 12. Feature k sits at 2 × (k − stations − 1) from its
    // table's base, so VOZU's 600 stations put feature 845 at word 244, and RIZO's 300 put feature
    // 301 at word 0.
    const ImageWrite cases[] = {
        {Edition::VOZU,
         "station number",
         [] { set_stn_logical_no(3, 0x1234); },
         0xB0 + 3 * 148 + 41,
         {0x12, 0x34}},
        {Edition::MUZO,
         "station number",
         [] { set_stn_logical_no(3, 0x1234); },
         0xB0 + 3 * 144 + 36,
         {0x12, 0x34}},
        {Edition::Office,
         "station number",
         [] { set_stn_logical_no(3, 0x1234); },
         0xB0 + 3 * 132 + 34,
         {0x12, 0x34}},
        {Edition::OKAZU,
         "station number",
         [] { set_stn_logical_no(3, 0x1234); },
         0xB0 + 3 * 146 + 34,
         {0x12, 0x34}},
        {Edition::VOZU,
         "forward type",
         [] {
             // The pair's first member picks the 618-byte record, and the type is the byte 475
             // bytes into it.
             set_pstn_cfw_type({2, 0}, 0x12);
         },
         0x830B0 + 2 * 618 + 475,
         {0x12}},
        {Edition::MUZO,
         "forward port",
         [] {
             // In MUZO the forward number is a word 526 bytes into a 676-byte record.
             set_pstn_cfw_num({2, 0}, 0x1234);
         },
         0x16520 + 2 * 676 + 526,
         {0x12, 0x34}},
        {Edition::VOZU, "nation", [] { set_sys_nation_code(0x1234); }, 0x72141, {0x12, 0x34}},
        {Edition::OKAZU, "nation", [] { set_sys_nation_code(0x1234); }, 0x2D5C + 94, {0x12, 0x34}},
        {Edition::VOZU, "plan type", [] { set_sys_numbering_plan(0x12); }, 0x72212, {0x12}},
        {Edition::MUZO, "plan type", [] { set_sys_numbering_plan(0x12); }, 0x85BC + 284, {0x12}},
        {Edition::Office, "plan type", [] { set_sys_numbering_plan(0x12); }, 0x2B1C + 275, {0x12}},
        {Edition::RIZO,
         "attendant 2",
         [] { set_sys_main_atd_sta_no(2, SwapWord(0x1234)); },
         0x270B0 + 251 + 4,
         {0x12, 0x34}},
        {Edition::Office,
         "attendant 4",
         [] { set_sys_main_atd_sta_no(4, SwapWord(0x1234)); },
         0x2B1C + 160 + 8,
         {0x12, 0x34}},
        {Edition::VOZU,
         "executive 1",
         [] { set_tbl_exec_sec_exec(1, 0x234); },
         0x730B0 + 13388 + 4,
         {0x02, 0x34}},
        {Edition::OKAZU,
         "secretary 5",
         [] { set_tbl_exec_sec_sec(5, 0x12); },
         0x30B8 + 12174 + 22,
         {0x00, 0x12}},
        {Edition::Office,
         "slot 7 board",
         [] { set_tbl_slot_board_id(7, 0x12); },
         0x2E64 + 6 * 12 + 1,
         {0x12}},
        {Edition::VOZU,
         "sorted index 1",
         [] { set_real_sta_num_entry(1, 0x1234, 0); },
         0x7ECAE + 4,
         {0x12, 0x34}},
        {Edition::VOZU,
         "sorted port 1",
         [] { set_real_sta_num_entry(1, 0, 0x1234); },
         0x7ECAE + 6,
         {0x12, 0x34}},
        {Edition::VOZU,
         "feature 845",
         [] { set_real_log_num_code(845, 0x1234); },
         0x8034A + 2 * 244,
         {0x12, 0x34}},
        {Edition::RIZO,
         "feature 301",
         [] { set_real_log_num_code(301, 0x1234); },
         0x34494,
         {0x12, 0x34}},
        {Edition::OKAZU,
         "feature 29",
         [] { set_real_log_num_code(29, 0x1234); },
         0xF14C,
         {0x12, 0x34}},
        {Edition::MUZO,
         "digit analysis 255",
         [] { set_digit_analysis_word(255, 0x1234); },
         0x14D8E + 510,
         {0x12, 0x34}},
        {Edition::VOZU,
         "expanded code 1",
         [] { set_expand_flex_num(1, 0x1234); },
         0x26215E,
         {0x12, 0x34}},
        {Edition::RIZO,
         "expanded code 7",
         [] { set_expand_flex_num(7, 0x1234); },
         0x14B19E + 12,
         {0x12, 0x34}},
        {Edition::MUZO,
         "expanded code 1",
         [] { set_expand_flex_num(1, 0x1234); },
         0x81EA8,
         {0x12, 0x34}},
        {Edition::VOZU,
         "plan entry 0 group",
         [] { set_net_num_pln_co_group_num(0, 0x12); },
         0x2E5393 + 27,
         {0x12}},
        {Edition::MUZO,
         "plan entry 1 group",
         [] { set_net_num_pln_co_group_num(1, 0x12); },
         0x6E0F6 + 516 + 40 + 28,
         {0x12}},
        {Edition::Office,
         "plan entry 71 digits",
         [] { set_net_num_pln_data(71, "\x12\x34"); },
         0x4F970 + 228 + 71 * 40 + 20,
         {0x12, 0x34}},
    };
    expectImageWrites(cases);
}

// The sorted station index and the feature table end where the edition's own counts end them: an
// index past either names no entry, as the next table follows at once.
TEST(NumberingRows, TablesEndWithTheEditionsEntries) {
    // Each pair is the last valid index and then the next one, which expects no write. Office has
    // 28 stations, so its features run 29..127, giving 127 at 2 × 98. RIZO has 300, so its
    // features run 301..521, giving 521 at 2 × 220.
    const ImageWrite cases[] = {
        {Edition::Office,
         "sorted index 28",
         [] { set_real_sta_num_entry(28, 0x1234, 0x5678); },
         0xE0B4 + 4 * 28,
         {0x12, 0x34, 0x56, 0x78}},
        {Edition::Office, "sorted index 29", [] { set_real_sta_num_entry(29, 0x1234, 1); }, {}},
        {Edition::Office,
         "feature 127",
         [] { set_real_log_num_code(127, 0x1234); },
         0xE328 + 2 * 98,
         {0x12, 0x34}},
        {Edition::Office, "feature 128", [] { set_real_log_num_code(128, 0x1234); }, {}},
        {Edition::RIZO,
         "sorted index 300",
         [] { set_real_sta_num_entry(300, 0x1234, 0x5678); },
         0x337B8 + 4 * 300,
         {0x12, 0x34, 0x56, 0x78}},
        {Edition::RIZO, "sorted index 301", [] { set_real_sta_num_entry(301, 0x1234, 1); }, {}},
        {Edition::RIZO,
         "feature 521",
         [] { set_real_log_num_code(521, 0x1234); },
         0x34494 + 2 * 220,
         {0x12, 0x34}},
        {Edition::RIZO, "feature 522", [] { set_real_log_num_code(522, 0x1234); }, {}},
    };
    expectImageWrites(cases);

    // Nor do the getters read the next table.
    ScopedEdition scoped(Edition::MUZO);
    installBlankImage();
    // MUZO's features run 129..257, so feature 258 would be 0x14C8C + 2 × 129 = 0x14D8E, which is
    // digit analysis word 0. Setting that word gives the getter a value it must not report.
    set_digit_analysis_word(0, 0x1234);
    constexpr size_t kAfterIndex = 0x14680 + 4 * 129; // after entry 128
    // These four bytes, 12 34 12 34, are what entry 129 of the sorted index would read.
    for (size_t k = 0; k < 4; ++k)
        imageByte(kAfterIndex + k) = k % 2 ? 0x34 : 0x12;
    EXPECT_EQ(get_real_log_num_code(258), kNoNumber);
    EXPECT_EQ(get_real_sta_num_number(129), kNoNumber);
    EXPECT_EQ(get_real_sta_num_port(129), 0);
    // Entry 128 is the last port's entry and still reads its own 0, not the bytes after it.
    EXPECT_EQ(get_real_sta_num_number(128), 0);
}

// On a blank Office image, fields Office lacks and ports it does not have read as 0 or 0xFFFF, and
// setters given them return false.
TEST(NumberingRows, AbsentAndRefusedFields) {
    ScopedEdition scoped(Edition::Office);
    installBlankImage();
    EXPECT_FALSE(hasExpandedCodes());
    EXPECT_EQ(get_expand_flex_num(1), 0xFFFF);
    EXPECT_EQ(get_stn_logical_no(0), 0);
    // Office has 28 ports, so port 29 has no record.
    EXPECT_EQ(get_stn_logical_no(29), 0) << "no port";
    EXPECT_FALSE(set_pstn_cfw_type({29, 0}, 1));
    EXPECT_EQ(get_pstn_cfw_type({3, 0xA0}), 0) << "device class 10 is no station";
    // Office takes attendant slot 4, as its write case in the first test shows, but refuses slot
    // 5.
    EXPECT_FALSE(set_sys_main_atd_sta_no(5, 1));
}
