/*
 * Checks the system-table accessors of each edition against an in-memory image: golden cases pin
 * the exact offsets and bytes a store changes, and the later tests cover duplicate refusal in code
 * lists, the five-digit authorization option, board-dependent slot bytes, index ranges and fields
 * some editions lack. Every test selects its edition with ScopedEdition before installing a blank
 * or random image, as checkGolden does, and the accessors then work on that image. Changes are
 * found by comparing the image with a copy taken before the store.
 */
#include "dbimage/systemTables.h"
#include "dbimage/extensionTables.h"
#include "dbimage/lcrTable.h"
#include "tests/fixtures/digitStrings.h"
#include "tests/fixtures/golden.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/session.h"

#include <gtest/gtest.h>

// Offsets read as table base + record size × index + field offset; for example, slot 5's board id
// is 0x730A5 + 55 + 1 = 0x730DD in 11-byte records.
TEST(SystemTables, GoldenOffsetsOfTheReferenceEdition) {
    // Each case gives the edition, a label, the store, and the offset and bytes it must change in
    // a blank image. Multi-byte values show the byte order per field: the CO group 0x1234 and the
    // DID index 999 (0x03E7) go high byte first, the ring mode 0x11223344 goes low byte first, and
    // the three-byte reroute DID keeps only the low bytes EF CD AB of 0xFFABCDEF. Only 0x12 0x34
    // appear for the six-byte digits, because the rest of the DigitString matches the blank image.
    const ImageWrite cases[] = {
        {Edition::VOZU,
         "Slot_cfg slot 5 board id",
         [] { set_tbl_slot_board_id(5, 0x42); },
         0x730A5 + 11 * 5 + 1,
         {0x42}},
        {Edition::VOZU,
         "Slot_cfg slot 54 type",
         [] { set_tbl_slot_type(54, 4); },
         0x730A5 + 11 * 54,
         {4}},
        {Edition::VOZU,
         "Lcr_ldt entry 3 digits",
         [] { set_tbl_lcr_ldt_digits(3, digits("1234", 6)); },
         0x737AD + 17 * 3,
         {0x12, 0x34}},
        {Edition::VOZU,
         "Lcr_ldt work entry type",
         [] { set_tbl_lcr_ldt_type(250, 2); },
         0x737AD + 17 * 250 + 7,
         {2}},
        {Edition::VOZU,
         "Lcr_dmt entry 2 CO group",
         [] { set_tbl_lcr_dmt_co_group(2, 0x1234); },
         0x74858 + 20 * 2 + 17,
         {0x12, 0x34}},
        {Edition::VOZU,
         "Did_conv_table entry 1 night ring mode, unswapped",
         [] { set_tbl_did_conv_ring_mode(1, 1, 0x11223344); },
         0x7658F + 26 + 17,
         {0x44, 0x33, 0x22, 0x11}},
        {Edition::VOZU,
         "Msn_tbl entry 2 DID index",
         [] { set_tbl_msn_did_index(2, 999); },
         0x7CB21 + 15 * 2 + 10,
         {0x03, 0xE7}},
        {Edition::VOZU,
         "Reroute DID entry 1, three bytes unswapped",
         [] { set_tbl_reroute_did(1, 0xFFABCDEF); },
         0x730B0 + 54916 + 3,
         {0xEF, 0xCD, 0xAB}},
    };
    // Runs every case in its own edition with a freshly installed blank image.
    expectImageWrites(cases);
}

