/*
 * Checks the system-record accessors across editions: golden write offsets, nibble fields in the
 * switch's bit order, timer read rules, the SMDR wipe, shared and edition-specific flags, and
 * refusals of bad indexes and absent fields. Most tests select an edition, install a blank or
 * random image, call setters and compare whole images, so a stray write anywhere fails. Raw reads
 * go through dbImage().data at each layout's system-record base.
 */
#include "dbimage/systemRecord.h"
#include "dbimage/byteOrder.h"
#include "dbimage/dbFile.h"
#include "tests/fixtures/golden.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <utility>

TEST(SystemRecord, GoldenOffsetsOfEveryEdition) {
    // Worked offsets: VOZU contact entries take 3 bytes, so contact 2 is at 18 + 6. Print
    // functions are 4 bytes apart in VOZU but 1 in MUZO. The value 9999999 becomes the big-endian
    // bytes 00 98 96 7F, and 500 becomes 01 F4. The RIZO attendant word 0x0201 lands as 01 02, low
    // byte first. Office LCO Sicofi and transfer tone share byte 4 as masks 0x02 and 0x04.
    const ImageWrite cases[] = {
        {Edition::VOZU, "site name", [] { set_sys_site_name("SITE"); }, 0x7214A,
         textBytes("SITE", 24)},
        {Edition::VOZU, "admin password", [] { set_sys_admin_password("1234"); }, 0x720B0 + 275,
         textBytes("1234", 4)},
        {Edition::VOZU,
         "contact 2 station",
         [] { set_sys_ext_ctrl_asc_stn(2, 0x102); },
         0x720B0 + 18 + 3 * 2,
         {0x01, 0x02}},
        {Edition::VOZU,
         "print function 2",
         [] { set_sys_term_port_usage1(2, 7); },
         0x720B0 + 51 + 4 * 2,
         {7}},
        {Edition::VOZU,
         "DND hunt",
         [] { set_sys_dnd_dest_hunt(0x0203); },
         0x720B0 + 507,
         {0x02, 0x03}},
        {Edition::VOZU,
         "time zone 2 period 1 end",
         [] { set_sys_lcr_time_zone(2, 1, 0, 9); },
         0x720B0 + 127 + 12 + 2,
         {0, 9}},
        {Edition::RIZO,
         "attendant 1 unswapped",
         [] { set_sys_main_atd_sta_no(1, 0x0201); },
         0x270B0 + 251 + 2,
         {0x01, 0x02}},
        {Edition::RIZO,
         "R2 ready timer",
         [] { set_sys_sovx_ready_timer(500); },
         0x270B0 + 425,
         {0x01, 0xF4}},
        {Edition::MUZO,
         "cost unit",
         [] { set_sys_smdr_cost_unit(9999999); },
         0x85BC + 72,
         {0x00, 0x98, 0x96, 0x7F}},
        {Edition::MUZO,
         "print function 2",
         [] { set_sys_term_port_usage1(2, 7); },
         0x85BC + 48 + 2,
         {7}},
        {Edition::MUZO,
         "contact 1 type",
         [] { set_sys_ext_ctrl_attribute(1, 3); },
         0x85BC + 18 + 4,
         {3}},
        {Edition::Office,
         "serial port 1 lines",
         [] { set_sys_rs232_lines_per_page(1, 66); },
         0x2B1C + 27 + 2,
         {66}},
        {Edition::Office, "LCO Sicofi", [] { set_sys_lco_sicofi_short(1); }, 0x2B1C + 4, {0x02}},
        {Edition::Office, "transfer tone", [] { set_sys_transfer_tone(1); }, 0x2B1C + 4, {0x04}},
        {Edition::Office,
         "FAX tone detect timer",
         [] { set_sys_fax_tone_detect_tmr(10); },
         0x2C28,
         {0x00, 0x0A}},
        {Edition::Office, "auto FAX CO", [] { set_sys_auto_fax_co(16); }, 0x2C2C, {16}},
        {Edition::OKAZU,
         "FAX CO call timer",
         [] { set_sys_fax_co_call_tmr(300); },
         0x2E6A,
         {0x01, 0x2C}},
        {Edition::OKAZU, "auto FAX CO", [] { set_sys_auto_fax_co(3); }, 0x2E6C, {3}},
        {Edition::OKAZU,
         "reroute error hunt",
         [] { set_sys_reroute_error_hunt(0x0A0B); },
         0x2D5C + 372,
         {0x0A, 0x0B}},
        {Edition::OKAZU,
         "tenancy group 5 access",
         [] { set_sys_icm_tenancy_acce_grp_bit(5, 4); },
         0x2D5C + 138 + 20,
         {0x00, 0x10}},
    };
    expectImageWrites(cases);
}

