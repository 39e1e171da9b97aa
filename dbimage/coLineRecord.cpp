/*
 * Holds the CO line accessors that need more than one field or a range check. disaRows maps an
 * AnswerMode to its three DISA rows, and the per-mode getters and setters go through it. The DISA
 * answer timer and CO group setters check their value before writing, and the SMS destination
 * bitmap is addressed by station port.
 */
#include "coLineRecord.h"

#include "byteOrder.h"
#include "stationRecord.h"

namespace {

// clang-format off
//                               active                 drop                 announcement
constexpr DisaRows kDisaDay{     colDisaDayActive,      colDisaDayDrop,      colDisaDayAnnc};
constexpr DisaRows kDisaNight{   colDisaNightActive,    colDisaNightDrop,    colDisaNightAnnc};
constexpr DisaRows kDisaOnDemand{colDisaOnDemandActive, colDisaOnDemandDrop, colDisaOnDemandAnnc};
constexpr DisaRows kDisaWeekend{ colDisaWeekendActive,  colDisaWeekendDrop,  colDisaWeekendAnnc};
constexpr DisaRows kDisaLunch{   colDisaLunchActive,    colDisaLunchDrop,    colDisaLunchAnnc};
// clang-format on

constexpr uint8_t kMaxDisaMessage = 70;

} // namespace

// Returns the address of a namespace-scope constant, so the pointer stays valid for the whole
// program. Mode 4 has no enumerator, so it falls to default like any other unknown value, and
// callers then use their fallback.
const DisaRows* disaRows(int mode) {
    switch (mode) {
    case kDayMode:
        return &kDisaDay;
    case kNightMode:
        return &kDisaNight;
    case kOnDemandMode:
        return &kDisaOnDemand;
    case kWeekendMode:
        return &kDisaWeekend;
    case kLunchMode:
        return &kDisaLunch;
    default:
        return nullptr;
    }
}

void set_col_disa_answer_tmr(int line, uint8_t bits) {
    // The four bits hold the timer in reverse order; only a timer of 1 to 9 is stored.
    const uint8_t timer = ReverseNibbleBits(bits);
    // Example: bits 8 reverse to timer 1 and bits 9 reverse to timer 9, so both are stored; bits 0
    // or 15 reverse to 0 and 15 and are dropped. The high nibble of bits plays no part in the
    // check.
    if (within(timer, 1, 9)) write(colDisaAnswerTmr, line, bits);
}

void set_col_grp(int line, uint16_t groupId) {
    // Example in VOZU, where NO_OF_COLS is 400: id 401 gives group 0 and id 474 gives 73. Id 475
    // gives 74, which is not below the count of 74, so nothing is written.
    const int group = groupId - (NO_OF_COLS() + 1);
    if (isIndexBelow(group, kCoGroupIdCount())) write(colGrp, line, static_cast<uint32_t>(group));
}

uint8_t get_col_disa_active(int line, int mode) {
    const DisaRows* rows = disaRows(mode);
    // Unknown mode: 0, matching "not active".
    return rows ? byteOf(rows->active, line) : 0;
}

void set_col_disa_active(int line, int mode, uint8_t on) {
    if (const DisaRows* rows = disaRows(mode)) write(rows->active, line, on);
}

uint8_t get_col_disa_drop(int line, int mode) {
    const DisaRows* rows = disaRows(mode);
    // Unknown mode reads 255, not 0, so it stays apart from a real "off" value.
    return rows ? byteOf(rows->drop, line, 0, 255) : 255;
}

void set_col_disa_drop(int line, int mode, uint8_t on) {
    if (const DisaRows* rows = disaRows(mode)) write(rows->drop, line, on);
}

uint8_t get_col_disa_annc(int line, int mode) {
    const uint8_t message = get_col_disa_annc_byte(line, mode);
    // Example: a stored 70 reads 70, while 71 or 255 reads 0.
    return message <= kMaxDisaMessage ? message : 0;
}

uint8_t get_col_disa_annc_byte(int line, int mode) {
    const DisaRows* rows = disaRows(mode);
    return rows ? byteOf(rows->annc, line) : 0;
}

void set_col_disa_annc(int line, int mode, uint8_t message) {
    if (const DisaRows* rows = disaRows(mode)) write(rows->annc, line, message);
}

// Port p's bit is bit p - 1 of the SMS destination map.
bool is_col2_sms_dest(int line, int port) {
    // Port 1 maps to bit 0, the most significant bit of byte 0, and port 9 to bit 8, the top bit
    // of byte 1. The port check comes first, so port 0 never turns into bit -1.
    return IsStationPort(port) && readMsbFirstBit(colSmsDest, line, 0, port - 1);
}

void set_col2_sms_dest(int line, int port, uint8_t on) {
    // A rejected port writes nothing. Any non-zero on sets the bit.
    if (IsStationPort(port)) writeMsbFirstBit(colSmsDest, line, 0, port - 1, on != 0);
}
