#pragma once

#include "boardTables.h"
#include "field.h"
#include "valueRules.h"

#include <cstdint>
#include <string>

// PGM_SYS_TABLE_STR. Offsets are from the start of each row's section; the padded editions
// (MUZO and both KAZU) lengthen odd entries and align their 16-bit members.
//
// Byte-string accessors take and return the field's raw bytes (DigitStrings as stored). A getter
// that has no entry for its index returns an empty string; one that falls back on an empty
// buffer returns the field's width of zero bytes.

// Slot_cfg, slot n in record n-1. No_of_devices and Board_order are unions of two bytes: the
// first holds hebx_devices / hebx_order, the second devices / order.
// clang-format off
//                                  section       VOZU RIZO MUZO OFFICE OKAZU  bit w  order
constexpr Field tblSlotType{Sec::SlotCfg,        {0,   0,   0,   0,     0},    0,  8, BE};
constexpr Field tblSlotBoardId{Sec::SlotCfg,     {1,   1,   1,   1,     1},    0,  8, BE};
constexpr Field tblSlotYarxPort{Sec::SlotCfg,    {2,   2,   2,   2,     2},    0,  8, BE};
constexpr Field tblSlotHebxDevices{Sec::SlotCfg, {3,   3,   4,   4,     4},    0,  8, BE};
constexpr Field tblSlotDevices{Sec::SlotCfg,     {4,   4,   5,   5,     5},    0,  8, BE};
constexpr Field tblSlotHebxOrder{Sec::SlotCfg,   {5,   5,   6,   6,     6},    0,  8, BE};
constexpr Field tblSlotOrder{Sec::SlotCfg,       {6,   6,   7,   7,     7},    0,  8, BE};

//                                     section        VOZU   RIZO   MUZO   OFFICE OKAZU    length             stride n
constexpr BytesField tblTollAllow{Sec::SysTable,     {594,   297,   144,   120,   120},   {7, 7, 7, 7, 7},    7,    120};
constexpr BytesField tblTollDeny{Sec::SysTable,      {804,   507,   354,   330,   330},   {7, 7, 7, 7, 7},    7,    120};
constexpr BytesField tblCannedAllow{Sec::SysTable,   {1434,  1137,  984,   960,   960},   {7, 7, 7, 7, 7},    14,   20};
constexpr BytesField tblCannedDeny{Sec::SysTable,    {1441,  1144,  991,   967,   967},   {7, 7, 7, 7, 7},    14,   20};
constexpr BytesField tblEmergencyCode{Sec::SysTable, {1714,  1417,  1264,  1240,  1240},  {7, 7, 7, 7, 7},    7,    10};
constexpr BytesField tblAuthorCode5{Sec::SysTable,   {8076,  7779,  8081,  8057,  8056},  {3, 3, 3, 3, 3},    3,    601};
constexpr BytesField tblColpNumber{Sec::SysTable,    {43535, 42266, 44260, 44452, 44452}, {5, 5, 5, 5, 5},    5,    50};
constexpr BytesField tblVmOutpulsePrefix{Sec::SysTable, {43876, 42607, 44612, 44804, 44804}, {7, 7, 7, 7, 7}, 14,   10};
constexpr BytesField tblVmOutpulseSuffix{Sec::SysTable, {43883, 42614, 44619, 44811, 44811}, {7, 7, 7, 7, 7}, 14,   10};

//                                  section        VOZU   RIZO   MUZO   OFFICE   OKAZU    bit w  order stride n
constexpr Field tblCcrDestType{Sec::SysTable,     {9879,  8682,  8468,  8660,    8660},   0, 16, BE,   4,   781};
constexpr Field tblCcrDestValue{Sec::SysTable,    {9881,  8684,  8470,  8662,    8662},   0, 16, BE,   4,   781};
constexpr Field tblTieRoutingCo{Sec::SysTable,    {13003, 11806, 11592, kAbsent, kAbsent}, 0, 16, BE,  2,   180};
constexpr Field tblExecSecExec{Sec::SysTable,     {13388, 12191, 11982, 12174,   12174},  0, 16, BE,   4,   36};
constexpr Field tblExecSecSec{Sec::SysTable,      {13390, 12193, 11984, 12176,   12176},  0, 16, BE,   4,   36};

