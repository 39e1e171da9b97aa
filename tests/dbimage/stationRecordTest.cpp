/*
 * Checks the per-port station-record accessors across editions: golden offsets, flag bits that
 * move between editions, read rules, refusals for ports that do not exist, MSB-first bit arrays,
 * flex-button numbering along console chains, and station-id validity. Tests pick an edition with
 * ScopedEdition, install an image, then compare getters or raw record bytes located with
 * stationBase. chainConsoles builds the console chain the button tests walk, and its links last
 * until the next image install.
 */
#include "dbimage/stationRecord.h"

#include "dbimage/dbImage.h"
#include "tests/dbimage/imageBytes.h"
#include "tests/fixtures/golden.h"
#include "tests/fixtures/images.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/session.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Byte offset of the port's record: the station section's offset plus port times stride, computed
// in size_t.
size_t stationBase(int port) {
    const Section& s = activeProfile().section(Sec::Station);
    return size_t(s.offset) + size_t(port) * size_t(s.stride);
}

// A keyset at port 1 with the consoles of the given ports chained behind it.
void chainConsoles(const std::vector<uint16_t>& consoles) {
    // Each console is typed as a console, associated with keyset 1 and hooked behind the previous
    // device through that device's map-device field. The last device's link is then set to 0, so
    // the chain ends. A second call with a longer list relinks from port 1, as the two-console
    // case does.
    uint16_t previous = 1;
    for (uint16_t console : consoles) {
        set_stn_type(console, kStnTypeConsole1);
        set_stn_asc_dev(console, 1);
        set_stn_map_dev_no({previous, 0}, console);
        previous = console;
    }
    set_stn_map_dev_no({previous, 0}, 0);
}

} // namespace

TEST(StationRecord, GoldenOffsetsReadAfterALoad) {
    // VOZU records are 148 bytes from 0xB0; the other layouts below use 144, 146 and 132. In these
    // station labels a byte.bit suffix counts from the top bit, so 5.5 is mask 0x04 and 12.1 is
    // 0x40. Words are big-endian, so {0x01, 0x02} reads 0x102, and the single speaker-ring bit
    // reads as 2.
    const size_t v = 0xB0 + 3 * 148; // port 3 of the VOZU layout
    checkGoldenReads(
        Edition::VOZU,
        {
            {"speaker ring, file bit 6",
             v + 2,
             {0x40},
             [] { return get_stn_headset_ring_mode(3); },
             2},
            {"DAWX Access 5.5", v + 5, {0x04}, [] { return get_stn_hebx_access(3); }, 1},
            {"Pre-Selected MSG DND 12.1",
             v + 12,
             {0x40},
             [] { return get_stn_preselected_msg(3); },
             1},
            {"cut-off timer", v + 13, {7}, [] { return get_stn_call_cut_off_timer(3); }, 7},
            {"hot line data", v + 20, {0x12, 0x34}, [] { return get_stn_ils_data(3); }, 0x1234},
            {"associated keyset", v + 23, {0x00, 0x05}, [] { return get_stn_asc_dev(3); }, 5},
            {"CO group 402", v + 27, {0x80}, [] { return get_stn_co_grp_access_map(3, 402); }, 1},
            {"linked partner",
             v + 49,
             {0x01, 0x02},
             [] { return get_stn_linked_stn_no(3); },
             0x102},
            {"CLI type", v + 55, {0x01}, [] { return get_stn_cli_type(3); }, 1},
            {"night COS", v + 69, {11}, [] { return get_stn_night_cos(3); }, 11},
            {"long CLI 2", v + 81, {0x9A}, [] { return uint8_t(get_stn_long_cli(3, 2)[0]); }, 0x9A},
        });
    // In MUZO, DAWX Access is one bit lower (5.4 = 0x08), and the station-number word at byte 36
    // reads 0x1A5.
    const size_t m = 0xB0 + 3 * 144;
    checkGoldenReads(
        Edition::MUZO,
        {
            {"DAWX Access 5.4", m + 5, {0x08}, [] { return get_stn_hebx_access(3); }, 1},
            {"Pre-Selected MSG DND 12.0",
             m + 12,
             {0x80},
             [] { return get_stn_preselected_msg(3); },
             1},
            {"hot line data", m + 22, {0x12, 0x34}, [] { return get_stn_ils_data(3); }, 0x1234},
            {"station number", m + 36, {0x01, 0xA5}, [] { return get_stn_logical_no(3); }, 0x1A5},
            {"long CLI 1", m + 67, {0x56}, [] { return uint8_t(get_stn_long_cli(3, 1)[0]); }, 0x56},
            {"SIP U-ID TBL", m + 86, {9}, [] { return get_stn_sip_uid_tbl(3); }, 9},
        });
    // In OKAZU the cut-off timer moves to byte 63, and byte 127 is the first octet of the CTI IP.
    const size_t k = 0xB0 + 3 * 146;
    checkGoldenReads(
        Edition::OKAZU,
        {
            {"SLT Flash Drop 8.6", k + 8, {0x02}, [] { return get_stn_slt_flash_drop_mode(3); }, 1},
            {"CLI type bit 7", k + 48, {0x80}, [] { return get_stn_cli_type(3); }, 1},
            {"cut-off timer", k + 63, {30}, [] { return get_stn_call_cut_off_timer(3); }, 30},
            {"barge-in mode", k + 64, {2}, [] { return get_stn_barge_in_mode(3); }, 2},
            {"CTI IP", k + 127, {192}, [] { return uint8_t(get_stn_cti_ip(3).value()[0]); }, 192},
        });
    const size_t o = 0xB0 + 3 * 132;
    checkGoldenReads(
        Edition::Office,
        {
            {"SLT flash drop mode", o + 15, {3}, [] { return get_stn_slt_flash_drop_mode(3); }, 3},
            {"station number", o + 34, {0x02, 0x22}, [] { return get_stn_logical_no(3); }, 0x222},
        });
}

