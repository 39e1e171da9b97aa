#pragma once

#include "systemRecord.h"

#include <cstdint>

// PGM_CID_STR, the WAZX caller-ID unit, in the system section after the VoIP board records: N CO
// line words (N 400 VOZU, 200 RIZO, 64 elsewhere), the unit's port byte, a flag byte and four
// spare bytes.
// clang-format off
//                                 section      VOZU  RIZO  MUZO OFFICE OKAZU  bit w  order stride n
constexpr Field cidCoNum{Sec::System,          {803,  803,  730, 702,   722},  0, 16, BE,   2,     400};
constexpr Field cidRs232cPort{Sec::System,     {1603, 1203, 858, 830,   850},  0, 8};
constexpr Field cidNameDisplay{Sec::System,    {1604, 1204, 859, 831,   851},  7, 1};
constexpr Field cidUsage{Sec::System,          {1604, 1204, 859, 831,   851},  6, 1};
constexpr Field cidUsageType2{Sec::System,     {1604, 1204, 859, 831,   851},  5, 1};
constexpr Field cidFastMode{Sec::System,       {1604, 1204, 859, 831,   851},  4, 1};
//                                 section      VOZU  RIZO  MUZO OFFICE OKAZU  length
constexpr BytesField cidRecord{Sec::System,    {803,  803,  730, 702,   722},  {806, 406, 134, 134, 134}};
// clang-format on

constexpr uint8_t kCidNoPort = 0xFF;

// The CO line of caller-ID input i; 0 none. The index is the caller's to keep in range.
inline uint16_t get_cid_co_num(int i) { return wordOf(cidCoNum, 0, i); }
inline void set_cid_co_num(int i, uint16_t co) { write(cidCoNum, 0, co, i); }
// The unit's serial port code; 0xFF none.
inline uint8_t get_cid_rs_232c_port() { return byteOf(cidRs232cPort); }
inline void set_cid_rs_232c_port(uint8_t port) { write(cidRs232cPort, 0, port); }
// 0 "TEL", 1 "NAME".
inline uint8_t get_cid_name_display() { return byteOf(cidNameDisplay); }
inline void set_cid_name_display(uint8_t v) { write(cidNameDisplay, 0, v); }
inline uint8_t get_cid_usage() { return byteOf(cidUsage); }
inline void set_cid_usage(uint8_t v) { write(cidUsage, 0, v); }
inline uint8_t get_cid_usage_type2() { return byteOf(cidUsageType2); }
inline void set_cid_usage_type2(uint8_t v) { write(cidUsageType2, 0, v); }
inline uint8_t get_cid_fast_mode() { return byteOf(cidFastMode); }
inline void set_cid_fast_mode(uint8_t v) { write(cidFastMode, 0, v); }

// Zeroes the whole record, then marks the unit as having no port.
void clear_cid_data();