// Gain arrays, one byte per element.
constexpr Field tblKolxGain{Sec::SysTable,        {44030, 42761, 44766, 44958,   44958},  0,  8, BE,   1,   28};
constexpr Field tblPanxGain{Sec::SysTable,        {44058, 42789, 44794, 44986,   44986},  0,  8, BE,   1,   28};
constexpr Field tblPanx12Gain{Sec::SysTable,      {44072, 42803, 44808, kAbsent, kAbsent}, 0, 8, BE,   1,   14};
constexpr Field tblFavxGain{Sec::SysTable,        {44086, 42817, 44822, 45014,   45014},  0,  8, BE,   1,   14};
constexpr Field tblIzmxGain{Sec::SysTable,        {44100, 42831, 44836, 45028,   45028},  0,  8, BE,   1,   30};
constexpr Field tblIzmx8Gain{Sec::SysTable,       {44115, 42846, 44851, kAbsent, kAbsent}, 0, 8, BE,   1,   15};
constexpr Field tblSovxGain{Sec::SysTable,        {44130, 42861, 44866, 45058,   45058},  0,  8, BE,   1,   15};
constexpr Field tblHebxGain{Sec::SysTable,        {44145, 42876, 44881, 45073,   45073},  0,  8, BE,   1,   10};
constexpr Field tblDtmfRcvrGain{Sec::SysTable,    {44155, 42886, 44891, 45083,   45083},  0,  8, BE,   1,   5};
constexpr Field tblExtPageGain{Sec::SysTable,     {44160, 42891, 44896, 45088,   45088},  0,  8, BE,   1,   12};
constexpr Field tblCptGain{Sec::SysTable,         {44172, 42903, 44908, 45100,   45100},  0,  8, BE,   1,   3};
constexpr Field tblPtrpGain{Sec::SysTable,        {44175, 42906, 44911, 45103,   45103},  0,  8, BE,   1,   3};
constexpr Field tblShortPanxGain{Sec::SysTable,   {45040, 43771, 45336, 45528,   45528},  0,  8, BE,   1,   2};
constexpr Field tblLongPanxGain{Sec::SysTable,    {45042, 43773, 45338, 45530,   45530},  0,  8, BE,   1,   2};
constexpr Field tblFarPanxGain{Sec::SysTable,     {45044, 43775, 45340, 45532,   45532},  0,  8, BE,   1,   2};
constexpr Field tblShortAcoGain{Sec::SysTable,    {45046, 43777, 45342, 45534,   45534},  0,  8, BE,   1,   3};
constexpr Field tblLongAcoGain{Sec::SysTable,     {45049, 43780, 45345, 45537,   45537},  0,  8, BE,   1,   3};
// Reserved_PANX_ACO_gain: single gains and the fourth ACO gains.
constexpr Field tblDcoR2Gain{Sec::SysTable,       {45052, 43783, 45348, 45540,   45540},  0,  8, BE};
constexpr Field tblR2DcoGain{Sec::SysTable,       {45053, 43784, 45349, 45541,   45541},  0,  8, BE};
constexpr Field tblKolxShortAcoGain{Sec::SysTable, {45054, 43785, 45350, 45542,  45542},  0,  8, BE};
constexpr Field tblKolxLongAcoGain{Sec::SysTable, {45055, 43786, 45351, 45543,   45543},  0,  8, BE};
constexpr Field tblShortAcoGain4{Sec::SysTable,   {45056, 43787, 45352, 45544,   45544},  0,  8, BE};
constexpr Field tblLongAcoGain4{Sec::SysTable,    {45057, 43788, 45353, 45545,   45545},  0,  8, BE};
constexpr Field tblSmsRxGain{Sec::SysTable,       {45064, 43795, 45360, kAbsent, kAbsent}, 0, 8, BE,   1,   6};
constexpr Field tblSmsTxGain{Sec::SysTable,       {45070, 43801, 45366, kAbsent, kAbsent}, 0, 8, BE,   1,   6};

// Tone tables: byte t (0 T1, 1 T2) of entry n at 2n + t.
constexpr Field tblSysToneFreq{Sec::SysTable,     {44194, 42925, 44930, 45122,   45122},  0,  8, BE,   1,   10};
constexpr Field tblSysDifferRingFreq{Sec::SysTable, {44204, 42935, 44940, 45132, 45132},  0,  8, BE,   1,   8};
constexpr Field tblSysDistinctRingFreq{Sec::SysTable, {44212, 42943, 44948, 45140, 45140}, 0, 8, BE,   1,   8};
constexpr Field tblAcnrCadence{Sec::SysTable,     {44220, 42951, 44956, 45148,   45148},  0,  8, BE,   1,   8};

