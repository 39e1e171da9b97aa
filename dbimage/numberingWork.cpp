/*
 * Keeps the numbering plan in three process-wide work tables and writes them back to the image.
 * LoadNumberingWorkTables fills them from the image and ApplyNumberingPlanDefaults fills them from
 * the plan defaults. The station table is sorted into the image's sorted station index. The
 * numbering table is sorted and checked for repeated codes, and the digit analysis table is
 * rebuilt from it. Expanded codes join the duplicate check and the analysis only where the edition
 * keeps them, and RebuildDidConversionTable reads station numbers from the image, not from the
 * work tables.
 */
#include "numberingWork.h"

#include "byteOrder.h"
#include "defaultNumbers.h"
#include "digitCodec.h"
#include "stationRecord.h"
#include "systemRecord.h"
#include "systemTables.h"

#include <algorithm>

namespace {

constexpr uint16_t kExpandedCodeMarker = 0xCDEF;
// Words of the expanded-code table: word 0 the marker, 1..7 the codes, and the rest reset to
// 0xFFFF when defaults are applied.
constexpr int kExpandFlexNumWords = 31;

// Ring destination type for a station, paired with the port as its value.
constexpr uint16_t kStationDestination = 1;
// Nations whose DID calls ring the station at night and at the weekend too.
constexpr uint16_t kStationAllDayNations[] = {0x27FF, 0x39FF, 0x41FF, 0x45FF, 0x46FF, 0x47FF};

// A ring destination as a ring mode holds it: a big-endian type word, then a big-endian value
// word, in the order the unswapped 32-bit value of the setter is stored.
uint32_t ringDestination(uint16_t type, uint16_t value) {
    // Example: type 1 and port 5 give 0x0100 | 0x0500 << 16 = 0x05000100.
    return SwapWord(type) | uint32_t{SwapWord(value)} << 16;
}

void resizeWorkTables() {
    // Sizes both tables to the profile and zeroes them, so entry 0 of each, which no caller fills,
    // holds code 0 and port 0.
    NumberingWorkTable().assign(size_t(activeProfile().noOfNumberingEntries), NumberEntry{0, 0});
    StationNumberWorkTable().assign(size_t(NO_OF_STNS() + 1), StationNumberEntry{0, 0});
}

std::span<const uint16_t> storedExpandedCodes() {
    // An empty span makes the duplicate check and the digit analysis skip the expanded codes of
    // editions without the table.
    if (!hasExpandedCodes()) return {};
    return ExpandedCodeWorkTable();
}

} // namespace

std::vector<NumberEntry>& NumberingWorkTable() {
    // A function-local static: one table per process, created on first call and shared by every
    // caller.
    static std::vector<NumberEntry> table;
    return table;
}

std::vector<StationNumberEntry>& StationNumberWorkTable() {
    static std::vector<StationNumberEntry> table;
    return table;
}

std::array<uint16_t, kExpandedCodeCount>& ExpandedCodeWorkTable() {
    static std::array<uint16_t, kExpandedCodeCount> codes{};
    return codes;
}

void LoadNumberingWorkTables() {
    resizeWorkTables();
    for (int port = 1; port <= NO_OF_STNS(); ++port) {
        uint16_t number = get_stn_logical_no(port);
        // An unnumbered port gets 0xFFFF, which sorts last and is passed over by the duplicate
        // checks.
        if (number == 0) number = kNoNumber;
        // Both tables start indexed by port; a later sort reorders them, and the port field keeps
        // the link.
        NumberingWorkTable()[size_t(port)] = {number, uint16_t(port)};
        StationNumberWorkTable()[size_t(port)] = {number, uint16_t(port)};
    }
    for (int k = NO_OF_STNS() + 1; k < activeProfile().noOfNumberingEntries; ++k)
        NumberingWorkTable()[size_t(k)] = {get_real_log_num_code(k), uint16_t(k)};
    FindLastCodeOfFeatureRanges();
    // Read even when the edition lacks the table; each code then comes back as 0xFFFF.
    for (int j = 1; j <= kExpandedCodeCount; ++j)
        ExpandedCodeWorkTable()[size_t(j - 1)] = get_expand_flex_num(j);
}

void StoreStationNumberTable() {
    std::vector<StationNumberEntry>& stations = StationNumberWorkTable();
    // Sorting in place reorders the work table, so entry p no longer holds port p afterwards.
    SortStationNumberTable(stations);
    // Entry 0 (number 0) is stored unswapped, as the program holds it; entries 1.. big-endian.
    set_real_sta_num_entry(0, SwapWord(stations[0].number), SwapWord(stations[0].port));
    for (size_t i = 1; i < stations.size(); ++i)
        set_real_sta_num_entry(int(i), stations[i].number, stations[i].port);
}

