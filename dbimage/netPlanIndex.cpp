#include "netPlanIndex.h"

#include "digitCodec.h"
#include "netRecord.h"

#include <string>
#include <vector>

namespace {

constexpr int kSlotsOfFourWildDigits = 10;

// The lowest free slots of a map, at most n of them.
std::vector<int> freeSlots(const Field& map, int slots, int n) {
    std::vector<int> found;
    for (int s = 0; s < slots && static_cast<int>(found.size()) < n; ++s)
        if (byteOf(map, 0, s) == kFreeSlot) found.push_back(s);
    return found;
}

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

bool ReindexPlanEntry(int t) {
    if (!isNetPlanEntry(t)) return false;
    UnindexPlanEntry(t);
    const std::string code = get_net_num_pln_data(t);
    if (code.empty() || code[0] == '\0') return true;

    // Header: the positions before the first '*'; the zero nibbles after a short code count.
    int header = 0;
    int pound = 0;
    for (; header < kPlanCodePositions; ++header) {
        const uint8_t digit = get_digit_string_digit(digitBytes(code), header);
        if (digit == kWildDigit) break;
        if (digit == kPoundDigit) pound = header;
    }
    int wild = 0;
    while (header + wild < kPlanCodePositions &&
           get_digit_string_digit(digitBytes(code), header + wild) == kWildDigit)
        ++wild;
    if (wild > kMaxWildDigits) return false;

    write(netIdxHeaderDgtLen, 0, static_cast<uint32_t>(header), t);
    write(netIdxOffsetDgtLen, 0, static_cast<uint32_t>(wild), t);
    write(netIdxPoundOffset, 0, static_cast<uint32_t>(pound), t);
    if (wild <= 2) return IndexPlanEntryShort(t);
    if (wild == 3) return IndexPlanEntry3(t);
    return IndexPlanEntry4(t);
}
