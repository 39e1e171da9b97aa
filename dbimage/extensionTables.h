#pragma once

#include "field.h"
#include "stationRecord.h"
#include "systemTables.h"
#include "valueRules.h"

#include <cstdint>
#include <string>

// The system tables that later firmware keeps near the end of the image, at absolute offsets
// (Sec::File) or in their own sections where the padded editions lengthen the entries. The
// older KAZU edition has no CCR reroute, lunch, incoming CLI, local code or prefix tables.
// clang-format off
//                                         section     VOZU      RIZO      MUZO     OFFICE   OKAZU      length             stride n
constexpr BytesField extAuthorCode{Sec::File,        {0x2E6423, 0x18E38D, 0xA06A6, 0x74504, 0x6E9B0},  {6, 6, 6, 6, 6},    6,    600};
constexpr BytesField extTollAllow{Sec::File,         {0x2E2B61, 0x18DE15, 0xA012E, 0x6C28C, 0x66738},  {7, 7, 7, 7, 7},    7,    150};
constexpr BytesField extTollDeny{Sec::File,          {0x2E2CBF, 0x18DF73, 0xA028C, 0x6C3EA, 0x66896},  {7, 7, 7, 7, 7},    7,    150};
constexpr BytesField extLocalCode{Sec::File,         {0x2D9B52, 0x184756, 0x9C1BE, 0x6894E, kAbsent},  {3, 3, 3, 3, 3},    3,    16};

//                                         section     VOZU      RIZO      MUZO     OFFICE   OKAZU     bit w  order stride n
constexpr Field extAuthorDayCos{Sec::File,           {0x2E7238, 0x18EA9A, 0xA09AB, 0x749B9, 0x6EE65}, 0,  8, BE,   1,    173};
constexpr Field extAuthorNiteCos{Sec::File,          {0x2E7239, 0x18EA9B, 0xA09AC, 0x74A66, 0x6EF12}, 0,  8, BE,   1,    173};
// __prot_ccr_reroute_table, 10 bytes per route.
constexpr Field extCcrRerouteBusyDest{Sec::File,     {0x2DA244, 0x184E48, 0x9C916, 0x690A6, kAbsent}, 0, 16, BE,   10,   71};
constexpr Field extCcrRerouteErrorDest{Sec::File,    {0x2DA246, 0x184E4A, 0x9C918, 0x690A8, kAbsent}, 0, 16, BE,   10,   71};
constexpr Field extCcrRerouteNoAnsDest{Sec::File,    {0x2DA248, 0x184E4C, 0x9C91A, 0x690AA, kAbsent}, 0, 16, BE,   10,   71};
constexpr Field extCcrRerouteBusyType{Sec::File,     {0x2DA24A, 0x184E4E, 0x9C91C, 0x690AC, kAbsent}, 0,  8, BE,   10,   71};
constexpr Field extCcrRerouteErrorType{Sec::File,    {0x2DA24B, 0x184E4F, 0x9C91D, 0x690AD, kAbsent}, 0,  8, BE,   10,   71};
constexpr Field extCcrRerouteNoAnsType{Sec::File,    {0x2DA24C, 0x184E50, 0x9C91E, 0x690AE, kAbsent}, 0,  8, BE,   10,   71};
// Lunch times, 14 words a row (day d: start 2d, end 2d + 1); the group rows follow the main row.
constexpr Field extLunchMain{Sec::File,              {0x2DA50A, 0x18510E, 0x9CBDC, 0x6936C, kAbsent}, 0, 16, BE,   2,    14};
constexpr Field extLunchGroup{Sec::File,             {0x2DA526, 0x18512A, 0x9CBF8, 0x69388, kAbsent}, 0, 16, BE,   2,    224};
// The lunch ring mode of each Did_conv_table entry, unswapped like the others.
constexpr Field extDidConvLunchRingMode{Sec::File,   {0x301260, 0x19D28E, 0xA86D0, 0x77F02, kAbsent}, 0, 32, LE,   4,    1000};
// __prot_exp_msn_co_rng_str, one range per Msn_tbl entry.
constexpr Field extMsnCoRangeStart{Sec::File,        {0x271148, 0x152C34, 0x85640, 0x62B58, 0x5D004}, 0, 16, BE,   4,    250};
constexpr Field extMsnCoRangeEnd{Sec::File,          {0x27114A, 0x152C36, 0x85642, 0x62B5A, 0x5D006}, 0, 16, BE,   4,    250};
// __prot_pgm_exec_sec_data: two bit maps, most significant bit first, and the grades.
constexpr Field extExecCoCallToSecMap{Sec::File,     {0x2E7240, 0x18EAA4, 0xA24A4, 0x74B1E, 0x6EFCA}, 0,  8, BE,   1,    5};
constexpr Field extExecCallExecIfSecDndMap{Sec::File, {0x2E7245, 0x18EAA7, 0xA24A5, 0x74B1F, 0x6EFCB}, 0, 8, BE,   1,    5};
constexpr Field extExecGrade{Sec::File,              {0x2E724A, 0x18EAAA, 0xA24A6, 0x74B20, 0x6EFCC}, 0,  8, BE,   1,    36};
constexpr Field incCliEndMark{Sec::File,             {0x2D9B82, 0x184786, 0x9C1EE, 0x6897E, kAbsent}, 0,  8, BE};

