/*
 * Keeps the networking plan's wildcard index in step with the plan codes. planCodeShape measures a
 * code: the positions before its first '*', the run of '*' there, and the last '#' before it.
 * ReindexPlanEntry frees the entry's old slots through UnindexPlanEntry, writes the three shape
 * bytes and then claims slots through takeSlots: one NumberMap2 slot for up to two wildcards, one
 * NumberMap1 slot for three, and ten for four, with NumberMap4 holding each slot's thousands
 * digit. IsPlanEntryIndexed repeats the measurement and checks that the stored bytes and slot
 * counts agree with it.
 */
#include "netPlanIndex.h"

#include "digitCodec.h"
#include "netRecord.h"

#include <string>
#include <vector>

namespace {

// Four wildcards span 10000 numbers, which is ten NumberMap1 slots of 1000 each.
constexpr int kSlotsOfFourWildDigits = 10;

// The lowest free slots of a map, at most n of them.
std::vector<int> freeSlots(const Field& map, int slots, int n) {
    std::vector<int> found;
    for (int s = 0; s < slots && static_cast<int>(found.size()) < n; ++s)
        if (byteOf(map, 0, s) == kFreeSlot) found.push_back(s);
    return found;
}

// The shape of a plan code: the positions before its first '*' (the zero nibbles after a short
// code count), the run of '*' there, and the last '#' before it.
struct PlanCodeShape {
    int header = 0;
    int wild = 0;
    int pound = 0;
};

// Example: the code 1 2 # 3 * * gives header 4, wild 2 and pound 2. A code without '*' gives
// header 16 and wild 0. A pound of 0 stands both for no '#' and for a '#' in the first position.
PlanCodeShape planCodeShape(const std::string& code) {
    PlanCodeShape shape;
    for (; shape.header < kPlanCodePositions; ++shape.header) {
        const uint8_t digit = get_digit_string_digit(digitBytes(code), shape.header);
        if (digit == kWildDigit) break;
        if (digit == kPoundDigit) shape.pound = shape.header;
    }
    while (shape.header + shape.wild < kPlanCodePositions &&
           get_digit_string_digit(digitBytes(code), shape.header + shape.wild) == kWildDigit)
        ++shape.wild;
    return shape;
}

bool isEmptyPlanCode(const std::string& code) { return code.empty() || code[0] == '\0'; }

// The free count is checked before anything is written, so a false result leaves the map
// untouched. Slot found[i] gets thousands digit i in NumberMap4.
bool takeSlots(const Field& map, int slots, int n, int t, bool thousands) {
    const std::vector<int> found = freeSlots(map, slots, n);
    if (static_cast<int>(found.size()) < n) return false;
    for (int i = 0; i < n; ++i) {
        write(map, 0, static_cast<uint32_t>(t), found[i]);
        if (thousands) write(netIdxNumberMap4, 0, static_cast<uint32_t>(i), found[i]);
    }
    return true;
}

} // namespace

bool IndexPlanEntryShort(int t) { return takeSlots(netIdxNumberMap2, kHundredSlots, 1, t, false); }

bool IndexPlanEntry3(int t) { return takeSlots(netIdxNumberMap1, kThousandSlots, 1, t, true); }

bool IndexPlanEntry4(int t) {
    return takeSlots(netIdxNumberMap1, kThousandSlots, kSlotsOfFourWildDigits, t, true);
}

// Both maps are scanned, so this works whichever map the entry used before.
void UnindexPlanEntry(int t) {
    for (int s = 0; s < kThousandSlots; ++s) {
        if (NumberMap1(s) != t) continue;
        write(netIdxNumberMap1, 0, kFreeSlot, s);
        write(netIdxNumberMap4, 0, 0, s);
    }
    for (int s = 0; s < kHundredSlots; ++s)
        if (NumberMap2(s) == t) write(netIdxNumberMap2, 0, kFreeSlot, s);
    write(netIdxHeaderDgtLen, 0, 0, t);
    write(netIdxOffsetDgtLen, 0, 0, t);
    write(netIdxPoundOffset, 0, 0, t);
}

// Unindexing first frees the old slots so the new claim can reuse them. After a false result the
// entry owns no slots. Its shape bytes are still written when only the map was full, and stay zero
// when the code has too many wildcards.
bool ReindexPlanEntry(int t) {
    if (!isNetPlanEntry(t)) return false;
    UnindexPlanEntry(t);
    const std::string code = get_net_num_pln_data(t);
    if (isEmptyPlanCode(code)) return true;
    const PlanCodeShape shape = planCodeShape(code);
    if (shape.wild > kMaxWildDigits) return false;

    write(netIdxHeaderDgtLen, 0, static_cast<uint32_t>(shape.header), t);
    write(netIdxOffsetDgtLen, 0, static_cast<uint32_t>(shape.wild), t);
    write(netIdxPoundOffset, 0, static_cast<uint32_t>(shape.pound), t);
    if (shape.wild <= 2) return IndexPlanEntryShort(t);
    if (shape.wild == 3) return IndexPlanEntry3(t);
    return IndexPlanEntry4(t);
}

bool IsPlanEntryIndexed(int t) {
    if (!isNetPlanEntry(t)) return false;
    const std::string code = get_net_num_pln_data(t);
    if (isEmptyPlanCode(code)) return true;
    const PlanCodeShape shape = planCodeShape(code);
    if (shape.wild > kMaxWildDigits || NumTblHeaderDgtLen(t) != shape.header ||
        NumTblOffsetDgtLen(t) != shape.wild || NumTblPoundOffset(t) != shape.pound)
        return false;
    // The thousands digits of the NumberMap1 slots it owns, in slot order, and how many slots of
    // NumberMap2 it owns.
    std::vector<int> thousands;
    // Slots are gathered in slot order. This matches IndexPlanEntry4, which gives digit 0 to the
    // lowest slot it found.
    for (int s = 0; s < kThousandSlots; ++s)
        if (NumberMap1(s) == t) thousands.push_back(NumberMap4(s));
    int hundreds = 0;
    for (int s = 0; s < kHundredSlots; ++s)
        hundreds += NumberMap2(s) == t ? 1 : 0;
    if (shape.wild <= 2) return hundreds == 1 && thousands.empty();
    // With three wildcards needed is {0}; with four it is 0..9.
    std::vector<int> needed(shape.wild == 3 ? 1 : kSlotsOfFourWildDigits);
    for (size_t i = 0; i < needed.size(); ++i)
        needed[i] = static_cast<int>(i);
    return hundreds == 0 && thousands == needed;
}
