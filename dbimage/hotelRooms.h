#pragma once

#include "field.h"
#include "stationWorkTable.h"

#include <cstdint>
#include <string>

class DbReporter;

// The hotel blocks the switch keeps beside the records: the directory of the named stations,
// sorted by name, and the bar (minibar) charge records with their free list. The office edition
// has neither; there the routines below do nothing.

// clang-format off
//                                  section         VOZU RIZO MUZO OFFICE   OKAZU  bit w   order
constexpr Field nameIndexPort{Sec::NameIndex,      {0,   0,   0,   kAbsent, 0},    0, 16,  BE};
constexpr Field barFreeRec{Sec::CallBar,           {0,   0,   0,   kAbsent, 0},    0, 16,  BE};
constexpr Field barFreeRecs{Sec::CallBar,          {2,   2,   2,   kAbsent, 2},    0, 16,  BE};
constexpr Field barRecFlink{Sec::BarRec,           {0,   0,   0,   kAbsent, 0},    0, 16,  BE};
constexpr Field barStnSumCost{Sec::BarStn,         {0,   0,   0,   kAbsent, 0},    0, 32,  BE};
constexpr Field barStnQhead{Sec::BarStn,           {4,   4,   4,   kAbsent, 4},    0, 16,  BE};
// clang-format on

constexpr uint16_t kBarChainEnd = 0xFFFF;

// Stores the station's name (at most 12 bytes) and moves its port to its place in the name
// directory; an empty name takes it out of the directory.
void SetRoomName(StationId station, const std::string& name);
// Makes the port a plain guest room again: the room attributes' defaults, no name, no bar
// records. Nothing for a value that is no port.
void ResetHotelRoom(DbReporter& reporter, int port);
// Makes the port a service station of that name; an attendant or the end of an attendant's
// call forwarding gets COS 1. Nothing for a value that is no port.
void MakeServiceStation(DbReporter& reporter, int port, const std::string& name);
// Hands the port's chain of bar records to the front of the free list and clears its bar total.
// A chain that is not sound is left as it is and logged.
void ReleaseBarRecords(DbReporter& reporter, int port);
