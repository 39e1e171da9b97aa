#pragma once

#include "field.h"

#include <cstdint>

// PGM_STN_STR, one record per port.
// clang-format off
//                             section       VOZU RIZO MUZO OFFICE OKAZU  bit w  order
constexpr Field stnType{Sec::Station, {22,  22,  24,  24,    24},   0,  8, BE};
// clang-format on

inline uint8_t get_stn_type(int port) {
    return static_cast<uint8_t>(read(stnType, port).value_or(0));
}
inline void set_stn_type(int port, uint8_t type) { write(stnType, port, type); }
