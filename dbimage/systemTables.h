#pragma once

#include "field.h"

#include <cstdint>

// PGM_SYS_TABLE_STR: Slot_cfg entries (slot n in record n-1) and the executive/secretary pairs.
// clang-format off
//                                 section        VOZU   RIZO   MUZO   OFFICE OKAZU  bit w  order stride n
constexpr Field tblSlotBoardId{Sec::SlotCfg,     {1,     1,     1,     1,     1},     0,  8, BE};
constexpr Field tblSlotHebxDevices{Sec::SlotCfg, {3,     3,     4,     4,     4},     0,  8, BE};
constexpr Field tblExecSecExec{Sec::SysTable,    {13388, 12191, 11982, 12174, 12174}, 0, 16, BE,   4,     36};
constexpr Field tblExecSecSec{Sec::SysTable,     {13390, 12193, 11984, 12176, 12176}, 0, 16, BE,   4,     36};
// clang-format on

constexpr uint8_t kDawxBoardId = 208;

// The SlotBoardId of slot 1..NO_OF_SLOTS; 255 marks an empty slot.
inline uint8_t get_tbl_slot_board_id(int slot) {
    return static_cast<uint8_t>(read(tblSlotBoardId, slot - 1).value_or(0));
}
inline void set_tbl_slot_board_id(int slot, uint8_t id) { write(tblSlotBoardId, slot - 1, id); }

// Voice units of a DAWX slot; 0 for any other board.
inline uint8_t get_tbl_slot_hebx_devices(int slot) {
    if (get_tbl_slot_board_id(slot) != kDawxBoardId) return 0;
    return static_cast<uint8_t>(read(tblSlotHebxDevices, slot - 1).value_or(0));
}

// Executive/secretary pair i; an index beyond the edition's pairs reads 0 and stores nothing.
inline bool isExecSecPair(int i) { return i >= 0 && i < activeProfile().noOfExecSecPairs; }
inline uint16_t get_tbl_exec_sec_exec(int i) {
    return isExecSecPair(i) ? static_cast<uint16_t>(read(tblExecSecExec, 0, i).value_or(0)) : 0;
}
inline uint16_t get_tbl_exec_sec_sec(int i) {
    return isExecSecPair(i) ? static_cast<uint16_t>(read(tblExecSecSec, 0, i).value_or(0)) : 0;
}
inline int set_tbl_exec_sec_exec(int i, uint16_t port) {
    return isExecSecPair(i) && port <= NO_OF_STNS() && write(tblExecSecExec, 0, port, i);
}
inline int set_tbl_exec_sec_sec(int i, uint16_t port) {
    return isExecSecPair(i) && port <= NO_OF_STNS() && write(tblExecSecSec, 0, port, i);
}