TEST(StationRecord, FlagsMoveOneBitLowerAfterAlarmRau2) {
    struct Case {
        const char* name;
        std::function<bool(int, uint8_t)> set;
        uint8_t value;
        std::array<int32_t, kEditionCount> pos; // at(byte, bit) of the arranged byte
    };
    // Each case holds one position per edition in kEveryEdition order, or kAbsent where that
    // edition lacks the field. Where Alarm RAU 2 is absent, the flags after it sit one bit lower.
    // For example, SMDR Hidden moves from at(6, 0) to at(5, 7), crossing into the previous byte.
    const Case cases[] = {
        {"Alarm RAU 2", set_stn_alarm_rau2, 1, {at(5, 4), at(5, 4), kAbsent, kAbsent, kAbsent}},
        {"DAWX Access", set_stn_hebx_access, 1, {at(5, 5), at(5, 5), at(5, 4), at(5, 4), at(5, 4)}},
        {"SMDR Hidden", set_stn_smdr_hidden, 1, {at(6, 0), at(6, 0), at(5, 7), at(5, 7), at(5, 7)}},
        {"linked master",
         set_stn_linked_master,
         1,
         {at(7, 7), at(7, 7), at(7, 6), at(7, 6), at(7, 6)}},
        {"Block B-Call",
         set_stn_slt_b_call_block,
         1,
         {at(10, 0), at(10, 0), at(9, 7), at(9, 7), at(9, 7)}},
        {"MSN WAIT", set_stn_msn_wait, 1, {at(9, 6), at(9, 6), at(9, 5), kAbsent, kAbsent}},
        {"Station Port Block",
         set_stn_station_port_block,
         1,
         {at(11, 5), at(11, 5), at(11, 4), at(11, 4), kAbsent}},
        {"Pre-Selected MSG",
         set_stn_preselected_msg,
         1,
         {at(12, 1), at(12, 1), at(12, 0), at(12, 0), kAbsent}},
        {"CTI Mode, both bits",
         set_stn_cti_mode,
         3,
         {at(1, 3), at(1, 3), at(1, 3), kAbsent, kAbsent}},
        {"SLT Flash Drop bit",
         set_stn_slt_flash_drop_mode,
         1,
         {at(15, 0), at(15, 0), at(15, 0), at(15, 0), at(8, 6)}},
    };
    for (Edition edition : kEveryEdition) {
        ScopedEdition scoped(edition);
        installBlankImage();
        const size_t base = stationBase(3);
        const size_t stride = size_t(activeProfile().section(Sec::Station).stride);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(editionName(edition)) + " " + c.name);
            const int32_t pos = c.pos[static_cast<int>(edition)];
            // A setter returns true exactly when its edition has the field.
            EXPECT_EQ(c.set(3, c.value), pos != kAbsent);
            Bytes expected(stride, 0);
            // Only the one arranged byte may change: pos / 8 picks the byte and the value is
            // shifted by pos % 8. A 2-bit value such as CTI Mode's 3 therefore fills both bits.
            if (pos != kAbsent) expected[size_t(pos / 8)] = uint8_t(c.value << (pos % 8));
            uint8_t* record = dbImage().data.get() + base;
            EXPECT_EQ(Bytes(record, record + stride), expected);
            // The record is zeroed after each case, so the next case compares against a clean
            // record.
            std::fill(record, record + stride, 0);
        }
    }
}

