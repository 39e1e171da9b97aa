#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// A NetDssCode names one number of the networking numbering plan through the plan index:
// 1000 + 1000 x slot + suffix for the thousand blocks of NumberMap1 (slots 0..48), 50000 + 100 x
// slot + suffix for the hundred blocks of NumberMap2 (slots 0..154). Any other value is no code.

// The owner byte of the index slot a code falls into (255, a free slot, for no code); a code
// names a defined number when its slot is owned.
uint8_t netDssCodeSlotOwner(uint16_t code);

// The dial text of a code: its plan entry's digits and the zero-padded suffix; empty for no code.
std::string NetDssCodeText(uint16_t code);
// The dial text of plan entry e with suffix v; empty for an entry above 71 or an index entry
// whose suffix length is above 4. A header length above 16 nibbles counts as 16.
std::string NetDssCodeDigits(uint16_t entry, uint16_t suffix);
// The code of a typed number (its leading digits, at most 16); 0 when none.
uint16_t NetDssCodeOfText(std::string_view text);
// The code of count packed digits; 0 when no plan entry and block take them.
uint16_t NetDssCodeOfDigits(std::span<const uint8_t> digits, int count);

// The port whose station number the text dials here; 0 when none.
uint16_t PortOfDialText(std::string_view text);
// The local station port a networked number of a plan entry of this node (CO group 0) reaches:
// the whole number is tried first, then without its first digit and so on; 0 when none.
uint16_t PortOfNetDssCode(uint16_t code);
uint16_t PortOfNetDssText(std::string_view text);

// The port is among the members of the station group: never for a group without type; the
// member list ends at its first empty member.
bool IsGroupMember(uint8_t group, uint16_t port);
