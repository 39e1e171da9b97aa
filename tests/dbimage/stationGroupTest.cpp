/*
 * Checks the station-group accessors of the loaded image across editions: golden offsets read
 * after a load, refusals of out-of-range groups and members, UCD member priorities,
 * nation-dependent defaults for each group kind, clearing of the runtime record, and lookups
 * between groups and pilot numbers. Most tests select an edition with ScopedEdition, install a
 * blank or seeded random image, write through setters and then inspect either getters or raw
 * record bytes. groupRecord gives a raw pointer into the active profile's group section, so writes
 * through it bypass every setter rule.
 */
#include "dbimage/stationGroup.h"

#include "dbimage/dbImage.h"
#include "dbimage/numbering.h"
#include "dbimage/numberingTables.h"
#include "dbimage/systemRecord.h"
#include "tests/fixtures/golden.h"
#include "tests/fixtures/images.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/session.h"

#include <gtest/gtest.h>

namespace {

// Returns a pointer to the group's record in the loaded image: the section offset plus group times
// the section stride. There is no range check, so callers must keep to groups that exist in the
// active edition.
uint8_t* groupRecord(int group) {
    const Section& s = activeProfile().section(Sec::StnGroup);
    return dbImage().data.get() + s.offset + group * s.stride;
}

} // namespace

TEST(StationGroup, GoldenOffsetsReadAfterALoad) {
    const size_t v = 0x6F0B0 + 2 * 201; // group 2 of the VOZU layout
    // Members are 16-bit big-endian words here: member 3 sits at byte 7 and {0x01, 0x2C} reads
    // 0x012C = 300. In these group labels a byte.bit suffix counts from the low bit, so 65.7 is
    // mask 0x80 and 66.6 is 0x40.
    checkGoldenReads(
        Edition::VOZU,
        {
            {"type", v, {3}, [] { return get_grp_hunt_type(2); }, 3},
            {"member 3", v + 7, {0x01, 0x2C}, [] { return get_grp_member(2, 3); }, 300},
            {"pick-up 65.7", v + 65, {0x80}, [] { return get_grp_ucd_pickup(2); }, 1},
            {"UCD member forward 66.6",
             v + 66,
             {0x40},
             [] { return get_grp_ucd_member_fwd(2); },
             1},
            {"UCD supervisor", v + 87, {0x00, 0x2A}, [] { return get_grp_ucd_supervisor(2); }, 42},
            {"UCD DND ring timer",
             v + 122,
             {0x01, 0x00},
             [] { return get_grp_ucd_dnd_ring_tmr(2); },
             256},
            {"UCD name",
             v + 124,
             {'S', 'A', 'L', 'E', 'S'},
             [] { return uint32_t(get_grp_ucd_name(2) == "SALES"); },
             1},
        });
    // In the MUZO layout members start at byte 2, so member 0 is {0x00, 0x11} = 17, and the
    // queue-count flag 89.7 is the top bit of byte 89.
    const size_t m = 0x7CDC + 2 * 206;
    checkGoldenReads(
        Edition::MUZO,
        {
            {"member 0", m + 2, {0x00, 0x11}, [] { return get_grp_member(2, 0); }, 17},
            {"ring supervisor", m + 84, {0x00, 0x07}, [] { return get_grp_ring_supervisor(2); }, 7},
            {"cir/term alternate",
             m + 86,
             {0x00, 0x83},
             [] { return get_grp_cir_term_alt_dest(2); },
             131},
            {"cir/term queue count 89.7",
             m + 89,
             {0x80},
             [] { return get_grp_cir_term_q_count_display(2); },
             1},
        });
    // In OKAZU member 25 lands at 2 + 2 * 25 = 52. Byte 55 holds 0x25, which reads whole as the
    // SMDI port, while the queue-tone getter reads 0 although the 0x20 bit is set. An 'X' stored
    // at byte 110 still yields an empty UCD name.
    const size_t k = 0x2544 + 2 * 188;
    checkGoldenReads(
        Edition::OKAZU,
        {
            {"member 25", k + 52, {0x00, 0x1C}, [] { return get_grp_member(2, 25); }, 28},
            {"VM SMDI port", k + 55, {0x25}, [] { return get_grp_vm_smdi_port(2); }, 0x25},
            {"no queue tone 55.5", k + 55, {0x25}, [] { return get_grp_ucd_queue_tone(2); }, 0},
            {"no name", k + 110, {'X'}, [] { return uint32_t(get_grp_ucd_name(2).size()); }, 0},
        });
}

