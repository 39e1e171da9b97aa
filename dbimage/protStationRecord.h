#pragma once

#include "field.h"
#include "stationRecord.h"
#include "valueRules.h"

#include <cstdint>
#include <string>

// PROT_STN_STR, one record per port; record 0 belongs to no port. Words are big-endian. A
// flexible button entry is Feature (word), Data1 (word) and Data2 (byte), padded to 6 bytes in
// the MUZO and both KAZU editions.
// clang-format off
//                                         section           VOZU RIZO MUZO OFFICE   OKAZU  bit w  order stride           n
constexpr Field pstnOffPremiseType{Sec::ProtStation,        {7,   7,   8,   8,       8},    0,  8, BE};
constexpr Field pstnFlexFeature{Sec::ProtStation,           {232, 232, 234, 234,     234},  0, 16, BE, {5, 5, 6, 6, 6}, 48};
constexpr Field pstnFlexData1{Sec::ProtStation,             {234, 234, 236, 236,     236},  0, 16, BE, {5, 5, 6, 6, 6}, 48};
constexpr Field pstnFlexData2{Sec::ProtStation,             {236, 236, 238, 238,     238},  0,  8, BE, {5, 5, 6, 6, 6}, 48};
constexpr Field pstnBtnType{Sec::ProtStation,               {474, 474, 524, 524,     524},  0,  8, BE};
constexpr Field pstnCfwType{Sec::ProtStation,               {475, 475, 525, 525,     525},  0,  8, BE};
constexpr Field pstnCfwNum{Sec::ProtStation,                {476, 476, 526, 526,     526},  0, 16, BE};
constexpr Field pstnStnNameEnd{Sec::ProtStation,            {527, 527, 580, kAbsent, 580},  0,  8, BE};
constexpr Field pstnPrepaidFee{Sec::ProtStation,            {540, 540, 593, kAbsent, 596},  0, 32, BE};
constexpr Field pstnHstnCallChargeRateBin{Sec::ProtStation, {547, 547, 602, kAbsent, 603},  0,  8, BE};
constexpr Field pstnHstnDefaultCallChargeRateBin{Sec::ProtStation, {548, 548, 603, kAbsent, 604}, 0, 8, BE};
constexpr Field pstnHstnUsedDays{Sec::ProtStation,          {549, 549, 604, kAbsent, 605},  0,  8, BE};
constexpr Field pstnHstnChkinTime{Sec::ProtStation,         {550, 550, 605, kAbsent, 606},  0,  8, BE};
constexpr Field pstnFlexMsnIndex{Sec::ProtStation,          {568, 568, 624, 984,     626},  0,  8, BE, 1,               48};
//                                         section           VOZU RIZO MUZO OFFICE   OKAZU   length
constexpr BytesField pstnFlexBtns{Sec::ProtStation,         {232, 232, 234, 234,     234},  {240, 240, 288, 288, 288}};
constexpr BytesField pstnFlexMsnIndexes{Sec::ProtStation,   {568, 568, 624, 984,     626},  {48, 48, 48, 48, 48}};
constexpr BytesField pstnStnName{Sec::ProtStation,          {515, 515, 568, kAbsent, 568},  {12, 12, 12, 12, 12}};
//                                       section            VOZU         RIZO         MUZO         OFFICE    OKAZU
constexpr BitField pstnMobileHunt{Sec::ProtStation,        {at(1, 3),   at(1, 3),    at(1, 3),    at(1, 3), kAbsent}};
constexpr BitField pstnCallLogEnable{Sec::ProtStation,     {at(1, 2),   at(1, 2),    at(1, 2),    at(1, 2), at(1, 5)}};
constexpr BitField pstnHstnBit7{Sec::ProtStation,          {at(544, 7), at(544, 7),  at(597, 7),  kAbsent,  at(600, 7)}};
constexpr BitField pstnHstnBit6{Sec::ProtStation,          {at(544, 6), at(544, 6),  at(597, 6),  kAbsent,  at(600, 6)}};
constexpr BitField pstnHstnBit5{Sec::ProtStation,          {at(544, 5), at(544, 5),  at(597, 5),  kAbsent,  at(600, 5)}};

// __prot_call_stn_2_data, one record per port: the first call-log record of the station, a
// word stored low byte first, and the current incoming call-log list.
//                                       section            VOZU RIZO MUZO OFFICE OKAZU  bit w  order
constexpr Field pstn2CallLogStart{Sec::ProtStation2,       {0,   0,   0,   0,     0},    0, 16, LE};
constexpr Field pstn2ClIncCurListNo{Sec::ProtStation2,     {2,   2,   2,   2,     2},    0,  8, BE};

// Protected system flags at absolute offsets, known for the VOZU edition only; the time flag is
// raised whenever the system record's Network Time / Date is written.
//                                       section      VOZU     RIZO     MUZO     OFFICE   OKAZU    bit w
constexpr Field psysTimeFlag{Sec::File,              {0xF00C2, kAbsent, kAbsent, kAbsent, kAbsent}, 7, 1};
constexpr Field psysMsnLoopMarker{Sec::File,         {0xF00C3, kAbsent, kAbsent, kAbsent, kAbsent}, 0, 8};
// clang-format on

constexpr uint8_t kMsnLoopMarker = 165;

