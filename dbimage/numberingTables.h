#pragma once

#include "digitCodec.h"
#include "field.h"
#include "valueRules.h"

#include <cstdint>

// The numbering tables of the image, all words big-endian, at absolute offsets:
// __real_sta_num_table, {number, port} pairs sorted by number, entries 0..NO_OF_STNS;
// __real_log_num_table, the code of each numbering index after the stations;
// the last word of __real_pl_table, just before the feature table;
// __digit_analysis_table, 256 words; __prot_expand_flex_num_tbl, word 0 a marker and
// words 1..7 the expanded feature codes (none in the KAZU editions).
// clang-format off
//                                 section     VOZU      RIZO      MUZO      OFFICE   OKAZU    bit w  order stride n
constexpr Field realStaNumNumber{Sec::File,   {0x7ECAE, 0x337B8, 0x14680, 0xE0B4,  0xEED8}, 0, 16, BE,   4,    601};
constexpr Field realStaNumPort{Sec::File,     {0x7ECB0, 0x337BA, 0x14682, 0xE0B6,  0xEEDA}, 0, 16, BE,   4,    601};
constexpr Field realLogNumCode{Sec::File,     {0x8034A, 0x34494, 0x14C8C, 0xE328,  0xF14C}, 0, 16, BE,   2,    245};
constexpr Field digitAnalysisWord{Sec::File,  {0x80534, 0x3464E, 0x14D8E, 0xE3EE,  0xF212}, 0, 16, BE,   2,    256};
constexpr Field realPlTableLastWord{Sec::File, {0x80348, 0x34492, 0x14C8A, 0xE326,  0xF14A}, 0, 16, BE};
constexpr Field expandFlexNumWord{Sec::File,  {0x26215C, 0x14B19C, 0x81EA6, kAbsent, kAbsent}, 0, 16, BE, 2,   31};
// clang-format on

constexpr int kExpandedCodeCount = 7;

// The edition's entries of the two tables (the counts above are VOZU's, the largest): the sorted
// index holds ports 0..NO_OF_STNS, the feature table the numbering indexes after the stations.
// An index past them names no entry, since the next table follows at once.
inline int realStaNumEntries() { return NO_OF_STNS() + 1; }
inline int realLogNumEntries() {
    return activeProfile().noOfNumberingEntries - realStaNumEntries();
}
inline int realLogNumElement(int k) {
    const int e = flatElement(k, 1, -realStaNumEntries());
    return e < realLogNumEntries() ? e : -1;
}

// Entry i (0..NO_OF_STNS) of the sorted station index.
inline uint16_t get_real_sta_num_number(int i) {
    return isIndexBelow(i, realStaNumEntries()) ? wordOf(realStaNumNumber, 0, i, kNoNumber)
                                                : kNoNumber;
}
inline uint16_t get_real_sta_num_port(int i) {
    return isIndexBelow(i, realStaNumEntries()) ? wordOf(realStaNumPort, 0, i) : 0;
}
inline void set_real_sta_num_entry(int i, uint16_t number, uint16_t port) {
    if (!isIndexBelow(i, realStaNumEntries())) return;
    write(realStaNumNumber, 0, number, i);
    write(realStaNumPort, 0, port, i);
}

// The code of numbering index k after the stations (NO_OF_STNS+1 ..); 0xFFFF when unset.
inline uint16_t get_real_log_num_code(int k) {
    return wordOf(realLogNumCode, 0, realLogNumElement(k), kNoNumber);
}
inline void set_real_log_num_code(int k, uint16_t code) {
    write(realLogNumCode, 0, code, realLogNumElement(k));
}

inline uint16_t get_real_pl_table_last_word() {
    return wordOf(realPlTableLastWord, 0, 0, kNoNumber);
}

inline uint16_t get_digit_analysis_word(int w) { return wordOf(digitAnalysisWord, 0, w); }
inline void set_digit_analysis_word(int w, uint16_t bits) { write(digitAnalysisWord, 0, bits, w); }

// Word j of __prot_expand_flex_num_tbl: expanded feature code j for j 1..7; 0xFFFF when unset
// or when the edition has none.
inline bool hasExpandedCodes() { return isPresent(expandFlexNumWord); }
inline uint16_t get_expand_flex_num(int j) { return wordOf(expandFlexNumWord, 0, j, kNoNumber); }
inline void set_expand_flex_num(int j, uint16_t code) { write(expandFlexNumWord, 0, code, j); }