TEST(StationRecord, ReadRulesReplaceStoredValuesWithoutWritingBack) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    struct Case {
        const char* what;
        std::function<bool(int, uint8_t)> set;
        std::function<uint8_t(int)> get;
        uint8_t stored, reads;
    };
    // Worked: day COS 0 or 12 reads 1 while 11 reads as stored; scroll speed 8 reads 3 while 7
    // stays; line length 3 and ring type 5 read 0.
    const Case cases[] = {
        {"day COS 0", set_stn_day_cos, get_stn_day_cos, 0, 1},
        {"day COS 12", set_stn_day_cos, get_stn_day_cos, 12, 1},
        {"day COS 11", set_stn_day_cos, get_stn_day_cos, 11, 11},
        {"night COS 0", set_stn_night_cos, get_stn_night_cos, 0, 1},
        {"scroll speed 8", set_stn_soft_msg_scroll_spd, get_stn_soft_msg_scroll_spd, 8, 3},
        {"scroll speed 7", set_stn_soft_msg_scroll_spd, get_stn_soft_msg_scroll_spd, 7, 7},
        {"line length 3", set_stn_line_length_of_stn, get_stn_line_length_of_stn, 3, 0},
        {"ring type 5", set_stn_ring_type, get_stn_ring_type, 5, 0},
        {"ring type 4", set_stn_ring_type, get_stn_ring_type, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.set(5, c.stored));
        EXPECT_EQ(c.get(5), c.reads);
    }
    // The substitution happens only on read: raw byte 68 keeps the 12 that was stored.
    set_stn_day_cos(5, 12);
    EXPECT_EQ(get_stn_day_cos(5), 1);
    EXPECT_EQ(dbImage().data[stationBase(5) + 68], 12) << "the stored day COS stays";

    // DAWX slot 3 is refused, and the earlier 2 stays.
    set_stn_dawx_slot(5, 2);
    EXPECT_FALSE(set_stn_dawx_slot(5, 3));
    EXPECT_EQ(get_stn_dawx_slot(5), 2);
}

TEST(StationRecord, ValuesThatAreNoPortReadDefaultsAndStoreNothing) {
    for (Edition edition : kEveryEdition) {
        SCOPED_TRACE(editionName(edition));
        ScopedEdition scoped(edition);
        // Records beyond NO_OF_STNS exist in the office layout, but they are no ports.
        installImage(randomImage(edition, 11));
        const Bytes before = imageBytes();
        // Port 0, negatives, ports above NO_OF_STNS() and 65535 each read their default, with read
        // rules still applied, and every setter refuses. The random image must come out byte for
        // byte unchanged.
        for (int port : {0, -1, NO_OF_STNS() + 1, 65535}) {
            EXPECT_EQ(get_stn_type(port), 0);
            EXPECT_EQ(get_stn_logical_no(port), 0);
            EXPECT_EQ(get_stn_day_cos(port), 1) << "the COS read rule";
            EXPECT_EQ(get_stn_soft_msg_scroll_spd(port), 3);
            EXPECT_EQ(get_stn_dnd(port), 0);
            EXPECT_EQ(get_stn_page_zone_access(port, pageZoneCount()), 0);
            EXPECT_EQ(get_stn_long_cli(port, 1), std::string(8, '\0'));
            EXPECT_EQ(get_stn_map_dev_no({uint16_t(port), 0}), 0);
            EXPECT_FALSE(set_stn_type(port, 1));
            EXPECT_FALSE(set_stn_logical_no(port, 0x123));
            EXPECT_FALSE(set_stn_dnd(port, 1));
            EXPECT_FALSE(set_stn_long_cli(port, "\x12\x34", 2));
            EXPECT_FALSE(set_stn_co_grp_access_map(port, NO_OF_COLS() + 2, 1));
            EXPECT_FALSE(set_stn_map_dev_no({uint16_t(port), 0}, 2));
        }
        // Port 3 exists, yet an id whose type byte is 0xA0 is refused for writing and reads 0.
        EXPECT_FALSE(set_stn_map_dev_no({3, 0xA0}, 2)) << "device class 10 is no station";
        EXPECT_EQ(get_stn_cc_blocking({3, 0xA0}), 0);
        EXPECT_EQ(imageBytes(), before);
    }
}

