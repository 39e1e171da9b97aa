#pragma once

#include "field.h"
#include "stationRecord.h"

#include <cstdint>

// PROT_STN_STR, one record per port.
// clang-format off
//                           section           VOZU RIZO MUZO OFFICE OKAZU  bit w  order
constexpr Field pstnCfwType{Sec::ProtStation, {475, 475, 525, 525,   525},  0,  8, BE};
constexpr Field pstnCfwNum{Sec::ProtStation,  {476, 476, 526, 526,   526},  0, 16, BE};
// clang-format on

// Call forwarding: type 1 forwards to the port in the number. Both refuse an invalid id.
inline uint8_t get_pstn_cfw_type(StationId id) {
    return IsStationId(id) ? static_cast<uint8_t>(read(pstnCfwType, id.port).value_or(0)) : 0;
}
inline bool set_pstn_cfw_type(StationId id, uint8_t type) {
    return IsStationId(id) && write(pstnCfwType, id.port, type);
}
inline uint16_t get_pstn_cfw_num(StationId id) {
    return IsStationId(id) ? static_cast<uint16_t>(read(pstnCfwNum, id.port).value_or(0)) : 0;
}
inline bool set_pstn_cfw_num(StationId id, uint16_t port) {
    return IsStationId(id) && write(pstnCfwNum, id.port, port);
}
