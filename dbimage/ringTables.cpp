/*
 * Maps each time-mode number to its RingTableRows and reads or writes one CO line's ring-table
 * fields through it. For an unknown table, getters return a fixed default and setters write
 * nothing. The hunt group, message number and station ring setters first call
 * set_col_ring_table_type. When that changes the kind, it clears the drop flag and message number
 * before the new value is stored. stationPlace finds each station's nibble or bit within the
 * stations row.
 */
#include "ringTables.h"

namespace {

// clang-format off
//                                kind             stations             hunt             drop             net             msg             nibbles
constexpr RingTableRows kDay{     colDayKind,      colDayStations,      colDayHunt,      colDayDrop,      colDayNet,      colDayMsg,      true};
constexpr RingTableRows kNight{   colNightKind,    colNightStations,    colNightHunt,    colNightDrop,    colNightNet,    colNightMsg,    true};
constexpr RingTableRows kOnDemand{colOnDemandKind, colOnDemandStations, colOnDemandHunt, colOnDemandDrop, colOnDemandNet, colOnDemandMsg, false};
constexpr RingTableRows kWeekend{ colWeekendKind,  colWeekendStations,  colWeekendHunt,  colWeekendDrop,  colWeekendNet,  colWeekendMsg,  false};
constexpr RingTableRows kLunch{   colLunchKind,    colLunchStations,    colLunchHunt,    colLunchDrop,    colLunchNet,    colLunchMsg,    false};
// clang-format on

constexpr uint8_t kNotRinging = 255;

// The byte holding a station's nibble or bit, and the nibble's shift or the bit's mask.
struct StationPlace {
    int byte;
    uint8_t shiftOrMask;
};

std::optional<StationPlace> stationPlace(const RingTableRows& t, int station) {
    if (!within(station, 0, NO_OF_STNS())) return std::nullopt;
    // Station 5 is byte 2 at shift 0 (the low nibble), and station 4 is byte 2 at shift 4.
    if (t.nibbles) return StationPlace{station / 2, static_cast<uint8_t>(station % 2 ? 0 : 4)};
    // Station 13 is byte 1 with mask 1 << 5 = 0x20.
    return StationPlace{station / 8, static_cast<uint8_t>(1u << (station % 8))};
}

} // namespace

const RingTableRows* ringTable(int table) {
    switch (table) {
    case kDayMode:
        return &kDay;
    case kNightMode:
        return &kNight;
    case kOnDemandMode:
        return &kOnDemand;
    case kWeekendMode:
        return &kWeekend;
    case kLunchMode:
        return &kLunch;
    default:
        return nullptr;
    }
}

uint8_t get_col_ring_table_type(int line, int table) {
    const RingTableRows* t = ringTable(table);
    return t ? byteOf(t->kind, line, 0, 255) : 255;
}

void set_col_ring_table_type(int line, int table, uint8_t kind) {
    const RingTableRows* t = ringTable(table);
    if (!t) return;
    const std::optional<uint32_t> held = read(t->kind, line);
    // A line whose kind cannot be read is left as it is. Storing the same kind again keeps the
    // drop flag and message number.
    if (!held || *held == kind) return;
    write(t->kind, line, kind);
    // Where the net number overlaps these positions, clearing them also zeroes the overlapping
    // net-number bytes.
    write(t->drop, line, 0);
    write(t->msg, line, 0);
}

uint16_t get_col_ring_hunt_grp_no(int line, int table) {
    const RingTableRows* t = ringTable(table);
    return t ? wordOf(t->hunt, line) : 0;
}

void set_col_ring_hunt_grp_no(int line, int table, uint16_t group) {
    const RingTableRows* t = ringTable(table);
    if (!t) return;
    set_col_ring_table_type(line, table, kRingHuntGroup);
    write(t->hunt, line, group);
}

uint8_t get_col_ring_hebx_drop(int line, int table) {
    const RingTableRows* t = ringTable(table);
    return t ? byteOf(t->drop, line) : 0;
}

void set_col_ring_hebx_drop(int line, int table, uint8_t on) {
    if (const RingTableRows* t = ringTable(table)) write(t->drop, line, on);
}

uint16_t get_col_ring_hebx_msg_no(int line, int table) {
    const RingTableRows* t = ringTable(table);
    return t ? wordOf(t->msg, line) : 0;
}

void set_col_ring_hebx_msg_no(int line, int table, uint16_t message) {
    const RingTableRows* t = ringTable(table);
    if (!t) return;
    set_col_ring_table_type(line, table, kRingVoiceMessage);
    // The message is written after the kind change, because changing the kind would otherwise zero
    // it.
    write(t->msg, line, message);
}

uint8_t get_col_ring_cnt(int line, int table, int station) {
    const RingTableRows* t = ringTable(table);
    const std::optional<StationPlace> place = t ? stationPlace(*t, station) : std::nullopt;
    if (!place) return kNotRinging;
    const std::optional<uint32_t> byte = read(t->stations, line, place->byte);
    if (!byte) return kNotRinging;
    if (t->nibbles) return static_cast<uint8_t>((*byte >> place->shiftOrMask) & 0xF);
    // Bit tables give membership only: 0 when the bit is set, 255 when it is clear.
    return (*byte & place->shiftOrMask) ? 0 : kNotRinging;
}

void set_col_ring_cnt(int line, int table, int station, uint8_t delay) {
    const RingTableRows* t = ringTable(table);
    const std::optional<StationPlace> place = t ? stationPlace(*t, station) : std::nullopt;
    // Checking the byte first keeps an unreadable station position from switching the table's
    // kind.
    if (!place || !read(t->stations, line, place->byte)) return;
    set_col_ring_table_type(line, table, kRingStations);
    const uint32_t byte = byteOf(t->stations, line, place->byte);
    uint32_t updated = 0;
    if (t->nibbles)
        updated = (byte & ~(0xFu << place->shiftOrMask)) | ((delay & 0xFu) << place->shiftOrMask);
    else
        updated = delay == kNotRinging ? byte & ~place->shiftOrMask : byte | place->shiftOrMask;
    write(t->stations, line, updated, place->byte);
}

uint16_t get_col_ring_net_number(int line, int table) {
    const RingTableRows* t = ringTable(table);
    // An unknown table reads the day table's net number instead of returning a fixed default.
    const Field& net = t ? t->net : kDay.net;
    return wordOf(net, line);
}

void set_col_ring_net_number(int line, int table, uint16_t code) {
    if (const RingTableRows* t = ringTable(table)) write(t->net, line, code);
}
