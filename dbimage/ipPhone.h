#pragma once

#include "boardTables.h"
#include "field.h"
#include "valueRules.h"

#include <cstdint>
#include <string>

// __prot_pgm_iphone_data: the TEGX slots that serve remote devices, the NOVX gateways and IP
// phones, their common attributes, alarm access, codec, gains and channels, and the virtual TEGX
// orders; __prot_pgm_iphone_user_data: the IP phones' login identity. The VOZU and RIZO blocks are
// packed: the slot map (NO_OF_SLOTS bytes), the two counts, the flag byte, 97 gateway records, 97
// IP phone records, one alarm map per port 0..NO_OF_STNS, the codec and the gains follow each
// other. What follows the gains is known for the VOZU edition only, and the MUZO and KAZU editions
// pad the block, which leaves their records without a known start. Addresses are four raw bytes,
// MAC addresses six.
// The slot map and the alarm maps are sized for the VOZU edition; the accessors keep to the
// edition's slots and ports.
// clang-format off
//                                          section          VOZU   RIZO     MUZO     OFFICE   OKAZU    bit w   order stride n
constexpr Field iphSlot{Sec::IphBlock,                   {0,     0,       kAbsent, kAbsent, kAbsent}, 0, 8,  BE,   1,     54};
constexpr Field iphNovxmNo{Sec::IphBlock,                {54,    27,      kAbsent, kAbsent, kAbsent}, 0, 16, BE};
constexpr Field iphIphoneNo{Sec::IphBlock,               {56,    29,      kAbsent, kAbsent, kAbsent}, 0, 16, BE};
constexpr Field iphTransferMode{Sec::IphBlock,           {58,    31,      kAbsent, kAbsent, kAbsent}, 7, 1};
constexpr Field iphCastingMode{Sec::IphBlock,            {58,    31,      kAbsent, kAbsent, kAbsent}, 6, 1};
constexpr Field iphToneGeneration{Sec::IphBlock,         {58,    31,      kAbsent, kAbsent, kAbsent}, 5, 1};
constexpr Field iphPeerToPeer{Sec::IphBlock,             {58,    31,      kAbsent, kAbsent, kAbsent}, 4, 1};
constexpr Field iphFirstAccessNovxCo{Sec::IphBlock,      {58,    31,      kAbsent, kAbsent, kAbsent}, 3, 1};
constexpr Field iphRingWithoutCoRingAssign{Sec::IphBlock, {58,   31,      kAbsent, kAbsent, kAbsent}, 2, 1};
// One 12-byte map of NOVX bits per station port 0..NO_OF_STNS (RIZO: ports 0..300).
constexpr Field iphNovxAlarmAccess{Sec::IphBlock,        {9856,  9829,    kAbsent, kAbsent, kAbsent}, 0, 8,  BE,   1,     12 * 601};
constexpr Field iphCodecType{Sec::IphBlock,              {17068, 13441,   kAbsent, kAbsent, kAbsent}};
constexpr Field iphNovxDktRxGain{Sec::IphBlock,          {17069, 13442,   kAbsent, kAbsent, kAbsent}, 0, 8,  BE,   1,     20};
constexpr Field iphNovxDktTxGain{Sec::IphBlock,          {17089, 13462,   kAbsent, kAbsent, kAbsent}, 0, 8,  BE,   1,     20};
constexpr Field iphNovxSltRxGain{Sec::IphBlock,          {17109, 13482,   kAbsent, kAbsent, kAbsent}, 0, 8,  BE,   1,     20};
constexpr Field iphNovxSltTxGain{Sec::IphBlock,          {17129, 13502,   kAbsent, kAbsent, kAbsent}, 0, 8,  BE,   1,     20};
constexpr Field iphNovxLcoRxGain{Sec::IphBlock,          {17149, 13522,   kAbsent, kAbsent, kAbsent}, 0, 8,  BE,   1,     20};
constexpr Field iphNovxLcoTxGain{Sec::IphBlock,          {17169, 13542,   kAbsent, kAbsent, kAbsent}, 0, 8,  BE,   1,     20};
constexpr Field iphIpktsRxGain{Sec::IphBlock,            {17189, 13562,   kAbsent, kAbsent, kAbsent}, 0, 8,  BE,   1,     20};
// Its last element shares its byte with the channel count of slot 0 (VOZU).
constexpr Field iphIpktsTxGain{Sec::IphBlock,            {17209, 13582,   kAbsent, kAbsent, kAbsent}, 0, 8,  BE,   1,     20};
constexpr Field iphNovxChannelPerSlot{Sec::IphBlock,     {17228, kAbsent, kAbsent, kAbsent, kAbsent}, 0, 8,  BE,   1,     55};
constexpr Field iphVirtualTegxStnOrder{Sec::IphBlock,    {17284, kAbsent, kAbsent, kAbsent, kAbsent}};
constexpr Field iphVirtualTegxColOrder{Sec::IphBlock,    {17285, kAbsent, kAbsent, kAbsent, kAbsent}};
constexpr Field iphPortCount{Sec::IphBlock,              {17286, kAbsent, kAbsent, kAbsent, kAbsent}, 0, 16, BE};
constexpr Field iphNovxStartPort{Sec::IphBlock,          {17290, kAbsent, kAbsent, kAbsent, kAbsent}, 0, 16, BE};
constexpr Field iphNovxStartCol{Sec::IphBlock,           {17292, kAbsent, kAbsent, kAbsent, kAbsent}, 0, 16, BE};

