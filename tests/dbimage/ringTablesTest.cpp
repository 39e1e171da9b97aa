/*
 * Checks the ring table accessors, which take a record number, a mode and, for station entries, a
 * station number. Golden cases list every offset and byte a setter must write in each edition, and
 * other tests show that changing a table's kind clears its drop flag and message, that some fields
 * share bytes, and that unknown tables and out-of-range stations are refused. In VOZU, lunch lives
 * in its own area, kVozuCol2nd3, apart from the other modes.
 */
#include "dbimage/ringTables.h"
#include "tests/dbimage/imageBytes.h"
#include "tests/fixtures/golden.h"

#include <gtest/gtest.h>

TEST(RingTables, GoldenOffsets) {
    // In VOZU, stations 4 and 5 share byte 2 of their table: station 4 takes the high nibble and
    // station 5 the low one, and 255 is cut to 0xF. The hunt group and message setters also write
    // the kind byte, and every word is stored high byte first.
    const ImageWrite cases[] = {
        // The kind stays 0 (station list): only the nibble changes.
        {Edition::VOZU,
         "night station 5",
         [] { set_col_ring_cnt(3, kNightMode, 5, 9); },
         {{kVozuCol3 + 326 + 2, {0x09}}}},
        {Edition::VOZU,
         "day station 4",
         [] { set_col_ring_cnt(3, kDayMode, 4, 255); },
         {{kVozuCol3 + 18 + 2, {0xF0}}}},
        {Edition::VOZU,
         "weekend station 9",
         [] { set_col_ring_cnt(3, kWeekendMode, 9, 0); },
         {{kVozuCol3 + 714 + 1, {0x02}}}},
        {Edition::VOZU,
         "day hunt group",
         [] { set_col_ring_hunt_grp_no(3, kDayMode, 0x0102); },
         {{kVozuCol3 + 17, {kRingHuntGroup}}, {kVozuCol3 + 319, {0x01, 0x02}}}},
        {Edition::VOZU,
         "day net number",
         [] { set_col_ring_net_number(3, kDayMode, 0x1234); },
         {{kVozuCol3 + 322, {0x12, 0x34}}}},
        {Edition::VOZU,
         "on-demand message",
         [] { set_col_ring_hebx_msg_no(3, kOnDemandMode, 0x0A0B); },
         {{kVozuCol3 + 633, {kRingVoiceMessage}}, {kVozuCol3 + 711, {0x0A, 0x0B}}}},
        {Edition::VOZU,
         "lunch kind",
         [] { set_col_ring_table_type(3, kLunchMode, 3); },
         {{kVozuCol2nd3 + 78, {3}}}},
        {Edition::VOZU,
         "lunch station 600",
         [] { set_col_ring_cnt(3, kLunchMode, 600, 1); },
         {{kVozuCol2nd3 + 154, {0x01}}}},
        {Edition::RIZO,
         "night net number",
         [] { set_col_ring_net_number(2, kNightMode, 0xABCD); },
         {{0xB0B0 + 2 * 527 + 330, {0xAB, 0xCD}}}},
        {Edition::RIZO,
         "lunch drop",
         [] { set_col_ring_hebx_drop(2, kLunchMode, 1); },
         {{0x18EAC6 + 2 * 138 + 79, {0x80}}}},
        {Edition::MUZO,
         "weekend net number",
         [] { set_col_ring_net_number(1, kWeekendMode, 0x1234); },
         {{0x4944 + 322 + 207, {0x12, 0x34}}}},
        {Edition::MUZO,
         "lunch net number",
         [] { set_col_ring_net_number(1, kLunchMode, 0x1234); },
         {{0xA24B6 + 116 + 40, {0x12, 0x34}}}},
        {Edition::Office,
         "night kind",
         [] { set_col_ring_table_type(1, kNightMode, 1); },
         {{0x15D8 + 198 + 42, {1}}}},
        {Edition::Office,
         "on-demand net number",
         [] { set_col_ring_net_number(1, kOnDemandMode, 0x1234); },
         {{0x15D8 + 198 + 74, {0x12, 0x34}}}},
        {Edition::OKAZU,
         "day message",
         [] { set_col_ring_hebx_msg_no(1, kDayMode, 0x0102); },
         {{0x1818 + 198 + 18, {kRingVoiceMessage}}, {0x1818 + 198 + 40, {0x01, 0x02}}}},
        {Edition::OKAZU,
         "weekend station 28",
         [] { set_col_ring_cnt(1, kWeekendMode, 28, 0); },
         {{0x1818 + 198 + 78 + 3, {0x10}}}},
    };
    // Each case must write exactly its listed bytes; an empty list means the setter must change
    // nothing.
    expectImageWrites(cases);
}

TEST(RingTables, ChangingTheKindClearsDropAndMessageOnly) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    set_col_ring_hebx_msg_no(3, kDayMode, 0x0102);
    set_col_ring_hebx_drop(3, kDayMode, 1);
    // Setting a station entry turns the table back to kind 0, which clears both the message number
    // and the drop flag.
    set_col_ring_cnt(3, kDayMode, 600, 0); // kind 0, message cleared
    EXPECT_EQ(get_col_ring_table_type(3, kDayMode), kRingStations);
    EXPECT_EQ(get_col_ring_hebx_drop(3, kDayMode), 0);
    EXPECT_EQ(get_col_ring_hebx_msg_no(3, kDayMode), 0);

    set_col_ring_cnt(3, kDayMode, 7, 3);
    set_col_ring_hebx_drop(3, kDayMode, 1);
    // Writing the kind the table already has clears nothing.
    set_col_ring_table_type(3, kDayMode, kRingStations); // the same kind: nothing changes
    EXPECT_EQ(get_col_ring_hebx_drop(3, kDayMode), 1);
    // The message setter switches the kind, which clears the drop flag first, then stores the
    // word; the station entries are kept.
    set_col_ring_hebx_msg_no(3, kDayMode, 0x0506); // kind 2: drop cleared, then the message
    EXPECT_EQ(get_col_ring_hebx_drop(3, kDayMode), 0);
    EXPECT_EQ(get_col_ring_hebx_msg_no(3, kDayMode), 0x0506);
    EXPECT_EQ(get_col_ring_cnt(3, kDayMode, 7), 3) << "the station entries stay";
    EXPECT_EQ(imageByte(kVozuCol3 + 321), 0x00);
}