// Access by station id: an invalid id reads the default and stores nothing.
template <class F> uint32_t pstnValue(const F& f, StationId id, uint32_t dflt = 0) {
    return IsStationId(id) ? read(f, id.port).value_or(dflt) : dflt;
}
template <class F> bool pstnStore(const F& f, StationId id, uint32_t value) {
    return IsStationId(id) && write(f, id.port, value);
}

// Flexible buttons, numbered from 1 across the station's console chain and held in the record
// of the port find_flex_button_owner names. Getters give 254 (MSN index 255) and setters store
// nothing and return 0 for an invalid id or a button without owner.
uint16_t get_pstn_flex_btn_feature(StationId id, int button);
uint16_t get_pstn_flex_btn_data1(StationId id, int button);
int set_pstn_flex_btn_feature(StationId id, int button, uint16_t value);
int set_pstn_flex_btn_data1(StationId id, int button, uint16_t value);
int set_pstn_flex_btn_data2(StationId id, int button, uint8_t value);
// MSN table index 0-249 of an MSN loop key, 250 and above a plain loop key. Storing an index
// below 250 also sets the MSN-loop marker.
uint8_t get_pstn_flex_btn_msn_index(StationId id, int button);
int set_pstn_flex_btn_msn_index(StationId id, int button, uint8_t index);
// Zeroes the 48 button entries of the port's own record (not its MSN indexes).
inline bool clear_pstn_flex_btns(int port) { return stnStoreBytes(pstnFlexBtns, port, {}); }

// Call forwarding: type 1 forwards to the port in the number.
inline uint8_t get_pstn_cfw_type(StationId id) { return uint8_t(pstnValue(pstnCfwType, id)); }
inline bool set_pstn_cfw_type(StationId id, uint8_t type) {
    return pstnStore(pstnCfwType, id, type);
}
inline uint16_t get_pstn_cfw_num(StationId id) { return uint16_t(pstnValue(pstnCfwNum, id)); }
inline bool set_pstn_cfw_num(StationId id, uint16_t port) {
    return pstnStore(pstnCfwNum, id, port);
}

// Off-premise type 1-5; other types are refused.
inline bool set_pstn_off_premise_type(StationId id, uint8_t type) {
    return within(type, 1, 5) && pstnStore(pstnOffPremiseType, id, type);
}
// Key layout type of the set.
inline uint8_t get_pstn_btn_type(int port) { return stnByte(pstnBtnType, port); }
inline bool set_pstn_btn_type(int port, uint8_t type) { return stnStore(pstnBtnType, port, type); }

// The station's name, up to 12 characters; both stations of a linked pair share the name kept
// in the record of RoomRecordStation. Empty for an invalid id and in the office edition.
std::string get_pstn_stn_name(StationId id);
// Stores at most 12 characters, zero-padded, and the zero byte after them.
bool set_pstn_stn_name(StationId id, const std::string& name);

inline bool set_pstn_prepaid_fee(int port, uint32_t fee) {
    return stnStore(pstnPrepaidFee, port, fee);
}
inline uint8_t get_pstn_mobile_hunt(int port) { return stnByte(pstnMobileHunt, port); }
inline bool set_pstn_mobile_hunt(int port, uint8_t on) {
    return stnStore(pstnMobileHunt, port, on);
}
inline bool set_pstn_call_log_enable(StationId id, uint8_t on) {
    return pstnStore(pstnCallLogEnable, id, on);
}

// The hotel part: plain stores for the room reset.
inline bool set_pstn_hstn_bit7(int port, uint8_t v) { return stnStore(pstnHstnBit7, port, v); }
inline bool set_pstn_hstn_bit6(int port, uint8_t v) { return stnStore(pstnHstnBit6, port, v); }
inline bool set_pstn_hstn_bit5(int port, uint8_t v) { return stnStore(pstnHstnBit5, port, v); }
inline bool set_pstn_hstn_call_charge_rate_bin(int port, uint8_t v) {
    return stnStore(pstnHstnCallChargeRateBin, port, v);
}
inline bool set_pstn_hstn_default_call_charge_rate_bin(int port, uint8_t v) {
    return stnStore(pstnHstnDefaultCallChargeRateBin, port, v);
}
inline bool set_pstn_hstn_used_days(int port, uint8_t v) {
    return stnStore(pstnHstnUsedDays, port, v);
}
inline bool set_pstn_hstn_chkin_time(int port, uint8_t v) {
    return stnStore(pstnHstnChkinTime, port, v);
}

// __prot_call_stn_2_data; the list number must be below the system's call-log list number.
inline bool set_pstn2_call_log_start(StationId id, uint16_t record) {
    return pstnStore(pstn2CallLogStart, id, record);
}
bool set_pstn2_cl_inc_cur_list_no(StationId id, uint8_t list);

inline bool set_psys_time_flag(uint8_t on) { return write(psysTimeFlag, 0, on); }
inline bool set_psys_msn_loop_marker(uint8_t marker) { return write(psysMsnLoopMarker, 0, marker); }

// Whether a NetDssCode names a slot of the networking plan index that an entry owns: codes
// 1000-49999 by thousands in NumberMap1, 50000-65499 by hundreds in NumberMap2.
bool is_flex_number_defined(uint16_t code);

// Copies the 48 buttons and their MSN indexes of port from onto port to, and onto the linked
// partner of to unless that is from. 0 when either is no port.
int CopyStationKeys(int to, int from);