// Novxm, NOVX gateway r in record r: 56-byte records (VOZU, RIZO) and 60-byte ones.
//                                          section         VOZU RIZO MUZO OFFICE OKAZU  bit w   order
constexpr Field novxmRtpPortIntMoh{Sec::Novxm,           {12,  12,  12,  12,    12},   0, 16, BE};
constexpr Field novxmRtpPortExtMoh{Sec::Novxm,           {14,  14,  14,  14,    14},   0, 16, BE};
constexpr Field novxmMohType{Sec::Novxm,                 {16,  16,  16,  16,    16},   7, 1};
constexpr Field novxmMusicSource{Sec::Novxm,             {16,  16,  16,  16,    16},   6, 1};
constexpr Field novxmCtiPort{Sec::Novxm,                 {16,  16,  16,  16,    16},   4, 2};
constexpr Field novxmIpsecPara{Sec::Novxm,               {16,  16,  16,  16,    16},   3, 1};
constexpr Field novxmExtCtrl1Attribute{Sec::Novxm,       {17,  17,  18,  18,    18}};
constexpr Field novxmExtCtrl1AscStn{Sec::Novxm,          {18,  18,  20,  20,    20},   0, 16, BE};
constexpr Field novxmExtCtrl2Attribute{Sec::Novxm,       {20,  20,  22,  22,    22}};
constexpr Field novxmExtCtrl2AscStn{Sec::Novxm,          {21,  21,  24,  24,    24},   0, 16, BE};
constexpr Field novxmAlarmEnable{Sec::Novxm,             {23,  23,  26,  26,    26},   7, 1};
constexpr Field novxmAlarmContactType{Sec::Novxm,        {23,  23,  26,  26,    26},   6, 1};
constexpr Field novxmAlarmMode{Sec::Novxm,               {23,  23,  26,  26,    26},   5, 1};
constexpr Field novxmAlarmSignal{Sec::Novxm,             {23,  23,  26,  26,    26},   4, 1};
constexpr Field novxmPortNum{Sec::Novxm,                 {30,  30,  34,  34,    34},   0, 16, BE};
constexpr Field novxmNatPortNum{Sec::Novxm,              {32,  32,  36,  36,    36},   0, 16, BE};
constexpr Field novxmStunEnableForNatp{Sec::Novxm,       {34,  34,  38,  38,    38}};
constexpr Field novxmNationCode{Sec::Novxm,              {36,  36,  40,  40,    40},   0, 16, BE};
constexpr Field novxmOutsideNatFirewall{Sec::Novxm,      {38,  38,  42,  42,    42}};
//                                          section         VOZU RIZO MUZO OFFICE OKAZU  length
constexpr BytesField novxmMacAddr{Sec::Novxm,            {0,   0,   0,   0,     0},    {6, 6, 6, 6, 6}};
constexpr BytesField novxmIpAddr{Sec::Novxm,             {7,   7,   7,   7,     7},    {4, 4, 4, 4, 4}};
constexpr BytesField novxmNatIpAddr{Sec::Novxm,          {25,  25,  28,  28,    28},   {4, 4, 4, 4, 4}};