// Mobile_tbl, one entry per port.
//                                         section          VOZU RIZO MUZO OFFICE OKAZU  bit w  order
constexpr Field mobileEnable{Sec::MobileTbl,          {0,   0,   0,   0,     0},    7,  1, BE};
constexpr Field mobileVoiceMsgWait{Sec::MobileTbl,    {0,   0,   0,   0,     0},    6,  1, BE};
constexpr Field mobileNotice{Sec::MobileTbl,          {0,   0,   0,   0,     0},    5,  1, BE};
constexpr Field mobileCoGrp{Sec::MobileTbl,           {1,   1,   2,   2,     2},    0, 16, BE};
// iclid_tbl: entry 0 is the work entry, 1-100 the sorted list.
constexpr Field incCliTableIndex{Sec::IncCli,         {0,   0,   0,   0,     0},    0, 16, BE};
// Prefix dial tables, entry i of table t in record 50t + i.
constexpr Field prefixMinDgt{Sec::MsnTable2,          {4,   4,   4,   4,     4},    0,  8, BE};
constexpr Field prefixMaxDgt{Sec::MsnTable2,          {5,   5,   5,   5,     5},    0,  8, BE};
constexpr Field prefixTypeOfNumber{Sec::MsnTable2,    {6,   6,   6,   6,     6},    0,  8, BE};
constexpr Field prefixNumberingPlan{Sec::MsnTable2,   {7,   7,   7,   7,     7},    0,  8, BE};
constexpr Field prefixSendingComplete{Sec::MsnTable2, {8,   8,   8,   8,     8},    7,  1, BE};

//                                         section          VOZU RIZO MUZO OFFICE OKAZU  length
constexpr BytesField mobileTelno{Sec::MobileTbl,      {3,   3,   4,   4,     4},   {12, 12, 12, 12, 12}};
constexpr BytesField mobileCli{Sec::MobileTbl,        {16,  16,  17,  17,    17},  {8, 8, 8, 8, 8}};
constexpr BytesField incCliNumber{Sec::IncCli,        {2,   2,   2,   2,     2},   {10, 10, 10, 10, 10}};
constexpr BytesField incCliEntry{Sec::IncCli,         {0,   0,   0,   0,     0},   {17, 17, 18, 18, 18}};
constexpr BytesField prefixCode{Sec::MsnTable2,       {0,   0,   0,   0,     0},   {4, 4, 4, 4, 4}};
// clang-format on

constexpr PerEdition<int> kExtAuthorCosEntries{{1, 1, 1, 173, 173}};
constexpr PerEdition<uint8_t> kExtAuthorCosMax{{11, 11, 11, 11, 9}};
constexpr PerEdition<int> kMobileCoGrpLast{{474, 274, 66, 26, 26}};
constexpr int kExtTollCodes = 50;
constexpr int kIncCliEntries = 100;
constexpr int kPrefixTables = 6;
constexpr int kPrefixEntries = 50;

