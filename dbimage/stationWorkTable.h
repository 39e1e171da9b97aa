#pragma once

#include <cstdint>
#include <vector>

// A station as the screens address it: its port and its cached station type.
struct StationId {
    uint16_t port = 0;
    uint8_t type = 0;
};

// One row per port, 0..NO_OF_STNS; the station screens keep their working data beside the id.
struct StationWorkRow {
    StationId id;
    // The older KAZU hotel edition's mark that keeps a keyset out of linked pairs. Nothing in the
    // program sets it yet; a load clears it.
    bool pairingMark = false;
};

std::vector<StationWorkRow>& StationWorkTable();

// Refreshes every row's port and type from the image; touches nothing else of the rows.
void RebuildStationWorkTable();
// Fresh rows for a newly loaded image: the marks of the file before go.
void ResetStationWorkTable();

// The id cached for a port; row 0 (no station) for a value that is no port.
StationId GetStationRef(int port);
