#include "ipPhone.h"

#include "dbFile.h"
#include "nationTable.h"
#include "systemRecord.h"
#include "systemTables.h"

namespace {

// The byte and mask of NOVX r in the alarm map of a port: bit (r-1) mod 8, counted from the
// most significant, of byte (r-1) div 8 of a map of one bit per gateway.
struct AlarmBit {
    int element;
    uint8_t mask;
};

std::optional<AlarmBit> alarmBit(int port, int r) {
    if (!within(port, 0, NO_OF_STNS()) || !isNovx(r)) return std::nullopt;
    const int mapBytes = (activeProfile().noOfRsgm + 7) / 8;
    return AlarmBit{port * mapBytes + (r - 1) / 8, static_cast<uint8_t>(0x80u >> ((r - 1) % 8))};
}

// The rows of external contact c; nullptr for another contact.
const Field* extCtrlAttributeRow(int c) {
    return c == 1 ? &novxmExtCtrl1Attribute : c == 2 ? &novxmExtCtrl2Attribute : nullptr;
}

const Field* extCtrlAscStnRow(int c) {
    return c == 1 ? &novxmExtCtrl1AscStn : c == 2 ? &novxmExtCtrl2AscStn : nullptr;
}

} // namespace

uint8_t get_iph_novx_alarm_access(int port, int r) {
    const std::optional<AlarmBit> bit = alarmBit(port, r);
    return bit && (byteOf(iphNovxAlarmAccess, 0, bit->element) & bit->mask) ? 1 : 0;
}

void set_iph_novx_alarm_access(int port, int r, uint8_t on) {
    const std::optional<AlarmBit> bit = alarmBit(port, r);
    if (!bit) return;
    const std::optional<uint32_t> byte = read(iphNovxAlarmAccess, 0, bit->element);
    if (byte)
        write(iphNovxAlarmAccess, 0, on ? (*byte | bit->mask) : (*byte & ~bit->mask), bit->element);
}

bool is_iph_tegx_slot(int slot) {
    if (dbSession().OldDbReadOnly || slot < 1 || slot > NO_OF_SLOTS() ||
        get_tbl_slot_board_id(slot) != kTegxBoardId)
        return false;
    for (int k = 1; k <= NO_OF_SLOTS(); ++k)
        if (get_iph_slot(k) == slot) return true;
    return false;
}

uint8_t get_iph_first_tegx_slot() {
    const uint8_t first = get_iph_slot(1);
    return is_iph_tegx_slot(first) ? first : 0;
}

uint8_t get_iph_novxm_ext_ctrl_attribute(int r, int c) {
    const Field* row = extCtrlAttributeRow(c);
    return row ? byteOf(*row, novxRecord(r)) : 0;
}

void set_iph_novxm_ext_ctrl_attribute(int r, int c, uint8_t attribute) {
    if (const Field* row = extCtrlAttributeRow(c)) write(*row, novxRecord(r), attribute);
}

uint16_t get_iph_novxm_ext_ctrl_asc_stn(int r, int c) {
    const Field* row = extCtrlAscStnRow(c);
    return row ? wordOf(*row, novxRecord(r)) : 0;
}

void set_iph_novxm_ext_ctrl_asc_stn(int r, int c, uint16_t port) {
    if (const Field* row = extCtrlAscStnRow(c)) write(*row, novxRecord(r), port);
}

uint16_t get_iph_novxm_nation_code(int r) {
    const std::optional<uint32_t> code = read(novxmNationCode, novxRecord(r));
    return code && is_known_nation(static_cast<uint16_t>(*code)) ? static_cast<uint16_t>(*code)
                                                                 : get_sys_nation_code();
}