// Weekly time rows of 22 words; the group rows follow the main row.
constexpr Field tblWeeklyMain{Sec::SysTable,      {44294, 43025, 45030, 45222,   45222},  0, 16, BE,   2,   21};
constexpr Field tblWeeklyGroup{Sec::SysTable,     {44338, 43069, 45074, 45266,   45266},  0, 16, BE,   2,   352};

// Did_conv_table: the ring modes hold the setter's 32-bit value unswapped.
constexpr Field tblDidConvRingMode{Sec::DidConv,  {13,    13,    14,    14,      14},     0, 32, LE,   4,   3};
// Msn_tbl.
constexpr Field tblMsnDidIndex{Sec::MsnTbl,       {10,    10,    10,    10,      10},     0, 16, BE};
constexpr Field tblMsnSubNumber{Sec::MsnTbl,      {12,    12,    12,    12,      12},     0,  8, BE};
// Spd_zone_table.
constexpr Field tblSpdZoneStartSpd{Sec::SpdZone,  {0,     0,     0,     0,       0},      0, 16, BE};
constexpr Field tblSpdZoneEndSpd{Sec::SpdZone,    {2,     2,     2,     2,       2},      0, 16, BE};
constexpr Field tblSpdZoneStartStn{Sec::SpdZone,  {4,     4,     4,     4,       4},      0, 16, BE};
constexpr Field tblSpdZoneEndStn{Sec::SpdZone,    {6,     6,     6,     6,       6},      0, 16, BE};
constexpr Field tblSpdZoneTollCheck{Sec::SpdZone, {8,     8,     8,     8,       8},      7,  1, BE};
constexpr Field tblSpdZoneAuthCheck{Sec::SpdZone, {8,     8,     8,     8,       8},      6,  1, BE};

//                                     section         VOZU RIZO MUZO OFFICE OKAZU  length
constexpr BytesField tblDidConvName{Sec::DidConv,     {0,   0,   0,   0,     0},   {13, 13, 13, 13, 13}};
constexpr BytesField tblMsnNumber{Sec::MsnTbl,        {0,   0,   0,   0,     0},   {10, 10, 10, 10, 10}};
// REROUTE_DID_TBL_STR: the low bytes of the setter's value, unswapped.
constexpr BytesField tblRerouteDid{Sec::RerouteDid,   {0,   0,   0,   0,     0},   {3, 3, 4, 4, 4}};
// clang-format on

constexpr int kTollCodes = 30;
constexpr int kCannedCodes = 20;
constexpr int kEmergencyCodes = 10;
constexpr int kCcrRoutes = 71;
constexpr int kCcrDestinations = 11;
constexpr int kDidConvEntries = 1000;
constexpr int kMsnEntries = 250;
constexpr int kSpdZones = 10;
constexpr uint8_t kEmptySlot = 255;
constexpr uint8_t kNoOrder = 255; // the order getters' value for a board of another kind

// Entries first .. first + count - 1 of a BytesField, one list of codes of the field's width:
// elements of record 0, or records when byRecord is set.
struct CodeList {
    const BytesField& field;
    int first;
    int count;
    bool byRecord = false;
};
// Two codes are equal when their bytes agree up to the first zero byte or the field's width.
bool isSameCode(const std::string& a, const std::string& b, int width);
// Entry i of the list := code. An empty code (first byte 0) clears the entry; a code equal to
// any entry of the list, entry i included, is refused. False when refused or i is no entry.
bool setListedCode(const CodeList& list, int i, const std::string& code);

