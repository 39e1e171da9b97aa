#pragma once

#include "systemRecord.h"

#include <array>
#include <cstdint>
#include <string>

// __prot_pgm_sys_2_data, the SMS settings, right after __prot_pgm_col_2_data; the KAZU editions
// have none.
constexpr std::array<int32_t, kEditionCount> sys2At(int32_t off) {
    return {0x2F8497 + off, 0x195720 + off, 0xA374A + off, kAbsent, kAbsent};
}

// clang-format off
// The centre number's two 4-byte slots: 0 the SMS centre number, 1 the centre's CLI.
//                                          section     offset       length           stride n
constexpr BytesField sys2SmsCentreNumber{Sec::File,    sys2At(0),   {4, 4, 4, 0, 0},   4,     2};
constexpr BytesField sys2CipxIpAddr{Sec::File,         sys2At(11),  {4, 4, 4, 0, 0}};
constexpr BytesField sys2CipxSubMask{Sec::File,        sys2At(17),  {4, 4, 4, 0, 0}};
constexpr BytesField sys2CipxGwAddr{Sec::File,         sys2At(23),  {4, 4, 4, 0, 0}};
constexpr BytesField sys2CipxServerAddr{Sec::File,     sys2At(29),  {4, 4, 4, 0, 0}};
constexpr BytesField sys2SmsPassword{Sec::File,        sys2At(35),  {10, 10, 10, 0, 0}};
// clang-format on

// Slot k (0, 1) as a DigitString; 4 zero bytes for another slot or an edition without SMS.
inline std::string get_sys2_sms_centre_number(int k) {
    return read(sys2SmsCentreNumber, 0, k).value_or(std::string(4, '\0'));
}
inline void set_sys2_sms_centre_number(int k, const std::string& digits) {
    write(sys2SmsCentreNumber, 0, digits, k);
}
// IPv4 addresses: four octets, first octet first.
inline std::string get_sys2_cipx_ip_addr() {
    return read(sys2CipxIpAddr).value_or(std::string(4, '\0'));
}
inline void set_sys2_cipx_ip_addr(const std::string& octets) { write(sys2CipxIpAddr, 0, octets); }
inline std::string get_sys2_cipx_sub_mask() {
    return read(sys2CipxSubMask).value_or(std::string(4, '\0'));
}
inline void set_sys2_cipx_sub_mask(const std::string& octets) { write(sys2CipxSubMask, 0, octets); }
inline std::string get_sys2_cipx_gw_addr() {
    return read(sys2CipxGwAddr).value_or(std::string(4, '\0'));
}
inline void set_sys2_cipx_gw_addr(const std::string& octets) { write(sys2CipxGwAddr, 0, octets); }
inline std::string get_sys2_cipx_server_addr() {
    return read(sys2CipxServerAddr).value_or(std::string(4, '\0'));
}
inline void set_sys2_cipx_server_addr(const std::string& octets) {
    write(sys2CipxServerAddr, 0, octets);
}
// Ten characters in clear, as the switch keeps them (no terminator when all ten are used);
// never logged.
inline std::string get_sys2_sms_password() {
    return read(sys2SmsPassword).value_or(std::string(10, '\0'));
}
inline void set_sys2_sms_password(const std::string& chars) { write(sys2SmsPassword, 0, chars); }
