/*
 * Derives station roles from the system and station records: whether a port is the modem, may join
 * a linked pair, has a partner, is an attendant, may be blocked, and which port holds its room
 * data. LinkedPartnerOf is the core: the slave, blocking and room-record tests build on it, and it
 * takes each station's cached type from the work table through GetStationRef.
 */
#include "stationRefs.h"

#include "stationRecord.h"
#include "systemRecord.h"

bool IsValidCoLine(int number) { return within(number, 1, NO_OF_COLS()); }

bool IsModemStation(int port) {
    const uint16_t modem = get_sys_modem();
    // Bit 15 set marks a CO line, so 0x8005 names no port, while 0x0005 names port 5.
    return IsStationPort(port) && !(modem & 0x8000u) && (modem & 0x7FFFu) == uint32_t(port);
}

namespace {

// The editions whose pairing test asks the pairing mark.
const PerEdition<bool> kPairingMarkTested{{false, false, false, false, true}};

} // namespace

bool IsStationExcludedFromLinking(StationId id) {
    const bool keyset = id.type == 1 || id.type == 2 || id.type == 6 || id.type == 8;
    const std::vector<StationWorkRow>& table = StationWorkTable();
    // The size check makes an empty or short table answer false instead of indexing past its end.
    return keyset && id.port < table.size() && table[id.port].pairingMark;
}

bool IsLinkableStation(StationId id) {
    return IsStationPort(id.port) && !(kPairingMarkTested() && IsStationExcludedFromLinking(id)) &&
           id.type != kStnTypeIcmBox && !IsModemStation(id.port);
}

bool IsSameStationId(StationId a, StationId b) { return a.port == b.port && a.type == b.type; }

uint16_t LinkedPartnerOf(StationId id) {
    const uint16_t partner = get_stn_linked_stn_no(id.port);
    if (!IsStationPort(partner)) return 0;
    const StationId other = GetStationRef(partner);
    // A station naming itself yields 0 through the id comparison, and both ends must pass the
    // linkable test.
    return !IsSameStationId(id, other) && IsLinkableStation(id) && IsLinkableStation(other)
               ? partner
               : 0;
}

bool IsLinkedPairSlave(StationId id) {
    return get_stn_linked_master(id.port) == 0 && LinkedPartnerOf(id) != 0;
}

bool IsMainAttendant(int port) {
    for (int i = 0; i < 5; ++i)
        if (get_sys_main_atd_sta_no(i) == port) return true;
    return false;
}

bool IsTenancyAttendant(int port) {
    for (int g = 1; g <= activeProfile().noOfIcmTenancyGrp; ++g)
        if (get_sys_icm_tenancy_grp_atd(g) == port) return true;
    return false;
}

bool IsAnyAttendant(int port) { return IsMainAttendant(port) || IsTenancyAttendant(port); }

bool CanBlockStationPort(StationId id) {
    if (IsAnyAttendant(id.port) || IsLinkedPairSlave(id)) return false;
    const uint16_t partner = LinkedPartnerOf(id);
    return partner == 0 || !IsAnyAttendant(partner);
}

uint16_t RoomRecordStation(int port) {
    if (!IsStationPort(port)) return 0;
    const StationId station = GetStationRef(port);
    if (get_stn_linked_master_twin(port)) return static_cast<uint16_t>(port);
    const uint16_t partner = LinkedPartnerOf(station);
    return partner ? partner : static_cast<uint16_t>(port);
}