TEST(StationRecord, BitArraysKeepToTheEditionsRanges) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    const size_t base = stationBase(4);

    // In VOZU the CO-group bits cover ids 402 to 473. Worked: 473 is 71 after 402, so it lands 71
    // / 8 = 8 bytes after byte 27, at the eighth bit from the top: mask 0x01 of byte 35.
    EXPECT_TRUE(set_stn_co_grp_access_map(4, 402, 1));
    EXPECT_TRUE(set_stn_co_grp_access_map(4, 473, 1));
    EXPECT_FALSE(set_stn_co_grp_access_map(4, 401, 1));
    EXPECT_FALSE(set_stn_co_grp_access_map(4, 474, 1));
    EXPECT_EQ(dbImage().data[base + 27], 0x80) << "id 402 is the top bit of byte 27";
    EXPECT_EQ(dbImage().data[base + 35], 0x01) << "id 473 is the last bit of byte 35";
    EXPECT_EQ(get_stn_co_grp_access_map(4, 401), 0);
    EXPECT_EQ(get_stn_co_grp_access_map(4, 473), 1);

    EXPECT_EQ(get_stn_page_zone_access(4, 35), 0);
    // Paging zones accept 0 to 34. Counting bits from 1 at the top, bit 35 is index 34: the fifth
    // byte of the array, at mask 0x80 >> 2 = 0x20.
    EXPECT_TRUE(set_stn_page_zone_access(4, 34, 1));
    EXPECT_FALSE(set_stn_page_zone_access(4, 35, 1));
    EXPECT_EQ(dbImage().data[base + 40], 0x20) << "zone 34 is bit 35";
    EXPECT_NE(get_stn_page_zone_access(4, 35), 0) << "the zone count asks for any zone";
    // Zone 36 lies beyond both the stored zones and the any-zone query, so it reads 0.
    EXPECT_EQ(get_stn_page_zone_access(4, 36), 0);

    // System speed zones run from 1 to 10, and 0 or 11 are refused. Zone 10 is mask 0x40 of byte
    // 67.
    EXPECT_TRUE(set_stn_sys_spd_zone(4, 10, 1));
    EXPECT_FALSE(set_stn_sys_spd_zone(4, 11, 1));
    EXPECT_FALSE(set_stn_sys_spd_zone(4, 0, 1));
    EXPECT_EQ(dbImage().data[base + 67], 0x40);
    EXPECT_EQ(get_stn_sys_spd_zone(4, 0), 0);

    ScopedEdition muzo(Edition::MUZO);
    installBlankImage();
    // MUZO has CO groups only up to 65, and group 65 is the low bit of byte 32.
    EXPECT_TRUE(set_stn_co_grp_access_map(4, 65, 1)) << "the MUZO edition's last CO group";
    EXPECT_FALSE(set_stn_co_grp_access_map(4, 66, 1));
    EXPECT_EQ(dbImage().data[stationBase(4) + 32], 0x01);
}

TEST(StationRecord, BitArrayFunctionsCountFromTheTopBit) {
    uint8_t bytes[2] = {0, 0};
    // Bit numbers start at 1 for the top bit of byte 0, so bit 1 is 0x80 and bit 16 is 0x01 of
    // byte 1. Bit 0, and bit 17 for the 16-bit form, fall outside the range and change nothing.
    SetBitMsbFirst(bytes, 1, 1);
    SetBitMsbFirst16(bytes, 16, 1);
    SetBitMsbFirst(bytes, 0, 1);
    SetBitMsbFirst16(bytes, 17, 1);
    EXPECT_EQ(bytes[0], 0x80);
    EXPECT_EQ(bytes[1], 0x01);
    EXPECT_EQ(GetBitMsbFirst(bytes, 1), 1);
    EXPECT_EQ(GetBitMsbFirst(bytes, 2), 0);
    EXPECT_EQ(GetBitMsbFirst(bytes, 0), 0);
    EXPECT_EQ(GetBitMsbFirst16(bytes, 17), 0);
    SetBitMsbFirst(bytes, 1, 2); // only bit 0 of the flag counts
    EXPECT_EQ(bytes[0], 0x00);
}

