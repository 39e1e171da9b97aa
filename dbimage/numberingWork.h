#pragma once

#include "field.h"
#include "numbering.h"
#include "numberingTables.h"

#include <array>
#include <cstdint>
#include <vector>

// The numbering plan as a whole: the work tables a changed plan is tested in before it is stored,
// and the operations that store a whole plan at once.

// The rows of the numbering ranges: row 0 the stations, rows 1..5 the page zones, call parks,
// group pilots, CO groups and the codes of feature 139.
inline const std::array<IndexRange, 6>& FeatureRangeTable() {
    return activeProfile().numberingRanges;
}

// A whole Did_conv_table entry, its pad bytes included.
// clang-format off
//                                    section       VOZU RIZO MUZO OFFICE OKAZU length
constexpr BytesField tblDidConvEntry{Sec::DidConv, {0,   0,   0,   0,     0}, {26, 26, 28, 28, 28}};
// clang-format on

// The work tables: program data, not part of the image, that outlive the screen filling them.
// Every operation that reads them loads them first.
// Entry i holds the code of numbering index i (entry 0 none); a sort reorders the entries.
std::vector<NumberEntry>& NumberingWorkTable();
// Entry p holds the number of port p; sorted it becomes the image's sorted station index.
std::vector<StationNumberEntry>& StationNumberWorkTable();
// Expanded feature code j (1..7) at position j - 1.
std::array<uint16_t, kExpandedCodeCount>& ExpandedCodeWorkTable();

// Fills the work tables from the image, a stored station number 0 read as none, and recomputes
// the feature range bounds.
void LoadNumberingWorkTables();

// Sorts the station work table and stores it as the sorted station index, big-endian but for
// entry 0, which is stored in little-endian order.
void StoreStationNumberTable();

// Sorts the numbering work table by code and tells whether a code other than 0 and 0xFFFF is held
// twice in it, or by one of its entries and an expanded code.
bool SortAndFindDuplicateNumber();
// Rebuilds the digit analysis table from the work tables (the expanded codes only where the image
// keeps them); false on a prefix conflict, and then the image is left as it was.
bool BuildNumberingDigitAnalysis();

// Takes a port's number away in the image (station and CLI station number 0) and in the station
// work table, where the port becomes unnumbered (0xFFFF); the caller stores the sorted index.
void ClearStationNumber(int port);

// Every station number, feature code and expanded code to the defaults of the plan type and
// nation of the system record, with the sorted index, the marker of the expanded codes and the
// digit analysis rebuilt (a conflict of the defaults keeps the old analysis table).
void ApplyNumberingPlanDefaults();

// Clears the flexible DID conversion and reroute tables, then gives each numbered station the
// entry of its number mod 1000 (a later port replaces an earlier one): the station by day, the
// first system attendant at night and at the weekend, or the station there too in the nations
// that ring it then.
void RebuildDidConversionTable();
