/*
 * Lays out the networking settings of the database image as Field and BytesField descriptors, each
 * wrapped in a getter and a setter: the system-wide networking record, the per-CO-line features
 * and the plan entry records. Each descriptor gives a section and a byte offset per edition
 * column. Bit fields also give a bit position and width, and 16-bit words give a byte order. Reads
 * go through byteOf, wordOf and read, and writes through write. The plan code stored here is what
 * netPlanIndex measures and what find_net_num_plan_entry matches.
 */
#pragma once

#include "field.h"
#include "valueRules.h"

#include <cstdint>
#include <string>

// PGM_NET_STR, the networking record. Addresses are four raw bytes, the most significant first.
// clang-format off
//                                      section        VOZU  RIZO  MUZO  OFFICE OKAZU  bit w   order
constexpr Field netEnable{Sec::Net,                  {0,    0,    0,    0,     0},    7, 1};
// The eight flags are single bits of byte 0, from netEnable in bit 7 down to netCcRetainMode in
// bit 0.
constexpr Field netCnipEnable{Sec::Net,              {0,    0,    0,    0,     0},    6, 1};
constexpr Field netConpEnable{Sec::Net,              {0,    0,    0,    0,     0},    5, 1};
constexpr Field netSignalMethod{Sec::Net,            {0,    0,    0,    0,     0},    4, 1};
constexpr Field netTransferMode{Sec::Net,            {0,    0,    0,    0,     0},    3, 1};
constexpr Field netCasEnable{Sec::Net,               {0,    0,    0,    0,     0},    2, 1};
constexpr Field netVpnEnable{Sec::Net,               {0,    0,    0,    0,     0},    1, 1};
constexpr Field netCcRetainMode{Sec::Net,            {0,    0,    0,    0,     0},    0, 1};
// A whole byte at offset 1, between the flag byte and the two 16-bit ports at 2..3 and 4..5.
constexpr Field netRetryCnt{Sec::Net,                {1,    1,    1,    1,     1}};
// BE puts the high byte first, so port 5060 (0x13C4) is stored as 0x13 at byte 2 and 0xC4 at byte
// 3.
constexpr Field netTcpBlfPort{Sec::Net,              {2,    2,    2,    2,     2},    0, 16, BE};
constexpr Field netUdpBlfPort{Sec::Net,              {4,    4,    4,    4,     4},    0, 16, BE};
// Byte 6 comes just before the gatekeeper address at 7..10. The two group bytes follow that
// address at 11 and 12.
constexpr Field netBlfStsDuration{Sec::Net,          {6,    6,    6,    6,     6}};
constexpr Field netCasCoGroup{Sec::Net,              {11,   11,   11,   11,    11}};
constexpr Field netVpnCoGroup{Sec::Net,              {12,   12,   12,   12,    12}};
// Two bytes, high byte first: 300 seconds is stored as 0x01 0x2C.
constexpr Field netTransRecallTmr{Sec::Net,          {7579, 5179, 3404, 3116,  3116}, 0, 16, BE};
constexpr Field netVoipRerouteCoGrp{Sec::Net,        {7581, 5181, 3406, 3118,  3118}};
//                                      section        VOZU  RIZO  MUZO  OFFICE OKAZU  length
constexpr BytesField netGatekpIpAddr{Sec::Net,       {7,    7,    7,    7,     7},    {4, 4, 4, 4, 4}};
// From here on the offsets depend on the edition, but the order is the same in each. In VOZU the
// CAS prefix takes 7571..7574, the multicast address 7575..7578, the recall timer 7579..7580 and
// the reroute group 7581. OFFICE follows the same pattern from 3108.
constexpr BytesField netCasPrefix{Sec::Net,          {7571, 5171, 3396, 3108,  3108}, {4, 4, 4, 4, 4}};
constexpr BytesField netMultiCastIpAddr{Sec::Net,    {7575, 5175, 3400, 3112,  3112}, {4, 4, 4, 4, 4}};

// Net_co_feat, one entry per CO line (entry 0 unused).
//                                      section        VOZU  RIZO  MUZO  OFFICE OKAZU    bit w
constexpr Field netCoOutsend{Sec::NetCoFeat,         {0,    0,    0,    0,     0},      7, 1};
// Only the OKAZU column has this bit, bit 6 of byte 0. The other editions carry kAbsent.
constexpr Field netCoOuttrans{Sec::NetCoFeat,        {kAbsent, kAbsent, kAbsent, kAbsent, 0}, 6, 1};
constexpr Field netCoLineType{Sec::NetCoFeat,        {0,    0,    0,    0,     0},      5, 1};
constexpr Field netCoGatekeeperUsage{Sec::NetCoFeat, {0,    0,    0,    0,     0},      4, 1};
// Bit 3 of byte 0 in every edition except OKAZU, which carries kAbsent.
constexpr Field netCoVoipMode{Sec::NetCoFeat,        {0,    0,    0,    0,     kAbsent}, 3, 1};
constexpr Field netCoGrp{Sec::NetCoFeat,             {1,    1,    1,    1,     1}};
// Byte 2 of the line's entry, with kAbsent in the OKAZU column.
constexpr Field netCoDtmfMode{Sec::NetCoFeat,        {2,    2,    2,    2,     kAbsent}};