TEST(SystemRecord, NibbleFieldsKeepTheSwitchsBitOrder) {
    ScopedEdition scoped(Edition::VOZU);
    // File order: the first field of a bit-area byte sits in its high bits.
    Bytes file = makeImage(Edition::VOZU);
    // The file byte 0x37 holds 3 in its high nibble and 7 in its low one.
    file[0x720B0] = 0x37;     // DISA retry count 3, CO-to-CO day COS 7
    file[0x720B0 + 8] = 0x0A; // dial tone source 5 in bits 4..1
    file[0x720B0 + 9] = 0x5C; // ICM ring-back source 5, CO ring-back source 12
    TempDir dir;
    writeFile(dir / "T.USR", file);
    RecordingReporter reporter;
    // The image is loaded from a real file, so the load path, not a setter, arranges the bytes.
    ASSERT_TRUE(loadDbFile(dir / "T.USR", reporter));

    // Getters return each nibble bit-reversed, so ReverseNibbleBits gives back the number written
    // in the file.
    EXPECT_EQ(ReverseNibbleBits(get_sys_disa_retry_count()), 3);
    EXPECT_EQ(ReverseNibbleBits(get_sys_co_co_day_cos()), 7);
    EXPECT_EQ(ReverseNibbleBits(get_sys_dial_tone_source()), 5);
    EXPECT_EQ(ReverseNibbleBits(get_sys_icm_rbt_source()), 5);
    EXPECT_EQ(ReverseNibbleBits(get_sys_co_rbt_source()), 12);

    // Setters take bit-reversed nibbles too. The stored byte is the file byte bit-reversed, so
    // reversing it shows 9 beside the untouched 7, and 5 beside the new 1.
    set_sys_disa_retry_count(ReverseNibbleBits(9));
    set_sys_co_rbt_source(ReverseNibbleBits(1));
    EXPECT_EQ(ReverseBits(dbImage().data[0x720B0]), 0x97) << "the file byte after a save";
    EXPECT_EQ(ReverseBits(dbImage().data[0x720B0 + 9]), 0x51);
}

TEST(SystemRecord, TimerGettersReplaceValuesOutsideTheScreenRangeWithoutWriting) {
    struct Case {
        const char* what;
        std::function<void(uint8_t)> set;
        std::function<uint8_t()> get;
        size_t offset;
        uint8_t stored, read;
    };
    // Out-of-range values read as a replacement: LCO connect 25 reads 0 while 20 stays; 3Soft
    // release 0 and 31 read 5 while 30 stays; FWD to DAWX 0 or 61 read 20 while 60 stays.
    const Case cases[] = {
        {"LCO connect", set_sys_lco_connect_tmr, get_sys_lco_connect_tmr, 492, 25, 0},
        {"LCO connect", set_sys_lco_connect_tmr, get_sys_lco_connect_tmr, 492, 20, 20},
        {"LCO CPT detect", set_sys_lco_cpt_detect_tmr, get_sys_lco_cpt_detect_tmr, 493, 21, 0},
        {"SLT DTMF release", set_sys_slt_dtmf_rls_tmr, get_sys_slt_dtmf_rls_tmr, 433, 255, 0},
        {"3Soft release", set_sys_3soft_auto_rls_tmr, get_sys_3soft_auto_rls_tmr, 434, 0, 5},
        {"3Soft release", set_sys_3soft_auto_rls_tmr, get_sys_3soft_auto_rls_tmr, 434, 31, 5},
        {"3Soft release", set_sys_3soft_auto_rls_tmr, get_sys_3soft_auto_rls_tmr, 434, 30, 30},
        {"FWD to DAWX", set_sys_no_ans_fwd_to_dawx_tmr, get_sys_no_ans_fwd_to_dawx_tmr, 505, 61,
         20},
        {"FWD to DAWX", set_sys_no_ans_fwd_to_dawx_tmr, get_sys_no_ans_fwd_to_dawx_tmr, 505, 0, 20},
        {"FWD to DAWX", set_sys_no_ans_fwd_to_dawx_tmr, get_sys_no_ans_fwd_to_dawx_tmr, 505, 60,
         60},
    };
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.stored));
        c.set(c.stored);
        EXPECT_EQ(c.get(), c.read);
        // The raw byte keeps whatever was stored; only the getter substitutes.
        EXPECT_EQ(dbImage().data[0x720B0 + c.offset], c.stored);
    }
}