// Slot_cfg of slot 1..NO_OF_SLOTS (not tested).
inline int slotRecord(int slot) { return flatElement(slot, 1, -1); }
inline uint8_t get_tbl_slot_type(int slot) { return byteOf(tblSlotType, slotRecord(slot)); }
inline void set_tbl_slot_type(int slot, uint8_t type) {
    write(tblSlotType, slotRecord(slot), type);
}
// The SlotBoardId of the slot; 255 marks an empty slot.
inline uint8_t get_tbl_slot_board_id(int slot) { return byteOf(tblSlotBoardId, slotRecord(slot)); }
inline void set_tbl_slot_board_id(int slot, uint8_t id) {
    write(tblSlotBoardId, slotRecord(slot), id);
}
inline void set_tbl_slot_yarx_port(int slot, uint8_t port) {
    write(tblSlotYarxPort, slotRecord(slot), port);
}
// The second byte of No_of_devices whatever the board.
inline void set_tbl_slot_devices(int slot, uint8_t n) {
    write(tblSlotDevices, slotRecord(slot), n);
}
inline void set_tbl_slot_favx_channels(int slot, uint8_t n) {
    write(tblSlotDevices, slotRecord(slot), n);
}

// Device counts and orders by the kind of the slot's board: a getter gives 0 (counts) or
// kNoOrder (orders) for a board of another kind, and a setter stores nothing then.
uint8_t get_tbl_slot_stn_devices(int slot);
void set_tbl_slot_stn_devices(int slot, uint8_t n);
uint8_t get_tbl_slot_col_devices(int slot);
void set_tbl_slot_col_devices(int slot, uint8_t n);
uint8_t get_tbl_slot_hebx_devices(int slot);
void set_tbl_slot_hebx_devices(int slot, uint8_t n);
uint8_t get_tbl_slot_favx_channels(int slot);
uint8_t get_tbl_slot_tegx_channels(int slot);
// Whether the slot's board keeps a station or a CO order: the order setters store nothing for a
// board of another kind.
bool is_tbl_slot_stn_board(int slot);
bool is_tbl_slot_co_board(int slot);
// The station and CO order setters also write an empty slot's bytes.
uint8_t get_tbl_slot_stn_order(int slot);
void set_tbl_slot_stn_order(int slot, uint8_t order);
uint8_t get_tbl_slot_hebx_order(int slot);
void set_tbl_slot_hebx_order(int slot, uint8_t order);
uint8_t get_tbl_slot_col_order(int slot);
void set_tbl_slot_col_order(int slot, uint8_t order);

// Toll lists of class c (0, 1), entry i (0..29).
inline bool isTollEntry(int c, int i) { return within(c, 0, 1) && within(i, 0, kTollCodes - 1); }
inline std::string get_tbl_toll_allow(int c, int i) {
    return isTollEntry(c, i) ? read(tblTollAllow, 0, 60 * c + i).value_or("") : "";
}
inline std::string get_tbl_toll_deny(int c, int i) {
    return isTollEntry(c, i) ? read(tblTollDeny, 0, 60 * c + i).value_or("") : "";
}
inline bool set_tbl_toll_allow(int c, int i, const std::string& code) {
    return isTollEntry(c, i) && setListedCode({tblTollAllow, 60 * c, kTollCodes}, i, code);
}
inline bool set_tbl_toll_deny(int c, int i, const std::string& code) {
    return isTollEntry(c, i) && setListedCode({tblTollDeny, 60 * c, kTollCodes}, i, code);
}

// Canned toll entry i (0..19).
inline std::string get_tbl_canned_allow(int i) { return read(tblCannedAllow, 0, i).value_or(""); }
inline std::string get_tbl_canned_deny(int i) { return read(tblCannedDeny, 0, i).value_or(""); }
inline bool set_tbl_canned_allow(int i, const std::string& code) {
    return setListedCode({tblCannedAllow, 0, kCannedCodes}, i, code);
}
inline bool set_tbl_canned_deny(int i, const std::string& code) {
    return setListedCode({tblCannedDeny, 0, kCannedCodes}, i, code);
}

// Emergency code i (0..9).
inline std::string get_tbl_emergency_code(int i) {
    return read(tblEmergencyCode, 0, i).value_or("");
}
inline bool set_tbl_emergency_code(int i, const std::string& code) {
    return setListedCode({tblEmergencyCode, 0, kEmergencyCodes}, i, code);
}

// Authorization code of row 1..count: the 3-byte codes of Author_code when the system's
// "5 Dgt Auth Code Usage" is on, else the 6-byte Ext_author_code. Rows outside give no code
// and store nothing.
inline bool isAuthCodeRow(int row) { return within(row, 1, activeProfile().noOfAuthCodes); }
inline std::string get_tbl_author_code5(int row) {
    return isAuthCodeRow(row) ? read(tblAuthorCode5, 0, row - 1).value_or("") : "";
}
// Compared with all count + 1 entries of Author_code.
inline bool set_tbl_author_code5(int row, const std::string& code) {
    return isAuthCodeRow(row) &&
           setListedCode({tblAuthorCode5, 0, activeProfile().noOfAuthCodes + 1}, row - 1, code);
}
std::string get_tbl_author_code(int row);
bool set_tbl_author_code(int row, const std::string& code);