TEST(StationGroup, GroupsAndMembersKeepToTheEditionsCapacity) {
    ScopedEdition scoped(Edition::RIZO);
    installImage(randomImage(Edition::RIZO, 5));
    const Bytes before = imageBytes();
    // RIZO rejects group 0, negatives, groups above NO_OF_STN_GRP() and 48 as well. Each getter
    // then returns its empty value, and each setter, defaults call and runtime clear returns
    // false.
    for (int group : {0, -1, NO_OF_STN_GRP() + 1, 48}) {
        SCOPED_TRACE(group);
        EXPECT_EQ(get_grp_hunt_type(group), 0);
        EXPECT_EQ(get_grp_cir_term_alt_dest(group), 0);
        EXPECT_EQ(get_grp_ucd_member_fwd(group), 0);
        EXPECT_EQ(get_grp_cir_term_name(group), "");
        EXPECT_TRUE(get_grp_member_list(group).empty());
        EXPECT_FALSE(set_grp_hunt_type(group, 1));
        EXPECT_FALSE(set_grp_cir_term_alt_dest(group, 5));
        EXPECT_FALSE(set_grp_ucd_name(group, "X"));
        EXPECT_FALSE(set_grp_member(group, 0, 5));
        EXPECT_FALSE(SetUcdGroupDefaults(group));
        EXPECT_FALSE(clear_grp_runtime(group));
    }
    // Member slots run from 0 to 31 in RIZO: 32 and -1 are refused, and a valid group's list has
    // 32 entries. The byte comparison proves no refused call touched the random image.
    EXPECT_FALSE(set_grp_member(1, 32, 5));
    EXPECT_FALSE(set_grp_member(1, -1, 5));
    EXPECT_EQ(imageBytes(), before);
    EXPECT_EQ(get_grp_member_list(24).size(), 32u);

    // The Office edition allows slots 0 to 25 only, so the write at 25 succeeds, the list has 26
    // entries and slot 25 holds 5.
    ScopedEdition office(Edition::Office);
    installBlankImage();
    EXPECT_TRUE(set_grp_member(10, 25, 5));
    EXPECT_FALSE(set_grp_member(10, 26, 5)) << "26 members in the KAZU editions";
    EXPECT_EQ(get_grp_member_list(10).size(), 26u);
    EXPECT_EQ(get_grp_member_list(10)[25], 5);
}

TEST(StationGroup, UcdPrioritiesNeedAUcdGroupAndAValidMember) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    // Slot 0 holds station 12, slot 1 stays empty and slot 2 holds 13, whose type is then given no
    // station class.
    set_grp_member(3, 0, 12);
    set_grp_member(3, 2, 13);
    set_stn_type(13, 0xA0); // no station class
    RebuildStationWorkTable();

    // A priority is accepted only for a UCD group, only for an occupied slot and only for a member
    // whose id is valid.
    set_grp_hunt_type(3, kGrpRing);
    EXPECT_FALSE(set_grp_ucd_grp_priority(3, 0, 5));
    set_grp_hunt_type(3, kGrpUcd);
    EXPECT_TRUE(set_grp_ucd_grp_priority(3, 0, 5));
    EXPECT_FALSE(set_grp_ucd_grp_priority(3, 1, 5)) << "an empty member slot";
    EXPECT_FALSE(set_grp_ucd_grp_priority(3, 2, 5)) << "a member with an invalid id";
    // Priorities take one byte per slot from byte 89, so slot 0 is byte 89 and the refused slot 1
    // leaves byte 90 at 0.
    EXPECT_EQ(groupRecord(3)[89], 5);
    EXPECT_EQ(groupRecord(3)[90], 0);
    EXPECT_EQ(get_grp_ucd_grp_priority(3, 0), 5);
    // A raw 9 in slot 2's byte still reads 0, so the getter applies the same member check. Once
    // the group is no longer UCD, even slot 0 reads 0.
    groupRecord(3)[91] = 9;
    EXPECT_EQ(get_grp_ucd_grp_priority(3, 2), 0);
    set_grp_hunt_type(3, kGrpRing);
    EXPECT_EQ(get_grp_ucd_grp_priority(3, 0), 0);
}