// Net_num_pln_tbl, one record per plan entry 0..71; the 40-byte entries pad after Cpn_info.
//                                      section          VOZU RIZO MUZO OFFICE OKAZU    bit w   order
constexpr Field netNumPlnSystemUsage{Sec::NetNumPlan,  {0,   0,   0,   0,     0},       6, 1};
// The plan flags are single bits of byte 0 of the record, from bit 6 down to bit 1.
constexpr Field netNumPlnDigitRepeat{Sec::NetNumPlan,  {0,   0,   0,   0,     0},       5, 1};
constexpr Field netNumPlnCoAtdCodeUsage{Sec::NetNumPlan, {0, 0,   0,   0,     0},       4, 1};
// This flag and the next two carry kAbsent in the OKAZU column.
constexpr Field netNumPlnFirewallRoute{Sec::NetNumPlan, {0,  0,   0,   0,     kAbsent}, 3, 1};
constexpr Field netNumPlnAuthCodeCos{Sec::NetNumPlan,  {0,   0,   0,   0,     kAbsent}, 2, 1};
constexpr Field netNumPlnSmdrDialHidden{Sec::NetNumPlan, {0, 0,   0,   0,     kAbsent}, 1, 1};
constexpr Field netNumPlnAltSpeedBin{Sec::NetNumPlan,  {17,  17,  18,  18,    18},      0, 16, BE};
constexpr Field netNumPlnCoGroupNum{Sec::NetNumPlan,   {27,  27,  28,  28,    28}};
//                                      section          VOZU RIZO MUZO OFFICE OKAZU    length             stride n
constexpr BytesField netNumPlnCpnInfo{Sec::NetNumPlan, {1,   1,   1,   1,     1},       {16, 16, 16, 16, 16}};
// Four 4-byte addresses at stride 4 starting at byte 1, so address k covers bytes 1+4k to 4+4k; k
// = 2 is bytes 9..12. They overlay Cpn_info, so writing an address replaces those bytes of the CPN
// text.
constexpr BytesField netNumPlnCpnIp{Sec::NetNumPlan,   {1,   1,   1,   1,     1},       {4, 4, 4, 4, 4},   4,     4};
// Eight bytes hold 16 digit nibbles, at 19..26 in VOZU. The CO group byte follows at 27 and the
// destination address at 28..31.
constexpr BytesField netNumPlnData{Sec::NetNumPlan,    {19,  19,  20,  20,    20},      {8, 8, 8, 8, 8}};
constexpr BytesField netNumPlnIpDestSys{Sec::NetNumPlan, {28, 28,  29,  29,    29},      {4, 4, 4, 4, 4}};
// clang-format on

// Networking flag byte.
inline uint8_t get_net_enable() { return byteOf(netEnable); }
// Like every setter in this file except set_net_co_outtrans, this one passes the value to write
// without masking it.
inline void set_net_enable(uint8_t on) { write(netEnable, 0, on); }
inline uint8_t get_net_cnip_enable() { return byteOf(netCnipEnable); }
inline void set_net_cnip_enable(uint8_t on) { write(netCnipEnable, 0, on); }
inline uint8_t get_net_conp_enable() { return byteOf(netConpEnable); }
inline void set_net_conp_enable(uint8_t on) { write(netConpEnable, 0, on); }
// 0 UUS, 1 FAC.
inline uint8_t get_net_signal_method() { return byteOf(netSignalMethod); }
inline void set_net_signal_method(uint8_t method) { write(netSignalMethod, 0, method); }
// 0 JOIN, 1 REROUT.
inline uint8_t get_net_transfer_mode() { return byteOf(netTransferMode); }
inline void set_net_transfer_mode(uint8_t mode) { write(netTransferMode, 0, mode); }
inline uint8_t get_net_cas_enable() { return byteOf(netCasEnable); }
inline void set_net_cas_enable(uint8_t on) { write(netCasEnable, 0, on); }
inline uint8_t get_net_vpn_enable() { return byteOf(netVpnEnable); }
inline void set_net_vpn_enable(uint8_t on) { write(netVpnEnable, 0, on); }
inline uint8_t get_net_cc_retain_mode() { return byteOf(netCcRetainMode); }
inline void set_net_cc_retain_mode(uint8_t on) { write(netCcRetainMode, 0, on); }