TEST(SystemRecord, SmdrInterfaceServiceWipesTheCallRecordsOnEveryCall) {
    struct Case {
        Edition edition;
        size_t area;
        size_t length;
    };
    // Each edition's SMDR call-record area, as a base offset and a length in bytes.
    const Case cases[] = {
        {Edition::VOZU, 0x1240B0, 812044},
        {Edition::RIZO, 0xA30B0, 357041},
        {Edition::MUZO, 0x418F8, 122604},
        {Edition::Office, 0x32258, 80604},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(editionName(c.edition));
        ScopedEdition scoped(c.edition);
        installImage(randomImage(c.edition, 5));
        // Clearing the bit first gives a baseline in which the area is still random.
        set_sys_smdr_interface_service(0);
        const Bytes before = imageBytes();
        EXPECT_EQ(get_sys_smdr_interface_service(), 0);

        set_sys_smdr_interface_service(1);
        EXPECT_EQ(get_sys_smdr_interface_service(), 1);
        const Bytes expected = imageBytes();
        // Setting the bit zeroes every byte of the area.
        EXPECT_EQ(std::count(expected.begin() + c.area, expected.begin() + c.area + c.length, 0),
                  static_cast<long>(c.length));
        Bytes outside = expected;
        std::copy_n(before.begin() + c.area, c.length, outside.begin() + c.area);
        // The area's old bytes are put back and the two images compared by summing not_equal_to
        // over them. The result must be exactly 1 differing byte.
        EXPECT_EQ(std::inner_product(outside.begin(), outside.end(), before.begin(), 0L,
                                     std::plus<>(), std::not_equal_to<>()),
                  1L)
            << "besides the area only the bit's byte changes";

        // Records written since are wiped again although the bit was already set.
        dbImage().data[c.area] = 0x55;
        dbImage().data[c.area + c.length - 1] = 0x66;
        set_sys_smdr_interface_service(1);
        EXPECT_EQ(firstDifference(imageBytes(), expected), "");

        dbImage().data[c.area] = 0x55;
        set_sys_smdr_interface_service(0);
        EXPECT_EQ(dbImage().data[c.area], 0x55) << "clearing the bit keeps the records";
    }
}

TEST(SystemRecord, PulseDialRatioSharesTwoBits) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    uint8_t* sys = dbImage().data.get() + 0x720B0;
    // Setting 1 and then 2 leaves two bits: 2 is mask 0x08 of byte 4, while mask 0x01 of byte 5
    // stays set from the 1.
    set_sys_pulse_dial_ratio(1);
    set_sys_pulse_dial_ratio(2);
    EXPECT_EQ(get_sys_pulse_dial_ratio(), 2);
    EXPECT_EQ(sys[4], 0x08);
    EXPECT_EQ(sys[5], 0x01) << "60/40 or 66/33 is kept under 50/50";
    // Writing 0 clears both bytes.
    set_sys_pulse_dial_ratio(0);
    EXPECT_EQ(get_sys_pulse_dial_ratio(), 0);
    EXPECT_EQ(sys[4], 0x00);
    EXPECT_EQ(sys[5], 0x00);
}

TEST(SystemRecord, NetworkTimeRaisesTheProtectedFlagInTheReferenceEditionOnly) {
    {
        ScopedEdition scoped(Edition::VOZU);
        installBlankImage();
        // In VOZU even writing 0 sets the top bit of byte 0xF00C2, while the getter still reads 0.
        set_sys_network_time_date(0);
        EXPECT_EQ(dbImage().data[0xF00C2], 0x80);
        EXPECT_EQ(get_sys_network_time_date(), 0);
    }
    // MUZO and RIZO store the flag as mask 0x10 of system byte 2.
    const ImageWrite others[] = {
        {Edition::MUZO, "time flag", [] { set_sys_network_time_date(1); }, 0x85BC + 2, {0x10}},
        {Edition::RIZO, "time flag", [] { set_sys_network_time_date(1); }, 0x270B0 + 2, {0x10}},
    };
    expectImageWrites(others);
}