// Ip_phone, IP phone p in record p (45 bytes; 46 with the same offsets).
//                                          section         VOZU RIZO MUZO OFFICE OKAZU    bit w   order
constexpr Field ipPhonePortNum{Sec::IpPhone,             {18,  18,  18,  18,    18},     0, 16, BE};
constexpr Field ipPhoneNatPortNum{Sec::IpPhone,          {20,  20,  20,  20,    20},     0, 16, BE};
constexpr Field ipPhoneStunEnableForNatp{Sec::IpPhone,   {22,  22,  22,  22,    22}};
constexpr Field ipPhoneIpsecPara{Sec::IpPhone,           {24,  24,  24,  24,    24},     6, 1};
constexpr Field ipPhoneOutsideNatFirewall{Sec::IpPhone,  {29,  29,  29,  29,    29}};
//                                          section         VOZU RIZO MUZO OFFICE OKAZU    length
constexpr BytesField ipPhoneMacAddr{Sec::IpPhone,        {0,   0,   0,   0,     0},      {6, 6, 6, 6, 6}};
constexpr BytesField ipPhoneIpAddr{Sec::IpPhone,         {7,   7,   7,   7,     kAbsent}, {4, 4, 4, 4, 4}};
constexpr BytesField ipPhoneNatIpAddr{Sec::IpPhone,      {13,  13,  13,  13,    13},     {4, 4, 4, 4, 4}};
constexpr BytesField ipPhoneCtiIpAddr{Sec::IpPhone,      {25,  25,  25,  25,    25},     {4, 4, 4, 4, 4}};

// __prot_pgm_iphone_user_data, IP phone p in record p.
constexpr BytesField iphUserLoginAuthId{Sec::IphUser,    {0,   0,   0,   0,     0},      {12, 12, 12, 12, 12}};
constexpr BytesField iphUserLoginAuthPwd{Sec::IphUser,   {13,  13,  13,  13,    13},     {12, 12, 12, 12, 12}};
// clang-format on

// NOVX gateways 1..the edition's remote gateways, IP phones 1..its IP phones. Out of range, the
// setters store nothing, the byte and word getters give 0, and the address and text getters
// read record 0, which is no gateway or phone.
inline bool isNovx(int r) { return within(r, 1, activeProfile().noOfRsgm); }
inline bool isIpPhone(int p) { return within(p, 1, activeProfile().noOfIpPhones); }
inline int novxRecord(int r) { return isNovx(r) ? r : -1; }
inline int novxViewRecord(int r) { return isNovx(r) ? r : 0; }
inline int ipPhoneRecord(int p) { return isIpPhone(p) ? p : -1; }
inline int ipPhoneViewRecord(int p) { return isIpPhone(p) ? p : 0; }
// Entry k 1..NO_OF_SLOTS of the TEGX order, and the slots 0..NO_OF_SLOTS of the channel counts.
inline int slotOrderElement(int k) { return within(k, 1, NO_OF_SLOTS()) ? k - 1 : -1; }
inline int slotElement(int s) { return within(s, 0, NO_OF_SLOTS()) ? s : -1; }

// The slot of the k-th TEGX that serves remote devices; 0 none.
inline uint8_t get_iph_slot(int k) { return byteOf(iphSlot, 0, slotOrderElement(k)); }
inline void set_iph_slot(int k, uint8_t slot) { write(iphSlot, 0, slot, slotOrderElement(k)); }

