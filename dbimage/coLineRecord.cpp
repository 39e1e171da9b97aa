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

// Bit n of the SMS destination map, n = port - 1: byte n / 8, the most significant bit first.
bool smsDestBit(int port, int& byte, uint8_t& mask) {
    if (!IsStationPort(port)) return false;
    byte = (port - 1) / 8;
    mask = static_cast<uint8_t>(0x80u >> ((port - 1) % 8));
    return true;
}

} // namespace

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
    if (within(timer, 1, 9)) write(colDisaAnswerTmr, line, bits);
}

void set_col_grp(int line, uint16_t groupId) {
    const int first = NO_OF_COLS() + 1;
    if (groupId >= first && groupId < first + kCoGroupIdCount())
        write(colGrp, line, static_cast<uint32_t>(groupId - first));
}

uint8_t get_col_disa_active(int line, int mode) {
    const DisaRows* rows = disaRows(mode);
    return rows ? byteOf(rows->active, line) : 0;
}

void set_col_disa_active(int line, int mode, uint8_t on) {
    if (const DisaRows* rows = disaRows(mode)) write(rows->active, line, on);
}

uint8_t get_col_disa_drop(int line, int mode) {
    const DisaRows* rows = disaRows(mode);
    return rows ? byteOf(rows->drop, line, 0, 255) : 255;
}

void set_col_disa_drop(int line, int mode, uint8_t on) {
    if (const DisaRows* rows = disaRows(mode)) write(rows->drop, line, on);
}

uint8_t get_col_disa_annc(int line, int mode) {
    const DisaRows* rows = disaRows(mode);
    const uint8_t message = rows ? byteOf(rows->annc, line) : 0;
    return message <= kMaxDisaMessage ? message : 0;
}

void set_col_disa_annc(int line, int mode, uint8_t message) {
    if (const DisaRows* rows = disaRows(mode)) write(rows->annc, line, message);
}

bool is_col2_sms_dest(int line, int port) {
    int byte = 0;
    uint8_t mask = 0;
    return smsDestBit(port, byte, mask) && (byteOf(colSmsDest, line, byte) & mask);
}

void set_col2_sms_dest(int line, int port, uint8_t on) {
    int byte = 0;
    uint8_t mask = 0;
    if (!smsDestBit(port, byte, mask)) return;
    const std::optional<uint32_t> held = read(colSmsDest, line, byte);
    if (held) write(colSmsDest, line, on ? (*held | mask) : (*held & ~mask), byte);
}
