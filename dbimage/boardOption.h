#pragma once

#include "boardTables.h"
#include "field.h"
#include "valueRules.h"

#include <cstdint>
#include <string>

// PGM_BRD_OPTION_STR, one record per slot 0..NO_OF_SLOTS: the TEGX view of the board options,
// whose first byte and byte 51 also serve a SOVX and a line board option. The field offsets
// are the same in every edition. Addresses are four raw bytes, the most significant first.
// clang-format off
//                                      section            VOZU RIZO MUZO OFFICE   OKAZU    bit w   order
constexpr Field brdR2CrcCheck{Sec::BoardOption,          {0,   0,   0,   kAbsent, kAbsent}, 7, 1};
constexpr Field brdGkUsage{Sec::BoardOption,             {0,   0,   0,   0,       0},       6, 1};
constexpr Field brdGkCallMode{Sec::BoardOption,          {0,   0,   0,   0,       0},       5, 1};
constexpr Field brdGkOpenH245{Sec::BoardOption,          {0,   0,   0,   0,       0},       4, 1};
constexpr Field brdGkH245Tunnel{Sec::BoardOption,        {0,   0,   0,   0,       0},       3, 1};
constexpr Field brdGkPregrantedArq{Sec::BoardOption,     {0,   0,   0,   0,       0},       2, 1};
constexpr Field brdGkOutOfFlash{Sec::BoardOption,        {0,   0,   0,   0,       0},       0, 1};
constexpr Field brdDefaultCodec{Sec::BoardOption,        {46,  46,  46,  46,      46}};
constexpr Field brdDefaultDspGain{Sec::BoardOption,      {47,  47,  47,  47,      47}};
constexpr Field brdTosDelay{Sec::BoardOption,            {48,  48,  48,  48,      48}};
constexpr Field brdTosThroughput{Sec::BoardOption,       {49,  49,  49,  49,      49}};
constexpr Field brdTosReliability{Sec::BoardOption,      {50,  50,  50,  50,      50}};
constexpr Field brdDistanceCoefficient{Sec::BoardOption, {51,  51,  51,  kAbsent, kAbsent}};
constexpr Field brdGkFindPort{Sec::BoardOption,          {60,  60,  60,  60,      60},      0, 16, BE};
constexpr Field brdGkRasPort{Sec::BoardOption,           {62,  62,  62,  62,      62},      0, 16, BE};
constexpr Field brdGkSignalPort{Sec::BoardOption,        {64,  64,  64,  64,      64},      0, 16, BE};
constexpr Field brdGkTimeToLive{Sec::BoardOption,        {66,  66,  66,  66,      66}};
constexpr Field brdDspSilenceDetect{Sec::BoardOption,    {172, 172, 172, 172,     172},     7, 1};
constexpr Field brdDspEchoCancel{Sec::BoardOption,       {172, 172, 172, 172,     172},     6, 1};
constexpr Field brdGkVoiceMonitor{Sec::BoardOption,      {172, 172, 172, 172,     172},     5, 1};
constexpr Field brdTosPrecedence{Sec::BoardOption,       {172, 172, 172, 172,     kAbsent}, 2, 3};
constexpr Field brdFaxMode{Sec::BoardOption,             {172, 172, 172, 172,     kAbsent}, 1, 1};
constexpr Field brdDtmfMode{Sec::BoardOption,            {173, 173, 173, 173,     173}};
constexpr Field brdTegxMode{Sec::BoardOption,            {180, 180, 180, 180,     180}};
// The switch keeps this word low byte first; the older KAZU edition swaps it like the others.
constexpr Field brdJitterBufLen{Sec::BoardOption,        {182, 182, 182, 182,     kAbsent}, 0, 16, LE};
constexpr Field brdJitterBufLenBe{Sec::BoardOption,      {kAbsent, kAbsent, kAbsent, kAbsent, 182}, 0, 16, BE};
constexpr Field brdH323Mode{Sec::BoardOption,            {184, 184, 184, 184,     kAbsent}, 7, 1};
constexpr Field brdEarlyH245{Sec::BoardOption,           {184, 184, 184, 184,     kAbsent}, 6, 1};
constexpr Field brdH245Tunneling{Sec::BoardOption,       {184, 184, 184, 184,     kAbsent}, 5, 1};

