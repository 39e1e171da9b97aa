#pragma once

#include <cstdint>
#include <span>

// NationCodes that select defaults of their own.
constexpr uint16_t kNationSouthAfrica = 0x27FF;
constexpr uint16_t kNationUnitedKingdom = 0x44FF;
constexpr uint16_t kNationDenmark = 0x45FF;
constexpr uint16_t kNationSweden = 0x46FF;
constexpr uint16_t kNationNorway = 0x47FF;
constexpr uint16_t kNationFinland = 0x358F;
constexpr uint16_t kNationAustralia = 0x61FF;
constexpr uint16_t kNationNewZealand = 0x64FF;
constexpr uint16_t kNationKorea = 0x82FF;
constexpr uint16_t kNationMarulo = 0xB27F;
// The operator's network: its DB files take the operator's own menu file and refuse the least cost
// routing PGMs.
constexpr uint16_t kOperatorNation = 0xB61F;

// A nation of the nation lists: its name and the NationCode the system record stores (the
// country calling code in dial nibbles, left-aligned and padded with 0xF).
struct Nation {
    const char* name;
    uint16_t code;
};

// The 123 nations in the order of every nation list.
std::span<const Nation> NationTable();
// The list position of a code; 0 (America) for a code not in the table.
int NationIndexOfCode(uint16_t code);
// The code at a list position; 0 for a position outside the table.
uint16_t NationCodeOfIndex(int index);

// The nations the switch knows, with the names the image model shows for them.
struct NationName {
    uint16_t code;
    const char* longName;
    const char* shortName;
};

// The 92 known nations and the closing row {0, "UNKNOWN"}.
std::span<const NationName> NationNameTable();
// The first row of the code; the closing row (code 0, "UNKNOWN") when none.
const NationName& find_nation_entry(uint16_t code);
// 1 when the switch knows the code (0 is not known).
int is_known_nation(uint16_t code);