// COS of extra authorization code k (authorization code NO_OF_STNS + k): a stored value outside
// 1..11 (1..9 in the older KAZU edition) and an index beyond the array read 1.
inline bool isExtAuthorCos(int k) { return within(k, 0, kExtAuthorCosEntries() - 1); }
inline uint8_t extAuthorCos(const Field& f, int k) {
    const uint8_t cos = isExtAuthorCos(k) ? byteOf(f, 0, k) : 0;
    return inRangeOr(cos, 1, kExtAuthorCosMax(), 1);
}
inline uint8_t get_tbl_ext_author_day_cos(int k) { return extAuthorCos(extAuthorDayCos, k); }
inline uint8_t get_tbl_ext_author_nite_cos(int k) { return extAuthorCos(extAuthorNiteCos, k); }
inline void set_tbl_ext_author_day_cos(int k, uint8_t cos) {
    if (isExtAuthorCos(k)) write(extAuthorDayCos, 0, cos, k);
}
inline void set_tbl_ext_author_nite_cos(int k, uint8_t cos) {
    if (isExtAuthorCos(k)) write(extAuthorNiteCos, 0, cos, k);
}
// The COS bytes as stored, 0 and values above the last COS included; 1 beyond the array.
inline uint8_t storedExtAuthorCos(const Field& f, int k) {
    return isExtAuthorCos(k) ? byteOf(f, 0, k) : 1;
}
inline uint8_t stored_tbl_ext_author_day_cos(int k) {
    return storedExtAuthorCos(extAuthorDayCos, k);
}
inline uint8_t stored_tbl_ext_author_nite_cos(int k) {
    return storedExtAuthorCos(extAuthorNiteCos, k);
}

// CCR reroute of route r (0..70): types 0 tone, 1 attendant, 2 hunt group; destinations a
// station group.
inline uint16_t get_tbl_ccr_reroute_busy_dest(int r) { return wordOf(extCcrRerouteBusyDest, 0, r); }
inline uint16_t get_tbl_ccr_reroute_error_dest(int r) {
    return wordOf(extCcrRerouteErrorDest, 0, r);
}
inline uint16_t get_tbl_ccr_reroute_no_ans_dest(int r) {
    return wordOf(extCcrRerouteNoAnsDest, 0, r);
}
inline uint8_t get_tbl_ccr_reroute_busy_type(int r) { return byteOf(extCcrRerouteBusyType, 0, r); }
inline uint8_t get_tbl_ccr_reroute_error_type(int r) {
    return byteOf(extCcrRerouteErrorType, 0, r);
}
inline uint8_t get_tbl_ccr_reroute_no_ans_type(int r) {
    return byteOf(extCcrRerouteNoAnsType, 0, r);
}
inline bool set_tbl_ccr_reroute_busy_dest(int r, uint16_t g) {
    return write(extCcrRerouteBusyDest, 0, g, r);
}
inline bool set_tbl_ccr_reroute_error_dest(int r, uint16_t g) {
    return write(extCcrRerouteErrorDest, 0, g, r);
}
inline bool set_tbl_ccr_reroute_no_ans_dest(int r, uint16_t g) {
    return write(extCcrRerouteNoAnsDest, 0, g, r);
}
inline bool set_tbl_ccr_reroute_busy_type(int r, uint8_t t) {
    return write(extCcrRerouteBusyType, 0, t, r);
}
inline bool set_tbl_ccr_reroute_error_type(int r, uint8_t t) {
    return write(extCcrRerouteErrorType, 0, t, r);
}
inline bool set_tbl_ccr_reroute_no_ans_type(int r, uint8_t t) {
    return write(extCcrRerouteNoAnsType, 0, t, r);
}

// Lunch start and end (HHMM) of kind 1 (main row) or 2 (group g), day d; as the weekly times.
constexpr WeeklyRows kWeeklyLunch{extLunchMain, extLunchGroup, 14};
inline uint16_t get_tbl_weekly_lunch_start(int kind, int g, int d) {
    return weeklyWord(kWeeklyLunch, kind, g, flatElement(d, 2, 0));
}
inline uint16_t get_tbl_weekly_lunch_end(int kind, int g, int d) {
    return weeklyWord(kWeeklyLunch, kind, g, flatElement(d, 2, 1));
}
inline void set_tbl_weekly_lunch_start(int kind, int g, int d, uint16_t t) {
    setWeeklyWord(kWeeklyLunch, kind, g, flatElement(d, 2, 0), t);
}
inline void set_tbl_weekly_lunch_end(int kind, int g, int d, uint16_t t) {
    setWeeklyWord(kWeeklyLunch, kind, g, flatElement(d, 2, 1), t);
}

