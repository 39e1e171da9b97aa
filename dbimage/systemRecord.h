#pragma once

#include "field.h"

#include <cstdint>

// PGM_SYS_STR, the one system record.
// clang-format off
//                              section      VOZU RIZO MUZO OFFICE OKAZU  bit w  order  stride n
constexpr Field sysNationCode{Sec::System,   {145, 145, 110, 94,   94},   0, 16, BE};
constexpr Field sysMainAtdStaNo{Sec::System, {251, 251, 176, 160,  160},  0, 16, BE,    2,     5};
constexpr Field sysNumberingPlan{Sec::System, {354, 354, 284, 275, 275},  0,  8, BE};
// clang-format on

inline uint16_t get_sys_nation_code() {
    return static_cast<uint16_t>(read(sysNationCode).value_or(0));
}
inline void set_sys_nation_code(uint16_t code) { write(sysNationCode, 0, code); }

// Attendant i (0..4): a port or a networked station code.
inline uint16_t get_sys_main_atd_sta_no(int i) {
    return static_cast<uint16_t>(read(sysMainAtdStaNo, 0, i).value_or(0));
}
inline bool set_sys_main_atd_sta_no(int i, uint16_t value) {
    return write(sysMainAtdStaNo, 0, value, i);
}

// Numbering-plan type 0..7.
inline uint8_t get_sys_numbering_plan() {
    return static_cast<uint8_t>(read(sysNumberingPlan).value_or(0));
}
inline void set_sys_numbering_plan(uint8_t type) { write(sysNumberingPlan, 0, type); }
