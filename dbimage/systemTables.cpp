/*
 * Reads and writes slot board fields, code lists, author codes, DID ring modes, reroute values,
 * gains and weekly time words in the system database image. Slot accessors classify the id from
 * get_tbl_slot_board_id, partly by activeEdition, and pick the Field that holds the value; a
 * nullptr Field makes getters return a fallback and setters do nothing. Some getters and setters
 * send certain indices to a separate extension field, so reads and writes must route the same way.
 */
#include "systemTables.h"

#include "extensionTables.h"
#include "systemRecord.h"

#include <algorithm>

namespace {

// Office and OKAZU get the same answer in each edition-dependent board check below.
bool isKazuEdition() {
    return activeEdition() == Edition::Office || activeEdition() == Edition::OKAZU;
}

// Station boards whose count lies in the second byte of No_of_devices (station-only boards)
// or in the first (boards that carry stations beside other devices).
bool isStationBoardSecond(int id) {
    if (within(id, 16, 20)) return true;
    // Other editions take the range 1 to 5 instead of 1 to 4 plus ids 6 and 7.
    return isKazuEdition() ? within(id, 1, 4) || id == 6 || id == 7 : within(id, 1, 5);
}
bool isStationBoardFirst(int id) {
    return id == 33 || id == 45 || id == 114 || (isKazuEdition() && id == 119);
}
bool isStationBoard(int id) { return isStationBoardSecond(id) || isStationBoardFirst(id); }

bool isCoBoard(int id) {
    // Ids common to every edition are checked first; only the range starting at 112 depends on the
    // edition.
    if (within(id, 64, 67) || within(id, 72, 76) || id == 80 || id == 81 || id == 96) return true;
    switch (activeEdition()) {
    case Edition::MUZO:
        return within(id, 112, 118);
    case Edition::Office:
    case Edition::OKAZU:
        return within(id, 112, 120);
    default:
        return within(id, 112, 115);
    }
}
// Mixed boards keep their CO order in the second byte of Board_order.
bool hasCoOrderSecond(int id) { return id == 114 || (isKazuEdition() && (id == 119 || id == 120)); }

// An id matching both predicates gets tblSlotDevices, since the second-byte check runs first;
// nullptr makes the station getter return 0 and the setter skip the write.
const Field* stationDevicesField(int slot) {
    const int id = get_tbl_slot_board_id(slot);
    if (isStationBoardSecond(id)) return &tblSlotDevices;
    if (isStationBoardFirst(id)) return &tblSlotHebxDevices;
    return nullptr;
}

// For example, CO board 114 reads tblSlotOrder, CO board 64 reads tblSlotHebxOrder, and a non-CO
// board yields nullptr, which the order getter turns into kNoOrder.
const Field* coOrderField(int slot) {
    const int id = get_tbl_slot_board_id(slot);
    if (!isCoBoard(id)) return nullptr;
    return hasCoOrderSecond(id) ? &tblSlotOrder : &tblSlotHebxOrder;
}

// otherwise is returned when no field applies and is also passed to byteOf.
uint8_t slotByte(const Field* f, int slot, uint8_t otherwise) {
    return f ? byteOf(*f, slotRecord(slot), 0, otherwise) : otherwise;
}
void setSlotByte(const Field* f, int slot, uint8_t value) {
    if (f) write(*f, slotRecord(slot), value);
}
// Turns a board-type test into an optional field, so a mismatched board reads the fallback and
// ignores writes.
const Field* ifBoard(bool matches, const Field& f) { return matches ? &f : nullptr; }

// Kind 1 indexes the main row directly, kind 2 flattens group g and word through flatElement, and
// any other kind has no element.
std::optional<int> weeklyElement(const WeeklyRows& rows, int kind, int g, int word) {
    if (kind == 1) return word;
    // A word before the row is no element, not one of the previous group's row.
    if (kind == 2) return word < 0 ? -1 : flatElement(g, rows.rowWords, word);
    return std::nullopt;
}

// byRecord lists keep one code per record; otherwise all codes share record 0 and j picks the
// element.
std::optional<std::string> listedCode(const CodeList& list, int j) {
    return list.byRecord ? read(list.field, list.first + j) : read(list.field, 0, list.first + j);
}

// Only the fourth and fifth entries are true, so the gain setters below write in just those
// editions.
constexpr PerEdition<bool> kWritesDcoR2Gains{{false, false, false, true, true}};

} // namespace