// The NOVX and IP phone counts; a stored count above the edition's capacity reads 0, and the
// setters ignore one.
inline uint16_t get_iph_novxm_no() {
    const uint16_t n = wordOf(iphNovxmNo);
    return n <= activeProfile().noOfRsgm ? n : 0;
}
inline void set_iph_novxm_no(uint16_t n) {
    if (n <= activeProfile().noOfRsgm) write(iphNovxmNo, 0, n);
}
inline uint16_t get_iph_iphone_no() {
    const uint16_t n = wordOf(iphIphoneNo);
    return n <= activeProfile().noOfIpPhones ? n : 0;
}
inline void set_iph_iphone_no(uint16_t n) {
    if (n <= activeProfile().noOfIpPhones) write(iphIphoneNo, 0, n);
}

// Common attributes of the NOVX gateways and IP phones.
// 0 IP, 1 MAC.
inline uint8_t get_iph_transfer_mode() { return byteOf(iphTransferMode); }
inline void set_iph_transfer_mode(uint8_t mode) { write(iphTransferMode, 0, mode); }
// 0 Unicast, 1 Multicast.
inline uint8_t get_iph_casting_mode() { return byteOf(iphCastingMode); }
inline void set_iph_casting_mode(uint8_t mode) { write(iphCastingMode, 0, mode); }
// 0 Remote, 1 system.
inline uint8_t get_iph_tone_generation() { return byteOf(iphToneGeneration); }
inline void set_iph_tone_generation(uint8_t v) { write(iphToneGeneration, 0, v); }
inline uint8_t get_iph_peer_to_peer() { return byteOf(iphPeerToPeer); }
inline void set_iph_peer_to_peer(uint8_t on) { write(iphPeerToPeer, 0, on); }
inline uint8_t get_iph_first_access_novx_co() { return byteOf(iphFirstAccessNovxCo); }
inline void set_iph_first_access_novx_co(uint8_t on) { write(iphFirstAccessNovxCo, 0, on); }
inline uint8_t get_iph_ring_without_co_ring_assign() { return byteOf(iphRingWithoutCoRingAssign); }
inline void set_iph_ring_without_co_ring_assign(uint8_t on) {
    write(iphRingWithoutCoRingAssign, 0, on);
}

// Whether station port 0..NO_OF_STNS takes the alarms of NOVX r; 0 and nothing stored outside.
uint8_t get_iph_novx_alarm_access(int port, int r);
void set_iph_novx_alarm_access(int port, int r, uint8_t on);

// 0 "G.711_ALAW", 1 "G.711_ULAW", 2 "G.723.1", 3 "G.729", 4 "G.729A".
inline uint8_t get_iph_codec_type() { return byteOf(iphCodecType); }
inline void set_iph_codec_type(uint8_t codec) { write(iphCodecType, 0, codec); }

// Gain level of element i (0..19) of each gain array; the setters tell whether they stored.
inline uint8_t get_iph_novx_dkt_rx_gain(int i) { return byteOf(iphNovxDktRxGain, 0, i); }
inline bool set_iph_novx_dkt_rx_gain(int i, uint8_t gain) {
    return write(iphNovxDktRxGain, 0, gain, i);
}
inline uint8_t get_iph_novx_dkt_tx_gain(int i) { return byteOf(iphNovxDktTxGain, 0, i); }
inline bool set_iph_novx_dkt_tx_gain(int i, uint8_t gain) {
    return write(iphNovxDktTxGain, 0, gain, i);
}
inline uint8_t get_iph_novx_slt_rx_gain(int i) { return byteOf(iphNovxSltRxGain, 0, i); }
inline bool set_iph_novx_slt_rx_gain(int i, uint8_t gain) {
    return write(iphNovxSltRxGain, 0, gain, i);
}
inline uint8_t get_iph_novx_slt_tx_gain(int i) { return byteOf(iphNovxSltTxGain, 0, i); }
inline bool set_iph_novx_slt_tx_gain(int i, uint8_t gain) {
    return write(iphNovxSltTxGain, 0, gain, i);
}
inline uint8_t get_iph_novx_lco_rx_gain(int i) { return byteOf(iphNovxLcoRxGain, 0, i); }
inline bool set_iph_novx_lco_rx_gain(int i, uint8_t gain) {
    return write(iphNovxLcoRxGain, 0, gain, i);
}
inline uint8_t get_iph_novx_lco_tx_gain(int i) { return byteOf(iphNovxLcoTxGain, 0, i); }
inline bool set_iph_novx_lco_tx_gain(int i, uint8_t gain) {
    return write(iphNovxLcoTxGain, 0, gain, i);
}
inline uint8_t get_iph_ipkts_rx_gain(int i) { return byteOf(iphIpktsRxGain, 0, i); }
inline bool set_iph_ipkts_rx_gain(int i, uint8_t gain) { return write(iphIpktsRxGain, 0, gain, i); }
inline uint8_t get_iph_ipkts_tx_gain(int i) { return byteOf(iphIpktsTxGain, 0, i); }
inline bool set_iph_ipkts_tx_gain(int i, uint8_t gain) { return write(iphIpktsTxGain, 0, gain, i); }

