/*
 * Gates the two board-option fields tied to particular boards by the slot's board id from the slot
 * table: a setter writes only to an in-range slot holding a matching board, and an out-of-range
 * slot reads record 0.
 */
#include "boardOption.h"

#include "systemTables.h"

bool takesDistanceCoefficient(uint8_t boardId) {
    return boardId == 17 || boardId == 18 || boardId == 65 || boardId == 66 || boardId == 67;
}

namespace {

bool isSlot(int slot) { return within(slot, 0, NO_OF_SLOTS()); }

} // namespace

uint8_t get_brd_r2_crc_check(int slot) {
    // An in-range slot that holds another board also reads record 0 rather than its own byte.
    const int record = isSlot(slot) && get_tbl_slot_board_id(slot) == kSovxBoardId ? slot : 0;
    return byteOf(brdR2CrcCheck, record);
}

void set_brd_r2_crc_check(int slot, uint8_t on) {
    if (isSlot(slot) && get_tbl_slot_board_id(slot) == kSovxBoardId) write(brdR2CrcCheck, slot, on);
}

uint8_t get_brd_distance_coefficient(int slot) {
    return byteOf(brdDistanceCoefficient, isSlot(slot) ? slot : 0);
}

void set_brd_distance_coefficient(int slot, uint8_t coefficient) {
    if (isSlot(slot) && takesDistanceCoefficient(get_tbl_slot_board_id(slot)))
        write(brdDistanceCoefficient, slot, coefficient);
}
