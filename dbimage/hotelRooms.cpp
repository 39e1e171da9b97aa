#include "hotelRooms.h"

#include "dbReporter.h"
#include "hotelData.h"
#include "numbering.h"
#include "protStationRecord.h"
#include "stationRecord.h"
#include "stationRefs.h"
#include "systemRecord.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

// How a column of the attribute table gives its value.
enum class Rule : uint8_t { Fixed, CosByRole, Bit5ByNation };
struct Value {
    Rule rule;
    uint32_t fixed = 0;
};
constexpr Value is(uint32_t v) { return {Rule::Fixed, v}; }
constexpr Value kCosByRole{Rule::CosByRole};
constexpr Value kBit5ByNation{Rule::Bit5ByNation};

// Calls an attribute's setter with the value narrowed to the setter's own type.
template <class R, class V> V valueTypeOf(R (*)(int, V));
template <auto Setter> void store(int port, uint32_t value) {
    Setter(port, static_cast<decltype(valueTypeOf(Setter))>(value));
}

struct HotelAttribute {
    void (*set)(int port, uint32_t value);
    Value reset;   // ResetHotelRoom
    Value service; // MakeServiceStation
};

// The room attributes the two routines write, in this order.
// clang-format off
constexpr HotelAttribute kHotelAttributes[] = {
//   setter                                               ResetHotelRoom     MakeServiceStation
    {store<set_stn_day_cos>,                              is(7),             kCosByRole},
    {store<set_stn_night_cos>,                            is(7),             kCosByRole},
    {store<set_pstn_prepaid_fee>,                         is(0),             is(0)},
    {store<set_stn_guest_display>,                        is(0),             is(0)},
    {store<set_stn_bath_ring>,                            is(0),             is(0)},
    {store<set_stn_service_station>,                      is(0),             is(1)},
    {store<set_stn_room_class>,                           is(kNoRoomClass),  is(kNoRoomClass)},
    {store<set_pstn_hstn_bit7>,                           is(0),             is(0)},
    {store<set_pstn_hstn_bit6>,                           is(1),             is(1)},
    {store<set_pstn_hstn_bit5>,                           kBit5ByNation,     is(0)},
    {store<set_pstn_hstn_call_charge_rate_bin>,           is(255),           is(255)},
    {store<set_pstn_hstn_default_call_charge_rate_bin>,   is(255),           is(255)},
    {store<set_pstn_hstn_used_days>,                      is(255),           is(255)},
    {store<set_pstn_hstn_chkin_time>,                     is(255),           is(255)},
};
// clang-format on

// A service station's COS: 1 for an attendant or where an attendant's forwarding ends.
uint32_t serviceCos(int port) {
    if (IsAttendantForwardTarget(port)) return 1;
    return get_sys_nation_code() == 0x39FF ? 2 : 7;
}

// A guest room's Hstn bit 5: clear in four nations, set elsewhere.
uint32_t roomBit5() {
    switch (get_sys_nation_code()) {
    case 0x34FF:
    case 0x39FF:
    case 0x45FF:
    case 0x64FF:
        return 0;
    default:
        return 1;
    }
}

void writeColumn(int port, Value HotelAttribute::*column) {
    for (const HotelAttribute& a : kHotelAttributes) {
        const Value v = a.*column;
        switch (v.rule) {
        case Rule::Fixed:
            a.set(port, v.fixed);
            break;
        case Rule::CosByRole:
            a.set(port, serviceCos(port));
            break;
        case Rule::Bit5ByNation:
            a.set(port, roomBit5());
            break;
        }
    }
}

bool hasHotelRecords() { return isPresent(nameIndexPort); }

// The port's work row with its port and type read afresh from the image.
StationId& refreshWorkRow(int port) {
    std::vector<StationWorkRow>& table = StationWorkTable();
    if (table.size() <= static_cast<size_t>(port)) RebuildStationWorkTable();
    StationId& id = table[static_cast<size_t>(port)].id;
    id = {static_cast<uint16_t>(port), get_stn_type(port)};
    return id;
}

// The name directory: its words, each a port, the list ended by a word 0.
int directoryWords() { return activeProfile().section(Sec::NameIndex).count; }
uint16_t listedPort(int i) { return wordOf(nameIndexPort, i); }
void setListedPort(int i, uint16_t port) { write(nameIndexPort, i, port); }

// Names order by their 12 bytes, unsigned; a name ends at its first zero byte, as it is read.
using NameKey = std::array<uint8_t, 12>;
NameKey keyOf(const std::string& name) {
    NameKey key{};
    for (size_t i = 0; i < key.size() && i < name.size() && name[i] != '\0'; ++i)
        key[i] = static_cast<uint8_t>(name[i]);
    return key;
}