// Compares fixed-width NUL-padded codes: a shorter string counts as padded with NULs, and
// comparison ends at a shared NUL or after width characters. With width 3, "12" equals "12\0x" and
// "1234" equals "123".
bool isSameCode(const std::string& a, const std::string& b, int width) {
    for (int k = 0; k < width; ++k) {
        const char ca = k < static_cast<int>(a.size()) ? a[k] : '\0';
        const char cb = k < static_cast<int>(b.size()) ? b[k] : '\0';
        if (ca != cb) return false;
        if (ca == '\0') return true;
    }
    return true;
}

bool setListedCode(const CodeList& list, int i, const std::string& code) {
    // An index out of range, or one whose stored code can't be read, is rejected before any
    // uniqueness check.
    if (i < 0 || i >= list.count || !listedCode(list, i)) return false;
    // A code starting with NUL counts as empty, which clears the entry and skips the duplicate
    // scan.
    const std::string value = code.empty() || code[0] == '\0' ? std::string() : code;
    if (!value.empty()) {
        const int width = lengthOf(list.field);
        // Index i is scanned too, so rewriting an entry with its current code returns false.
        for (int j = 0; j < list.count; ++j) {
            const auto stored = listedCode(list, j);
            if (stored && isSameCode(*stored, value, width)) return false;
        }
    }
    return list.byRecord ? write(list.field, list.first + i, value)
                         : write(list.field, 0, value, list.first + i);
}

uint8_t get_tbl_slot_stn_devices(int slot) { return slotByte(stationDevicesField(slot), slot, 0); }
void set_tbl_slot_stn_devices(int slot, uint8_t n) {
    setSlotByte(stationDevicesField(slot), slot, n);
}

uint8_t get_tbl_slot_col_devices(int slot) {
    return slotByte(ifBoard(isCoBoard(get_tbl_slot_board_id(slot)), tblSlotDevices), slot, 0);
}
void set_tbl_slot_col_devices(int slot, uint8_t n) {
    setSlotByte(ifBoard(isCoBoard(get_tbl_slot_board_id(slot)), tblSlotDevices), slot, n);
}

uint8_t get_tbl_slot_hebx_devices(int slot) {
    // Station boards from isStationBoardFirst keep their station count in this same field.
    return slotByte(ifBoard(get_tbl_slot_board_id(slot) == kDawxBoardId, tblSlotHebxDevices), slot,
                    0);
}
void set_tbl_slot_hebx_devices(int slot, uint8_t n) {
    setSlotByte(ifBoard(get_tbl_slot_board_id(slot) == kDawxBoardId, tblSlotHebxDevices), slot, n);
}

// Favx and tegx channel counts share tblSlotDevices with station and CO counts; only the board id
// tells which meaning a read has.
uint8_t get_tbl_slot_favx_channels(int slot) {
    return slotByte(ifBoard(get_tbl_slot_board_id(slot) == kFavxBoardId, tblSlotDevices), slot, 0);
}
uint8_t get_tbl_slot_tegx_channels(int slot) {
    return slotByte(ifBoard(get_tbl_slot_board_id(slot) == kTegxBoardId, tblSlotDevices), slot, 0);
}

bool is_tbl_slot_stn_board(int slot) { return isStationBoard(get_tbl_slot_board_id(slot)); }
bool is_tbl_slot_co_board(int slot) { return isCoBoard(get_tbl_slot_board_id(slot)); }

uint8_t get_tbl_slot_stn_order(int slot) {
    return slotByte(ifBoard(isStationBoard(get_tbl_slot_board_id(slot)), tblSlotHebxOrder), slot,
                    kNoOrder);
}
void set_tbl_slot_stn_order(int slot, uint8_t order) {
    const int id = get_tbl_slot_board_id(slot);
    // An empty slot also accepts the write, so its order byte can be set too.
    setSlotByte(ifBoard(isStationBoard(id) || id == kEmptySlot, tblSlotHebxOrder), slot, order);
}

uint8_t get_tbl_slot_hebx_order(int slot) {
    return slotByte(ifBoard(get_tbl_slot_board_id(slot) == kDawxBoardId, tblSlotHebxOrder), slot,
                    kNoOrder);
}
void set_tbl_slot_hebx_order(int slot, uint8_t order) {
    setSlotByte(ifBoard(get_tbl_slot_board_id(slot) == kDawxBoardId, tblSlotHebxOrder), slot,
                order);
}

