/*
 * Keeps one cached row per station port, indexed by port number, with row 0 as the no-station
 * entry. Rebuild refreshes the ids in place, and reset drops the rows first.
 */
#include "stationWorkTable.h"

#include "buildProfile.h"
#include "stationRecord.h"

std::vector<StationWorkRow>& StationWorkTable() {
    static std::vector<StationWorkRow> table;
    return table;
}

void RebuildStationWorkTable() {
    std::vector<StationWorkRow>& table = StationWorkTable();
    table.resize(static_cast<size_t>(NO_OF_STNS()) + 1);
    for (int port = 1; port <= NO_OF_STNS(); ++port) {
        table[port].id.port = static_cast<uint16_t>(port);
        table[port].id.type = get_stn_type(port);
    }
}

void ResetStationWorkTable() {
    StationWorkTable().clear();
    RebuildStationWorkTable();
}

StationId GetStationRef(int port) {
    const std::vector<StationWorkRow>& table = StationWorkTable();
    if (IsStationPort(port) && static_cast<size_t>(port) < table.size()) return table[port].id;
    // Before any rebuild the table is empty, so a default id comes back.
    return table.empty() ? StationId{} : table[0].id;
}