TEST(StationGroup, DefaultsFollowTheNation) {
    struct Expect {
        uint16_t annc1, annc2, repeat, overflow, wrapUp;
        uint8_t flags0;
    };
    struct Case {
        const char* what;
        uint16_t nation;
        bool (*apply)(int);
        uint16_t (*annc1)(int);
        uint16_t (*annc2)(int);
        uint16_t (*repeat)(int);
        uint16_t (*overflow)(int);
        uint16_t (*wrapUp)(int);
        Expect expect;
    };
    // A null getter skips its checks: voice mail has no announcement timers, and pick-up has no
    // timers at all. Worked: UCD under Norway gives announcements of 10 and 30 with a repeat of
    // 60, Korea gives 15 with an overflow of 180, and Finland gives 15 with no wrap-up.
    const Case cases[] = {
        {"UCD Norway",
         0x47FF,
         SetUcdGroupDefaults,
         get_grp_ucd_annc1_que_tmr,
         get_grp_ucd_annc2_que_tmr,
         get_grp_ucd_que_rpt_annc2_tmr,
         get_grp_ucd_overflow_tmr,
         get_grp_ucd_wrap_up_tmr,
         {10, 30, 60, 0, 2, 0x3C}},
        {"UCD Korea",
         0x82FF,
         SetUcdGroupDefaults,
         get_grp_ucd_annc1_que_tmr,
         get_grp_ucd_annc2_que_tmr,
         get_grp_ucd_que_rpt_annc2_tmr,
         get_grp_ucd_overflow_tmr,
         get_grp_ucd_wrap_up_tmr,
         {15, 0, 0, 180, 2, 0x18}},
        {"UCD Finland",
         0x358F,
         SetUcdGroupDefaults,
         get_grp_ucd_annc1_que_tmr,
         get_grp_ucd_annc2_que_tmr,
         get_grp_ucd_que_rpt_annc2_tmr,
         get_grp_ucd_overflow_tmr,
         get_grp_ucd_wrap_up_tmr,
         {15, 0, 0, 0, 0, 0x18}},
        {"circular Sweden",
         0x46FF,
         SetCircularGroupDefaults,
         get_grp_cir_term_annc1_que_tmr,
         get_grp_cir_term_annc2_que_tmr,
         get_grp_cir_term_que_rpt_annc2_tmr,
         get_grp_cir_term_overflow_tmr,
         get_grp_cir_term_wrap_up_tmr,
         {15, 0, 0, 0, 2, 0x01}},
        {"circular Korea",
         0x82FF,
         SetCircularGroupDefaults,
         get_grp_cir_term_annc1_que_tmr,
         get_grp_cir_term_annc2_que_tmr,
         get_grp_cir_term_que_rpt_annc2_tmr,
         get_grp_cir_term_overflow_tmr,
         get_grp_cir_term_wrap_up_tmr,
         {15, 0, 0, 180, 2, 0x01}},
        {"ring Norway",
         0x47FF,
         SetRingGroupDefaults,
         get_grp_ring_annc1_que_tmr,
         get_grp_ring_annc2_que_tmr,
         get_grp_ring_que_rpt_annc2_tmr,
         get_grp_ring_overflow_tmr,
         get_grp_ring_wrap_up_tmr,
         {10, 30, 60, 0, 2, 0x23}},
        {"voice mail Norway",
         0x47FF,
         SetVoiceMailGroupDefaults,
         nullptr,
         nullptr,
         nullptr,
         get_grp_vm_overflow_tmr,
         get_grp_vm_wrap_up_tmr,
         {0, 0, 0, 180, 2, 0x01}},
        {"voice mail Australia",
         0x61FF,
         SetVoiceMailGroupDefaults,
         nullptr,
         nullptr,
         nullptr,
         get_grp_vm_overflow_tmr,
         get_grp_vm_wrap_up_tmr,
         {0, 0, 0, 180, 8, 0x01}},
        {"pick-up",
         0x82FF,
         SetPickupGroupDefaults,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         {0, 0, 0, 0, 0, 0x3F}},
    };
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The span from groupRecord(5) to groupRecord(6) is exactly one stride, so only group 5 is
        // cleared between cases.
        std::fill(groupRecord(5), groupRecord(6), 0);
        set_sys_nation_code(c.nation);
        set_grp_member(5, 0, 17);
        groupRecord(5)[65] = 0xFF; // every flag set before
        // Byte 65 held 0xFF before the call, so matching flags0 exactly shows the defaults decide
        // all eight of its bits rather than only setting some.
        EXPECT_TRUE(c.apply(5));
        if (c.annc1) {
            EXPECT_EQ(c.annc1(5), c.expect.annc1);
            EXPECT_EQ(c.annc2(5), c.expect.annc2);
            EXPECT_EQ(c.repeat(5), c.expect.repeat);
        }
        if (c.overflow) {
            EXPECT_EQ(c.overflow(5), c.expect.overflow);
            EXPECT_EQ(c.wrapUp(5), c.expect.wrapUp);
        }
        EXPECT_EQ(groupRecord(5)[65], c.expect.flags0);
        EXPECT_EQ(get_grp_member(5, 0), 17) << "members stay";
    }
}

