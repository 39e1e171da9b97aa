/*
 * Runs a table of lambdas, one per accessor family, against INT_MIN, -1 and INT_MAX in five
 * editions. For each lambda and index it snapshots the image, runs the lambda, and requires
 * firstDifference to report no changed byte. Getter results are checked inside the lambdas;
 * setters are checked only through the unchanged image.
 */
#include "dbimage/extensionTables.h"
#include "dbimage/inRoom.h"
#include "dbimage/lcrTable.h"
#include "dbimage/numbering.h"
#include "dbimage/numberingTables.h"
#include "dbimage/sipRecord.h"
#include "dbimage/stationGroup.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemTables.h"
#include "tests/fixtures/golden.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/session.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

// Indexes far outside every table, and one just before it: each getter gives its "none" value,
// each setter stores nothing, and no index arithmetic overflows (the sanitizer run checks that).
TEST(ExtremeIndex, AccessorsComputingAnElementRefuseIndexesFarOutOfRange) {
    struct Case {
        const char* what;
        // Each lambda takes the bad index and puts it in the index argument under test, keeping
        // its other arguments at small valid values.
        std::function<void(int)> touch;
    };
    const Case cases[] = {
        {"slot table",
         [](int x) {
             EXPECT_EQ(get_tbl_slot_type(x), 0);
             EXPECT_EQ(get_tbl_slot_board_id(x), 0);
             EXPECT_EQ(get_tbl_slot_stn_devices(x), 0);
             set_tbl_slot_type(x, 1);
             set_tbl_slot_board_id(x, 1);
             set_tbl_slot_yarx_port(x, 1);
             set_tbl_slot_devices(x, 1);
             set_tbl_slot_favx_channels(x, 1);
         }},
        {"station CO group bit",
         [](int x) {
             EXPECT_EQ(get_stn_co_grp_access_map(1, x), 0);
             EXPECT_FALSE(set_stn_co_grp_access_map(1, x, 1));
         }},
        {"LCR day zones",
         [](int x) {
             EXPECT_EQ(get_tbl_lcr_ldt_dmt_t1(0, x), 0);
             EXPECT_EQ(get_tbl_lcr_ldt_dmt_t2(0, x), 0);
             EXPECT_EQ(get_tbl_lcr_ldt_dmt_t3(0, x), 0);
         }},
        {"tie routing row",
         [](int x) {
             EXPECT_EQ(get_tbl_tie_routing_co(x, 1), 0);
             EXPECT_FALSE(set_tbl_tie_routing_co(x, 1, 1));
         }},
        {"tone tables, entry and byte",
         [](int x) {
             // Each pair first puts the bad value in the entry index, then in the byte index
             // within entry 0.
             for (auto [n, t] : {std::pair{x, 1}, std::pair{0, x}}) {
                 EXPECT_EQ(get_tbl_sys_tone_freq(n, t), 0);
                 EXPECT_EQ(get_tbl_sys_differ_ring_freq(n, t), 0);
                 EXPECT_EQ(get_tbl_sys_distinct_ring_freq(n, t), 0);
                 EXPECT_EQ(get_tbl_acnr_cadence(n, t), 0);
                 set_tbl_sys_tone_freq(n, t, 1);
                 set_tbl_sys_differ_ring_freq(n, t, 1);
                 set_tbl_sys_distinct_ring_freq(n, t, 1);
                 set_tbl_acnr_cadence(n, t, 1);
             }
         }},
        {"weekly and lunch times, group and day",
         [](int x) {
             // The tuples move the bad value through the day index under two kinds, then through
             // the group index for day 0 and for day 1.
             for (auto [kind, g, d] : {std::tuple{1, 0, x}, std::tuple{2, 1, x},
                                       std::tuple{2, x, 0}, std::tuple{2, x, 1}}) {
                 EXPECT_EQ(get_tbl_weekly_day_start(kind, g, d), 0);
                 EXPECT_EQ(get_tbl_weekly_night_start(kind, g, d), 0);
                 EXPECT_EQ(get_tbl_weekly_weekend_start(kind, g, d), 0);
                 EXPECT_EQ(get_tbl_weekly_lunch_start(kind, g, d), 0);
                 EXPECT_EQ(get_tbl_weekly_lunch_end(kind, g, d), 0);
                 set_tbl_weekly_day_start(kind, g, d, 1);
                 set_tbl_weekly_night_start(kind, g, d, 1);
                 set_tbl_weekly_weekend_start(kind, g, d, 1);
                 set_tbl_weekly_lunch_start(kind, g, d, 1);
                 set_tbl_weekly_lunch_end(kind, g, d, 1);
             }
         }},
        {"SIP users",
         [](int x) {
             EXPECT_EQ(get_sip_reg_user_name(x), "");
             EXPECT_EQ(get_sip_contact_no(x), "");
             EXPECT_EQ(get_sip_asc_stn_no(x), 0);
             EXPECT_EQ(get_sip_user_id_usage(x), 0);
             set_sip_reg_user_name(x, "a");
             set_sip_auth_user_name(x, "a");
             set_sip_auth_user_passwd(x, "a");
             set_sip_contact_no(x, "1");
             set_sip_asc_stn_no(x, 1);
             set_sip_user_id_registration(x, 1);
             set_sip_user_id_usage(x, 1);
         }},
        {"numbering index and group pilot",
         [](int x) {
             // Out of range, the numbering getter answers kNoNumber and the feature index answers
             // 0.
             EXPECT_EQ(get_real_log_num_code(x), kNoNumber);
             // The raw pilot getter checks no group: group -1 is an index before the pilots.
             if (x != -1) {
                 EXPECT_EQ(GetGroupPilotNumberRaw(x), kNoNumber);
             }
             EXPECT_EQ(vozuFeatureIndex(x), 0);
             set_real_log_num_code(x, 1);
         }},
        {"in-room group member",
         [](int x) {
             EXPECT_EQ(get_kestrel_in_room_member(1, x), 0);
             set_kestrel_in_room_member(1, x, 1);
         }},
        {"bit map bit",
         [](int x) {
             EXPECT_EQ(readMsbFirstBit(kestrelStnMuteRingSvc, 0, 1, x), 0);
             EXPECT_FALSE(writeMsbFirstBit(kestrelStnMuteRingSvc, 0, 1, x, 1));
             // A bit past a row that starts at the end of the int range.
             EXPECT_EQ(readMsbFirstBit(kestrelStnMuteRingSvc, 0, INT_MAX, 8), 0);
             EXPECT_FALSE(writeMsbFirstBit(kestrelStnMuteRingSvc, 0, INT_MAX, 8, 1));
         }},
    };
    // The five editions have different layouts, so each one gets its own random image.
    for (Edition edition :
         {Edition::VOZU, Edition::RIZO, Edition::MUZO, Edition::Office, Edition::OKAZU}) {
        ScopedEdition scoped(edition);
        // Random bytes: an index that wrapped into a neighbouring entry would read non-zero.
        installImage(randomImage(edition, 29));
        for (const Case& c : cases) {
            // INT_MIN and INT_MAX probe overflow in the index arithmetic, and -1 is the index just
            // before each table.
            for (int x : {INT_MIN, -1, INT_MAX}) {
                SCOPED_TRACE(std::string(editionName(edition)) + " " + c.what + " " +
                             std::to_string(x));
                // The snapshot is taken for each case and index, so a failure reports the first
                // changed byte under that trace. An empty text means the images match.
                const Bytes before = imageBytes();
                c.touch(x);
                EXPECT_EQ(firstDifference(imageBytes(), before), "");
            }
        }
    }
}
