#pragma once

#include <cstdint>
#include <span>
#include <string_view>

using BoardType = uint8_t;      // board code of the user interface; 0 no board ("EMPTY")
using SlotBoardId = uint8_t;    // board id a slot record stores; 255 an empty slot
using BaudCode = uint8_t;       // 1..7: "1200" .. "57600"
using CommPortNumber = uint8_t; // position of a port in the screens' port lists
using CommPortId = uint8_t;     // the id the image stores for a port

// Slot board ids the record accessors test before they address a board's own fields.
constexpr SlotBoardId kFavxBoardId = 45;
constexpr SlotBoardId kTegxBoardId = 96;
constexpr SlotBoardId kSovxBoardId = 115;
constexpr SlotBoardId kDawxBoardId = 208;

struct BoardTypeRow {
    BoardType type;
    SlotBoardId id;
    uint8_t ports; // default port count
};

struct BoardNameRow {
    BoardType type;
    const char* name;
};

// A serial or network port.
struct CommPortRow {
    CommPortNumber number;
    CommPortId id;
    const char* name;
};

// The active edition's tables; every look-up takes the first matching row.
std::span<const BoardTypeRow> BoardTypeTable();
std::span<const BoardNameRow> BoardNameTable(); // ends with {0, "EMPTY"}
std::span<const CommPortRow> CommPortTable();

const char* BoardTypeName(BoardType type);          // "EMPTY" when none
BoardType BoardTypeOfName(std::string_view name);   // exact case; 0 when none
const char* BaudRateName(BaudCode code);            // "N/A" when none
const char* CommPortName(uint16_t number);          // "" when none
CommPortId CommPortIdOfNumber(uint16_t number);     // the edition's fallback id when none
CommPortNumber CommPortNumberOfId(CommPortId id);   // 2 ("COM2") when none
uint8_t BoardPortCount(BoardType type);             // 255 when none
BoardType BoardTypeOfSlotBoardId(SlotBoardId id);   // 255 when none
SlotBoardId SlotBoardIdOfBoardType(BoardType type); // 255 when none