TEST(StationGroup, UcdDefaultsClearPrioritiesAndTheRuntimeRecord) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    // The VOZU runtime records are taken here as 16 bytes per group from 0xEE186. The 0xAA guard
    // bytes on either side catch writes that spill into groups 6 and 8.
    uint8_t* runtime = dbImage().data.get() + 0xEE186 + 16 * 7;
    std::fill(runtime - 1, runtime + 17, 0xAA);
    // The 32 bytes from 89 to 120 hold the member priorities, and all of them must come back zero
    // after the UCD defaults.
    std::fill(groupRecord(7) + 89, groupRecord(7) + 121, 0x33);
    // With byte 66 fully set, the 0x7F checked below means the UCD defaults clear just mask 0x80
    // there.
    groupRecord(7)[66] = 0xFF;
    EXPECT_TRUE(SetUcdGroupDefaults(7));
    EXPECT_TRUE(std::all_of(runtime, runtime + 16, [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(runtime[-1], 0xAA);
    EXPECT_EQ(runtime[16], 0xAA);
    EXPECT_TRUE(
        std::all_of(groupRecord(7) + 89, groupRecord(7) + 121, [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(groupRecord(7)[66], 0x7F) << "only the overflow auto drop of the second byte";
    EXPECT_EQ(get_grp_ucd_super_tmr(7), 30);
    EXPECT_EQ(get_grp_ucd_max_que_call_cnt(7), 99);

    // Voice-mail defaults applied to the same VOZU record give SMDI port 4, put 1 and get 2.
    EXPECT_TRUE(SetVoiceMailGroupDefaults(7));
    EXPECT_EQ(get_grp_vm_smdi_port(7), 4);
    EXPECT_EQ(get_grp_vm_put_voice_mail(7), 1);
    EXPECT_EQ(get_grp_vm_get_voice_mail(7), 2);

    ScopedEdition muzo(Edition::MUZO);
    installBlankImage();
    // In MUZO the voice-mail defaults leave the SMDI port at 0, even after byte 67 was dirtied.
    groupRecord(7)[67] = 9;
    EXPECT_TRUE(SetVoiceMailGroupDefaults(7));
    EXPECT_EQ(get_grp_vm_smdi_port(7), 0);
}

TEST(StationGroup, PilotNumbersFindTheLowestGroup) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    // Logical-number slot 654 + g is used here as group g's pilot. Clearing every slot to
    // kNoNumber first leaves only the three set below.
    for (int g = 1; g <= NO_OF_STN_GRP(); ++g)
        set_real_log_num_code(654 + g, kNoNumber);
    set_real_log_num_code(654 + 2, 0x5A2);
    set_real_log_num_code(654 + 9, 0x5A9);
    // Groups 9 and 12 share 0x5A9, so the search must return the lower group, 9.
    set_real_log_num_code(654 + 12, 0x5A9);
    EXPECT_EQ(GetGroupPilotNumber(2), 0x5A2);
    EXPECT_EQ(GetGroupPilotNumber(256 + 2), 0x5A2) << "the low byte counts";
    // Groups 0 and 49 have no pilot and read 0.
    EXPECT_EQ(GetGroupPilotNumber(0), 0);
    EXPECT_EQ(GetGroupPilotNumber(49), 0);

    int group = 0;
    EXPECT_EQ(FindGroupByPilot(0x5A9, &group), 1);
    EXPECT_EQ(group, 9);
    // A miss returns 0 and sets the out group to -1. The pointer may also be left out, as in the
    // last call.
    EXPECT_EQ(FindGroupByPilot(0x5A8, &group), 0);
    EXPECT_EQ(group, -1);
    EXPECT_EQ(FindGroupByPilot(kNoNumber, &group), 0) << "an unnumbered group is never found";
    EXPECT_EQ(FindGroupByPilot(0x5A2), 1);

    // Key id 88 + g names group g. The key counts as defined only once the group has a member, and
    // key 88 (group 0) never does.
    EXPECT_FALSE(IsGroupKeyDefined(88 + 2));
    set_grp_member(2, 0, 4);
    EXPECT_TRUE(IsGroupKeyDefined(88 + 2));
    EXPECT_FALSE(IsGroupKeyDefined(88)) << "group 0";
    // Group ids run from 601 to 648 inclusive.
    EXPECT_TRUE(IsGroupId(601));
    EXPECT_TRUE(IsGroupId(648));
    EXPECT_FALSE(IsGroupId(600));
    EXPECT_FALSE(IsGroupId(649));
}
