/*
 * Turns dialled digits into a flexible-button value (a feature and its Data1) and builds the
 * tables that analysis reads. matchLocalNumber packs the digits into a NumberCode and checks, in
 * turn, the digit analysis words for a prefix, the sorted station index and the five feature
 * ranges. AnalyseDialledNumber then tries the single features, the expanded codes and, last, the
 * networking plan through find_net_num_plan_entry. SortNumberTable, SortStationNumberTable,
 * BuildDigitAnalysisTable and FindLastCodeOfFeatureRanges prepare the station order, prefix words
 * and range bounds those lookups read. The last two functions follow call-forward chains from the
 * attendant stations.
 */
#include "numbering.h"

#include "digitCodec.h"
#include "flexKeys.h"
#include "netRecord.h"
#include "numberingTables.h"
#include "protStationRecord.h"
#include "stationRecord.h"
#include "systemRecord.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Feature and Data1 of a numbering entry, as a flexible button stores them.
struct Function {
    uint16_t feature;
    uint16_t data1;
};

// Callers get the feature back by casting the value to uint16_t, as AnalyseNetPlanNumber does.
int32_t valueOf(Function f) { return flexKeyValue(f.feature, f.data1); }

// clang-format off
// The single features of each model, by the VOZU index of the same feature.
constexpr uint16_t kVozuFeatures[] = {
    805, 806, 807, 808, 809, 810, 811, 812, 813, 814, 815, 816, 817, 818, 819, 820, 821, 822, 823,
    824, 825, 826, 827, 828, 829, 830, 831, 832, 833, 834, 835, 836, 837, 838, 839, 840, 841, 842,
    843, 844, 845,
};
constexpr uint16_t kMuzoFeatures[] = { // no seventh door
    805, 806, 807, 808, 809, 810, 811, 812, 813, 814, 815, 816, 817, 818, 819, 820, 821, 822, 823,
    824, 825, 826, 827, 828, 829, 830, 831, 832, 833, 834, 835, 836, 837, 838, 839, 840, 841, 842,
    844, 845,
};
// Compared with the 41-entry VOZU list, this list lacks 809..811 and 839..843 and has 33 entries;
// the MUZO list lacks only 843.
constexpr uint16_t kKazuFeatures[] = { // one external page zone, two doors
    805, 806, 807, 808, 812, 813, 814, 815, 816, 817, 818, 819, 820, 821, 822, 823, 824, 825, 826,
    827, 828, 829, 830, 831, 832, 833, 834, 835, 836, 837, 838, 844, 845,
};

// What the single features 805..845 reach, in VOZU terms.
constexpr Function kSingleFeatureFunctions[] = {
    {57, 1},   {68, 36},  {72, 0},   {68, 37},  {68, 38},  {68, 39},  {68, 40},  {68, 41},
    {113, 0},  {25, 0},   {22, 0},   {29, 0},   {30, 0},   {23, 1},   {28, 0},   {61, 0},
    {21, 65535}, {141, 0}, {34, 0},  {237, 0},  {237, 0},  {23, 0},   {159, 0},  {74, 0},
    {51, 1},   {140, 0},  {53, 0},   {51, 0},   {18, 0},   {18, 913}, {18, 512}, {57, 2},
    {107, 1},  {107, 2},  {107, 3},  {107, 4},  {107, 5},  {107, 6},  {107, 7},  {144, 1},
    {144, 0},
};

// What the expanded feature codes 1..7 reach.
constexpr Function kExpandedCodeFunctions[] = {
    {57, 49}, {197, 1}, {197, 2}, {200, 0}, {206, 0}, {255, 0}, {255, 0},
};

// Feature of each range 1..5; Data1 counts from 1 (CO groups: from the first CO group id).
constexpr uint16_t kRangeFeatures[kFeatureRangeCount] = {68, 118, 17, 20, 139};
// clang-format on

constexpr uint16_t kPagingFeature = 68;
constexpr int kFirstVozuFeature = 805;
constexpr int kVozuHeldCoGroupFeature = 834;