// Channel count of slot 0..NO_OF_SLOTS; another slot reads 0 and is refused.
inline uint8_t get_iph_novx_channel_per_slot(int slot) {
    return byteOf(iphNovxChannelPerSlot, 0, slotElement(slot));
}
inline bool set_iph_novx_channel_per_slot(int slot, uint8_t channels) {
    return write(iphNovxChannelPerSlot, 0, channels, slotElement(slot));
}

// Positions of the virtual TEGX in the station and CO board orders; 255 none.
inline uint8_t get_iph_virtual_tegx_stn_order() {
    return byteOf(iphVirtualTegxStnOrder, 0, 0, 255);
}
inline void set_iph_virtual_tegx_stn_order(uint8_t order) {
    write(iphVirtualTegxStnOrder, 0, order);
}
inline uint8_t get_iph_virtual_tegx_col_order() {
    return byteOf(iphVirtualTegxColOrder, 0, 0, 255);
}
inline void set_iph_virtual_tegx_col_order(uint8_t order) {
    write(iphVirtualTegxColOrder, 0, order);
}

// Set by the switch: the station ports of the remote block, its first port and the first CO
// line of the NOVX gateways (0 unset).
inline uint16_t get_iph_port_count() { return wordOf(iphPortCount); }
inline uint16_t get_iph_novx_start_port() { return wordOf(iphNovxStartPort); }
inline uint16_t get_iph_novx_start_col() { return wordOf(iphNovxStartCol); }

// True when the file is not old-version and the slot holds a TEGX board that is in the order.
bool is_iph_tegx_slot(int slot);
// The first TEGX of the order when it passes is_iph_tegx_slot, else 0.
uint8_t get_iph_first_tegx_slot();

