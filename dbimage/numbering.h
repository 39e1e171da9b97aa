#pragma once

#include "buildProfile.h"
#include "stationWorkTable.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The numbering table: every number the switch can dial is a NumberCode at one numbering index.
// Range 0 holds the station numbers of the ports, ranges 1..5 the page zones, call parks, group
// pilots, CO groups and the codes of feature 139; the single feature codes follow.

constexpr int kFeatureRangeCount = 5;
constexpr int kPilotRange = 3; // the station-group pilots' range

// Work tables of the numbering screen: one {code, index} pair per numbering index, and the
// {number, port} pairs of the sorted station index.
struct NumberEntry {
    uint16_t code;
    uint16_t index;
};
struct StationNumberEntry {
    uint16_t number;
    uint16_t port;
};

inline IndexRange numberingRange(int r) { return activeProfile().numberingRanges[r]; }
// The range 1..5 holding numbering index k; 0 when none does.
int featureRangeOf(int k);
// The VOZU index (805..845) of the feature at single feature index k; 0 for any other index.
int vozuFeatureIndex(int k);

// Nibble i of a packed digit string; the same as get_digit_string_digit.
uint8_t GetNibble(std::span<const uint8_t> bytes, int i);
void SetNibble(std::span<uint8_t> bytes, int i, uint8_t v);
// Digit codes packed two to a byte, high nibble first, ended by a 0 nibble.
std::vector<uint8_t> PackNibbles(std::span<const uint8_t> digits);

// The port of a station number by the sorted station index of the image, also found when
// stored with one to three leading '0' digits; 0 when none (also for 0 and 0xFFFF).
uint16_t FindPortBySortedNumber(uint16_t code);

// The position (1..) of the first work-table entry holding the code, else the number of the
// first expanded code (1..7, other than skip) holding it; 0xFFFF when none does.
int FindDuplicateNumberCode(std::span<const NumberEntry> table, std::span<const uint16_t> extras,
                            uint16_t code, int skip);

// Heap sort by code (unsigned); 0 when two neighbours of the sorted table hold the same code
// other than 0xFFFF, else 1.
int SortNumberTable(std::span<NumberEntry> table);
// Heap sort by number (unsigned); the later of two equal numbers becomes 0xFFFF.
void SortStationNumberTable(std::span<StationNumberEntry> table);

// Rebuilds __digit_analysis_table from the table (last entry first) and the expanded codes.
// 254 when a number continues a shorter one processed after it (the image is left as it was),
// else 1.
int BuildDigitAnalysisTable(std::span<const NumberEntry> table, std::span<const uint16_t> extras);

// Offset in range r (1..5) of the first entry holding the code; 0xFFFF when none does.
uint16_t FindFeatureRangeOffset(uint16_t code, int r);
// The BCD form of the last code of each feature range before its first unset entry; all 0
// until FindLastCodeOfFeatureRanges fills them.
std::array<uint16_t, kFeatureRangeCount>& FeatureRangeBounds();
void FindLastCodeOfFeatureRanges();

// What count dialled digits (packed nibbles, 0 read as '0') reach: Feature in the low 16 bits
// and Data1 in the high 16 bits; 0 when more digits must follow; -1 when nothing matches.
int32_t AnalyseDialledNumber(std::span<const uint8_t> nibbles, int count);
// The networking-plan step of the analysis: a number of a plan entry with CO group 1..24 gives
// Feature 181 with the entry; an entry of this node (CO group 0) gives the station or pilot its
// digits reach here.
int32_t AnalyseNetPlanNumber(std::span<const uint8_t> nibbles, int count);

// The port (kind 16) or station group pilot (kind 17, group counted from 1; 0 for a code in the
// pilot range that no group holds) that count dialled digits name, as (value << 16) | kind; 0
// when fewer than four digits begin a longer number; -1 otherwise.
int32_t LookUpDialledDigits(std::span<const uint8_t> digits, int count);

// The first networking plan entry (0..71) the digits match; 254 when they begin an entry, 255
// when they match none.
uint8_t find_net_num_plan_entry(std::span<const uint8_t> nibbles, int count);

// 1 when a 4-digit networking plan code is refused: a '*' or '#' first, a second '#', analyse
// 0, or (mode 0) any number it reaches or begins, (other modes) a station, pilot or network
// number.
int is_net_plan_code_invalid(uint8_t c0, uint8_t c1, uint8_t c2, uint8_t c3, int analyse, int mode);
// The part of that test the code's own first four digits decide: a '*' or '#' first, a second '#'.
bool IsNetPlanCodeMisshapen(uint8_t c0, uint8_t c1, uint8_t c2, uint8_t c3);

// The port where the call forwarding that starts at the station ends.
uint16_t FindForwardChainEnd(StationId id);
// 1 when the forwarding of one of the five system attendants ends at the port.
int IsAttendantForwardTarget(int port);