bool SortAndFindDuplicateNumber() {
    std::vector<NumberEntry>& numbers = NumberingWorkTable();
    // The sort's own result is ignored because it would count repeated 0 codes, such as entry 0,
    // while the loop below skips them.
    SortNumberTable(numbers);
    const auto isCode = [](uint16_t code) { return code != 0 && code != kNoNumber; };
    for (size_t i = 1; i < numbers.size(); ++i)
        if (isCode(numbers[i].code) && numbers[i].code == numbers[i - 1].code) return true;
    // Expanded codes are not in the sorted table, so each is compared with every entry.
    for (uint16_t code : storedExpandedCodes())
        if (isCode(code) && std::any_of(numbers.begin(), numbers.end(),
                                        [code](const NumberEntry& e) { return e.code == code; }))
            return true;
    return false;
}

bool BuildNumberingDigitAnalysis() {
    // 254 is the prefix-conflict result; any other value counts as success.
    return BuildDigitAnalysisTable(NumberingWorkTable(), storedExpandedCodes()) != 254;
}

// A number 0 would sort in beside entry 0 and, as a second 0, be unset there: an 0xFFFF ahead of
// the lowest station number that the binary searches then miss.
void ClearStationNumber(int port) {
    // Both the logical and the outgoing CLI number are cleared, as ApplyNumberingPlanDefaults
    // always sets them together.
    set_stn_logical_no(port, 0);
    set_stn_cli_outgoing_stn_no(port, 0);
    StationNumberWorkTable()[size_t(port)] = {kNoNumber, uint16_t(port)};
}

void ApplyNumberingPlanDefaults() {
    resizeWorkTables();
    for (int port = 1; port <= NO_OF_STNS(); ++port) {
        const uint16_t d = get_default_number_code(port);
        // The image keeps an unnumbered port as 0, while the work tables keep 0xFFFF, the same
        // form LoadNumberingWorkTables gives it.
        const uint16_t stored = d == kNoNumber ? 0 : d;
        set_stn_logical_no(port, stored);
        set_stn_cli_outgoing_stn_no(port, stored);
        StationNumberWorkTable()[size_t(port)] = {d, uint16_t(port)};
        NumberingWorkTable()[size_t(port)] = {d, uint16_t(port)};
    }
    // Only the station table is sorted and stored here, before the feature codes are filled.
    StoreStationNumberTable();
    for (int k = NO_OF_STNS() + 1; k < activeProfile().noOfNumberingEntries; ++k) {
        const uint16_t d = get_default_number_code(k);
        NumberingWorkTable()[size_t(k)] = {d, uint16_t(k)};
        // Feature codes go into the image unchanged, 0xFFFF included.
        set_real_log_num_code(k, d);
    }
    for (int j = 1; j <= kExpandedCodeCount; ++j) {
        ExpandedCodeWorkTable()[size_t(j - 1)] = get_default_extra_feature_code(j);
        set_expand_flex_num(j, ExpandedCodeWorkTable()[size_t(j - 1)]);
    }
    for (int w = kExpandedCodeCount + 1; w < kExpandFlexNumWords; ++w)
        set_expand_flex_num(w, kNoNumber);
    // The marker is written after every code word.
    set_expand_flex_num(0, kExpandedCodeMarker);
    FindLastCodeOfFeatureRanges();
    // Neither the sort nor the analysis result is checked, so repeated default codes are not
    // reported here.
    SortNumberTable(NumberingWorkTable());
    BuildNumberingDigitAnalysis();
}

void RebuildDidConversionTable() {
    // Every entry is cleared first, so a number no station holds any more leaves no stale entry.
    for (int e = 0; e < kDidConvEntries; ++e) {
        write(tblDidConvEntry, e, std::string());
        set_tbl_reroute_did(e, 0);
    }
    const uint16_t nation = get_sys_nation_code();
    const bool stationAllDay =
        std::find(std::begin(kStationAllDayNations), std::end(kStationAllDayNations), nation) !=
        std::end(kStationAllDayNations);
    const uint16_t attendant = get_sys_first_main_atd_sta_no();
    // Names and reroute destinations stay cleared.
    for (int port = 1; port <= NO_OF_STNS(); ++port) {
        // Numbers are converted to decimal before the modulo; one converting to 0 or 0xFFFF is
        // skipped.
        const uint16_t number = number_code_to_decimal(get_stn_logical_no(port));
        if (number == 0 || number == kNoNumber) continue;
        // Example: decimal 1234 lands in entry 234, the same as 2234, and the higher port's ring
        // modes overwrite the lower's.
        const int e = number % kDidConvEntries;
        const uint32_t station = ringDestination(kStationDestination, uint16_t(port));
        const uint32_t offHours =
            stationAllDay ? station : ringDestination(kStationDestination, attendant);
        // Mode 0 always rings the station, while modes 1 and 2 share one destination.
        set_tbl_did_conv_ring_mode(e, 0, station);
        set_tbl_did_conv_ring_mode(e, 1, offHours);
        set_tbl_did_conv_ring_mode(e, 2, offHours);
    }
}