// NOVX gateway r.
inline std::string get_iph_novxm_mac_addr(int r) {
    return read(novxmMacAddr, novxViewRecord(r)).value_or("");
}
inline void set_iph_novxm_mac_addr(int r, const std::string& mac) {
    write(novxmMacAddr, novxRecord(r), mac);
}
// Learned by the switch.
inline std::string get_iph_novxm_ip_addr(int r) {
    return read(novxmIpAddr, novxViewRecord(r)).value_or("");
}
inline uint16_t get_iph_novxm_rtp_port_int_moh(int r) {
    return wordOf(novxmRtpPortIntMoh, novxRecord(r));
}
inline void set_iph_novxm_rtp_port_int_moh(int r, uint16_t port) {
    write(novxmRtpPortIntMoh, novxRecord(r), port);
}
inline uint16_t get_iph_novxm_rtp_port_ext_moh(int r) {
    return wordOf(novxmRtpPortExtMoh, novxRecord(r));
}
inline void set_iph_novxm_rtp_port_ext_moh(int r, uint16_t port) {
    write(novxmRtpPortExtMoh, novxRecord(r), port);
}
// 0 Hold Tone, 1 MUSIC.
inline uint8_t get_iph_novxm_moh_type(int r) { return byteOf(novxmMohType, novxRecord(r)); }
inline void set_iph_novxm_moh_type(int r, uint8_t type) {
    write(novxmMohType, novxRecord(r), type);
}
// 0 INT, 1 EXT.
inline uint8_t get_iph_novxm_music_source(int r) { return byteOf(novxmMusicSource, novxRecord(r)); }
inline void set_iph_novxm_music_source(int r, uint8_t source) {
    write(novxmMusicSource, novxRecord(r), source);
}
// 0 NOT_USED, 1 DKT, 2 SLT; the setter keeps the value's low two bits.
inline uint8_t get_iph_novxm_cti_port(int r) { return byteOf(novxmCtiPort, novxRecord(r)); }
inline void set_iph_novxm_cti_port(int r, uint8_t port) {
    write(novxmCtiPort, novxRecord(r), port);
}
inline uint8_t get_iph_novxm_ipsec_para(int r) { return byteOf(novxmIpsecPara, novxRecord(r)); }
inline void set_iph_novxm_ipsec_para(int r, uint8_t on) {
    write(novxmIpsecPara, novxRecord(r), on);
}
// External contact c 1..2: 0 N/A, 1 LBC, 2 Door Open, and its station port; 0 and nothing
// stored for another contact.
uint8_t get_iph_novxm_ext_ctrl_attribute(int r, int c);
void set_iph_novxm_ext_ctrl_attribute(int r, int c, uint8_t attribute);
uint16_t get_iph_novxm_ext_ctrl_asc_stn(int r, int c);
void set_iph_novxm_ext_ctrl_asc_stn(int r, int c, uint16_t port);
inline uint8_t get_iph_novxm_alarm_enable(int r) { return byteOf(novxmAlarmEnable, novxRecord(r)); }
inline void set_iph_novxm_alarm_enable(int r, uint8_t on) {
    write(novxmAlarmEnable, novxRecord(r), on);
}
// 0 Open, 1 Close.
inline uint8_t get_iph_novxm_alarm_contact_type(int r) {
    return byteOf(novxmAlarmContactType, novxRecord(r));
}
inline void set_iph_novxm_alarm_contact_type(int r, uint8_t type) {
    write(novxmAlarmContactType, novxRecord(r), type);
}
// 0 Bell, 1 Alarm.
inline uint8_t get_iph_novxm_alarm_mode(int r) { return byteOf(novxmAlarmMode, novxRecord(r)); }
inline void set_iph_novxm_alarm_mode(int r, uint8_t mode) {
    write(novxmAlarmMode, novxRecord(r), mode);
}
// 0 Once, 1 Repeat.
inline uint8_t get_iph_novxm_alarm_signal(int r) { return byteOf(novxmAlarmSignal, novxRecord(r)); }
inline void set_iph_novxm_alarm_signal(int r, uint8_t signal) {
    write(novxmAlarmSignal, novxRecord(r), signal);
}
// Learned by the switch.
inline std::string get_iph_novxm_nat_ip_addr(int r) {
    return read(novxmNatIpAddr, novxViewRecord(r)).value_or("");
}
inline uint16_t get_iph_novxm_port_num(int r) { return wordOf(novxmPortNum, novxRecord(r)); }
inline uint16_t get_iph_novxm_nat_port_num(int r) { return wordOf(novxmNatPortNum, novxRecord(r)); }
// Bit 0 NAT, bit 1 PAT.
inline uint8_t get_iph_novxm_stun_enable_for_natp(int r) {
    return byteOf(novxmStunEnableForNatp, novxRecord(r));
}
// The NationCode of the gateway's site; the system's nation code when r is out of range or the
// stored code is no known nation.
uint16_t get_iph_novxm_nation_code(int r);
inline void set_iph_novxm_nation_code(int r, uint16_t code) {
    write(novxmNationCode, novxRecord(r), code);
}
// 0/1; a stored 2 or more reads 0.
inline uint8_t get_iph_novxm_outside_nat_firewall(int r) {
    const uint8_t v = byteOf(novxmOutsideNatFirewall, novxRecord(r));
    return v <= 1 ? v : 0;
}
inline void set_iph_novxm_outside_nat_firewall(int r, uint8_t on) {
    write(novxmOutsideNatFirewall, novxRecord(r), on);
}
// The byte as stored, 2 and more included.
inline uint8_t stored_iph_novxm_outside_nat_firewall(int r) {
    return byteOf(novxmOutsideNatFirewall, novxRecord(r));
}