std::span<const uint16_t> singleFeatures() {
    // Model kind 0 selects the MUZO list, 3 selects the KAZU list, and any other kind selects the
    // VOZU list.
    switch (activeProfile().modelKind) {
    case 0:
        return kMuzoFeatures;
    case 3:
        return kKazuFeatures;
    default:
        return kVozuFeatures;
    }
}

Function singleFeatureFunction(int k) {
    const int v = vozuFeatureIndex(k);
    Function f = kSingleFeatureFunctions[v - kFirstVozuFeature];
    if (f.feature == kPagingFeature) {
        // The edition's paging features follow its internal page zones in order.
        const IndexRange zones = numberingRange(1);
        int ordinal = 0;
        for (int j = activeProfile().firstSingleFeatureIndex; j < k; ++j)
            if (kSingleFeatureFunctions[vozuFeatureIndex(j) - kFirstVozuFeature].feature ==
                kPagingFeature)
                ++ordinal;
        // Paging Data1 values continue after the internal zones. If range 1 spans indices 10..17,
        // its zones are reached as 1..8. The edition's first paging single feature then gets 17 -
        // 10 + 2 + 0 = 9, and the next one gets 10.
        f.data1 = static_cast<uint16_t>(zones.last - zones.first + 2 + ordinal);
    }
    if (v == kVozuHeldCoGroupFeature) f.data1 = static_cast<uint16_t>(NO_OF_COLS() + 513);
    return f;
}

Function rangeFunction(int r, uint16_t offset) {
    // Range 4 counts from NO_OF_COLS() + 2 and the other ranges from 1, so range 2 at offset 3
    // gives {118, 4}.
    const int base = r == 4 ? NO_OF_COLS() + 2 : 1;
    return {kRangeFeatures[r - 1], static_cast<uint16_t>(base + offset)};
}

// The port of the entry of the sorted station index lo..hi that holds the number; 0 when none.
uint16_t searchSortedIndex(uint16_t number, int lo, int hi) {
    // Binary search over indices lo..hi inclusive. It needs the station numbers in ascending
    // order, as SortStationNumberTable leaves them.
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const uint16_t held = get_real_sta_num_number(mid);
        if (held == number) return get_real_sta_num_port(mid);
        if (held > number)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    return 0;
}

// Builds a max-heap by key. A root equal to its larger child stays where it is, so the sort is not
// stable.
void siftDown(auto table, size_t root, size_t end, auto key) {
    for (;;) {
        size_t child = 2 * root + 1;
        if (child >= end) return;
        if (child + 1 < end && key(table[child + 1]) > key(table[child])) ++child;
        if (!(key(table[root]) < key(table[child]))) return;
        std::swap(table[root], table[child]);
        root = child;
    }
}

// In-place heap sort; placed(i) runs as each entry reaches its final place, last entry first.
void heapSort(auto table, auto key, auto placed) {
    const size_t n = table.size();
    if (n == 0) return;
    // Builds the heap from the last parent downwards. Each round then swaps the largest key to the
    // end of the shrinking heap, which leaves the table in ascending order.
    for (size_t i = n / 2; i-- > 0;)
        siftDown(table, i, n, key);
    for (size_t end = n - 1; end > 0; --end) {
        std::swap(table[0], table[end]);
        siftDown(table, 0, end, key);
        placed(end);
    }
    placed(0);
}

