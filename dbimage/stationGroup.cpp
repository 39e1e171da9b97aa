/*
 * Builds the station-group operations that combine several fields: the member list, UCD member
 * priorities gated on a valid station id, pilot-number lookup, definedness tests, and one defaults
 * routine per group type. Each defaults routine returns false for a value that is no group number.
 * It then rewrites the type's flag byte through updateFlags, so bits outside its masks survive,
 * and stores timers picked by edition or by the system nation.
 */
#include "stationGroup.h"

#include "nationTable.h"
#include "numbering.h"
#include "numberingTables.h"
#include "systemRecord.h"

#include <initializer_list>

namespace {

const PerEdition<int> kMembers{{32, 32, 32, 26, 26}};
const PerEdition<uint8_t> kVoiceMailSmdiPort{{4, 4, 0, 0, 0}};

bool nationIsOneOf(std::initializer_list<uint16_t> nations) {
    const uint16_t nation = get_sys_nation_code();
    for (uint16_t n : nations)
        if (n == nation) return true;
    return false;
}

uint16_t overflowTimer(std::initializer_list<uint16_t> nationsWithout) {
    return nationIsOneOf(nationsWithout) ? 0 : 180;
}

// Clears the clear bits, then sets the set bits, of a flag byte of the group.
void updateFlags(const Field& flags, int group, uint8_t clear, uint8_t set) {
    const uint8_t old = grpByte(flags, group);
    // Example: old 0xFF, clear 0xDE, set 0x10 gives (0xFF & 0x21) | 0x10 = 0x31; bits in neither
    // mask keep their value, and a bit in both masks ends up set.
    grpStore(flags, group, static_cast<uint8_t>((old & ~clear) | set));
}

// Announcement repeat and timers: Norway repeats announcement 2 (flag bit 5) at 10, 30, 60.
void setAnnouncementDefaults(int group, const Field& annc1, const Field& annc2,
                             const Field& repeat) {
    const bool norway = nationIsOneOf({kNationNorway});
    // Bit 5 is the repeat-announcement-2 flag in the circular/terminal, UCD and ring layouts
    // alike, so one byte update serves all three callers.
    updateFlags(grpFlags0, group, 0x20, norway ? 0x20 : 0);
    grpStore(annc1, group, norway ? 10 : 15);
    grpStore(annc2, group, norway ? 30 : 0);
    grpStore(repeat, group, norway ? 60 : 0);
}

bool memberHasValidId(int group, int i) {
    const uint16_t member = get_grp_member(group, i);
    // The hunt type is tested first and && stops early, so GetStationRef runs only for a nonzero
    // member of a UCD group; an out-of-range index reads as 0 and fails.
    return get_grp_hunt_type(group) == kGrpUcd && member != 0 && IsStationId(GetStationRef(member));
}

} // namespace

int groupMemberCount() { return kMembers(); }

std::vector<uint16_t> get_grp_member_list(int group) {
    std::vector<uint16_t> members;
    if (!IsGroupNumber(group)) return members;
    for (int i = 0; i < groupMemberCount(); ++i)
        members.push_back(get_grp_member(group, i));
    return members;
}

uint8_t get_grp_ucd_grp_priority(int group, int i) {
    return memberHasValidId(group, i) ? byteOf(grpUcdGrpPriority, group, i) : 0;
}

bool set_grp_ucd_grp_priority(int group, int i, uint8_t priority) {
    return memberHasValidId(group, i) && write(grpUcdGrpPriority, group, priority, i);
}

uint16_t GetGroupPilotNumber(int group) {
    // Only the low byte selects the group: 0x105 reads group 5, and a low byte that is no group
    // number gives 0.
    return IsGroupNumber(group & 0xFF) ? GetGroupPilotNumberRaw(group & 0xFF) : 0;
}

uint16_t GetGroupPilotNumberRaw(int group) {
    // Passes the group and one below the first index of the pilot range to flatElement, then turns
    // the element into a code with get_real_log_num_code; no group test is made.
    return get_real_log_num_code(flatElement(group, 1, numberingRange(kPilotRange).first - 1));
}

int FindGroupByPilot(uint16_t code, int* group) {
    if (group) *group = -1;
    if (code == get_empty_number_code() || code == kNoNumber) return 0;
    // Groups 1 to NO_OF_STN_GRP() inclusive, stopping at the first match, so the lowest group wins
    // when two share a pilot.
    for (int g = 1; g <= NO_OF_STN_GRP(); ++g) {
        if (GetGroupPilotNumber(g) != code) continue;
        if (group) *group = g;
        return 1;
    }
    return 0;
}

bool IsGroupUndefined(uint8_t group) {
    return !IsGroupNumber(group) || get_grp_member(group, 0) == 0;
}

bool IsGroupKeyDefined(uint8_t v) {
    // The uint8_t cast wraps modulo 256, so low bytes still line up: with 250 ports, group 10 has
    // id 260, low byte 4, and 4 - 250 wraps to 10.
    return !IsGroupUndefined(static_cast<uint8_t>(v - (NO_OF_STNS() & 0xFF)));
}

