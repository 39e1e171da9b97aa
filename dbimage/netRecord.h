#pragma once

#include "field.h"

#include <cstdint>
#include <string>

// Net_num_pln_tbl of PGM_NET_STR, one record per plan entry 0..71.
// clang-format off
//                                     section          VOZU RIZO MUZO OFFICE OKAZU   length
constexpr BytesField netNumPlnData{Sec::NetNumPlan,    {19,  19,  20,  20,    20},   {8, 8, 8, 8, 8}};
//                                     section          VOZU RIZO MUZO OFFICE OKAZU   bit w  order
constexpr Field netNumPlnCoGroupNum{Sec::NetNumPlan,   {27,  27,  28,  28,    28},   0,  8, BE};
// clang-format on

// The entry's dialled code: 16 digit nibbles of a DigitString.
inline std::string get_net_num_pln_data(int entry) {
    return read(netNumPlnData, entry).value_or(std::string(8, '\0'));
}
inline void set_net_num_pln_data(int entry, const std::string& digits) {
    write(netNumPlnData, entry, digits);
}

inline uint8_t get_net_num_pln_co_group_num(int entry) {
    return static_cast<uint8_t>(read(netNumPlnCoGroupNum, entry).value_or(0));
}
inline void set_net_num_pln_co_group_num(int entry, uint8_t group) {
    write(netNumPlnCoGroupNum, entry, group);
}