// Customer call routing: route r (0..70), destination d (0..10).
inline bool isCcrSlot(int r, int d) {
    return within(r, 0, kCcrRoutes - 1) && within(d, 0, kCcrDestinations - 1);
}
inline uint16_t get_tbl_ccr_dest_type(int r, int d) {
    return isCcrSlot(r, d) ? wordOf(tblCcrDestType, 0, 11 * r + d) : 0;
}
inline uint16_t get_tbl_ccr_dest_value(int r, int d) {
    return isCcrSlot(r, d) ? wordOf(tblCcrDestValue, 0, 11 * r + d) : 0;
}
inline bool set_tbl_ccr_dest_type(int r, int d, uint16_t type) {
    return isCcrSlot(r, d) && write(tblCcrDestType, 0, type, 11 * r + d);
}
inline bool set_tbl_ccr_dest_value(int r, int d, uint16_t value) {
    return isCcrSlot(r, d) && write(tblCcrDestValue, 0, value, 11 * r + d);
}

// Tie routing row i (0..29), CO k (0..5); none in the KAZU editions.
inline uint16_t get_tbl_tie_routing_co(int i, int k) {
    return within(i, 0, 29) && within(k, 0, 5) ? wordOf(tblTieRoutingCo, 0, 6 * i + k) : 0;
}
inline bool set_tbl_tie_routing_co(int i, int k, uint16_t co) {
    return within(i, 0, 29) && within(k, 0, 5) && write(tblTieRoutingCo, 0, co, 6 * i + k);
}

// Executive/secretary pair i; an index beyond the edition's pairs reads 0 and stores nothing.
inline bool isExecSecPair(int i) { return within(i, 0, activeProfile().noOfExecSecPairs - 1); }
inline uint16_t get_tbl_exec_sec_exec(int i) {
    return isExecSecPair(i) ? wordOf(tblExecSecExec, 0, i) : 0;
}
inline uint16_t get_tbl_exec_sec_sec(int i) {
    return isExecSecPair(i) ? wordOf(tblExecSecSec, 0, i) : 0;
}
inline int set_tbl_exec_sec_exec(int i, uint16_t port) {
    return isExecSecPair(i) && port <= NO_OF_STNS() && write(tblExecSecExec, 0, port, i);
}
inline int set_tbl_exec_sec_sec(int i, uint16_t port) {
    return isExecSecPair(i) && port <= NO_OF_STNS() && write(tblExecSecSec, 0, port, i);
}

// Flexible DID conversion entry i (0..999). Ring mode kind 0 day, 1 night, 2 weekend, 3 lunch
// (the lunch words lie in an extension table the older KAZU edition lacks); an invalid entry
// or kind reads 0 and stores nothing.
inline std::string get_tbl_did_conv_name(int i) { return read(tblDidConvName, i).value_or(""); }
inline void set_tbl_did_conv_name(int i, const std::string& name) {
    write(tblDidConvName, i, name);
}
uint32_t get_tbl_did_conv_ring_mode(int i, int kind);
void set_tbl_did_conv_ring_mode(int i, int kind, uint32_t mode);

// Reroute DID entry i (0..999): bits 0-23 of the value (all 32 in the padded editions) in
// little-endian order.
uint32_t get_tbl_reroute_did(int i);
void set_tbl_reroute_did(int i, uint32_t value);

// Msn_tbl entry i (0..249).
inline std::string get_tbl_msn_number(int i) { return read(tblMsnNumber, i).value_or(""); }
inline void set_tbl_msn_number(int i, const std::string& number) { write(tblMsnNumber, i, number); }
// A Did_conv_table index 0..999 or 0xFFFF; other values are not stored.
inline uint16_t get_tbl_msn_did_index(int i) { return wordOf(tblMsnDidIndex, i); }
inline void set_tbl_msn_did_index(int i, uint16_t index) {
    if (index < kDidConvEntries || index == 0xFFFF) write(tblMsnDidIndex, i, index);
}
inline uint8_t get_tbl_msn_sub_number(int i) { return byteOf(tblMsnSubNumber, i); }
inline void set_tbl_msn_sub_number(int i, uint8_t sub) { write(tblMsnSubNumber, i, sub); }