// The same tables sit at other bases and sometimes with other record sizes: Lcr_ldt records are 18
// bytes in MUZO against 17 in VOZU, and MUZO slots are 8 bytes apart (slot 3 at +24). The reroute
// DID is four bytes in OKAZU.
TEST(SystemTables, GoldenOffsetsOfTheOtherEditions) {
    const ImageWrite cases[] = {
        {Edition::RIZO,
         "Lcr_dmt entry 1 alternative",
         [] { set_tbl_lcr_dmt_alt_index(1, 7); },
         0x280B0 + 5759 + 20 + 19,
         {7}},
        {Edition::RIZO,
         "Msn_tbl entry 3 sub number",
         [] { set_tbl_msn_sub_number(3, 9); },
         0x280B0 + 38268 + 15 * 3 + 12,
         {9}},
        {Edition::MUZO,
         "Slot_cfg slot 3 station devices after the pad byte",
         [] {
             // Board 1 is stored first because the slot setters write only the bytes that the
             // slot's board kind has; without it the station-device write could change nothing.
             set_tbl_slot_board_id(3, 1);
             set_tbl_slot_stn_devices(3, 16);
         },
         {{0x8920 + 24 + 1, {1}}, {0x8920 + 24 + 5, {16}}}},
        {Edition::MUZO,
         "Lcr_ldt entry 2 check password",
         [] { set_tbl_lcr_ldt_check_password(2, 1); },
         0x8920 + 1340 + 18 * 2 + 7,
         {0x80}},
        {Edition::Office,
         "Author_code row 1",
         [] { set_tbl_author_code5(1, digits("12345", 3)); },
         0x2E64 + 8057,
         {0x12, 0x34, 0x50}},
        {Edition::Office,
         "Spd_zone_table zone 1 end station",
         [] { set_tbl_spd_zone_end_stn(1, 0x0102); },
         0x2E64 + 44704 + 10 + 6,
         {1, 2}},
        {Edition::OKAZU,
         "Author_code row 2",
         [] { set_tbl_author_code5(2, digits("99", 3)); },
         0x30B8 + 8056 + 3,
         {0x99}},
        {Edition::OKAZU,
         "Reroute DID entry 1, four bytes unswapped",
         [] { set_tbl_reroute_did(1, 0x44332211); },
         0x30B8 + 50010 + 4,
         {0x11, 0x22, 0x33, 0x44}},
    };
    // The check-password store shows as 0x80 because it sets bit 7 of the type byte.
    expectImageWrites(cases);
}

// Toll allow and deny lists belong to a class (0 or 1). A store is refused if any entry of the
// same list, including the target entry, already holds an equal code.
TEST(SystemTables, CodeListsRefuseAnyEqualCodeTheEntryItselfIncluded) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    const std::string code12 = digits("12", 7);
    ASSERT_TRUE(set_tbl_toll_allow(0, 9, code12));
    // On refusal the target entry keeps its old, all-zero contents.
    EXPECT_FALSE(set_tbl_toll_allow(0, 5, code12)) << "entry 9 of the class holds it";
    EXPECT_TRUE(get_tbl_toll_allow(0, 5) == std::string(7, '\0'));
    EXPECT_TRUE(set_tbl_toll_allow(1, 5, code12)) << "the other class is another list";
    EXPECT_FALSE(set_tbl_toll_allow(0, 9, code12)) << "the entry itself holds it";
    EXPECT_EQ(get_tbl_toll_allow(0, 9), code12);
    EXPECT_TRUE(set_tbl_toll_deny(0, 9, code12)) << "allow and deny are separate lists";
    // Entry 30 and class 2 are out of range; out-of-range getters return an empty string.
    EXPECT_FALSE(set_tbl_toll_allow(0, 30, digits("5", 7)));
    EXPECT_FALSE(set_tbl_toll_allow(2, 0, digits("5", 7)));
    EXPECT_EQ(get_tbl_toll_allow(2, 0), "");

    // Codes compare up to the first zero byte: "1" and "12" differ, "12" with other bytes
    // after a zero byte does not.
    EXPECT_TRUE(set_tbl_toll_allow(0, 1, digits("1", 7)));
    // Byte 3 lies after the code's terminating zero byte, so the comparison ignores it and this
    // still counts as "12".
    std::string trailing = code12;
    trailing[3] = 0x55;
    EXPECT_FALSE(set_tbl_toll_allow(0, 2, trailing));

    // An empty code clears the whole entry, whatever else stands in the list.
    std::string emptyWithJunk(7, '\x77');
    // A zero first byte makes the code empty, so the junk after it is not stored and the duplicate
    // test is skipped.
    emptyWithJunk[0] = '\0';
    EXPECT_TRUE(set_tbl_toll_allow(0, 9, emptyWithJunk));
    EXPECT_EQ(get_tbl_toll_allow(0, 9), std::string(7, '\0'));
    EXPECT_TRUE(set_tbl_toll_allow(0, 9, ""));

    // Emergency, canned allow and canned deny lists are checked separately from each other.
    ASSERT_TRUE(set_tbl_emergency_code(3, digits("112", 7)));
    EXPECT_TRUE(set_tbl_canned_allow(0, digits("112", 7)))
        << "an emergency code does not block a canned toll code";
    // Refused because canned-allow entry 0 already holds 112, not because of the index; canned
    // deny accepts 19 but refuses 20.
    EXPECT_FALSE(set_tbl_canned_allow(19, digits("112", 7)));
    EXPECT_TRUE(set_tbl_canned_deny(19, digits("112", 7)));
    EXPECT_FALSE(set_tbl_canned_deny(20, digits("9", 7)));
    EXPECT_FALSE(set_tbl_emergency_code(10, digits("9", 7)));
    // Entry 3 of the emergency list already holds 112, and index 10 is beyond that list.
    EXPECT_FALSE(set_tbl_emergency_code(0, digits("112", 7)));
}