// IP phone p.
inline std::string get_iph_ip_phone_mac_addr(int p) {
    return read(ipPhoneMacAddr, ipPhoneViewRecord(p)).value_or("");
}
inline void set_iph_ip_phone_mac_addr(int p, const std::string& mac) {
    write(ipPhoneMacAddr, ipPhoneRecord(p), mac);
}
// Learned by the switch.
inline std::string get_iph_ip_phone_ip_addr(int p) {
    return read(ipPhoneIpAddr, ipPhoneViewRecord(p)).value_or("");
}
inline std::string get_iph_ip_phone_nat_ip_addr(int p) {
    return read(ipPhoneNatIpAddr, ipPhoneViewRecord(p)).value_or("");
}
inline uint16_t get_iph_ip_phone_port_num(int p) {
    return wordOf(ipPhonePortNum, ipPhoneRecord(p));
}
inline uint16_t get_iph_ip_phone_nat_port_num(int p) {
    return wordOf(ipPhoneNatPortNum, ipPhoneRecord(p));
}
// Bit 0 NAT, bit 1 PAT.
inline uint8_t get_iph_ip_phone_stun_enable_for_natp(int p) {
    return byteOf(ipPhoneStunEnableForNatp, ipPhoneRecord(p));
}
inline uint8_t get_iph_ip_phone_ipsec_para(int p) {
    return byteOf(ipPhoneIpsecPara, ipPhoneRecord(p));
}
inline void set_iph_ip_phone_ipsec_para(int p, uint8_t on) {
    write(ipPhoneIpsecPara, ipPhoneRecord(p), on);
}
// The address of the phone's CTI peer.
inline std::string get_iph_ip_phone_cti_ip_addr(int p) {
    return read(ipPhoneCtiIpAddr, ipPhoneViewRecord(p)).value_or("");
}
inline void set_iph_ip_phone_cti_ip_addr(int p, const std::string& address) {
    write(ipPhoneCtiIpAddr, ipPhoneRecord(p), address);
}
// 0/1; a stored 2 or more reads 0.
inline uint8_t get_iph_ip_phone_outside_nat_firewall(int p) {
    const uint8_t v = byteOf(ipPhoneOutsideNatFirewall, ipPhoneRecord(p));
    return v <= 1 ? v : 0;
}
inline void set_iph_ip_phone_outside_nat_firewall(int p, uint8_t on) {
    write(ipPhoneOutsideNatFirewall, ipPhoneRecord(p), on);
}
// The byte as stored, 2 and more included.
inline uint8_t stored_iph_ip_phone_outside_nat_firewall(int p) {
    return byteOf(ipPhoneOutsideNatFirewall, ipPhoneRecord(p));
}

// The login identity and password of IP phone p, 12 bytes each.
inline std::string get_iph_user_login_auth_id(int p) {
    return read(iphUserLoginAuthId, ipPhoneViewRecord(p)).value_or("");
}
inline void set_iph_user_login_auth_id(int p, const std::string& id) {
    write(iphUserLoginAuthId, ipPhoneRecord(p), id);
}
inline std::string get_iph_user_login_auth_pwd(int p) {
    return read(iphUserLoginAuthPwd, ipPhoneViewRecord(p)).value_or("");
}
inline void set_iph_user_login_auth_pwd(int p, const std::string& password) {
    write(iphUserLoginAuthPwd, ipPhoneRecord(p), password);
}