// Compares dialled digits with a plan code in which '*' stands for any digit: 253 a match, 254
// the beginning of one, 255 neither.
uint8_t matchPlanCode(const std::vector<uint8_t>& dialled, const std::vector<uint8_t>& pattern) {
    const size_t d = dialled.size();
    const size_t p = pattern.size();
    const size_t wild = static_cast<size_t>(std::find(pattern.begin(), pattern.end(), kStarDigit) -
                                            pattern.begin());
    const auto samePrefix = [&](size_t n) {
        return std::equal(dialled.begin(), dialled.begin() + n, pattern.begin());
    };
    // Example for the pattern 1 2 * *: dialled 1 gives 254, 1 2 3 gives 254, and 1 2 3 4 and 1 2 3
    // 4 5 both give 253; 1 3 gives 255. A pattern with a digit after its first '*' never gives
    // 253.
    if (wild < p) {
        if (wild >= d) return samePrefix(d) ? 254 : 255;
        if (!samePrefix(wild)) return 255;
        if (!std::all_of(pattern.begin() + wild, pattern.end(),
                         [](uint8_t n) { return n == kStarDigit; }))
            return 255;
        return d >= p ? 253 : 254;
    }
    // Without '*', only equal digits give 253. A shorter dialled sequence gives 254 when it starts
    // the pattern, and a longer one gives 255.
    if (d >= p) return d == p && samePrefix(d) ? 253 : 255;
    return samePrefix(d) ? 254 : 255;
}

constexpr int kMaxNetCoGroup = 24;
constexpr int kMaxNetDigits = 32;
constexpr uint16_t kNetPlanFeature = 181;

// What the stations and feature ranges make of dialled digits.
struct LocalMatch {
    uint16_t code;                // the NumberCode of the digits (the last four count)
    std::optional<int32_t> value; // 0 a prefix, a station or range function, -1 no number
    int range = 0;                // the feature range 1..5 that matched, 0 for none
};

// The steps the number analysis shares with LookUpDialledDigits: a prefix of a longer number,
// a station number, or a code inside one of the five feature ranges. A 0 nibble counts as '0'.
LocalMatch matchLocalNumber(std::span<const uint8_t> nibbles, int count) {
    uint16_t prefix = 0;
    uint16_t code = 0;
    uint8_t digit = 0;
    // Each digit is shifted in as one nibble of 16 bits, so code keeps only the last four digits.
    // For 1 2 3 this gives prefix 0x12, code 0x123 and digit 3.
    for (int i = 0; i < count; ++i) {
        digit = GetNibble(nibbles, i);
        if (digit == 0) digit = kZeroDigit;
        if (i < count - 1) prefix = static_cast<uint16_t>(prefix << 4 | digit);
        code = static_cast<uint16_t>(code << 4 | digit);
    }
    // BuildDigitAnalysisTable sets bit d of word p when p followed by d starts a longer code. So
    // when 1234 is a code, 1 2 3 answers 0. With four digits the prefix would exceed the 256
    // words, so the check applies only below four digits.
    if (count < 4 && (get_digit_analysis_word(prefix) >> digit & 1u)) return {code, 0};
    if (code == kNoNumber) return {code, -1}; // names no number

    if (const uint16_t port = searchSortedIndex(code, 0, NO_OF_STNS()))
        return {code, valueOf({kFlexStation, port})};

    // Ranges are compared in BCD, from the BCD of each range's first code up to the bound
    // FindLastCodeOfFeatureRanges stored. That function must therefore have run before this check.
    const uint16_t bcd = number_code_to_bcd(code);
    for (int r = 1; r <= kFeatureRangeCount; ++r) {
        const uint16_t first = number_code_to_bcd(get_real_log_num_code(numberingRange(r).first));
        if (bcd >= first && bcd <= FeatureRangeBounds()[r - 1])
            return {code, valueOf(rangeFunction(r, FindFeatureRangeOffset(code, r))), r};
    }
    return {code, std::nullopt};
}

} // namespace

int featureRangeOf(int k) {
    for (int r = 1; r <= kFeatureRangeCount; ++r)
        if (k >= numberingRange(r).first && k <= numberingRange(r).last) return r;
    return 0;
}

int vozuFeatureIndex(int k) {
    const int first = activeProfile().firstSingleFeatureIndex;
    const std::span<const uint16_t> features = singleFeatures();
    if (k < first || k >= activeProfile().noOfNumberingEntries ||
        k - first >= static_cast<int>(features.size()))
        return 0;
    return features[k - first];
}

uint8_t GetNibble(std::span<const uint8_t> bytes, int i) {
    return get_digit_string_digit(bytes, i);
}

void SetNibble(std::span<uint8_t> bytes, int i, uint8_t v) { set_digit_string_digit(bytes, i, v); }