// With the option set, the generic author-code accessors go to the 3-byte Author_code table; with
// it cleared, they go to the 6-byte Ext_author_code table.
TEST(SystemTables, AuthorizationCodesFollowTheFiveDigitOption) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    const std::string code = digits("12345", 3);
    // Option on: Author_code, rows 1..600, compared over all 601 entries.
    write(Field{Sec::System, {11, 11, 11, 11, 11}, 7, 1}, 0, 1);
    EXPECT_FALSE(set_tbl_author_code5(601, code));
    EXPECT_FALSE(set_tbl_author_code(0, code)) << "rows start at 1";
    EXPECT_TRUE(set_tbl_author_code(600, code));
    EXPECT_EQ(get_tbl_author_code5(600), code);
    // Row 600 already holds the code, so row 1 is refused.
    EXPECT_FALSE(set_tbl_author_code(1, code));
    write(tblAuthorCode5, 0, digits("555", 3), 600); // the entry after the last row
    // The raw entry after row 600 cannot be reached by row number, yet the duplicate test still
    // reads it.
    EXPECT_FALSE(set_tbl_author_code(1, digits("555", 3)));
    EXPECT_EQ(get_tbl_author_code(601), "");
    EXPECT_EQ(get_tbl_author_code(0), "");

    // Option off: the 6-byte Ext_author_code, stored without a duplicate test.
    write(Field{Sec::System, {11, 11, 11, 11, 11}, 7, 1}, 0, 0);
    const std::string longCode = digits("12345678901", 6);
    const Bytes before = imageBytes();
    EXPECT_TRUE(set_tbl_author_code(2, longCode));
    EXPECT_TRUE(set_tbl_author_code(3, longCode));
    EXPECT_EQ(get_tbl_author_code(3), longCode);
    // The first changed byte is row 2's, at 0x2E6423 + 6. Row 3 then accepts the same code because
    // this table has no duplicate test.
    EXPECT_EQ(changedBytes(before).begin()->first, 0x2E6423u + 6);
    EXPECT_FALSE(set_tbl_author_code(601, longCode));
}

// Each board kind reads devices and order from either the first byte (the hebx fields) or the
// second byte (tblSlotDevices, tblSlotOrder) of the slot, or from neither. Expected 1 or 2 names
// the byte read, 0 means no device byte applies, and 255 means no order byte applies.
TEST(SystemTables, SlotCountsAndOrdersFollowTheBoardKind) {
    struct Case {
        Edition edition;
        uint8_t board;
        uint8_t stnDevices, colDevices, hebxDevices; // bytes stored: 1 first, 2 second
        uint8_t stnOrder, colOrder, hebxOrder;
    };
    // With the first byte of both unions 1 and the second 2, each getter shows the byte it reads.
    const Case cases[] = {
        {Edition::VOZU, 1, 2, 0, 0, 1, 255, 255}, // station board
        {Edition::VOZU, 5, 2, 0, 0, 1, 255, 255},
        {Edition::VOZU, 45, 1, 0, 0, 1, 255, 255},    // FAVX
        {Edition::VOZU, 114, 1, 2, 0, 1, 2, 255},     // mixed YARX board
        {Edition::VOZU, 64, 0, 2, 0, 255, 1, 255},    // CO board
        {Edition::VOZU, 116, 0, 0, 0, 255, 255, 255}, // no CO board here
        {Edition::VOZU, 208, 0, 0, 1, 255, 255, 1},   // DAWX
        {Edition::VOZU, 255, 0, 0, 0, 255, 255, 255}, // empty slot
        {Edition::MUZO, 116, 0, 2, 0, 255, 1, 255},
        {Edition::Office, 5, 0, 0, 0, 255, 255, 255},
        {Edition::Office, 6, 2, 0, 0, 1, 255, 255},
        {Edition::OKAZU, 119, 1, 2, 0, 1, 2, 255},
        {Edition::OKAZU, 120, 0, 2, 0, 255, 2, 255},
    };
    // Each case reinstalls a blank image under its edition, so earlier stores do not leak into the
    // next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(editionName(c.edition)) + " board " + std::to_string(c.board));
        ScopedEdition scoped(c.edition);
        installBlankImage();
        set_tbl_slot_board_id(2, c.board);
        // Raw entry 1 of these fields belongs to slot 2, which the getters read. Writing the
        // fields directly bypasses the board-kind filter of the setters.
        write(tblSlotHebxDevices, 1, 1);
        write(tblSlotDevices, 1, 2);
        write(tblSlotHebxOrder, 1, 1);
        write(tblSlotOrder, 1, 2);
        EXPECT_EQ(get_tbl_slot_stn_devices(2), c.stnDevices);
        EXPECT_EQ(get_tbl_slot_col_devices(2), c.colDevices);
        EXPECT_EQ(get_tbl_slot_hebx_devices(2), c.hebxDevices);
        EXPECT_EQ(get_tbl_slot_stn_order(2), c.stnOrder);
        EXPECT_EQ(get_tbl_slot_col_order(2), c.colOrder);
        EXPECT_EQ(get_tbl_slot_hebx_order(2), c.hebxOrder);
    }
}