inline uint8_t get_net_retry_cnt() { return byteOf(netRetryCnt); }
inline void set_net_retry_cnt(uint8_t count) { write(netRetryCnt, 0, count); }
inline uint16_t get_net_tcp_blf_port() { return wordOf(netTcpBlfPort); }
inline void set_net_tcp_blf_port(uint16_t port) { write(netTcpBlfPort, 0, port); }
inline uint16_t get_net_udp_blf_port() { return wordOf(netUdpBlfPort); }
inline void set_net_udp_blf_port(uint16_t port) { write(netUdpBlfPort, 0, port); }
inline uint8_t get_net_blf_sts_duration() { return byteOf(netBlfStsDuration); }
inline void set_net_blf_sts_duration(uint8_t seconds) { write(netBlfStsDuration, 0, seconds); }
// The BLF manager's address.
inline std::string get_net_gatekp_ip_addr() { return read(netGatekpIpAddr).value_or(""); }
inline void set_net_gatekp_ip_addr(const std::string& address) {
    write(netGatekpIpAddr, 0, address);
}
// The plan entry used for CAS (0-71) and the CO group used for VPN (0-24).
inline uint8_t get_net_cas_co_group() { return byteOf(netCasCoGroup); }
// The value stored here is a plan entry index, as the getter's comment says.
inline void set_net_cas_co_group(uint8_t entry) { write(netCasCoGroup, 0, entry); }
inline uint8_t get_net_vpn_co_group() { return byteOf(netVpnCoGroup); }
inline void set_net_vpn_co_group(uint8_t group) { write(netVpnCoGroup, 0, group); }
// CAS prefix code: a DigitString of 8 digits.
inline std::string get_net_cas_prefix() { return read(netCasPrefix).value_or(""); }
// Eight digits fill the field's four bytes, two nibbles to a byte.
inline void set_net_cas_prefix(const std::string& digits) { write(netCasPrefix, 0, digits); }
inline std::string get_net_multi_cast_ip_addr() { return read(netMultiCastIpAddr).value_or(""); }
inline void set_net_multi_cast_ip_addr(const std::string& address) {
    write(netMultiCastIpAddr, 0, address);
}
// NET transfer fault recall timer in seconds.
inline uint16_t get_net_trans_recall_tmr() { return wordOf(netTransRecallTmr); }
inline void set_net_trans_recall_tmr(uint16_t seconds) { write(netTransRecallTmr, 0, seconds); }
inline uint8_t get_net_voip_reroute_co_grp() { return byteOf(netVoipRerouteCoGrp); }
inline void set_net_voip_reroute_co_grp(uint8_t group) { write(netVoipRerouteCoGrp, 0, group); }

// Networking features of a CO line.
inline uint8_t get_net_co_outsend(int line) { return byteOf(netCoOutsend, line); }
inline void set_net_co_outsend(int line, uint8_t on) { write(netCoOutsend, line, on); }
// Only the older KAZU hotel edition stores it; the setter keeps the value's low bit.
inline uint8_t get_net_co_outtrans(int line) { return byteOf(netCoOuttrans, line); }
// on & 1u stores 2 as 0 and 3 as 1.
inline void set_net_co_outtrans(int line, uint8_t on) { write(netCoOuttrans, line, on & 1u); }
// 0 PSTN, 1 NET.
inline uint8_t get_net_co_line_type(int line) { return byteOf(netCoLineType, line); }
inline void set_net_co_line_type(int line, uint8_t type) { write(netCoLineType, line, type); }
inline uint8_t get_net_co_gatekeeper_usage(int line) { return byteOf(netCoGatekeeperUsage, line); }
inline void set_net_co_gatekeeper_usage(int line, uint8_t on) {
    write(netCoGatekeeperUsage, line, on);
}
// 0 H.323, 1 SIP.
inline uint8_t get_net_co_voip_mode(int line) { return byteOf(netCoVoipMode, line); }
inline void set_net_co_voip_mode(int line, uint8_t mode) { write(netCoVoipMode, line, mode); }
inline uint8_t get_net_co_grp(int line) { return byteOf(netCoGrp, line); }
inline void set_net_co_grp(int line, uint8_t group) { write(netCoGrp, line, group); }
// 2..4; another stored value reads 2.
inline uint8_t get_net_co_dtmf_mode(int line) {
    // A stored 0 or 5 reads as 2. Use stored_net_co_dtmf_mode to see the raw byte.
    return inRangeOr(byteOf(netCoDtmfMode, line, 0, 2), 2, 4, 2);
}
inline void set_net_co_dtmf_mode(int line, uint8_t mode) { write(netCoDtmfMode, line, mode); }
// The mode byte as stored, values outside 2..4 included.
inline uint8_t stored_net_co_dtmf_mode(int line) { return byteOf(netCoDtmfMode, line, 0, 2); }

