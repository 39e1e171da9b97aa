/*
 * Implements the record helpers that need more than one field access: type names, MSB-first bit
 * arrays and the console chain walks. Each bit-array setter reads the port's whole byte field
 * through stnBytes, changes one bit in that copy and writes the whole copy back with
 * stnStoreBytes. The chain walks follow Map_dev_no from port to port and stop after NO_OF_STNS
 * steps, so a chain that loops cannot hang them.
 */
#include "stationRecord.h"

#include <algorithm>

namespace {

// One value per edition, read through the call operator; none exceeds the eight names in
// StationTypeName's table, so its index stays in bounds.
const PerEdition<int> kConsolesPerKeyset{{8, 8, 3, 3, 3}};
// Each count fits the edition's stnPageZoneAccess bytes: 35 zones in 5 bytes (40 bits), 15 or 10
// in 2 bytes (16 bits).
const PerEdition<int> kPageZones{{35, 35, 15, 10, 10}};
constexpr int kSysSpdZones = 10;

// Views the string's own storage; nothing is copied.
std::span<const uint8_t> asBytes(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// Writes through this view change the string itself, which setMapBit then stores.
std::span<uint8_t> asBytes(std::string& s) {
    return {reinterpret_cast<uint8_t*>(s.data()), s.size()};
}

// Bit n (1-based, most significant first) of a bit array of the port's record.
uint8_t mapBit(const BytesField& f, int port, int n) {
    const std::optional<std::string> bytes = stnBytes(f, port);
    return bytes ? GetBitMsbFirst16(asBytes(*bytes), static_cast<uint16_t>(n)) : 0;
}

bool setMapBit(const BytesField& f, int port, int n, uint8_t on) {
    // Read-modify-write: the other bits keep their stored values. A bit past the bytes leaves the
    // copy unchanged but it is still stored, so every caller here checks the range first.
    std::optional<std::string> bytes = stnBytes(f, port);
    if (!bytes) return false;
    SetBitMsbFirst16(asBytes(*bytes), static_cast<uint16_t>(n), on);
    return stnStoreBytes(f, port, *bytes);
}

// The bit of a CO group id, 1..(bits of the map); 0 for an id outside the edition's range.
int coGroupBit(int id) {
    // Example: with NO_OF_COLS() 40 and a 9-byte map, ids 42..113 give bits 1..72, and ids 41 and
    // 114 give 0.
    const int first = NO_OF_COLS() + 2;
    return within(id, first, first - 1 + 8 * lengthOf(stnCoGrpAccessMap)) ? id - first + 1 : 0;
}

} // namespace

int maxConsolesPerKeyset() { return kConsolesPerKeyset(); }

const char* StationTypeName(StationType type) {
    static const char* const kConsoles[] = {"DSSDLS1", "DSSDLS2", "DSSDLS3", "DSSDLS4",
                                            "DSSDLS5", "DSSDLS6", "DSSDLS7", "DSSDLS8"};
    static const char* const kSlts[] = {"SLT(DTMF)",     "SLT(PULSE)",   "SLT(DTMF MW)",
                                        "SLT(PULSE MW)", "SLT-CID(FSK)", "SLT-CID(DTMF)"};
    // The class is the high nibble. Type 0x12 is class 1, index 2, giving "DSSDLS3". With 3
    // consoles per keyset, type 0x13 gives index 3 and falls to "KETSET".
    switch (deviceClassOf(type)) {
    case 0:
        return "GRIX";
    case 1:
        return type - kStnTypeConsole1 < maxConsolesPerKeyset() ? kConsoles[type - kStnTypeConsole1]
                                                                : "KETSET";
    case 2:
        return "ICM BOX";
    case 3:
        return "FUDX";
    case 4:
        // Types 64..69 name the six SLT variants; 70..79 fall back to the first name.
        return type - kStnTypeSlt < 6 ? kSlts[type - kStnTypeSlt] : "SLT(DTMF)";
    case 5:
        return "ISDN Phone";
    case 6:
        return "IP Phone";
    default:
        return "";
    }
}

uint8_t GetBitMsbFirst(std::span<const uint8_t> bytes, uint8_t n) {
    return GetBitMsbFirst16(bytes, n);
}

void SetBitMsbFirst(std::span<uint8_t> bytes, uint8_t n, uint8_t on) {
    SetBitMsbFirst16(bytes, n, on);
}

uint8_t GetBitMsbFirst16(std::span<const uint8_t> bytes, uint16_t n) {
    // Bit n lies in byte (n-1)/8 under mask 0x80 >> (n-1)%8; n = 10 is byte 1, mask 0x40.
    if (n == 0 || (n - 1u) / 8 >= bytes.size()) return 0;
    return (bytes[(n - 1u) / 8] >> (7 - (n - 1u) % 8)) & 1u;
}

void SetBitMsbFirst16(std::span<uint8_t> bytes, uint16_t n, uint8_t on) {
    if (n == 0 || (n - 1u) / 8 >= bytes.size()) return;
    const uint8_t mask = static_cast<uint8_t>(0x80u >> ((n - 1u) % 8));
    uint8_t& b = bytes[(n - 1u) / 8];
    // Only bit 0 of on counts, so on = 2 clears the bit.
    b = static_cast<uint8_t>((on & 1u) ? b | mask : b & ~mask);
}

uint8_t get_stn_co_grp_access_map(int port, int id) {
    const int bit = coGroupBit(id);
    return bit ? mapBit(stnCoGrpAccessMap, port, bit) : 0;
}

bool set_stn_co_grp_access_map(int port, int id, uint8_t on) {
    const int bit = coGroupBit(id);
    return bit && setMapBit(stnCoGrpAccessMap, port, bit, on);
}

int pageZoneCount() { return kPageZones(); }

uint8_t get_stn_page_zone_access(int port, int zone) {
    if (zone == pageZoneCount()) {
        const std::optional<std::string> bytes = stnBytes(stnPageZoneAccess, port);
        // Any nonzero byte counts, including the bits beyond the last zone, such as bits 36..40 of
        // a 40-bit map holding 35 zones.
        return bytes && std::any_of(bytes->begin(), bytes->end(), [](char c) { return c != 0; });
    }
    // Zone z is bit z+1, so zone 0 is the top bit of the first byte.
    return isIndexBelow(zone, pageZoneCount()) ? mapBit(stnPageZoneAccess, port, zone + 1) : 0;
}

bool set_stn_page_zone_access(int port, int zone, uint8_t on) {
    // Refuses zone == count, so the any-zone query has no setter.
    return isIndexBelow(zone, pageZoneCount()) && setMapBit(stnPageZoneAccess, port, zone + 1, on);
}

uint8_t get_stn_sys_spd_zone(int port, int zone) {
    return within(zone, 1, kSysSpdZones) ? mapBit(stnSysSpdZone, port, zone) : 0;
}

bool set_stn_sys_spd_zone(int port, int zone, uint8_t on) {
    return within(zone, 1, kSysSpdZones) && setMapBit(stnSysSpdZone, port, zone, on);
}

int find_flex_button_owner(StationId id, int button) {
    if (!IsStationId(id)) return 0;
    int port = id.port;
    // Each hop moves 48 buttons on. Button 100 from keyset 5, with chain 5 → 12 → 13, lands on
    // port 13 as its button 4. A button of 48 or less stays on the keyset. Every hop passes
    // id.type, not each console's stored type.
    for (int steps = 0; button > kFlexButtonsPerStation && port != 0; ++steps) {
        if (steps == NO_OF_STNS()) return 0; // a chain that loops holds no such button
        port = get_stn_map_dev_no({static_cast<uint16_t>(port), id.type});
        button -= kFlexButtonsPerStation;
    }
    return port;
}

int count_chain_flex_buttons(StationId id) {
    int count = 0;
    // Starts at the keyset and adds 48 for each station left behind. With chain K → C1 → C2, a
    // call for C2 counts K and C1, giving 96. Hitting the step cap returns the count so far, not
    // 0.
    int port = get_stn_asc_dev(id.port);
    for (int steps = 0; port != 0 && port != id.port && steps < NO_OF_STNS(); ++steps) {
        port = get_stn_map_dev_no({static_cast<uint16_t>(port), id.type});
        count += kFlexButtonsPerStation;
    }
    return count;
}