// The overlapping storage stays as the switch lays it out.
TEST(RingTables, OverlappingFieldsShareTheirBytes) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    // The day message word starts one byte after the net number, so its high byte is the net
    // number's second byte, 0x34.
    set_col_ring_net_number(3, kDayMode, 0x1234);
    EXPECT_EQ(get_col_ring_hebx_msg_no(3, kDayMode) >> 8, 0x34);

    // Bit-map tables: the hunt group word is the first sixteen station bits, big-endian.
    set_col_ring_hunt_grp_no(3, kWeekendMode, 0x8001);
    // Stations start at the low bit of each byte. 0x8001 is stored as 0x80 then 0x01, which sets
    // the bits of stations 7 and 8 (read as 0), while stations 0 and 15 have clear bits (read as
    // 255).
    EXPECT_EQ(get_col_ring_cnt(3, kWeekendMode, 7), 0);
    EXPECT_EQ(get_col_ring_cnt(3, kWeekendMode, 8), 0);
    EXPECT_EQ(get_col_ring_cnt(3, kWeekendMode, 0), 255);
    EXPECT_EQ(get_col_ring_cnt(3, kWeekendMode, 15), 255);

    // Lunch: the net number's first byte is the drop-flag byte, which holds station 600's bit.
    set_col_ring_cnt(3, kLunchMode, 600, 0);
    set_col_ring_hebx_drop(3, kLunchMode, 1);
    // Station 600's bit is 0x01 of the shared byte and the drop flag is 0x80, giving 0x81.
    EXPECT_EQ(get_col_ring_net_number(3, kLunchMode) >> 8, 0x81);
    // Zeroing the net number clears that byte, so station 600 reads 255 again and the drop flag
    // reads 0.
    set_col_ring_net_number(3, kLunchMode, 0x0000);
    EXPECT_EQ(get_col_ring_cnt(3, kLunchMode, 600), 255);
    EXPECT_EQ(get_col_ring_hebx_drop(3, kLunchMode), 0);

    // MUZO lunch and the office tables keep the net and message numbers in one word.
    ScopedEdition muzo(Edition::MUZO);
    installBlankImage();
    // Here the net number and message number are one word, so writing one changes the other.
    set_col_ring_net_number(1, kLunchMode, 0x4321);
    EXPECT_EQ(get_col_ring_hebx_msg_no(1, kLunchMode), 0x4321);
}

TEST(RingTables, OtherTablesAndStationsAreRefused) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    set_col_ring_net_number(3, kDayMode, 0x1234);
    // Table numbers 4 and 9 read the day table's net number instead of failing.
    EXPECT_EQ(get_col_ring_net_number(3, 4), 0x1234) << "another table reads the day table";
    EXPECT_EQ(get_col_ring_net_number(3, 9), 0x1234);
    // Other getters answer an unknown table with 255, or 0 for the hunt group.
    EXPECT_EQ(get_col_ring_table_type(3, 4), 255);
    EXPECT_EQ(get_col_ring_cnt(3, 6, 1), 255);
    EXPECT_EQ(get_col_ring_hunt_grp_no(3, 4), 0);
    // VOZU stations run up to 600, so 601 and -1 read 255.
    EXPECT_EQ(get_col_ring_cnt(3, kDayMode, 601), 255);
    EXPECT_EQ(get_col_ring_cnt(3, kDayMode, -1), 255);

    // Every refused setter must leave the image unchanged. RIZO refuses station 301 on the
    // on-demand table, Office refuses its lunch table, and OKAZU refuses the net number and the
    // lunch kind.
    const ImageWrite refused[] = {
        {Edition::VOZU, "net number of table 4", [] { set_col_ring_net_number(3, 4, 0x1234); }, {}},
        {Edition::VOZU, "net number of table 6", [] { set_col_ring_net_number(3, 6, 0x1234); }, {}},
        {Edition::VOZU, "kind of table 4", [] { set_col_ring_table_type(3, 4, 1); }, {}},
        {Edition::VOZU, "station 601", [] { set_col_ring_cnt(3, kDayMode, 601, 1); }, {}},
        {Edition::VOZU, "bit of station 601", [] { set_col_ring_cnt(3, kLunchMode, 601, 1); }, {}},
        {Edition::RIZO, "station 301", [] { set_col_ring_cnt(3, kOnDemandMode, 301, 1); }, {}},
        {Edition::Office, "lunch table", [] { set_col_ring_cnt(1, kLunchMode, 1, 1); }, {}},
        {Edition::OKAZU, "net number", [] { set_col_ring_net_number(1, kDayMode, 0x1234); }, {}},
        {Edition::OKAZU, "lunch kind", [] { set_col_ring_table_type(1, kLunchMode, 1); }, {}},
    };
    expectImageWrites(refused);
}