// Setters write a byte only if the slot's board kind uses it. An empty slot accepts both bytes,
// and a board without a given kind of byte ignores that store.
TEST(SystemTables, SlotSettersWriteOnlyTheirBoardsBytes) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    set_tbl_slot_board_id(1, 114);
    set_tbl_slot_col_order(1, 7);
    EXPECT_EQ(read(tblSlotOrder, 0), 7u) << "the YARX board keeps its CO order second";
    EXPECT_EQ(read(tblSlotHebxOrder, 0), 0u);

    set_tbl_slot_board_id(2, kEmptySlot);
    set_tbl_slot_col_order(2, 255);
    set_tbl_slot_stn_order(2, 254);
    EXPECT_EQ(read(tblSlotOrder, 1), 255u) << "an empty slot gets both bytes";
    EXPECT_EQ(read(tblSlotHebxOrder, 1), 254u);
    // Although 255 is stored, the getter for an empty slot reports kNoOrder.
    EXPECT_EQ(get_tbl_slot_col_order(2), kNoOrder);

    set_tbl_slot_board_id(3, 64);
    Bytes before = imageBytes();
    set_tbl_slot_stn_devices(3, 9);
    set_tbl_slot_hebx_order(3, 9);
    EXPECT_TRUE(changedBytes(before).empty()) << "a CO board has no station or DAWX bytes";
    // The shared device byte changes meaning with the board: after switching to board 45 (FAVX),
    // the 8 reads as FAVX channels, and the TEGX getter finds none.
    set_tbl_slot_devices(3, 8);
    EXPECT_EQ(get_tbl_slot_col_devices(3), 8);
    set_tbl_slot_board_id(3, 45);
    EXPECT_EQ(get_tbl_slot_favx_channels(3), 8);
    EXPECT_EQ(get_tbl_slot_tegx_channels(3), 0);
}

