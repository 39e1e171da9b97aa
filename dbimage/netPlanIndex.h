#pragma once

#include "digitCodec.h"
#include "field.h"
#include "valueRules.h"

#include <cstdint>
#include <string>

// __prot_net_idx (PROT_NET_IDX_STR): the wildcard index over the networking numbering plan,
// through which a NetDssCode names a plan entry. A slot of NumberMap1 stands for 1000 numbers of
// an entry with three or four wildcard digits (NumberMap4 its thousands digit), a slot of
// NumberMap2 for 100 numbers of an entry with at most two; 255 marks a free slot. The three
// per-entry arrays hold the shape of each entry's plan code.
// clang-format off
//                                     section      VOZU RIZO MUZO OFFICE OKAZU  bit w  order stride n
constexpr Field netIdxNumberMap1{Sec::NetIdx,     {0,   0,   0,   0,     0},    0, 8,  BE,   1,     49};
constexpr Field netIdxNumberMap4{Sec::NetIdx,     {49,  49,  49,  49,    49},   0, 8,  BE,   1,     49};
constexpr Field netIdxNumberMap2{Sec::NetIdx,     {98,  98,  98,  98,    98},   0, 8,  BE,   1,     155};
constexpr Field netIdxHeaderDgtLen{Sec::NetIdx,   {253, 253, 253, 253,   253},  0, 8,  BE,   1,     73};
constexpr Field netIdxOffsetDgtLen{Sec::NetIdx,   {326, 326, 326, 326,   326},  0, 8,  BE,   1,     73};
constexpr Field netIdxPoundOffset{Sec::NetIdx,    {399, 399, 399, 399,   399},  0, 8,  BE,   1,     73};
//                                     section      VOZU RIZO MUZO OFFICE OKAZU  length
constexpr BytesField netIdxWhole{Sec::NetIdx,     {0,   0,   0,   0,     0},    {472, 472, 472, 472, 472}};
// clang-format on

// A plan code has 16 digit positions and may end in up to four wildcards ('*').
constexpr int kPlanCodePositions = 16;
constexpr int kMaxWildDigits = 4;
constexpr uint8_t kWildDigit = kStarDigit;

constexpr int kThousandSlots = 49;
constexpr int kHundredSlots = 155;
constexpr uint8_t kFreeSlot = 255;

inline bool isNetPlanEntry(int t) { return isIndexBelow(t, activeProfile().noOfNetNumPlnEntries); }

// NumberMap1, NumberMap4 and NumberMap2 of slot s; a slot outside the map reads free.
inline uint8_t NumberMap1(int s) { return byteOf(netIdxNumberMap1, 0, s, kFreeSlot); }
inline uint8_t NumberMap4(int s) { return byteOf(netIdxNumberMap4, 0, s); }
inline uint8_t NumberMap2(int s) { return byteOf(netIdxNumberMap2, 0, s, kFreeSlot); }
// NumTblHeaderDgtLen, NumTblOffsetDgtLen and NumTblPoundOffset of plan entry t.
inline uint8_t NumTblHeaderDgtLen(int t) { return byteOf(netIdxHeaderDgtLen, 0, t); }
inline uint8_t NumTblOffsetDgtLen(int t) { return byteOf(netIdxOffsetDgtLen, 0, t); }
inline uint8_t NumTblPoundOffset(int t) { return byteOf(netIdxPoundOffset, 0, t); }

// The whole index as stored, and putting such a copy back: how a code that could not be indexed
// leaves the index as it was.
inline std::string SavePlanIndex() { return read(netIdxWhole).value_or(""); }
inline void RestorePlanIndex(const std::string& saved) {
    if (saved.size() == size_t(lengthOf(netIdxWhole))) write(netIdxWhole, 0, saved);
}

// Entry t takes the lowest free slot of NumberMap2; false, nothing written, when none is free.
bool IndexPlanEntryShort(int t);
// Entry t takes the lowest free slot of NumberMap1 with thousands digit 0.
bool IndexPlanEntry3(int t);
// Entry t takes the ten lowest free slots of NumberMap1, thousands digits 0..9 in slot order;
// false, nothing written, when fewer than ten are free.
bool IndexPlanEntry4(int t);
// Frees every slot entry t owns and clears its three per-entry bytes.
void UnindexPlanEntry(int t);
// Rebuilds entry t's share of the index from its plan code: true when the entry is indexed or
// its code is empty; false for t above 71, more than four wildcard digits, or a full map.
bool ReindexPlanEntry(int t);
// Entry t owns the share of the index ReindexPlanEntry gives its code now (the same shape bytes
// and as many slots of the same map, in any place): true for an empty code, which needs none;
// false for t above 71 or a code the index cannot hold.
bool IsPlanEntryIndexed(int t);