// Allocates size/2 + 1 zeroed bytes, so three digits take two bytes and four digits take three.
// The unused nibbles stay 0.
std::vector<uint8_t> PackNibbles(std::span<const uint8_t> digits) {
    std::vector<uint8_t> packed(digits.size() / 2 + 1, 0);
    for (size_t i = 0; i < digits.size(); ++i)
        SetNibble(packed, static_cast<int>(i), digits[i]);
    return packed;
}

uint16_t FindPortBySortedNumber(uint16_t code) {
    if (code == 0 || code == kNoNumber) return 0;
    // Tries the code itself first, then the code ORed with 0x00A0, 0x0AA0 and 0xAAA0 in turn. A
    // candidate equal to kNoNumber is skipped, and station entries 1..NO_OF_STNS() are searched.
    for (uint16_t zeros : {0x0000, 0x00A0, 0x0AA0, 0xAAA0}) {
        const uint16_t candidate = code | zeros;
        if (candidate == kNoNumber) continue;
        if (const uint16_t port = searchSortedIndex(candidate, 1, NO_OF_STNS())) return port;
    }
    return 0;
}

int FindDuplicateNumberCode(std::span<const NumberEntry> table, std::span<const uint16_t> extras,
                            uint16_t code, int skip) {
    // Table entries are checked first, from index 1, and a match returns its index. Extras return
    // their position counted from 1, except position skip. The result is kNoNumber when neither
    // holds the code.
    for (size_t i = 1; i < table.size(); ++i)
        if (table[i].code == code) return static_cast<int>(i);
    for (size_t j = 1; j <= extras.size(); ++j)
        if (static_cast<int>(j) != skip && extras[j - 1] == code) return static_cast<int>(j);
    return kNoNumber;
}

int SortNumberTable(std::span<NumberEntry> table) {
    heapSort(
        table, [](const NumberEntry& e) { return e.code; }, [](size_t) {});
    for (size_t i = 1; i < table.size(); ++i) {
        if (table[i].code == kNoNumber) break; // the unset codes sort last
        if (table[i].code == table[i - 1].code) return 0;
    }
    return 1;
}

void SortStationNumberTable(std::span<StationNumberEntry> table) {
    heapSort(
        table, [](const StationNumberEntry& e) { return e.number; },
        [table](size_t i) {
            if (i + 1 < table.size() && table[i + 1].number == table[i].number)
                table[i + 1].number = kNoNumber;
        });
}

int BuildDigitAnalysisTable(std::span<const NumberEntry> table, std::span<const uint16_t> extras) {
    std::array<uint16_t, 256> words{};
    // Word p >> 4 gets bit p & 0xF for every prefix p of the code: more digits follow there.
    const auto markPrefixes = [&](uint16_t p) {
        for (; p != 0; p >>= 4)
            words[p >> 4] |= static_cast<uint16_t>(1u << (p & 0xF));
    };
    const auto add = [&](uint16_t code) {
        // A code below 0x1000 whose own bit is already set is a prefix of a code added earlier;
        // the function returns 254 and writes nothing. For example, 0x1234 marks word 0x12 bit 3,
        // word 0x1 bit 2 and word 0 bit 1, so a later 0x123 is refused.
        if (code < 0x1000 && (words[code >> 4] >> (code & 0xF) & 1u)) return false;
        markPrefixes(code >> 4);
        return true;
    };
    // Walking the ascending table from its end meets a longer code such as 0x1234 before its
    // prefix 0x123, so the prefix check catches the clash.
    for (size_t i = table.size(); i-- > 0;)
        if (!add(table[i].code)) return 254;
    for (uint16_t code : extras)
        if (!add(code)) return 254;
    for (int w = 0; w < 256; ++w)
        set_digit_analysis_word(w, words[w]);
    return 1;
}

uint16_t FindFeatureRangeOffset(uint16_t code, int r) {
    if (r < 1 || r > kFeatureRangeCount) return kNoNumber;
    const IndexRange range = numberingRange(r);
    for (int k = range.first; k <= range.last; ++k)
        if (get_real_log_num_code(k) == code) return static_cast<uint16_t>(k - range.first);
    return kNoNumber;
}