// Colp_table entry i (0..49).
inline std::string get_tbl_colp_number(int i) { return read(tblColpNumber, 0, i).value_or(""); }
inline void set_tbl_colp_number(int i, const std::string& number) {
    write(tblColpNumber, 0, number, i);
}

// Speed zone z (0..9). The bin setters store 0 or a bin of the edition's system speed range.
inline bool isSysSpeedBinOrNone(uint16_t bin) {
    return bin == 0 ||
           within(bin, activeProfile().sysSpeedBinFirst, activeProfile().sysSpeedBinLast);
}
inline uint16_t get_tbl_spd_zone_start_spd(int z) { return wordOf(tblSpdZoneStartSpd, z); }
inline uint16_t get_tbl_spd_zone_end_spd(int z) { return wordOf(tblSpdZoneEndSpd, z); }
inline uint16_t get_tbl_spd_zone_start_stn(int z) { return wordOf(tblSpdZoneStartStn, z); }
inline uint16_t get_tbl_spd_zone_end_stn(int z) { return wordOf(tblSpdZoneEndStn, z); }
inline uint8_t get_tbl_spd_zone_toll_check(int z) { return byteOf(tblSpdZoneTollCheck, z); }
inline uint8_t get_tbl_spd_zone_auth_check(int z) { return byteOf(tblSpdZoneAuthCheck, z); }
inline int set_tbl_spd_zone_start_spd(int z, uint16_t bin) {
    return isSysSpeedBinOrNone(bin) && write(tblSpdZoneStartSpd, z, bin);
}
inline int set_tbl_spd_zone_end_spd(int z, uint16_t bin) {
    return isSysSpeedBinOrNone(bin) && write(tblSpdZoneEndSpd, z, bin);
}
inline int set_tbl_spd_zone_start_stn(int z, uint16_t port) {
    return write(tblSpdZoneStartStn, z, port);
}
inline int set_tbl_spd_zone_end_stn(int z, uint16_t port) {
    return write(tblSpdZoneEndStn, z, port);
}
inline int set_tbl_spd_zone_toll_check(int z, uint8_t on) {
    return write(tblSpdZoneTollCheck, z, on);
}
inline int set_tbl_spd_zone_auth_check(int z, uint8_t on) {
    return write(tblSpdZoneAuthCheck, z, on);
}

// Voice-mail outpulse entry i (0..9), pause-form DigitStrings.
inline std::string get_tbl_vm_outpulse_prefix(int i) {
    return read(tblVmOutpulsePrefix, 0, i).value_or("");
}
inline std::string get_tbl_vm_outpulse_suffix(int i) {
    return read(tblVmOutpulseSuffix, 0, i).value_or("");
}
inline void set_tbl_vm_outpulse_prefix(int i, const std::string& digits) {
    write(tblVmOutpulsePrefix, 0, digits, i);
}
inline void set_tbl_vm_outpulse_suffix(int i, const std::string& digits) {
    write(tblVmOutpulseSuffix, 0, digits, i);
}

