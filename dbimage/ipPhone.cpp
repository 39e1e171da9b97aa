/*
 * Reads and writes the IP-phone block's per-port NOVX alarm bits, checks slots against the TEGX
 * order, and reaches a gateway's two external contacts. Each port has its own alarm map, and
 * gateway r is bit r - 1 within it. A contact picks its Field row by number, so any contact but 1
 * or 2 reads 0 and stores nothing. A gateway's nation code falls back to the system's.
 */
#include "ipPhone.h"

#include "dbFile.h"
#include "nationTable.h"
#include "systemRecord.h"
#include "systemTables.h"

namespace {

// The alarm map of a port holds one bit per gateway, NOVX r's bit r - 1.
bool isAlarmBit(int port, int r) { return within(port, 0, NO_OF_STNS()) && isNovx(r); }
// Each map is (noOfRsgm + 7) / 8 bytes; with 96 gateways that is 12, so port 2's map starts at
// byte 24.
int alarmMapStart(int port) { return port * ((activeProfile().noOfRsgm + 7) / 8); }

// The rows of external contact c; nullptr for another contact.
const Field* extCtrlAttributeRow(int c) {
    return c == 1 ? &novxmExtCtrl1Attribute : c == 2 ? &novxmExtCtrl2Attribute : nullptr;
}

const Field* extCtrlAscStnRow(int c) {
    return c == 1 ? &novxmExtCtrl1AscStn : c == 2 ? &novxmExtCtrl2AscStn : nullptr;
}

} // namespace

uint8_t get_iph_novx_alarm_access(int port, int r) {
    return isAlarmBit(port, r) ? readMsbFirstBit(iphNovxAlarmAccess, 0, alarmMapStart(port), r - 1)
                               : 0;
}

void set_iph_novx_alarm_access(int port, int r, uint8_t on) {
    if (isAlarmBit(port, r))
        writeMsbFirstBit(iphNovxAlarmAccess, 0, alarmMapStart(port), r - 1, on != 0);
}

bool is_iph_tegx_slot(int slot) {
    // The slot must hold a TEGX board and also appear in the order; the loop scans every order
    // entry.
    if (dbSession().OldDbReadOnly || !within(slot, 1, NO_OF_SLOTS()) ||
        get_tbl_slot_board_id(slot) != kTegxBoardId)
        return false;
    for (int k = 1; k <= NO_OF_SLOTS(); ++k)
        if (get_iph_slot(k) == slot) return true;
    return false;
}

uint8_t get_iph_first_tegx_slot() {
    // Only order entry 1 is checked; later entries are not searched when it fails.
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
    // A missing value or an unknown code gives the system's nation code.
    const std::optional<uint32_t> code = read(novxmNationCode, novxRecord(r));
    return code && is_known_nation(static_cast<uint16_t>(*code)) ? static_cast<uint16_t>(*code)
                                                                 : get_sys_nation_code();
}