// Flags of plan entry 0..71.
// 0 NET, 1 PSTN.
inline uint8_t get_net_num_pln_system_usage(int entry) {
    return byteOf(netNumPlnSystemUsage, entry);
}
inline void set_net_num_pln_system_usage(int entry, uint8_t usage) {
    write(netNumPlnSystemUsage, entry, usage);
}
inline uint8_t get_net_num_pln_digit_repeat(int entry) {
    return byteOf(netNumPlnDigitRepeat, entry);
}
inline void set_net_num_pln_digit_repeat(int entry, uint8_t on) {
    write(netNumPlnDigitRepeat, entry, on);
}
inline uint8_t get_net_num_pln_co_atd_code_usage(int entry) {
    return byteOf(netNumPlnCoAtdCodeUsage, entry);
}
inline void set_net_num_pln_co_atd_code_usage(int entry, uint8_t on) {
    write(netNumPlnCoAtdCodeUsage, entry, on);
}
inline uint8_t get_net_num_pln_firewall_route(int entry) {
    return byteOf(netNumPlnFirewallRoute, entry);
}
inline void set_net_num_pln_firewall_route(int entry, uint8_t on) {
    write(netNumPlnFirewallRoute, entry, on);
}
inline uint8_t get_net_num_pln_auth_code_cos(int entry) {
    return byteOf(netNumPlnAuthCodeCos, entry);
}
inline void set_net_num_pln_auth_code_cos(int entry, uint8_t on) {
    write(netNumPlnAuthCodeCos, entry, on);
}
inline uint8_t get_net_num_pln_smdr_dial_hidden(int entry) {
    return byteOf(netNumPlnSmdrDialHidden, entry);
}
inline void set_net_num_pln_smdr_dial_hidden(int entry, uint8_t on) {
    write(netNumPlnSmdrDialHidden, entry, on);
}

// The calling party number text, or the four addresses IP info 1-4 in the same 16 bytes.
inline std::string get_net_num_pln_cpn_info(int entry) {
    return read(netNumPlnCpnInfo, entry).value_or("");
}
inline void set_net_num_pln_cpn_info(int entry, const std::string& info) {
    write(netNumPlnCpnInfo, entry, info);
}
// Address k 0..3 inside Cpn_info; another k gives no address and stores nothing.
inline std::string get_net_num_pln_cpn_ip(int entry, int k) {
    return read(netNumPlnCpnIp, entry, k).value_or("");
}
inline void set_net_num_pln_cpn_ip(int entry, int k, const std::string& address) {
    // read takes the entry and then k, but write takes the address before k.
    write(netNumPlnCpnIp, entry, address, k);
}
// Alternative speed-dial bin; 0xFFFF none.
inline uint16_t get_net_num_pln_alt_speed_bin(int entry) {
    return wordOf(netNumPlnAltSpeedBin, entry, 0, 0xFFFF);
}
inline void set_net_num_pln_alt_speed_bin(int entry, uint16_t bin) {
    write(netNumPlnAltSpeedBin, entry, bin);
}

// The entry's dialled code: 16 digit nibbles of a DigitString.
inline std::string get_net_num_pln_data(int entry) {
    // A failed read gives eight zero bytes instead of an empty string, so callers can always take
    // 16 nibbles from the result. netPlanIndex counts a code whose first byte is zero as empty.
    return read(netNumPlnData, entry).value_or(std::string(8, '\0'));
}
inline void set_net_num_pln_data(int entry, const std::string& digits) {
    // This does not touch the wildcard index. IsPlanEntryIndexed compares the index with the
    // stored code, so ReindexPlanEntry has to run for the entry after this change.
    write(netNumPlnData, entry, digits);
}

// CO group 0-24; 0 is a number of this node.
inline uint8_t get_net_num_pln_co_group_num(int entry) {
    // With 0, find_net_num_plan_entry treats the code as local and matches it without its '#'.
    // With 1..24 the number is routed as feature 181. Entries with a group above 24 are skipped.
    return byteOf(netNumPlnCoGroupNum, entry);
}
inline void set_net_num_pln_co_group_num(int entry, uint8_t group) {
    write(netNumPlnCoGroupNum, entry, group);
}

// The destination system's address.
inline std::string get_net_num_pln_ip_dest_sys(int entry) {
    // The destination address is at bytes 28..31 in VOZU and RIZO and at 29..32 in the other
    // editions.
    return read(netNumPlnIpDestSys, entry).value_or("");
}
inline void set_net_num_pln_ip_dest_sys(int entry, const std::string& address) {
    write(netNumPlnIpDestSys, entry, address);
}