TEST(StationRecord, ButtonsNumberAcrossTheConsoleChain) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    const StationId keyset{1, 0};

    // No console.
    EXPECT_EQ(find_flex_button_owner(keyset, 48), 1);
    // Each device in the chain carries 48 buttons, numbered on from the keyset. Without a console,
    // buttons 1 to 48 belong to the keyset and 49 has no owner.
    EXPECT_EQ(find_flex_button_owner(keyset, 49), 0);

    // One console.
    chainConsoles({7});
    EXPECT_EQ(find_flex_button_owner(keyset, 49), 7);
    EXPECT_EQ(find_flex_button_owner(keyset, 97), 0);

    // Two consoles.
    chainConsoles({7, 9});
    struct Case {
        int button, owner;
    };
    // Worked: with consoles 7 then 9, buttons 49 to 96 belong to 7, 97 to 144 belong to 9, and 145
    // belongs to no device.
    for (const Case& c : {Case{1, 1}, {48, 1}, {49, 7}, {96, 7}, {97, 9}, {144, 9}, {145, 0}})
        EXPECT_EQ(find_flex_button_owner(keyset, c.button), c.owner) << c.button;
    // count_chain_flex_buttons gives the buttons ahead of a device in the chain: 96 before console
    // 9, 48 before console 7 and none before the keyset.
    EXPECT_EQ(count_chain_flex_buttons({9, kStnTypeConsole1}), 96);
    EXPECT_EQ(count_chain_flex_buttons({7, kStnTypeConsole1}), 48);
    EXPECT_EQ(count_chain_flex_buttons(keyset), 0);
    EXPECT_EQ(find_flex_button_owner({1, 0xA0}, 1), 0) << "an invalid id has no buttons";
}

TEST(StationRecord, ACorruptChainEndsTheWalk) {
    ScopedEdition scoped(Edition::MUZO);
    installBlankImage();
    // Console 7 leads back to console 5, which leads to 7: the walks must end.
    set_stn_map_dev_no({1, 0}, 5);
    // Console 5 points to 7 and 7 points back to 5, a loop the walks must stop on.
    set_stn_map_dev_no({5, 0}, 7);
    set_stn_map_dev_no({7, 0}, 5);
    set_stn_asc_dev(5, 7);
    // Button 30000 is never reached, so the cut-off walk returns 0. Button 97 comes before the
    // loop repeats: 1 to 48 on the keyset, 49 to 96 on console 5, and 97 on console 7.
    EXPECT_EQ(find_flex_button_owner({1, 0}, 30000), 0);
    EXPECT_EQ(find_flex_button_owner({1, 0}, 97), 7);
    EXPECT_EQ(count_chain_flex_buttons({3, 0}), 0);
    // Port 9, associated with console 5, leads into the loop. The expected count is exactly
    // NO_OF_STNS() steps of 48 buttons, so the walk is capped at the station count.
    set_stn_asc_dev(9, 5);
    EXPECT_EQ(count_chain_flex_buttons({9, 0}), 48 * NO_OF_STNS());
}

TEST(StationRecord, StationIdsAndTypeNames) {
    ScopedEdition scoped(Edition::VOZU);
    // In VOZU the types 0x9A and 0x20 count as stations and 0xA0 does not; port 0 never does.
    EXPECT_TRUE(IsStationId({5, 0x9A}));
    EXPECT_FALSE(IsStationId({5, 0xA0}));
    EXPECT_FALSE(IsStationId({0, 0}));
    EXPECT_TRUE(IsStationId({5, 0x20}));
    struct Case {
        StationType type;
        const char* name;
    };
    // Names follow the type value: 16 to 23 are DSSDLS1 to DSSDLS8 and 24 is KETSET. An unlisted
    // value such as 112 gives an empty string.
    for (const Case& c : {Case{0x0F, "GRIX"},
                          {16, "DSSDLS1"},
                          {23, "DSSDLS8"},
                          {24, "KETSET"},
                          {32, "ICM BOX"},
                          {48, "FUDX"},
                          {65, "SLT(PULSE)"},
                          {69, "SLT-CID(DTMF)"},
                          {75, "SLT(DTMF)"},
                          {80, "ISDN Phone"},
                          {96, "IP Phone"},
                          {112, ""}})
        EXPECT_STREQ(StationTypeName(c.type), c.name) << int(c.type);

    // OKAZU has fewer DSS types, so KETSET is 19 there. It also refuses type 0x20 while accepting
    // 0x30.
    ScopedEdition okazu(Edition::OKAZU);
    EXPECT_FALSE(IsStationId({5, 0x20})) << "no ICM BOX in the older KAZU edition";
    EXPECT_TRUE(IsStationId({5, 0x30}));
    EXPECT_STREQ(StationTypeName(18), "DSSDLS3");
    EXPECT_STREQ(StationTypeName(19), "KETSET");
}
