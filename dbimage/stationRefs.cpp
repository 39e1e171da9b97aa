#include "stationRefs.h"

#include "field.h"
#include "stationRecord.h"

namespace {

// "Modem Associate Device" of the system record: bit 15 set names a CO line, clear a port.
// clang-format off
//                                section      VOZU RIZO MUZO OFFICE OKAZU  bit w  order
constexpr Field sysModemWord{Sec::System,     {100, 100, 62,  44,    44},   0, 16, BE};
// clang-format on

} // namespace

bool IsValidCoLine(int number) { return number >= 1 && number <= NO_OF_COLS(); }

bool IsModemStation(int port) {
    const uint32_t modem = read(sysModemWord).value_or(0);
    return IsStationPort(port) && !(modem & 0x8000u) && (modem & 0x7FFFu) == uint32_t(port);
}

bool IsLinkableStation(StationId id) {
    return IsStationPort(id.port) && id.type != kStnTypeIcmBox && !IsModemStation(id.port);
}

bool IsSameStationId(StationId a, StationId b) { return a.port == b.port && a.type == b.type; }

uint16_t LinkedPartnerOf(StationId id) {
    const uint16_t partner = get_stn_linked_stn_no(id.port);
    if (!IsStationPort(partner)) return 0;
    const StationId other = GetStationRef(partner);
    return !IsSameStationId(id, other) && IsLinkableStation(id) && IsLinkableStation(other)
               ? partner
               : 0;
}

bool IsLinkedPairSlave(StationId id) {
    return get_stn_linked_master(id.port) == 0 && LinkedPartnerOf(id) != 0;
}

uint16_t RoomRecordStation(int port) {
    if (!IsStationPort(port)) return 0;
    const StationId station = GetStationRef(port);
    if (get_stn_linked_master_twin(port)) return static_cast<uint16_t>(port);
    const uint16_t partner = LinkedPartnerOf(station);
    return partner ? partner : static_cast<uint16_t>(port);
}