TEST(SystemRecord, IndexAndValueRefusals) {
    {
        ScopedEdition scoped(Edition::VOZU);
        installImage(randomImage(Edition::VOZU, 9));
        const Bytes before = imageBytes();
        // Each call passes an index or value just outside its range. None may change the random
        // image, and the bool setters must also return false.
        set_sys_term_port_usage1(13, 2);
        set_sys_term_port_usage1(2, 15);
        EXPECT_FALSE(set_sys_ext_ctrl_asc_stn(0, 601));
        EXPECT_FALSE(set_sys_ext_ctrl_asc_stn(7, 1));
        EXPECT_FALSE(set_sys_ext_ctrl_attribute(0, 6));
        set_sys_rs232_baud(0, 10);
        set_sys_rs232_baud(5, 1);
        set_sys_smdr_ld_code(5, 0x12);
        set_sys_pla_priority(4, 1);
        EXPECT_FALSE(set_sys_main_atd_sta_no(5, 1));
        set_sys_slt_moh_port(5, 1);
        set_sys_lcr_day_zone(7, 1);
        set_sys_lcr_day_zone(0, 3);
        set_sys_lcr_time_zone(3, 0, 1, 2);
        set_sys_icm_tenancy_grp_atd(16, 1);
        set_sys_icm_tenancy_grp_atd(0, 601);
        set_sys_icm_tenancy_acce_grp_bit(0, 16);
        clear_sys_icm_tenancy_acce_grp_bit(16, 0);
        EXPECT_EQ(firstDifference(imageBytes(), before), "");

        // Out-of-range reads return fixed values rather than image bytes: print function 13 reads
        // 4, baud reads 255, PLA priority reads 15, and the rest read 0.
        EXPECT_EQ(get_sys_term_port_usage1(13), 4);
        EXPECT_EQ(get_sys_rs232_baud(5), 255);
        EXPECT_EQ(get_sys_rs232_lines_per_page(5), 0);
        EXPECT_EQ(get_sys_pla_priority(4), 15);
        EXPECT_EQ(get_sys_ext_ctrl_asc_stn(7), 0);
        EXPECT_EQ(get_sys_lcr_time_zone_end(0, 3), 0);
        EXPECT_EQ(get_sys_icm_tenancy_acce_grp(16), 0);

        // Contact 0 with station 600 is accepted, while 601 was refused above.
        EXPECT_TRUE(set_sys_ext_ctrl_asc_stn(0, 600));
        EXPECT_EQ(get_sys_ext_ctrl_asc_stn(0), 600);
        set_sys_icm_tenancy_acce_grp(15, 0);
        set_sys_icm_tenancy_acce_grp_bit(15, 3);
        EXPECT_EQ(is_sys_icm_tenancy_acce_grp_bit(15, 3), 8) << "the bit, not 1";
        clear_sys_icm_tenancy_acce_grp_bit(15, 3);
        EXPECT_EQ(is_sys_icm_tenancy_acce_grp_bit(15, 3), 0);
        // The CTS/RTS getter reads the stored 0x40 as 1.
        set_sys_rs232_cts_rts(4, 0x40);
        EXPECT_EQ(get_sys_rs232_cts_rts(4), 1);
        // The attendant word is stored swapped, so writing SwapWord(600) reads back as 600.
        set_sys_main_atd_sta_no(4, SwapWord(600));
        EXPECT_EQ(get_sys_main_atd_sta_no(4), 600);
    }
    {
        ScopedEdition scoped(Edition::MUZO);
        installBlankImage();
        // MUZO reads print function 13 as 0 where VOZU gives 4. These out-of-range writes must
        // leave the blank image equal to a fresh one.
        EXPECT_EQ(get_sys_term_port_usage1(13), 0);
        set_sys_term_port_usage1(0, 13);
        set_sys_icm_tenancy_grp_atd(6, 1);
        set_sys_ext_ctrl_attribute(6, 1);
        EXPECT_EQ(firstDifference(imageBytes(), makeImage(Edition::MUZO)), "");
    }
    {
        ScopedEdition scoped(Edition::Office);
        installBlankImage();
        // Office serial port 2 reads baud 255 and ignores a write.
        EXPECT_EQ(get_sys_rs232_baud(2), 255);
        set_sys_term_port_usage1(0, 12);
        set_sys_rs232_baud(2, 1);
        EXPECT_EQ(firstDifference(imageBytes(), makeImage(Edition::Office)), "");
    }
}