// CO line range of MSN entry i (0..249); 0 is no range.
inline uint16_t get_tbl_msn_co_range_start(int i) { return wordOf(extMsnCoRangeStart, 0, i); }
inline uint16_t get_tbl_msn_co_range_end(int i) { return wordOf(extMsnCoRangeEnd, 0, i); }
inline void set_tbl_msn_co_range_start(int i, uint16_t co) { write(extMsnCoRangeStart, 0, co, i); }
inline void set_tbl_msn_co_range_end(int i, uint16_t co) { write(extMsnCoRangeEnd, 0, co, i); }
// 1 when both ends are CO lines 1..NO_OF_COLS.
int is_tbl_msn_co_range_set(int i);

// Mobile extension of port p (1..NO_OF_STNS); another port reads 0 or zero bytes and stores
// nothing. The CO group is 0xFFFF (none) or NO_OF_COLS + 1 + a CO group number.
inline uint8_t get_tbl_mobile_enable(int p) { return stnByte(mobileEnable, p); }
inline void set_tbl_mobile_enable(int p, uint8_t on) { stnStore(mobileEnable, p, on); }
inline uint8_t get_tbl_mobile_voice_msg_wait(int p) { return stnByte(mobileVoiceMsgWait, p); }
inline void set_tbl_mobile_voice_msg_wait(int p, uint8_t on) {
    stnStore(mobileVoiceMsgWait, p, on);
}
inline uint8_t get_tbl_mobile_notice(int p) { return stnByte(mobileNotice, p); }
inline void set_tbl_mobile_notice(int p, uint8_t on) { stnStore(mobileNotice, p, on); }
inline uint16_t get_tbl_mobile_co_grp(int p) { return stnWord(mobileCoGrp, p); }
inline bool isMobileCoGrp(uint16_t v) {
    return v == 0xFFFF || within(v, NO_OF_COLS() + 1, kMobileCoGrpLast());
}
inline void set_tbl_mobile_co_grp(int p, uint16_t v) {
    if (isMobileCoGrp(v)) stnStore(mobileCoGrp, p, v);
}
inline std::string mobileDigits(const BytesField& f, int p) {
    return stnBytes(f, p).value_or(std::string(static_cast<size_t>(lengthOf(f)), '\0'));
}
inline std::string get_tbl_mobile_telno(int p) { return mobileDigits(mobileTelno, p); }
inline std::string get_tbl_mobile_cli(int p) { return mobileDigits(mobileCli, p); }
inline void set_tbl_mobile_telno(int p, const std::string& digits) {
    stnStoreBytes(mobileTelno, p, digits);
}
inline void set_tbl_mobile_cli(int p, const std::string& digits) {
    stnStoreBytes(mobileCli, p, digits);
}

// Incoming CLI list: End_mark used entries 1..End_mark sorted by number, entry 0 the work
// entry. Setting a number moves the entry, with its table index, to its sorted place; an equal
// number already listed is replaced. Returns the entry's new place, i for an empty number, 0
// for an i outside 1..100.
int set_tbl_inc_cli_number(int i, const std::string& number);
// Entry i (0..100)'s 10 number bytes; zero bytes for another i.
std::string get_tbl_inc_cli_number(int i);
// Entry i (1..100)'s Did_conv_table index 0..999, else 0xFFFF.
uint16_t get_tbl_inc_cli_table_index(int i);
// Stores 0xFFFF for a value outside 0..999; refuses (0) another value for an entry without
// number. Returns i when stored, 0 for an i above 100.
int set_tbl_inc_cli_table_index(int i, int value);
// End_mark as the moves use it: the stored count clamped to 0..100.
int incCliCount();

// Extended toll lists of class c (0, 1), entry i (0..49); as the toll lists.
inline bool isExtTollEntry(int c, int i) {
    return within(c, 0, 1) && within(i, 0, kExtTollCodes - 1);
}
inline std::string extTollCode(const BytesField& f, int c, int i) {
    return isExtTollEntry(c, i) ? read(f, 0, 100 * c + i).value_or(std::string(7, '\0'))
                                : std::string(7, '\0');
}
inline std::string get_tbl_ext_toll_allow(int c, int i) { return extTollCode(extTollAllow, c, i); }
inline std::string get_tbl_ext_toll_deny(int c, int i) { return extTollCode(extTollDeny, c, i); }
inline bool set_tbl_ext_toll_allow(int c, int i, const std::string& code) {
    return isExtTollEntry(c, i) && setListedCode({extTollAllow, 100 * c, kExtTollCodes}, i, code);
}
inline bool set_tbl_ext_toll_deny(int c, int i, const std::string& code) {
    return isExtTollEntry(c, i) && setListedCode({extTollDeny, 100 * c, kExtTollCodes}, i, code);
}