//                                           section            VOZU RIZO MUZO OFFICE OKAZU   length            stride n
constexpr BytesField brdVoipIpAddr{Sec::BoardOption,          {1,   1,   1,   1,     1},     {4, 4, 4, 4, 4}};
constexpr BytesField brdVoipSubMask{Sec::BoardOption,         {7,   7,   7,   7,     7},     {4, 4, 4, 4, 4}};
constexpr BytesField brdVoipGwAddr{Sec::BoardOption,          {13,  13,  13,  13,    13},    {4, 4, 4, 4, 4}};
constexpr BytesField brdVoipDnsAddr{Sec::BoardOption,         {19,  19,  19,  19,    19},    {4, 4, 4, 4, 4}};
constexpr BytesField brdVoipPassword{Sec::BoardOption,        {35,  35,  35,  35,    35},    {10, 10, 10, 10, 10}};
constexpr BytesField brdGkIpAddr{Sec::BoardOption,            {52,  52,  52,  52,    52},    {4, 4, 4, 4, 4}};
constexpr BytesField brdGkFindAddr{Sec::BoardOption,          {56,  56,  56,  56,    56},    {4, 4, 4, 4, 4}};
// 24-byte texts whose last byte stays the terminator: the program edits the first 23.
constexpr BytesField brdGkTegxId{Sec::BoardOption,            {67,  67,  67,  67,    67},    {23, 23, 23, 23, 23}};
constexpr BytesField brdGkTegxH323Id{Sec::BoardOption,        {91,  91,  91,  91,    91},    {23, 23, 23, 23, 23}};
constexpr BytesField brdGkTegxE164Addr{Sec::BoardOption,      {115, 115, 115, 115,   115},   {12, 12, 12, 12, 12}};
// Four 11-byte alias slots; the program edits the first 10 bytes (20 digits) of each.
constexpr BytesField brdGkTegxTermAlias{Sec::BoardOption,     {128, 128, 128, 128,   128},   {10, 10, 10, 10, 10}, 11, 4};
constexpr BytesField brdFirewallIpAddr{Sec::BoardOption,      {174, 174, 174, 174,   174},   {4, 4, 4, 4, 4}};
// clang-format on

// The older KAZU edition reads the default codec, DTMF mode and jitter buffer as stored.
constexpr PerEdition<bool> kBrdReadRules{{true, true, true, true, false}};

// SOVX R2 CRC check: a slot that is not a SOVX board (or lies beyond the last slot) reads slot
// 0's bit; only a SOVX slot is written.
uint8_t get_brd_r2_crc_check(int slot);
void set_brd_r2_crc_check(int slot, uint8_t on);
// The line boards whose distance coefficient the switch uses: 17, 18, 65, 66 and 67.
bool takesDistanceCoefficient(uint8_t boardId);
// Distance coefficient of a line board (0-3): a slot beyond the last reads slot 0's byte; only
// the boards that take one are written.
uint8_t get_brd_distance_coefficient(int slot);
void set_brd_distance_coefficient(int slot, uint8_t coefficient);

inline uint8_t get_brd_gk_usage(int slot) { return byteOf(brdGkUsage, slot); }
inline void set_brd_gk_usage(int slot, uint8_t on) { write(brdGkUsage, slot, on); }
// 0 Direct, 1 GKRoute.
inline uint8_t get_brd_gk_call_mode(int slot) { return byteOf(brdGkCallMode, slot); }
inline void set_brd_gk_call_mode(int slot, uint8_t mode) { write(brdGkCallMode, slot, mode); }
inline uint8_t get_brd_gk_open_h245(int slot) { return byteOf(brdGkOpenH245, slot); }
inline void set_brd_gk_open_h245(int slot, uint8_t on) { write(brdGkOpenH245, slot, on); }
inline uint8_t get_brd_gk_h245_tunnel(int slot) { return byteOf(brdGkH245Tunnel, slot); }
inline void set_brd_gk_h245_tunnel(int slot, uint8_t on) { write(brdGkH245Tunnel, slot, on); }
inline uint8_t get_brd_gk_pregranted_arq(int slot) { return byteOf(brdGkPregrantedArq, slot); }
inline void set_brd_gk_pregranted_arq(int slot, uint8_t on) { write(brdGkPregrantedArq, slot, on); }
inline uint8_t get_brd_gk_out_of_flash(int slot) { return byteOf(brdGkOutOfFlash, slot); }
inline void set_brd_gk_out_of_flash(int slot, uint8_t on) { write(brdGkOutOfFlash, slot, on); }

