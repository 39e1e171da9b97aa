#pragma once

#include "field.h"

#include <array>
#include <cstdint>
#include <string>

// The KAZU editions' system-wide ISDN settings: the TEI type and B-channel bytes of the system
// record and IsdnSystemAttributes, the block after the in-room record (its byte 0 holds the
// service type bits, the access codes follow). The other editions have none of them.
constexpr std::array<int32_t, kEditionCount> isdnBlockAt(int32_t off) {
    return {kAbsent, kAbsent, kAbsent, 0x5556E + off, 0x4FA1A + off};
}
constexpr int kIsdnCodeLength = 10;

// clang-format off
//                                        section      VOZU     RIZO     MUZO     OFFICE OKAZU  bit w
constexpr Field sysIsdnTeiType{Sec::System,          {kAbsent, kAbsent, kAbsent, 273,   273},  0, 8};
constexpr Field sysIsdnBchSelType{Sec::System,       {kAbsent, kAbsent, kAbsent, 274,   274},  0, 8};
// Fixed TEI of settings 1..4 in bits 7..4; bits 3..0 belong to no setting.
constexpr Field sysIsdnTeiTypeBits[] = {
    {Sec::System,                                    {kAbsent, kAbsent, kAbsent, 273,   273},  7, 1},
    {Sec::System,                                    {kAbsent, kAbsent, kAbsent, 273,   273},  6, 1},
    {Sec::System,                                    {kAbsent, kAbsent, kAbsent, 273,   273},  5, 1},
    {Sec::System,                                    {kAbsent, kAbsent, kAbsent, 273,   273},  4, 1},
};
// Service types 1..5 in bits 7..3 of the block's first byte; bits 2..0 belong to none.
//                                        section      offset           bit w
constexpr Field isdnServiceTypes[] = {
    {Sec::File,                                      isdnBlockAt(0),  7, 1},
    {Sec::File,                                      isdnBlockAt(0),  6, 1},
    {Sec::File,                                      isdnBlockAt(0),  5, 1},
    {Sec::File,                                      isdnBlockAt(0),  4, 1},
    {Sec::File,                                      isdnBlockAt(0),  3, 1},
};
// Access codes: plain dial characters, left-aligned and zero-padded; ten characters fill the
// field without a terminator. Bytes +21..30 and +51 belong to no code of these.
//                                           section     offset             length
constexpr BytesField isdnHoldCode{Sec::File,            isdnBlockAt(1),    {0, 0, 0, 10, 10}};
constexpr BytesField isdnRetrieveCode{Sec::File,        isdnBlockAt(11),   {0, 0, 0, 10, 10}};
constexpr BytesField isdnBarringUpCode{Sec::File,       isdnBlockAt(31),   {0, 0, 0, 10, 10}};
constexpr BytesField isdnBarringDownCode{Sec::File,     isdnBlockAt(41),   {0, 0, 0, 10, 10}};
constexpr BytesField isdnCfuActiveCode{Sec::File,       isdnBlockAt(52),   {0, 0, 0, 10, 10}};
constexpr BytesField isdnCfuDeactiveCode{Sec::File,     isdnBlockAt(62),   {0, 0, 0, 10, 10}};
constexpr BytesField isdnMemoTelNormalCode{Sec::File,   isdnBlockAt(72),   {0, 0, 0, 10, 10}};
constexpr BytesField isdnMemoTelNoAnswerCode{Sec::File, isdnBlockAt(82),   {0, 0, 0, 10, 10}};
constexpr BytesField isdnMemoTelLnrCode{Sec::File,      isdnBlockAt(92),   {0, 0, 0, 10, 10}};
constexpr BytesField isdnMemoTelNegoCode{Sec::File,     isdnBlockAt(102),  {0, 0, 0, 10, 10}};
constexpr BytesField isdnMemoTelRetrieveCode{Sec::File, isdnBlockAt(112),  {0, 0, 0, 10, 10}};
constexpr BytesField isdnMemoTelDeactiveCode{Sec::File, isdnBlockAt(122),  {0, 0, 0, 10, 10}};
// clang-format on

