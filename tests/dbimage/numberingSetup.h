#pragma once

#include "dbimage/defaultNumbers.h"
#include "dbimage/digitCodec.h"
#include "dbimage/numbering.h"
#include "dbimage/numberingTables.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Numbering state built in the image as the numbering screen builds it.

inline int32_t function(uint16_t feature, uint16_t data1) {
    return static_cast<int32_t>(uint32_t{data1} << 16 | feature);
}

// The dial digits of a text as packed nibbles.
inline std::vector<uint8_t> nibbles(const std::string& text) {
    std::vector<uint8_t> packed(text.size() / 2 + 1);
    text_to_digit_string(text, packed, static_cast<int>(text.size()));
    return packed;
}

inline int32_t analyse(const std::string& text) {
    return AnalyseDialledNumber(nibbles(text), static_cast<int>(text.size()));
}

// Writes station numbers and the sorted station index as the numbering screen does.
inline void writeStationNumbers(const std::map<int, uint16_t>& numbers) {
    std::vector<StationNumberEntry> index(NO_OF_STNS() + 1, StationNumberEntry{kNoNumber, 0});
    index[0] = {0, 0};
    for (int port = 1; port <= NO_OF_STNS(); ++port) {
        const auto it = numbers.find(port);
        const uint16_t number = it == numbers.end() ? kNoNumber : it->second;
        set_stn_logical_no(port, number);
        index[port] = {number, static_cast<uint16_t>(port)};
    }
    SortStationNumberTable(index);
    for (int i = 0; i <= NO_OF_STNS(); ++i)
        set_real_sta_num_entry(i, index[i].number, index[i].port);
}

// The plan type's default numbers in the image, with the sorted index, the digit analysis and
// the feature range bounds made from them.
inline void applyDefaults(int plan) {
    set_sys_numbering_plan(static_cast<uint8_t>(plan));
    std::map<int, uint16_t> stations;
    for (int port = 1; port <= NO_OF_STNS(); ++port)
        stations[port] = get_default_number_code(port);
    writeStationNumbers(stations);
    std::vector<NumberEntry> table(activeProfile().noOfNumberingEntries, NumberEntry{0, 0});
    for (int k = 1; k < activeProfile().noOfNumberingEntries; ++k) {
        table[k] = {get_default_number_code(k), static_cast<uint16_t>(k)};
        if (k > NO_OF_STNS()) set_real_log_num_code(k, table[k].code);
    }
    std::vector<uint16_t> extras;
    if (hasExpandedCodes())
        for (int j = 1; j <= kExpandedCodeCount; ++j) {
            extras.push_back(get_default_extra_feature_code(j));
            set_expand_flex_num(j, extras.back());
        }
    SortNumberTable(table);
    ASSERT_EQ(BuildDigitAnalysisTable(table, extras), 1);
    FindLastCodeOfFeatureRanges();
}