// Executive extras of pair i (below the edition's pair count).
uint8_t execPairBit(const Field& map, int i);
void setExecPairBit(const Field& map, int i, uint8_t on);
inline uint8_t get_tbl_exec_co_call_to_sec(int i) { return execPairBit(extExecCoCallToSecMap, i); }
inline void set_tbl_exec_co_call_to_sec(int i, uint8_t on) {
    setExecPairBit(extExecCoCallToSecMap, i, on);
}
inline uint8_t get_tbl_exec_call_exec_if_sec_dnd(int i) {
    return execPairBit(extExecCallExecIfSecDndMap, i);
}
inline void set_tbl_exec_call_exec_if_sec_dnd(int i, uint8_t on) {
    setExecPairBit(extExecCallExecIfSecDndMap, i, on);
}
// The grade 1..12 as stored, also a stored grade outside (0 for an unused pair); a pair beyond
// the count reads 255.
inline uint8_t get_tbl_exec_grade(int i) {
    return isExecSecPair(i) ? byteOf(extExecGrade, 0, i) : 255;
}
inline void set_tbl_exec_grade(int i, uint8_t grade) {
    if (isExecSecPair(i)) write(extExecGrade, 0, grade, i);
}

// Local code i (0..15).
inline std::string get_tbl_local_code(int i) {
    return read(extLocalCode, 0, i).value_or(std::string(3, '\0'));
}
inline void set_tbl_local_code(int i, const std::string& code) { write(extLocalCode, 0, code, i); }

// Prefix table t (0..5), entry i (0..49). The code setter refuses a code already in table t.
inline bool isPrefixEntry(int t, int i) {
    return within(t, 0, kPrefixTables - 1) && within(i, 0, kPrefixEntries - 1);
}
inline uint8_t prefixByte(const Field& f, int t, int i) {
    return isPrefixEntry(t, i) ? byteOf(f, kPrefixEntries * t + i) : 0;
}
inline bool setPrefixByte(const Field& f, int t, int i, uint8_t v) {
    return isPrefixEntry(t, i) && write(f, kPrefixEntries * t + i, v);
}
inline std::string get_tbl_prefix_code(int t, int i) {
    return isPrefixEntry(t, i) ? read(prefixCode, kPrefixEntries * t + i).value_or("") : "";
}
bool set_tbl_prefix_code(int t, int i, const std::string& code);
inline uint8_t get_tbl_prefix_min_dgt(int t, int i) { return prefixByte(prefixMinDgt, t, i); }
inline bool set_tbl_prefix_min_dgt(int t, int i, uint8_t v) {
    return setPrefixByte(prefixMinDgt, t, i, v);
}
inline uint8_t get_tbl_prefix_max_dgt(int t, int i) { return prefixByte(prefixMaxDgt, t, i); }
inline bool set_tbl_prefix_max_dgt(int t, int i, uint8_t v) {
    return setPrefixByte(prefixMaxDgt, t, i, v);
}
inline uint8_t get_tbl_prefix_type_of_number(int t, int i) {
    return prefixByte(prefixTypeOfNumber, t, i);
}
inline bool set_tbl_prefix_type_of_number(int t, int i, uint8_t v) {
    return setPrefixByte(prefixTypeOfNumber, t, i, v);
}
inline uint8_t get_tbl_prefix_numbering_plan(int t, int i) {
    return prefixByte(prefixNumberingPlan, t, i);
}
inline bool set_tbl_prefix_numbering_plan(int t, int i, uint8_t v) {
    return setPrefixByte(prefixNumberingPlan, t, i, v);
}
inline uint8_t get_tbl_prefix_sending_complete(int t, int i) {
    return prefixByte(prefixSendingComplete, t, i);
}
inline bool set_tbl_prefix_sending_complete(int t, int i, uint8_t v) {
    return setPrefixByte(prefixSendingComplete, t, i, v);
}