// Gain arrays: byte i as stored; an index outside the array reads 0 and stores nothing.
inline uint8_t get_tbl_kolx_gain(int i) { return byteOf(tblKolxGain, 0, i); }
inline bool set_tbl_kolx_gain(int i, uint8_t v) { return write(tblKolxGain, 0, v, i); }
inline uint8_t get_tbl_panx_gain(int i) { return byteOf(tblPanxGain, 0, i); }
inline bool set_tbl_panx_gain(int i, uint8_t v) { return write(tblPanxGain, 0, v, i); }
inline uint8_t get_tbl_panx12_gain(int i) { return byteOf(tblPanx12Gain, 0, i); }
inline bool set_tbl_panx12_gain(int i, uint8_t v) { return write(tblPanx12Gain, 0, v, i); }
inline uint8_t get_tbl_favx_gain(int i) { return byteOf(tblFavxGain, 0, i); }
inline bool set_tbl_favx_gain(int i, uint8_t v) { return write(tblFavxGain, 0, v, i); }
inline uint8_t get_tbl_izmx_gain(int i) { return byteOf(tblIzmxGain, 0, i); }
inline bool set_tbl_izmx_gain(int i, uint8_t v) { return write(tblIzmxGain, 0, v, i); }
inline uint8_t get_tbl_izmx8_gain(int i) { return byteOf(tblIzmx8Gain, 0, i); }
inline bool set_tbl_izmx8_gain(int i, uint8_t v) { return write(tblIzmx8Gain, 0, v, i); }
inline uint8_t get_tbl_sovx_gain(int i) { return byteOf(tblSovxGain, 0, i); }
inline bool set_tbl_sovx_gain(int i, uint8_t v) { return write(tblSovxGain, 0, v, i); }
inline uint8_t get_tbl_hebx_gain(int i) { return byteOf(tblHebxGain, 0, i); }
inline bool set_tbl_hebx_gain(int i, uint8_t v) { return write(tblHebxGain, 0, v, i); }
inline uint8_t get_tbl_dtmf_rcvr_gain(int i) { return byteOf(tblDtmfRcvrGain, 0, i); }
inline bool set_tbl_dtmf_rcvr_gain(int i, uint8_t v) { return write(tblDtmfRcvrGain, 0, v, i); }
inline uint8_t get_tbl_ext_page_gain(int i) { return byteOf(tblExtPageGain, 0, i); }
inline bool set_tbl_ext_page_gain(int i, uint8_t v) { return write(tblExtPageGain, 0, v, i); }
inline uint8_t get_tbl_cpt_gain(int i) { return byteOf(tblCptGain, 0, i); }
inline bool set_tbl_cpt_gain(int i, uint8_t v) { return write(tblCptGain, 0, v, i); }
inline uint8_t get_tbl_ptrp_gain(int i) { return byteOf(tblPtrpGain, 0, i); }
inline bool set_tbl_ptrp_gain(int i, uint8_t v) { return write(tblPtrpGain, 0, v, i); }
inline uint8_t get_tbl_short_panx_gain(int i) { return byteOf(tblShortPanxGain, 0, i); }
inline bool set_tbl_short_panx_gain(int i, uint8_t v) { return write(tblShortPanxGain, 0, v, i); }
inline uint8_t get_tbl_long_panx_gain(int i) { return byteOf(tblLongPanxGain, 0, i); }
inline bool set_tbl_long_panx_gain(int i, uint8_t v) { return write(tblLongPanxGain, 0, v, i); }
inline uint8_t get_tbl_far_panx_gain(int i) { return byteOf(tblFarPanxGain, 0, i); }
inline bool set_tbl_far_panx_gain(int i, uint8_t v) { return write(tblFarPanxGain, 0, v, i); }
// SMS gains: none in the KAZU editions.
inline uint8_t get_tbl_sms_rx_gain(int i) { return byteOf(tblSmsRxGain, 0, i); }
inline bool set_tbl_sms_rx_gain(int i, uint8_t v) { return write(tblSmsRxGain, 0, v, i); }
inline uint8_t get_tbl_sms_tx_gain(int i) { return byteOf(tblSmsTxGain, 0, i); }
inline bool set_tbl_sms_tx_gain(int i, uint8_t v) { return write(tblSmsTxGain, 0, v, i); }

// Single gains. Only the KAZU editions write the DCO/R2 and R2/DCO gains.
inline uint8_t get_tbl_kolx_short_aco_gain() { return byteOf(tblKolxShortAcoGain); }
inline bool set_tbl_kolx_short_aco_gain(uint8_t v) { return write(tblKolxShortAcoGain, 0, v); }
inline uint8_t get_tbl_kolx_long_aco_gain() { return byteOf(tblKolxLongAcoGain); }
inline bool set_tbl_kolx_long_aco_gain(uint8_t v) { return write(tblKolxLongAcoGain, 0, v); }
inline uint8_t get_tbl_dco_r2_gain() { return byteOf(tblDcoR2Gain); }
inline uint8_t get_tbl_r2_dco_gain() { return byteOf(tblR2DcoGain); }
bool set_tbl_dco_r2_gain(uint8_t v);
bool set_tbl_r2_dco_gain(uint8_t v);