// Setters report acceptance (1 or true) or refusal; refused stores leave the image unchanged, and
// out-of-range getters return 0, 0xFFFF or "".
TEST(SystemTables, RangeRulesOfTheAccessors) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    EXPECT_EQ(set_tbl_spd_zone_start_spd(0, 0), 1);
    EXPECT_EQ(set_tbl_spd_zone_start_spd(0, 800), 0);
    EXPECT_EQ(set_tbl_spd_zone_start_spd(0, 400), 1);
    EXPECT_EQ(set_tbl_spd_zone_end_spd(10, 500), 0);
    EXPECT_EQ(get_tbl_spd_zone_start_spd(0), 400);

    set_tbl_lcr_ldt_check_password(4, 1);
    set_tbl_lcr_ldt_type(4, 2);
    // Type 4 is refused, so 2 stays. The type store also keeps bit 7, which holds the
    // check-password flag in the same byte.
    set_tbl_lcr_ldt_type(4, 4);
    EXPECT_EQ(get_tbl_lcr_ldt_type(4), 2);
    EXPECT_EQ(get_tbl_lcr_ldt_check_password(4), 1) << "the type setter keeps bit 7";
    // Entry 250 is the last one, the work entry from the golden cases.
    EXPECT_EQ(get_tbl_lcr_ldt_type(251), 0);
    EXPECT_FALSE(set_tbl_lcr_dmt_digits(100, digits("1", 13)));
    EXPECT_EQ(get_tbl_lcr_dmt_digits(100), "");

    // The fourth ACO gain lives among the reserved bytes; values above 63 read 0.
    Bytes before = imageBytes();
    // The value 64 is stored, but the getter turns anything above 63 into 0.
    EXPECT_TRUE(set_tbl_long_aco_gain(3, 64));
    expectImageChanges(before, {{0x730B0 + 45052 + 5, {64}}});
    EXPECT_EQ(get_tbl_long_aco_gain(3), 0);
    set_tbl_long_aco_gain(5, 63);
    EXPECT_EQ(get_tbl_long_aco_gain(3), 63);
    set_tbl_short_aco_gain(2, 40);
    EXPECT_EQ(get_tbl_short_aco_gain(2), 40);

    EXPECT_EQ(get_tbl_weekly_day_start(3, 1, 0), 0xFFFF);
    before = imageBytes();
    set_tbl_weekly_night_start(0, 1, 0, 0x0800);
    EXPECT_TRUE(changedBytes(before).empty());
    // 1730 is 0x06C2, stored high byte first; the day index 6 steps 6 bytes per day.
    set_tbl_weekly_weekend_start(2, 1, 6, 1730);
    expectImageChanges(before, {{0x730B0 + 44338 + 44 + 6 * 6 + 4, {0x06, 0xC2}}});
    EXPECT_EQ(get_tbl_weekly_weekend_start(2, 1, 6), 1730);

    EXPECT_EQ(get_tbl_ccr_dest_type(71, 0), 0);
    // Index 70 and value index 10 are the last ones accepted; 71 and 11 fall outside.
    EXPECT_FALSE(set_tbl_ccr_dest_value(0, 11, 5));
    EXPECT_TRUE(set_tbl_ccr_dest_value(70, 10, 5));
    EXPECT_EQ(get_tbl_ccr_dest_value(70, 10), 5);
    // Either index out of range (30 or 6) makes the store fail.
    EXPECT_FALSE(set_tbl_tie_routing_co(30, 0, 1));
    EXPECT_FALSE(set_tbl_tie_routing_co(0, 6, 1));

    set_tbl_msn_did_index(0, 1000);
    // The stored 1000 reads back as 0, while 0xFFFF comes back unchanged.
    EXPECT_EQ(get_tbl_msn_did_index(0), 0) << "1000 is no DID index";
    set_tbl_msn_did_index(0, 0xFFFF);
    EXPECT_EQ(get_tbl_msn_did_index(0), 0xFFFF);
    EXPECT_EQ(get_tbl_msn_number(250), "");
    EXPECT_EQ(get_tbl_did_conv_ring_mode(1000, 0), 0u);
    EXPECT_EQ(get_tbl_did_conv_ring_mode(0, 4), 0u);
    EXPECT_EQ(get_tbl_vm_outpulse_prefix(10), "");
}

TEST(SystemTables, ColpTableHoldsFiftyEntries) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    const Bytes before = imageBytes();
    set_tbl_colp_number(49, digits("1234567890", 5));
    // The ten digits pack into the five bytes of entry 49.
    expectImageChanges(before, {{0x730B0 + 43535 + 5 * 49, {0x12, 0x34, 0x56, 0x78, 0x9A}}});
    set_tbl_colp_number(50, digits("1", 5));
    set_tbl_colp_number(250, digits("1", 5));
    // Only entry 49's five bytes changed, so stores at 50 and 250 wrote nothing.
    EXPECT_EQ(changedBytes(before).size(), 5u) << "entries 50 and above are refused";
    EXPECT_EQ(get_tbl_colp_number(50), "");
}

// The random image (seed 7) makes sure the zeros come from the getters and not from a blank image.
// Setters of absent fields return false and write nothing.
TEST(SystemTables, FieldsSomeEditionsLackReadTheirDefaultAndStoreNothing) {
    for (Edition edition : {Edition::Office, Edition::OKAZU}) {
        SCOPED_TRACE(editionName(edition));
        ScopedEdition scoped(edition);
        installImage(randomImage(edition, 7));
        const Bytes before = imageBytes();
        EXPECT_EQ(get_tbl_tie_routing_co(0, 0), 0);
        EXPECT_FALSE(set_tbl_tie_routing_co(0, 0, 1));
        EXPECT_EQ(get_tbl_panx12_gain(0), 0);
        EXPECT_FALSE(set_tbl_panx12_gain(0, 1));
        EXPECT_EQ(get_tbl_izmx8_gain(0), 0);
        EXPECT_FALSE(set_tbl_izmx8_gain(0, 1));
        EXPECT_EQ(get_tbl_sms_rx_gain(1), 0);
        EXPECT_FALSE(set_tbl_sms_tx_gain(1, 1));
        EXPECT_TRUE(changedBytes(before).empty());
        EXPECT_TRUE(set_tbl_dco_r2_gain(9)) << "the KAZU editions write the DCO/R2 gain";
        EXPECT_EQ(get_tbl_dco_r2_gain(), 9);
    }
    // Here MUZO refuses the r2_dco gain and reads 0.
    ScopedEdition scoped(Edition::MUZO);
    installBlankImage();
    EXPECT_FALSE(set_tbl_r2_dco_gain(9));
    EXPECT_EQ(get_tbl_r2_dco_gain(), 0);
}