// Takes every port out of the list that leaves it and closes the gaps. Returns where the list
// now ends; directoryWords() when a list without a terminator lost nothing.
template <class Leaves> int removeFromDirectory(Leaves leaves) {
    const int words = directoryWords();
    int kept = 0;
    int i = 0;
    for (; i < words; ++i) {
        const uint16_t entry = listedPort(i);
        if (entry == 0) break;
        if (leaves(entry)) continue;
        if (kept != i) setListedPort(kept, entry);
        ++kept;
    }
    for (int k = kept; k < i; ++k)
        setListedPort(k, 0);
    return kept;
}

// Puts the port after every listed name not greater than its own; the list ends at end. The
// word after the longer list becomes its end: a word stored after the old end is no entry.
void insertIntoDirectory(uint16_t port, const NameKey& name, int end) {
    if (end + 1 < directoryWords()) setListedPort(end + 1, 0);
    int p = end;
    while (p > 0) {
        const uint16_t before = listedPort(p - 1);
        if (name >= keyOf(get_pstn_stn_name(GetStationRef(before)))) break;
        setListedPort(p, before);
        --p;
    }
    setListedPort(p, port);
}

// A bar charge chain that can be handed over: its last record and its length.
struct BarChain {
    uint16_t last;
    uint32_t length;
};

// The chain from head when every link lies below the capacity, no record comes twice and it
// ends with kBarChainEnd; nothing otherwise.
std::optional<BarChain> soundBarChain(uint16_t head) {
    const int capacity = activeProfile().section(Sec::BarRec).count;
    std::vector<bool> seen(static_cast<size_t>(std::max(capacity, 0)));
    uint16_t r = head;
    for (uint32_t length = 1;; ++length) {
        if (r >= capacity || seen[r]) return std::nullopt;
        seen[r] = true;
        const std::optional<uint32_t> next = read(barRecFlink, r);
        if (!next) return std::nullopt;
        if (*next == kBarChainEnd) return BarChain{r, length};
        r = static_cast<uint16_t>(*next);
    }
}

} // namespace

// A linked pair's stations share one name record: the pair's name is listed once, under the
// station that holds the record, whichever station of the pair is named or emptied.
void SetRoomName(StationId station, const std::string& name) {
    if (!hasHotelRecords()) return;
    const bool stored = set_pstn_stn_name(station, name);
    const uint16_t record = RoomRecordStation(station.port);
    // A refused station keeps its old name: it is not listed under the new one. Every other port
    // listed by the name record just written leaves the list with it.
    const int end = removeFromDirectory([&](uint16_t port) {
        return port == station.port || (stored && RoomRecordStation(port) == record);
    });
    const NameKey key = keyOf(name);
    // A directory without a terminator has no room.
    if (!stored || key[0] == 0 || end >= directoryWords()) return;
    // The record's own station reads the name from it; where it reads another (two partners
    // that are neither of them the master), the station named stands for its name.
    insertIntoDirectory(RoomRecordStation(record) == record ? record : station.port, key, end);
}

void ResetHotelRoom(DbReporter& reporter, int port) {
    if (!hasHotelRecords() || !IsStationPort(port)) return;
    writeColumn(port, &HotelAttribute::reset);
    SetRoomName(refreshWorkRow(port), "");
    ReleaseBarRecords(reporter, port);
}

void MakeServiceStation(DbReporter& reporter, int port, const std::string& name) {
    if (!hasHotelRecords() || !IsStationPort(port)) return;
    StationId& row = refreshWorkRow(port);
    if (!IsStationId(row)) row.type = 1; // so that the name can be stored
    writeColumn(port, &HotelAttribute::service);
    SetRoomName(row, name);
    ReleaseBarRecords(reporter, port);
}

void ReleaseBarRecords(DbReporter& reporter, int port) {
    if (!hasHotelRecords() || !IsStationPort(port)) return;
    const uint16_t head = wordOf(barStnQhead, port, 0, kBarChainEnd);
    if (head != kBarChainEnd) {
        if (const std::optional<BarChain> chain = soundBarChain(head)) {
            write(barRecFlink, chain->last, wordOf(barFreeRec));
            write(barFreeRec, 0, head);
            write(barStnQhead, port, kBarChainEnd);
            write(barFreeRecs, 0, wordOf(barFreeRecs) + chain->length);
        } else {
            reporter.logMessage(LogError,
                                "Bar record chain error (port " + std::to_string(port) + ")");
        }
    }
    write(barStnSumCost, port, 0);
}