inline std::string get_brd_voip_ip_addr(int slot) { return read(brdVoipIpAddr, slot).value_or(""); }
inline void set_brd_voip_ip_addr(int slot, const std::string& address) {
    write(brdVoipIpAddr, slot, address);
}
inline std::string get_brd_voip_sub_mask(int slot) {
    return read(brdVoipSubMask, slot).value_or("");
}
inline void set_brd_voip_sub_mask(int slot, const std::string& mask) {
    write(brdVoipSubMask, slot, mask);
}
inline std::string get_brd_voip_gw_addr(int slot) { return read(brdVoipGwAddr, slot).value_or(""); }
inline void set_brd_voip_gw_addr(int slot, const std::string& address) {
    write(brdVoipGwAddr, slot, address);
}
inline std::string get_brd_voip_dns_addr(int slot) {
    return read(brdVoipDnsAddr, slot).value_or("");
}
inline void set_brd_voip_dns_addr(int slot, const std::string& address) {
    write(brdVoipDnsAddr, slot, address);
}
// The board's trace password, 10 bytes, zero-padded.
inline std::string get_brd_voip_password(int slot) {
    return read(brdVoipPassword, slot).value_or("");
}
inline void set_brd_voip_password(int slot, const std::string& password) {
    write(brdVoipPassword, slot, password);
}

// 0 "G.723.1", 1 "G.729", 2 "G.711_ALAW", 3 "G.711_ULAW", 4 "G.729A"; 5 or more reads 0.
inline uint8_t get_brd_default_codec(int slot) {
    const uint8_t v = byteOf(brdDefaultCodec, slot);
    return v < 5 || !kBrdReadRules() ? v : 0;
}
inline void set_brd_default_codec(int slot, uint8_t codec) { write(brdDefaultCodec, slot, codec); }
// The codec byte as stored, 5 and more included.
inline uint8_t stored_brd_default_codec(int slot) { return byteOf(brdDefaultCodec, slot); }
inline uint8_t get_brd_default_dsp_gain(int slot) { return byteOf(brdDefaultDspGain, slot); }
inline void set_brd_default_dsp_gain(int slot, uint8_t gain) {
    write(brdDefaultDspGain, slot, gain);
}
inline uint8_t get_brd_tos_delay(int slot) { return byteOf(brdTosDelay, slot); }
inline void set_brd_tos_delay(int slot, uint8_t v) { write(brdTosDelay, slot, v); }
inline uint8_t get_brd_tos_throughput(int slot) { return byteOf(brdTosThroughput, slot); }
inline void set_brd_tos_throughput(int slot, uint8_t v) { write(brdTosThroughput, slot, v); }
inline uint8_t get_brd_tos_reliability(int slot) { return byteOf(brdTosReliability, slot); }
inline void set_brd_tos_reliability(int slot, uint8_t v) { write(brdTosReliability, slot, v); }

inline std::string get_brd_gk_ip_addr(int slot) { return read(brdGkIpAddr, slot).value_or(""); }
inline void set_brd_gk_ip_addr(int slot, const std::string& address) {
    write(brdGkIpAddr, slot, address);
}
inline std::string get_brd_gk_find_addr(int slot) { return read(brdGkFindAddr, slot).value_or(""); }
inline void set_brd_gk_find_addr(int slot, const std::string& address) {
    write(brdGkFindAddr, slot, address);
}
inline uint16_t get_brd_gk_find_port(int slot) { return wordOf(brdGkFindPort, slot); }
inline void set_brd_gk_find_port(int slot, uint16_t port) { write(brdGkFindPort, slot, port); }
inline uint16_t get_brd_gk_ras_port(int slot) { return wordOf(brdGkRasPort, slot); }
inline void set_brd_gk_ras_port(int slot, uint16_t port) { write(brdGkRasPort, slot, port); }
inline uint16_t get_brd_gk_signal_port(int slot) { return wordOf(brdGkSignalPort, slot); }
inline void set_brd_gk_signal_port(int slot, uint16_t port) { write(brdGkSignalPort, slot, port); }
inline uint8_t get_brd_gk_time_to_live(int slot) { return byteOf(brdGkTimeToLive, slot); }
inline void set_brd_gk_time_to_live(int slot, uint8_t seconds) {
    write(brdGkTimeToLive, slot, seconds);
}
inline std::string get_brd_gk_tegx_id(int slot) { return read(brdGkTegxId, slot).value_or(""); }
inline void set_brd_gk_tegx_id(int slot, const std::string& id) { write(brdGkTegxId, slot, id); }
inline std::string get_brd_gk_tegx_h323_id(int slot) {
    return read(brdGkTegxH323Id, slot).value_or("");
}
inline void set_brd_gk_tegx_h323_id(int slot, const std::string& id) {
    write(brdGkTegxH323Id, slot, id);
}
// A DigitString of up to 23 digits.
inline std::string get_brd_gk_tegx_e164_addr(int slot) {
    return read(brdGkTegxE164Addr, slot).value_or("");
}
inline void set_brd_gk_tegx_e164_addr(int slot, const std::string& digits) {
    write(brdGkTegxE164Addr, slot, digits);
}
// Alias 0..3, a DigitString of up to 20 digits; another alias reads empty and stores nothing.
inline std::string get_brd_gk_tegx_term_alias(int slot, int alias) {
    return read(brdGkTegxTermAlias, slot, alias).value_or("");
}
inline void set_brd_gk_tegx_term_alias(int slot, int alias, const std::string& digits) {
    write(brdGkTegxTermAlias, slot, digits, alias);
}