std::array<uint16_t, kFeatureRangeCount>& FeatureRangeBounds() {
    static std::array<uint16_t, kFeatureRangeCount> bounds{};
    return bounds;
}

void FindLastCodeOfFeatureRanges() {
    for (int r = 1; r <= kFeatureRangeCount; ++r) {
        const IndexRange range = numberingRange(r);
        int k = range.first;
        // A range ends at its first unset code. With codes at first and first + 1 and kNoNumber at
        // first + 2, the bound is the BCD of the code at first + 1.
        while (k <= range.last && get_real_log_num_code(k) != kNoNumber)
            ++k;
        // Before the first range lies the last word of the table in front of the feature table.
        const uint16_t last =
            k - 1 > NO_OF_STNS() ? get_real_log_num_code(k - 1) : get_real_pl_table_last_word();
        FeatureRangeBounds()[r - 1] = number_code_to_bcd(last);
    }
}

int32_t AnalyseDialledNumber(std::span<const uint8_t> nibbles, int count) {
    // A prefix answers 0 at once; no station, range or later table is consulted.
    if (count < 1) return -1;
    const LocalMatch local = matchLocalNumber(nibbles, count);
    if (local.value) return *local.value;
    for (int k = activeProfile().firstSingleFeatureIndex; k < activeProfile().noOfNumberingEntries;
         ++k)
        if (get_real_log_num_code(k) == local.code) return valueOf(singleFeatureFunction(k));
    if (hasExpandedCodes()) {
        for (int j = 1; j <= kExpandedCodeCount; ++j)
            if (get_expand_flex_num(j) == local.code) return valueOf(kExpandedCodeFunctions[j - 1]);
    }
    return AnalyseNetPlanNumber(nibbles, count);
}

int32_t LookUpDialledDigits(std::span<const uint8_t> digits, int count) {
    if (count < 1) return -1;
    const LocalMatch local = matchLocalNumber(digits, count);
    // Only a prefix (0), a station, no number (-1) or the pilot range passes. A match in any other
    // range gives -1.
    if (!local.value || (local.range != 0 && local.range != kPilotRange)) return -1;
    return *local.value;
}

int32_t AnalyseNetPlanNumber(std::span<const uint8_t> nibbles, int count) {
    std::vector<uint8_t> digits;
    // At most 32 digits are taken. Each 0 nibble becomes kZeroDigit, so no 0 appears before the
    // end of the packed digits.
    for (int i = 0; i < std::min(count, kMaxNetDigits); ++i) {
        const uint8_t digit = GetNibble(nibbles, i);
        digits.push_back(digit == 0 ? kZeroDigit : digit);
    }
    const int n = static_cast<int>(digits.size());
    const uint8_t entry = find_net_num_plan_entry(PackNibbles(digits), n);
    // 254 means a plan code is still being dialled, so it answers 0 like a local prefix.
    if (entry == 254) return 0;
    if (entry == 255) return -1;
    const uint8_t group = get_net_num_pln_co_group_num(entry);
    if (group == 0) {
        // A number of this node: the station or pilot its digits, or their tail, dial here.
        for (int i = 0; i < n; ++i) {
            // Digits 7 2 0 1 try 7201, 201, 01 and 1 in turn. The first that gives a station or
            // hunt pilot wins.
            const std::span<const uint8_t> tail(digits.begin() + i, digits.end());
            const int32_t found = LookUpDialledDigits(PackNibbles(tail), n - i);
            const uint16_t feature = static_cast<uint16_t>(found);
            if (feature == kFlexStation || feature == kFlexHuntPilot) return found;
        }
        return -1;
    }
    if (group <= kMaxNetCoGroup) return valueOf({kNetPlanFeature, entry});
    return -1;
}