inline uint8_t get_sys_isdn_tei_type() { return byteOf(sysIsdnTeiType); }
// Setting i+1 for i 0..3: 1 fixed, 0 automatic. Another i reads 0 and stores nothing; the setter
// ignores a value other than 0 and 1.
inline uint8_t get_sys_isdn_tei_type_bit(int i) {
    return i >= 0 && i < 4 ? byteOf(sysIsdnTeiTypeBits[i]) : 0;
}
inline void set_sys_isdn_tei_type_bit(int i, uint8_t v) {
    if (i >= 0 && i < 4 && v <= 1) write(sysIsdnTeiTypeBits[i], 0, v);
}
// 0 exclusive, 1 preferred; stored as given.
inline uint8_t get_sys_isdn_bch_sel_type() { return byteOf(sysIsdnBchSelType); }
inline void set_sys_isdn_bch_sel_type(uint8_t v) { write(sysIsdnBchSelType, 0, v); }
// Service type t 1..5 (1: hold and retrieve, 0 functional, 1 keypad); another t reads 0 and
// stores nothing. The setter stores the value's low bit.
inline uint8_t get_isdn_service_type(int t) {
    return t >= 1 && t <= 5 ? byteOf(isdnServiceTypes[t - 1]) : 0;
}
inline void set_isdn_service_type(int t, uint8_t v) {
    if (t >= 1 && t <= 5) write(isdnServiceTypes[t - 1], 0, v & 1u);
}

// The codes' ten stored bytes (empty in an edition without them); a setter stores ten bytes,
// the text cut to ten and padded with zeros.
inline std::string isdnCode(const BytesField& f) { return read(f).value_or(""); }
inline std::string get_isdn_hold_code() { return isdnCode(isdnHoldCode); }
inline void set_isdn_hold_code(const std::string& s) { write(isdnHoldCode, 0, s); }
inline std::string get_isdn_retrieve_code() { return isdnCode(isdnRetrieveCode); }
inline void set_isdn_retrieve_code(const std::string& s) { write(isdnRetrieveCode, 0, s); }
inline std::string get_isdn_barring_up_code() { return isdnCode(isdnBarringUpCode); }
inline void set_isdn_barring_up_code(const std::string& s) { write(isdnBarringUpCode, 0, s); }
inline std::string get_isdn_barring_down_code() { return isdnCode(isdnBarringDownCode); }
inline void set_isdn_barring_down_code(const std::string& s) { write(isdnBarringDownCode, 0, s); }
inline std::string get_isdn_cfu_active_code() { return isdnCode(isdnCfuActiveCode); }
inline void set_isdn_cfu_active_code(const std::string& s) { write(isdnCfuActiveCode, 0, s); }
inline std::string get_isdn_cfu_deactive_code() { return isdnCode(isdnCfuDeactiveCode); }
inline void set_isdn_cfu_deactive_code(const std::string& s) { write(isdnCfuDeactiveCode, 0, s); }
inline std::string get_isdn_memo_tel_normal_code() { return isdnCode(isdnMemoTelNormalCode); }
inline void set_isdn_memo_tel_normal_code(const std::string& s) {
    write(isdnMemoTelNormalCode, 0, s);
}
inline std::string get_isdn_memo_tel_no_answer_code() { return isdnCode(isdnMemoTelNoAnswerCode); }
inline void set_isdn_memo_tel_no_answer_code(const std::string& s) {
    write(isdnMemoTelNoAnswerCode, 0, s);
}
inline std::string get_isdn_memo_tel_lnr_code() { return isdnCode(isdnMemoTelLnrCode); }
inline void set_isdn_memo_tel_lnr_code(const std::string& s) { write(isdnMemoTelLnrCode, 0, s); }
inline std::string get_isdn_memo_tel_nego_code() { return isdnCode(isdnMemoTelNegoCode); }
inline void set_isdn_memo_tel_nego_code(const std::string& s) { write(isdnMemoTelNegoCode, 0, s); }
inline std::string get_isdn_memo_tel_retrieve_code() { return isdnCode(isdnMemoTelRetrieveCode); }
inline void set_isdn_memo_tel_retrieve_code(const std::string& s) {
    write(isdnMemoTelRetrieveCode, 0, s);
}
inline std::string get_isdn_memo_tel_deactive_code() { return isdnCode(isdnMemoTelDeactiveCode); }
inline void set_isdn_memo_tel_deactive_code(const std::string& s) {
    write(isdnMemoTelDeactiveCode, 0, s);
}