// ACO gains: i 0..2 the array's element, above 2 the fourth gain kept among the reserved
// bytes. A stored value above 63 reads 0.
uint8_t acoGain(const Field& array, const Field& fourth, int i);
// The same gain as stored, above 63 too.
uint8_t storedAcoGain(const Field& array, const Field& fourth, int i);
bool setAcoGain(const Field& array, const Field& fourth, int i, uint8_t v);
inline uint8_t get_tbl_short_aco_gain(int i) {
    return acoGain(tblShortAcoGain, tblShortAcoGain4, i);
}
inline uint8_t get_tbl_long_aco_gain(int i) { return acoGain(tblLongAcoGain, tblLongAcoGain4, i); }
inline uint8_t stored_tbl_short_aco_gain(int i) {
    return storedAcoGain(tblShortAcoGain, tblShortAcoGain4, i);
}
inline uint8_t stored_tbl_long_aco_gain(int i) {
    return storedAcoGain(tblLongAcoGain, tblLongAcoGain4, i);
}
inline bool set_tbl_short_aco_gain(int i, uint8_t v) {
    return setAcoGain(tblShortAcoGain, tblShortAcoGain4, i, v);
}
inline bool set_tbl_long_aco_gain(int i, uint8_t v) {
    return setAcoGain(tblLongAcoGain, tblLongAcoGain4, i, v);
}

// Tone tables: byte t of entry n as stored.
inline uint8_t get_tbl_sys_tone_freq(int n, int t) {
    return byteOf(tblSysToneFreq, 0, flatElement(n, 2, t));
}
inline void set_tbl_sys_tone_freq(int n, int t, uint8_t v) {
    write(tblSysToneFreq, 0, v, flatElement(n, 2, t));
}
inline uint8_t get_tbl_sys_differ_ring_freq(int n, int t) {
    return byteOf(tblSysDifferRingFreq, 0, flatElement(n, 2, t));
}
inline void set_tbl_sys_differ_ring_freq(int n, int t, uint8_t v) {
    write(tblSysDifferRingFreq, 0, v, flatElement(n, 2, t));
}
inline uint8_t get_tbl_sys_distinct_ring_freq(int n, int t) {
    return byteOf(tblSysDistinctRingFreq, 0, flatElement(n, 2, t));
}
inline void set_tbl_sys_distinct_ring_freq(int n, int t, uint8_t v) {
    write(tblSysDistinctRingFreq, 0, v, flatElement(n, 2, t));
}
inline uint8_t get_tbl_acnr_cadence(int n, int t) {
    return byteOf(tblAcnrCadence, 0, flatElement(n, 2, t));
}
inline void set_tbl_acnr_cadence(int n, int t, uint8_t v) {
    write(tblAcnrCadence, 0, v, flatElement(n, 2, t));
}

// Weekly times (HHMM) of kind 1 (the main row) or 2 (the row of group g); another kind reads
// 0xFFFF and stores nothing. Word 3d of a row is day d's day start, 3d + 1 its night start and
// 3d + 2 its weekend start.
struct WeeklyRows {
    const Field& main;
    const Field& group;
    int rowWords;
};
uint16_t weeklyWord(const WeeklyRows& rows, int kind, int g, int word);
void setWeeklyWord(const WeeklyRows& rows, int kind, int g, int word, uint16_t time);
constexpr WeeklyRows kWeeklyStarts{tblWeeklyMain, tblWeeklyGroup, 22};
inline uint16_t get_tbl_weekly_day_start(int kind, int g, int d) {
    return weeklyWord(kWeeklyStarts, kind, g, flatElement(d, 3, 0));
}
inline uint16_t get_tbl_weekly_night_start(int kind, int g, int d) {
    return weeklyWord(kWeeklyStarts, kind, g, flatElement(d, 3, 1));
}
inline uint16_t get_tbl_weekly_weekend_start(int kind, int g, int d) {
    return weeklyWord(kWeeklyStarts, kind, g, flatElement(d, 3, 2));
}
inline void set_tbl_weekly_day_start(int kind, int g, int d, uint16_t t) {
    setWeeklyWord(kWeeklyStarts, kind, g, flatElement(d, 3, 0), t);
}
inline void set_tbl_weekly_night_start(int kind, int g, int d, uint16_t t) {
    setWeeklyWord(kWeeklyStarts, kind, g, flatElement(d, 3, 1), t);
}
inline void set_tbl_weekly_weekend_start(int kind, int g, int d, uint16_t t) {
    setWeeklyWord(kWeeklyStarts, kind, g, flatElement(d, 3, 2), t);
}
