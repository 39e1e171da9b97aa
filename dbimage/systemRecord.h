#pragma once

#include "field.h"

#include <cstdint>
#include <string>

// PGM_SYS_STR, the one system record.
// clang-format off
//                              section      VOZU RIZO MUZO OFFICE OKAZU  bit w  order  stride n
constexpr Field sysNationCode{Sec::System,   {145, 145, 110, 94,   94},   0, 16, BE};
constexpr Field sysMainAtdStaNo{Sec::System, {251, 251, 176, 160,  160},  0, 16, BE,    2,     5};
constexpr Field sysNumberingPlan{Sec::System, {354, 354, 284, 275, 275},  0,  8, BE};
//                                  section      VOZU RIZO MUZO OFFICE OKAZU   length
constexpr BytesField sysSiteName{Sec::System,   {154, 154, 119, 103,  103},  {24, 24, 24, 24, 24}};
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

// Site_info.Site_name: 24 bytes of text, not necessarily ended by a zero byte.
inline std::string get_sys_site_name() { return read(sysSiteName).value_or(std::string()); }
inline bool set_sys_site_name(const std::string& name) { return write(sysSiteName, 0, name); }
