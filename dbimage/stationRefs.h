#pragma once

#include "stationWorkTable.h"

#include <cstdint>

// Station references shared by the station, name and hotel code: CO line numbers, the
// linked-pair rule and the record that holds a station's name and room data.

// A CO line number 1..NO_OF_COLS.
bool IsValidCoLine(int number);

// The system's "Modem Associate Device" names this port (bit 15 clear).
bool IsModemStation(int port);
// A keyset of type 1, 2, 6 or 8 whose work row carries the pairing mark; only the older KAZU
// hotel edition asks.
bool IsStationExcludedFromLinking(StationId id);
// A port that may belong to a linked pair: a port, not excluded by its pairing mark (older KAZU
// hotel edition), not an ICM BOX (type 32), not the modem.
bool IsLinkableStation(StationId id);
bool IsSameStationId(StationId a, StationId b);
// The partner named by the station's Linked_stn_no when both may be linked and differ; else 0.
uint16_t LinkedPartnerOf(StationId id);
// The station is not the master of its pair and has a partner.
bool IsLinkedPairSlave(StationId id);

// The port is one of the five main attendants, or the attendant of an ICM tenancy group 1..the
// edition's last.
bool IsMainAttendant(int port);
bool IsTenancyAttendant(int port);
bool IsAnyAttendant(int port);
// A station's port may be blocked unless it or its linked partner is an attendant, or it is the
// slave of a linked pair.
bool CanBlockStationPort(StationId id);

// The port whose records hold the name and room data of the station: the port itself when it
// is the master of a linked pair or has no partner, else the partner; 0 for a value that is
// no port.
uint16_t RoomRecordStation(int port);