inline uint8_t get_brd_dsp_silence_detect(int slot) { return byteOf(brdDspSilenceDetect, slot); }
inline void set_brd_dsp_silence_detect(int slot, uint8_t on) {
    write(brdDspSilenceDetect, slot, on);
}
inline uint8_t get_brd_dsp_echo_cancel(int slot) { return byteOf(brdDspEchoCancel, slot); }
inline void set_brd_dsp_echo_cancel(int slot, uint8_t on) { write(brdDspEchoCancel, slot, on); }
inline uint8_t get_brd_gk_voice_monitor(int slot) { return byteOf(brdGkVoiceMonitor, slot); }
inline void set_brd_gk_voice_monitor(int slot, uint8_t on) { write(brdGkVoiceMonitor, slot, on); }
// 0..7; a larger value is ignored.
inline uint8_t get_brd_tos_precedence(int slot) { return byteOf(brdTosPrecedence, slot); }
inline void set_brd_tos_precedence(int slot, uint8_t precedence) {
    if (precedence <= 7) write(brdTosPrecedence, slot, precedence);
}
inline uint8_t get_brd_fax_mode(int slot) { return byteOf(brdFaxMode, slot); }
inline void set_brd_fax_mode(int slot, uint8_t on) { write(brdFaxMode, slot, on); }
// 2 inband, 3 RFC2833, 4 outband; another stored value reads 2.
inline uint8_t get_brd_dtmf_mode(int slot) {
    const uint8_t v = byteOf(brdDtmfMode, slot, 0, 2);
    return kBrdReadRules() ? inRangeOr(v, 2, 4, 2) : v;
}
inline void set_brd_dtmf_mode(int slot, uint8_t mode) { write(brdDtmfMode, slot, mode); }
// The DTMF mode byte as stored, values outside 2..4 included.
inline uint8_t stored_brd_dtmf_mode(int slot) { return byteOf(brdDtmfMode, slot, 0, 2); }
inline std::string get_brd_firewall_ip_addr(int slot) {
    return read(brdFirewallIpAddr, slot).value_or("");
}
inline void set_brd_firewall_ip_addr(int slot, const std::string& address) {
    write(brdFirewallIpAddr, slot, address);
}
// 0 H.323, 1 SIP, 2 Dual; a larger stored value reads 0.
inline uint8_t get_brd_tegx_mode(int slot) {
    const uint8_t v = byteOf(brdTegxMode, slot);
    return v <= 2 ? v : 0;
}
inline void set_brd_tegx_mode(int slot, uint8_t mode) { write(brdTegxMode, slot, mode); }
// The mode byte as stored, values above 2 included.
inline uint8_t stored_brd_tegx_mode(int slot) { return byteOf(brdTegxMode, slot); }
// Milliseconds 50..300; another stored value reads 150.
inline const Field& brdJitterBufLenRow() {
    return isPresent(brdJitterBufLen) ? brdJitterBufLen : brdJitterBufLenBe;
}
inline uint16_t get_brd_jitter_buf_len(int slot) {
    const uint16_t v = wordOf(brdJitterBufLenRow(), slot, 0, 150);
    return kBrdReadRules() ? inRangeOr(v, 50, 300, 150) : v;
}
inline void set_brd_jitter_buf_len(int slot, uint16_t ms) { write(brdJitterBufLenRow(), slot, ms); }
// The length as stored, values outside 50..300 included.
inline uint16_t stored_brd_jitter_buf_len(int slot) {
    return wordOf(brdJitterBufLenRow(), slot, 0, 150);
}
// 0 Fast, 1 Normal.
inline uint8_t get_brd_h323_mode(int slot) { return byteOf(brdH323Mode, slot); }
inline void set_brd_h323_mode(int slot, uint8_t mode) { write(brdH323Mode, slot, mode); }
inline uint8_t get_brd_early_h245(int slot) { return byteOf(brdEarlyH245, slot); }
inline void set_brd_early_h245(int slot, uint8_t on) { write(brdEarlyH245, slot, on); }
inline uint8_t get_brd_h245_tunneling(int slot) { return byteOf(brdH245Tunneling, slot); }
inline void set_brd_h245_tunneling(int slot, uint8_t on) { write(brdH245Tunneling, slot, on); }