uint8_t get_tbl_slot_col_order(int slot) { return slotByte(coOrderField(slot), slot, kNoOrder); }
void set_tbl_slot_col_order(int slot, uint8_t order) {
    // An empty slot has no id to choose a byte, so both CO order fields are written and whichever
    // one a later CO board reads already holds the value.
    if (get_tbl_slot_board_id(slot) == kEmptySlot) {
        setSlotByte(&tblSlotHebxOrder, slot, order);
        setSlotByte(&tblSlotOrder, slot, order);
        return;
    }
    setSlotByte(coOrderField(slot), slot, order);
}

std::string get_tbl_author_code(int row) {
    // In 3-digit mode rows are 1-based: row r is element r-1 of extAuthorCode, and rows failing
    // isAuthCodeRow read as empty.
    if (get_sys_5dgt_auth_code_usage()) return get_tbl_author_code5(row);
    return isAuthCodeRow(row) ? read(extAuthorCode, 0, row - 1).value_or("") : "";
}

bool set_tbl_author_code(int row, const std::string& code) {
    if (get_sys_5dgt_auth_code_usage()) return set_tbl_author_code5(row, code);
    return isAuthCodeRow(row) && write(extAuthorCode, 0, code, row - 1);
}

uint32_t get_tbl_did_conv_ring_mode(int i, int kind) {
    // Kind 3 lives in the extension field, indexed by i alone; other kinds use record i, element
    // kind.
    if (kind == 3) return dwordOf(extDidConvLunchRingMode, 0, i);
    return dwordOf(tblDidConvRingMode, i, kind);
}

void set_tbl_did_conv_ring_mode(int i, int kind, uint32_t mode) {
    if (kind == 3) {
        write(extDidConvLunchRingMode, 0, mode, i);
    } else {
        write(tblDidConvRingMode, i, mode, kind);
    }
}

uint32_t get_tbl_reroute_did(int i) {
    // Bytes are little-endian, shifted in from the last: bytes 01 02 give 0x0201. Only the first
    // four bytes survive in a longer field.
    const std::string bytes = read(tblRerouteDid, i).value_or("");
    uint32_t value = 0;
    for (size_t k = bytes.size(); k-- > 0;)
        value = (value << 8) | static_cast<uint8_t>(bytes[k]);
    return value;
}

void set_tbl_reroute_did(int i, uint32_t value) {
    // The field's full length is written, clamped at zero, least significant byte first, matching
    // the getter.
    std::string bytes(static_cast<size_t>(std::max(lengthOf(tblRerouteDid), 0)), '\0');
    for (size_t k = 0; k < bytes.size(); ++k)
        bytes[k] = static_cast<char>(value >> (8 * k));
    write(tblRerouteDid, i, bytes);
}

// Returns false without writing in editions where kWritesDcoR2Gains is false.
bool set_tbl_dco_r2_gain(uint8_t v) { return kWritesDcoR2Gains() && write(tblDcoR2Gain, 0, v); }
bool set_tbl_r2_dco_gain(uint8_t v) { return kWritesDcoR2Gains() && write(tblR2DcoGain, 0, v); }

// Indices 0 to 2 sit in the array; any index above 2 maps to the single fourth field, so 3 and 7
// read the same byte.
uint8_t storedAcoGain(const Field& array, const Field& fourth, int i) {
    return i > 2 ? byteOf(fourth) : byteOf(array, 0, i);
}

uint8_t acoGain(const Field& array, const Field& fourth, int i) {
    const uint8_t stored = storedAcoGain(array, fourth, i);
    // setAcoGain stores v unchanged, so a stored 70 reads back as 0, while 63 passes through.
    return stored > 63 ? 0 : stored;
}

bool setAcoGain(const Field& array, const Field& fourth, int i, uint8_t v) {
    return i > 2 ? write(fourth, 0, v) : write(array, 0, v, i);
}

uint16_t weeklyWord(const WeeklyRows& rows, int kind, int g, int word) {
    const auto elem = weeklyElement(rows, kind, g, word);
    // 0xFFFF comes back only for kinds other than 1 and 2.
    if (!elem) return 0xFFFF;
    return wordOf(kind == 1 ? rows.main : rows.group, 0, *elem);
}

void setWeeklyWord(const WeeklyRows& rows, int kind, int g, int word, uint16_t time) {
    // Kinds other than 1 and 2 write nothing, matching the 0xFFFF read.
    if (const auto elem = weeklyElement(rows, kind, g, word))
        write(kind == 1 ? rows.main : rows.group, 0, time, *elem);
}
