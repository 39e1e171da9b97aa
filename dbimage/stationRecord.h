#pragma once

#include "field.h"
#include "stationWorkTable.h"

#include <cstdint>

// PGM_STN_STR, one record per port.
// clang-format off
//                             section       VOZU RIZO MUZO OFFICE OKAZU  bit w  order
constexpr Field stnType{Sec::Station,      {22,  22,  24,  24,    24},   0,  8, BE};
constexpr Field stnLogicalNo{Sec::Station, {41,  41,  36,  34,    34},   0, 16, BE};
// clang-format on

inline bool IsStationPort(int value) { return value >= 1 && value <= NO_OF_STNS(); }

// A port whose device class (high nibble of its type) the edition accepts.
inline bool IsStationId(StationId id) {
    return IsStationPort(id.port) && ((activeProfile().stationClasses >> (id.type >> 4)) & 1u);
}

inline uint8_t get_stn_type(int port) {
    return static_cast<uint8_t>(read(stnType, port).value_or(0));
}
inline void set_stn_type(int port, uint8_t type) { write(stnType, port, type); }

// The station number, a NumberCode; 0 for a value that is no port.
inline uint16_t get_stn_logical_no(int port) {
    return IsStationPort(port) ? static_cast<uint16_t>(read(stnLogicalNo, port).value_or(0)) : 0;
}
inline bool set_stn_logical_no(int port, uint16_t code) {
    write(stnLogicalNo, port, code);
    return true;
}