TEST(SystemRecord, FieldsAnEditionLacksReadTheirDefaultAndWriteNothing) {
    // The SOVX and R2 setters must write nothing in Office and OKAZU.
    const std::function<void()> sovxAndR2[] = {
        [] { set_sys_sovx_metering_type(1); }, [] { set_sys_sovx_ready_timer(1); },
        [] { set_sys_sovx_call_category(1); }, [] { set_sys_r2_annc_prompt_usage(1); },
        [] { set_sys_sovx_ani_request(1); },   [] { set_sys_dt_delay_timer(1); },
        [] { set_sys_sovx_cli_dgt_num(1); },   [] { set_sys_dco_pp_gain(1); },
        [] { set_sys_r2_out_digit_tmr(1); },
    };
    expectWritesNothing(Edition::Office, sovxAndR2);
    expectWritesNothing(Edition::OKAZU, sovxAndR2);

    const std::function<void()> notInOlderKazu[] = {
        [] { set_sys_transit_out_for_security(1); },
        [] { set_sys_cut_isdn_overlap(1); },
        [] { set_sys_ismdr_connection_type(1); },
        [] { set_sys_smdr_interface_service(1); },
        [] { set_sys_sip_pound_usage(1); },
        [] { set_sys_icm_smdr_save(1); },
        [] { set_sys_no_ans_fwd_to_dawx_tmr(1); },
        [] { set_sys_dnd_dest_type(1); },
        [] { set_sys_dnd_dest_hunt(1); },
        [] { set_sys_lco_connect_tmr(1); },
        [] { set_sys_lco_cpt_detect_tmr(1); },
    };
    expectWritesNothing(Edition::OKAZU, notInOlderKazu);
    {
        ScopedEdition scoped(Edition::OKAZU);
        installImage(randomImage(Edition::OKAZU, 11));
        // OKAZU getters for fields it lacks return defaults: 20 for FWD to DAWX and 0 for the
        // rest.
        EXPECT_EQ(get_sys_no_ans_fwd_to_dawx_tmr(), 20);
        EXPECT_EQ(get_sys_smdr_interface_service(), 0);
        EXPECT_EQ(get_sys_dnd_dest_hunt(), 0);
        EXPECT_EQ(get_sys_sovx_ready_timer(), 0);
    }

    const std::function<void()> kazuOnly[] = {
        [] { set_sys_lco_sicofi_short(1); },
        [] { set_sys_fax_tone_detect_tmr(5); },
        [] { set_sys_fax_co_call_tmr(120); },
        [] { set_sys_auto_fax_co(2); },
    };
    // The FAX and Sicofi fields exist only in the KAZU editions. VOZU, RIZO and MUZO ignore writes
    // to them and read 0.
    for (Edition e : {Edition::VOZU, Edition::RIZO, Edition::MUZO}) {
        expectWritesNothing(e, kazuOnly);
        ScopedEdition scoped(e);
        installImage(randomImage(e, 11));
        EXPECT_EQ(get_sys_lco_sicofi_short(), 0) << "always long";
        EXPECT_EQ(get_sys_fax_tone_detect_tmr(), 0);
        EXPECT_EQ(get_sys_fax_co_call_tmr(), 0);
        EXPECT_EQ(get_sys_auto_fax_co(), 0);
    }
}

// Every edition writes the CO-CO Xfer flag, bit 5 of system byte 5; only the older KAZU hotel
// edition reads it back.
TEST(SystemRecord, OnlyTheOlderKazuEditionReadsTheCoCoXferFlag) {
    // System byte 5 of each layout is its base plus 5; for example, 0x720B0 + 5 = 0x720B5 and
    // 0x2D5C + 5 = 0x2D61.
    const std::pair<Edition, size_t> flagBytes[] = {
        {Edition::VOZU, 0x720B5},  {Edition::RIZO, 0x270B5}, {Edition::MUZO, 0x85C1},
        {Edition::Office, 0x2B21}, {Edition::OKAZU, 0x2D61},
    };
    for (const auto& [edition, flagByte] : flagBytes) {
        SCOPED_TRACE(editionName(edition));
        ScopedEdition scoped(edition);
        installImage(makeImage(edition));
        // The write is the same mask 0x20 in every edition.
        set_sys_co_co_xfer_cpt_detect(1);
        EXPECT_EQ(imageBytes()[flagByte], 0x20);
        EXPECT_EQ(get_sys_co_co_xfer_cpt_detect(), edition == Edition::OKAZU ? 1 : 0);
    }
}