uint8_t find_net_num_plan_entry(std::span<const uint8_t> nibbles, int count) {
    std::vector<uint8_t> dialled;
    for (int i = 0; i < count; ++i)
        dialled.push_back(GetNibble(nibbles, i));

    for (int e = 0; e < activeProfile().noOfNetNumPlnEntries; ++e) {
        const std::string data = get_net_num_pln_data(e);
        std::vector<uint8_t> pattern;
        for (int i = 0; i < 16 && GetNibble(digitBytes(data), i) != 0; ++i)
            pattern.push_back(GetNibble(digitBytes(data), i));
        const size_t fullLength = pattern.size();
        const uint8_t group = get_net_num_pln_co_group_num(e);
        if (group == 0) {
            // A number of this node: compared without its '#', while it is still being dialled.
            const auto pound = std::remove(pattern.begin(), pattern.end(), kPoundDigit);
            // A local code without '#' never matches, and a local code stops matching once the
            // digits dialled reach its full length. For example, 1 2 # 3 is compared as 1 2 3
            // while fewer than four digits have been dialled.
            if (pound == pattern.end() || dialled.size() >= fullLength) continue;
            pattern.erase(pound, pattern.end());
        } else if (group > kMaxNetCoGroup || dialled.size() > fullLength) {
            continue;
        }
        const uint8_t result = matchPlanCode(dialled, pattern);
        // Entries are tried in order and the first full or partial match decides, so a partial
        // match on an earlier entry hides a full match on a later one.
        if (result == 253) return static_cast<uint8_t>(e);
        if (result == 254) return 254;
    }
    return 255;
}

bool IsNetPlanCodeMisshapen(uint8_t c0, uint8_t c1, uint8_t c2, uint8_t c3) {
    const uint8_t code[4] = {c0, c1, c2, c3};
    int stars = 0;
    int pounds = 0;
    for (int i = 0; i < 4; ++i) {
        // A '*' or '#' in the first position, or a second '#', makes the code misshapen.
        if (code[i] == kStarDigit && (i == 0 || ++stars >= 4)) return true;
        if (code[i] == kPoundDigit && (i == 0 || ++pounds > 1)) return true;
    }
    return false;
}

int is_net_plan_code_invalid(uint8_t c0, uint8_t c1, uint8_t c2, uint8_t c3, int analyse,
                             int mode) {
    if (IsNetPlanCodeMisshapen(c0, c1, c2, c3) || analyse == 0) return 1;
    // Packs the low nibbles two to a byte with c0 high, so 1 2 3 4 becomes 0x12 0x34.
    const uint8_t packed[2] = {static_cast<uint8_t>((c0 & 0xF) << 4 | (c1 & 0xF)),
                               static_cast<uint8_t>((c2 & 0xF) << 4 | (c3 & 0xF))};
    const int32_t result = AnalyseDialledNumber(packed, 4);
    // In mode 0, any result other than -1, a prefix included, makes the code invalid. Other modes
    // count only a station, a hunt pilot or a networked plan number.
    if (mode == 0) return result != -1 ? 1 : 0;
    const uint16_t feature = static_cast<uint16_t>(result);
    return feature == kFlexStation || feature == kFlexHuntPilot || feature == kNetPlanFeature ? 1
                                                                                              : 0;
}

uint16_t FindForwardChainEnd(StationId id) {
    uint16_t port = id.port;
    // The loop takes at most NO_OF_STNS() - 1 steps, so a forwarding loop still ends. The chain
    // continues only while the forward type is 1 and the target is a station port.
    for (int step = 0; step < NO_OF_STNS() - 1; ++step) {
        const StationId current = GetStationRef(port);
        const uint16_t next = get_pstn_cfw_num(current);
        if (get_pstn_cfw_type(current) != 1 || !IsStationPort(next)) break;
        port = next;
    }
    return port;
}

int IsAttendantForwardTarget(int port) {
    // An attendant station that is port itself and forwards nowhere also counts.
    for (int i = 0; i < 5; ++i) {
        const uint16_t attendant = get_sys_main_atd_sta_no(i);
        if (IsStationPort(attendant) && FindForwardChainEnd(GetStationRef(attendant)) == port)
            return 1;
    }
    return 0;
}
