#pragma once

#include "coLineRecord.h"

#include <cstdint>

// The five ring tables of a CO line, numbered by time mode: day, night, on-demand and weekend in
// PGM_COL_STR, lunch (Co_lunch_ring_table) in the second record. Day and night keep a ring-delay
// nibble per station (the high nibble for even stations), the others a bit per station (bit s mod
// 8, counted from the least significant, of byte s div 8). The positions overlap as the switch
// lays them out: the net number shares bytes with the message number (and, at lunch, with the
// drop-flag byte), the hunt group word of a bit-map table with its first station bits, and the
// bit of the last station falls into the drop-flag byte. Only the kind says which one counts.
// clang-format off
//                                      section        VOZU RIZO MUZO OFFICE   OKAZU    bit w  order stride n
constexpr Field colDayKind{Sec::CoLine,              {17,  17,  18,  18,      18}};
constexpr Field colDayStations{Sec::CoLine,          {18,  18,  20,  20,      20},      0, 8,  BE,   1,     301};
constexpr Field colDayHunt{Sec::CoLine,              {319, 169, 86,  36,      36},      0, 16, BE};
constexpr Field colDayDrop{Sec::CoLine,              {321, 171, 88,  38,      38},      7, 1};
constexpr Field colDayNet{Sec::CoLine,               {322, 172, 89,  40,      kAbsent}, 0, 16, BE};
constexpr Field colDayMsg{Sec::CoLine,               {323, 173, 90,  40,      40},      0, 16, BE};
constexpr Field colNightKind{Sec::CoLine,            {325, 175, 92,  42,      42}};
constexpr Field colNightStations{Sec::CoLine,        {326, 176, 94,  44,      44},      0, 8,  BE,   1,     301};
constexpr Field colNightHunt{Sec::CoLine,            {627, 327, 160, 60,      60},      0, 16, BE};
constexpr Field colNightDrop{Sec::CoLine,            {629, 329, 162, 62,      62},      7, 1};
constexpr Field colNightNet{Sec::CoLine,             {630, 330, 163, 64,      kAbsent}, 0, 16, BE};
constexpr Field colNightMsg{Sec::CoLine,             {631, 331, 164, 64,      64},      0, 16, BE};
constexpr Field colOnDemandKind{Sec::CoLine,         {633, 333, 166, 66,      66}};
constexpr Field colOnDemandStations{Sec::CoLine,     {634, 334, 168, 68,      68},      0, 8,  BE,   1,     76};
constexpr Field colOnDemandHunt{Sec::CoLine,         {634, 334, 168, 68,      68},      0, 16, BE};
constexpr Field colOnDemandDrop{Sec::CoLine,         {709, 371, 184, 72,      72},      7, 1};
constexpr Field colOnDemandNet{Sec::CoLine,          {710, 372, 185, 74,      kAbsent}, 0, 16, BE};
constexpr Field colOnDemandMsg{Sec::CoLine,          {711, 373, 186, 74,      74},      0, 16, BE};
constexpr Field colWeekendKind{Sec::CoLine,          {713, 375, 188, 76,      76}};
constexpr Field colWeekendStations{Sec::CoLine,      {714, 376, 190, 78,      78},      0, 8,  BE,   1,     76};
constexpr Field colWeekendHunt{Sec::CoLine,          {714, 376, 190, 78,      78},      0, 16, BE};
constexpr Field colWeekendDrop{Sec::CoLine,          {789, 413, 206, 82,      82},      7, 1};
constexpr Field colWeekendNet{Sec::CoLine,           {790, 414, 207, 84,      kAbsent}, 0, 16, BE};
constexpr Field colWeekendMsg{Sec::CoLine,           {791, 415, 208, 84,      84},      0, 16, BE};
// The office edition's lunch table lies in its second record, whose start is not known.
constexpr Field colLunchKind{Sec::CoLine2,           {78,  41,  20,  kAbsent, kAbsent}};
constexpr Field colLunchStations{Sec::CoLine2,       {79,  42,  22,  kAbsent, kAbsent}, 0, 8,  BE,   1,     76};
constexpr Field colLunchHunt{Sec::CoLine2,           {79,  42,  22,  kAbsent, kAbsent}, 0, 16, BE};
constexpr Field colLunchDrop{Sec::CoLine2,           {154, 79,  38,  kAbsent, kAbsent}, 7, 1};
constexpr Field colLunchNet{Sec::CoLine2,            {154, 79,  40,  kAbsent, kAbsent}, 0, 16, BE};
constexpr Field colLunchMsg{Sec::CoLine2,            {155, 80,  40,  kAbsent, kAbsent}, 0, 16, BE};
// clang-format on

// RingDestinationKind.
enum RingDestinationKind : uint8_t {
    kRingStations = 0,
    kRingHuntGroup = 1,
    kRingVoiceMessage = 2,
    kRingNetNumber = 3,
};

// The rows of one ring table.
struct RingTableRows {
    const Field& kind;
    const Field& stations; // first byte of the nibbles or bits
    const Field& hunt;
    const Field& drop;
    const Field& net;
    const Field& msg;
    bool nibbles; // a ring-delay nibble per station, else a bit
};

// The table of time mode 0, 1, 2, 3 or 5; nullptr for another number.
const RingTableRows* ringTable(int table);

// The kind byte; 255 for another table. Setting a different kind clears the drop flag and the
// message number.
uint8_t get_col_ring_table_type(int line, int table);
void set_col_ring_table_type(int line, int table, uint8_t kind);
// Each setter first makes its own kind the table's kind.
uint16_t get_col_ring_hunt_grp_no(int line, int table);
void set_col_ring_hunt_grp_no(int line, int table, uint16_t group);
uint8_t get_col_ring_hebx_drop(int line, int table);
void set_col_ring_hebx_drop(int line, int table, uint8_t on);
uint16_t get_col_ring_hebx_msg_no(int line, int table);
void set_col_ring_hebx_msg_no(int line, int table, uint16_t message);
// Station 0..NO_OF_STNS: the delay nibble of the day and night tables; 0 (member) or 255 (not)
// in the bit-map tables; 255 for another table or station. Setting 255 in a bit-map table clears
// the station's bit, any other value sets it.
uint8_t get_col_ring_cnt(int line, int table, int station);
void set_col_ring_cnt(int line, int table, int station, uint8_t delay);
// A NetDssCode. The getter reads the day table for a number other than 1, 2, 3 or 5; the setter
// stores only for the tables 0, 1, 2, 3 and 5, and leaves the kind as it is.
uint16_t get_col_ring_net_number(int line, int table);
void set_col_ring_net_number(int line, int table, uint16_t code);