bool SetCircularGroupDefaults(int group) {
    if (!IsGroupNumber(group)) return false;
    // Pick-up, alternate if no member and the three auto drops cleared; pilot hunt by nation.
    const bool pilotHunt = !nationIsOneOf({kNationSweden, kNationKorea});
    // 0xDE clears bits 7, 6, 4, 3, 2 and 1 and keeps 5 and 0; bit 5 is written next by
    // setAnnouncementDefaults, and member forwarding in bit 0 survives.
    updateFlags(grpFlags0, group, 0xDE, pilotHunt ? 0x10 : 0);
    setAnnouncementDefaults(group, grpCirTermAnnc1QueTmr, grpCirTermAnnc2QueTmr,
                            grpCirTermQueRptAnnc2Tmr);
    grpStore(grpCirTermAnnc1Loc, group, 0);
    grpStore(grpCirTermAnnc2Loc, group, 0);
    grpStore(grpCirTermOverflowTmr, group,
             overflowTimer({kNationUnitedKingdom, kNationSweden, kNationNorway, kNationDenmark}));
    grpStore(grpCirTermOverflowDest, group, 0);
    grpStore(grpCirTermMusicSrc, group, 0);
    grpStore(grpCirTermWrapUpTmr, group, 2);
    grpStore(grpCirTermNoAnsTmr, group, 15);
    grpStore(grpCirTermHuntIdx, group, 0);
    grpStore(grpCirTermAltDest, group, 0);
    grpStore(grpCirTermMaxQueCallCnt, group, 99);
    return true;
}

bool SetUcdGroupDefaults(int group) {
    if (!IsGroupNumber(group)) return false;
    // Bits 7, 6, 1, 0 cleared, ACD warning tone (3) set, bit 4 by nation, overflow auto drop
    // cleared; Norway also queues calls (bit 2).
    const bool norway = nationIsOneOf({kNationNorway});
    // With 0xD7 clearing bits 7, 6, 4, 2, 1 and 0, bit 3 ends set always, bit 4 except in Sweden,
    // bit 2 only in Norway: Norway gives 0x1C, Sweden 0x08, others 0x18.
    const uint8_t set = (nationIsOneOf({kNationSweden}) ? 0 : 0x10) | 0x08 | (norway ? 0x04 : 0);
    updateFlags(grpFlags0, group, 0xD7, set);
    updateFlags(grpUcdFlags1, group, 0x80, 0);
    setAnnouncementDefaults(group, grpUcdAnnc1QueTmr, grpUcdAnnc2QueTmr, grpUcdQueRptAnnc2Tmr);
    grpStore(grpUcdAnnc1Loc, group, 0);
    grpStore(grpUcdAnnc2Loc, group, 0);
    grpStore(grpUcdOverflowTmr, group,
             overflowTimer({kNationUnitedKingdom, kNationFinland, kNationSweden, kNationNorway,
                            kNationDenmark}));
    grpStore(grpUcdOverflowDest, group, 0);
    grpStore(grpUcdMusicSrc, group, 0);
    grpStore(grpUcdWrapUpTmr, group, nationIsOneOf({kNationFinland}) ? 0 : 2);
    grpStore(grpUcdAltDest, group, 0);
    grpStore(grpUcdSuperTmr, group, 30);
    grpStore(grpUcdSuperCallCnt, group, 0);
    grpStore(grpUcdMaxQueCallCnt, group, 99);
    grpStore(grpUcdSupervisor, group, 0);
    // Writes each slot directly, because set_grp_ucd_grp_priority would skip slots without a valid
    // station id.
    for (int i = 0; i < groupMemberCount(); ++i)
        write(grpUcdGrpPriority, group, 0, i);
    // Its result is ignored, so true comes back even where the edition has no run-time record.
    clear_grp_runtime(group);
    return true;
}

bool SetRingGroupDefaults(int group) {
    if (!IsGroupNumber(group)) return false;
    updateFlags(grpFlags0, group, 0xDC, 0); // bits 7, 6, 4, 3, 2
    setAnnouncementDefaults(group, grpRingAnnc1QueTmr, grpRingAnnc2QueTmr, grpRingQueRptAnnc2Tmr);
    grpStore(grpRingAnnc1Loc, group, 0);
    grpStore(grpRingAnnc2Loc, group, 0);
    grpStore(grpRingOverflowTmr, group,
             overflowTimer({kNationUnitedKingdom, kNationSweden, kNationNorway, kNationDenmark}));
    grpStore(grpRingWrapUpTmr, group, 2);
    grpStore(grpRingOverflowDest, group, 0);
    grpStore(grpRingMusicSrc, group, 0);
    grpStore(grpRingMaxQueCallCnt, group, 99);
    return true;
}

bool SetVoiceMailGroupDefaults(int group) {
    if (!IsGroupNumber(group)) return false;
    // Bit 0 survives; bit 4, the follow hunt type, becomes 0, and bit 5 stays cleared since no
    // Norway announcement case applies here.
    updateFlags(grpFlags0, group, 0xFE, 0); // bits 7 to 1
    grpStore(grpVmSmdiPort, group, kVoiceMailSmdiPort());
    grpStore(grpVmAnnc1QueTmr, group, 15);
    grpStore(grpVmAnnc2QueTmr, group, 0);
    grpStore(grpVmQueRptAnnc2Tmr, group, 0);
    grpStore(grpVmAnnc1Loc, group, 0);
    grpStore(grpVmAnnc2Loc, group, 0);
    grpStore(grpVmOverflowTmr, group,
             overflowTimer({kNationUnitedKingdom, kNationSweden, kNationDenmark}));
    grpStore(grpVmOverflowDest, group, 0);
    grpStore(grpVmMusicSrc, group, 0);
    grpStore(grpVmWrapUpTmr, group, nationIsOneOf({kNationAustralia, kNationNewZealand}) ? 8 : 2);
    grpStore(grpVmNoAnsTmr, group, 15);
    grpStore(grpVmPutVoiceMail, group, 1);
    grpStore(grpVmGetVoiceMail, group, 2);
    grpStore(grpVmHuntIdx, group, 0);
    return true;
}

bool SetPickupGroupDefaults(int group) {
    if (!IsGroupNumber(group)) return false;
    updateFlags(grpFlags0, group, 0xC0, 0); // auto pick-up, all members ring
    return true;
}
