/*
 * Maps the CO line record PGM_COL_STR and its second record onto typed getters and setters. Each
 * Field row gives the section and one byte offset per edition in Edition's column order (kAbsent
 * where an edition lacks the field), then optionally the lowest bit, the width, the byte order,
 * and a stride and count for repeated entries; BytesField rows give a length per edition instead.
 * The accessors pass the CO line as the record index. Getters that map stray stored values to a
 * default have _byte twins that return the stored value, and some setters drop out-of-range
 * values, keeping the old one.
 */
#pragma once

#include "field.h"
#include "valueRules.h"

#include <cstdint>
#include <string>

// PGM_COL_STR, one record per CO line 1..NO_OF_COLS (record 0 belongs to no line), and its
// second record __prot_pgm_col_2_data. Bytes 0-4 are the arranged bit area: their multi-bit
// fields hold the switch's value in reverse bit order, and the screens convert them.
// clang-format off
//                                         section       VOZU RIZO MUZO OFFICE   OKAZU    bit w  order stride n
constexpr Field colDistinctRing{Sec::CoLine,            {0,   0,   0,   0,       0},       0, 4};
// Shares byte 0 with the distinct ring: the ring uses bits 0-3 and MOH bits 4-7. Both are four-bit
// arranged fields, so each holds its value bit-reversed within its own nibble.
constexpr Field colLineMoh{Sec::CoLine,                 {0,   0,   0,   0,       0},       4, 4};
// Byte 1 packs eight one-bit flags, bit 0 through bit 7. A one-bit field reads the same reversed
// or not, so these need no conversion.
constexpr Field colDisaAccountCode{Sec::CoLine,         {1,   1,   1,   1,       1},       0, 1};
constexpr Field colAssign{Sec::CoLine,                  {1,   1,   1,   1,       1},       1, 1};
constexpr Field colCoType{Sec::CoLine,                  {1,   1,   1,   1,       1},       2, 1};
constexpr Field colSignalType{Sec::CoLine,              {1,   1,   1,   1,       1},       3, 1};
constexpr Field colFlashType{Sec::CoLine,               {1,   1,   1,   1,       1},       4, 1};
constexpr Field colUniversalNightAnswer{Sec::CoLine,    {1,   1,   1,   1,       1},       5, 1};
constexpr Field colGrpAccount{Sec::CoLine,              {1,   1,   1,   1,       1},       6, 1};
constexpr Field colNameDisplay{Sec::CoLine,             {1,   1,   1,   1,       1},       7, 1};
// Byte 2 uses bits 0-6; no row here claims bit 7.
constexpr Field colLineDropCpt{Sec::CoLine,             {2,   2,   2,   2,       2},       0, 1};
constexpr Field colIsdnEnblockSend{Sec::CoLine,         {2,   2,   2,   2,       2},       1, 1};
constexpr Field colPabxDialTone{Sec::CoLine,            {2,   2,   2,   2,       2},       2, 1};
constexpr Field colPabxRingBackTone{Sec::CoLine,        {2,   2,   2,   2,       2},       3, 1};
constexpr Field colPabxErrorTone{Sec::CoLine,           {2,   2,   2,   2,       2},       4, 1};
constexpr Field colPabxBusyTone{Sec::CoLine,            {2,   2,   2,   2,       2},       5, 1};
constexpr Field colPabxAnnounceTone{Sec::CoLine,        {2,   2,   2,   2,       2},       6, 1};
constexpr Field colCliTransit{Sec::CoLine,              {3,   3,   3,   3,       3},       0, 1};
constexpr Field colLineLength{Sec::CoLine,              {3,   3,   3,   3,       3},       1, 1};
constexpr Field colInPrefixCodeIns{Sec::CoLine,         {3,   3,   3,   3,       3},       2, 1};
constexpr Field colOutPrefixCodeIns{Sec::CoLine,        {3,   3,   3,   3,       3},       3, 1};
constexpr Field colAuLawLine{Sec::CoLine,               {3,   3,   3,   3,       3},       4, 1};
constexpr Field colCallingSubaddress{Sec::CoLine,       {3,   3,   3,   3,       3},       5, 1};
// Present only in the OKAZU column, where colIsdn1DgtRm, the other user of byte 3, is absent.
// colIsdnSsCdRow chooses between this row and colIsdnSsCd.
constexpr Field colIsdnSsCdOneBit{Sec::CoLine,          {kAbsent, kAbsent, kAbsent, kAbsent, 3}, 6, 1};
constexpr Field colIsdn1DgtRm{Sec::CoLine,              {3,   3,   3,   3,       kAbsent}, 7, 1};
// Byte 4 holds the AC15 delay dial in bit 0 (VOZU, RIZO and MUZO only), the DISA answer timer in
// bits 1-4, in-band in bit 5 and the SS CD field in bits 6-7.
constexpr Field colAc15DelayDial{Sec::CoLine,           {4,   4,   4,   kAbsent, kAbsent}, 0, 1};
constexpr Field colDisaAnswerTmr{Sec::CoLine,           {4,   4,   4,   4,       4},       1, 4};
constexpr Field colIsdnCpInband{Sec::CoLine,            {4,   4,   4,   4,       4},       5, 1};
// Two arranged bits, absent in OKAZU, whose screens then fall back to the one-bit row in byte 3.
constexpr Field colIsdnSsCd{Sec::CoLine,                {4,   4,   4,   4,       kAbsent}, 6, 2};
// Byte 5 starts at bit 1, and every field in it is absent in OKAZU.
constexpr Field colDropIfNoCli{Sec::CoLine,             {5,   5,   5,   5,       kAbsent}, 1, 1};
constexpr Field colIclidUsage{Sec::CoLine,              {5,   5,   5,   5,       kAbsent}, 2, 1};
constexpr Field colDoubleCli{Sec::CoLine,               {5,   5,   5,   5,       kAbsent}, 3, 1};
constexpr Field colScreeningInd{Sec::CoLine,            {5,   5,   5,   5,       kAbsent}, 4, 2};
constexpr Field colIsdnEct{Sec::CoLine,                 {5,   5,   5,   5,       kAbsent}, 6, 1};
constexpr Field colDenyIncomingCall{Sec::CoLine,        {5,   5,   5,   5,       kAbsent}, 7, 1};

// From here the offsets differ by edition, for example service type at 793 in VOZU but 86 in
// office and OKAZU. A row must give each edition's own offset, not a shared one.
constexpr Field colColpTblIndex{Sec::CoLine,            {13,  13,  14,  14,      14}};
constexpr Field colClipTblIndex{Sec::CoLine,            {15,  15,  16,  16,      16}};
// The service type is stored on its own. Changing it leaves bytes 794/795 (VOZU) as they were, so
// old DISA or DID contents are read under the new meaning.
constexpr Field colServiceType{Sec::CoLine,             {793, 417, 210, 86,      86}};
// Service.Attr: the DISA pairs, Did {Info, Signal_type} or Tie_signal_type share these bytes.
constexpr Field colDidInfo{Sec::CoLine,                 {794, 418, 212, kAbsent, kAbsent}};
// Same byte as the day DISA announcement (795 in VOZU), so writing one changes what the other
// reads.
constexpr Field colDidSignalType{Sec::CoLine,           {795, 419, 213, kAbsent, kAbsent}};
// Same byte as colDidInfo and as the day DISA flag byte. A write through any of them changes the
// other two.
constexpr Field colTieSignalType{Sec::CoLine,           {794, 418, 212, kAbsent, kAbsent}};
// A two-byte big-endian word: 800-801 in VOZU, so the next field starts at 802.
constexpr Field colFlashTmr{Sec::CoLine,                {800, 424, 218, 94,      94},      0, 16, BE};
// Holds the group index, not the id. See get_col_grp for the conversion in both directions.
constexpr Field colGrp{Sec::CoLine,                     {815, 439, 234, 110,     110},     0, 16, BE};
constexpr Field colCos{Sec::CoLine,                     {817, 441, 236, 112,     112}};
constexpr Field colSmdrMeterType{Sec::CoLine,           {818, 442, 237, 113,     113}};
constexpr Field colLoopSupervisionTmr{Sec::CoLine,      {819, 443, 238, 114,     114}};
constexpr Field colDidRemoveNo{Sec::CoLine,             {820, 444, 239, 115,     115}};
constexpr Field colCallingType{Sec::CoLine,             {821, 445, 240, 116,     116}};
constexpr Field colDidConvType{Sec::CoLine,             {822, 446, 241, 117,     117}};
// The three SOVX digit rows exist only in VOZU, RIZO and MUZO.
constexpr Field colSovxInDgtType{Sec::CoLine,           {823, 447, 242, kAbsent, kAbsent}};
constexpr Field colSovxOutDgtType{Sec::CoLine,          {824, 448, 243, kAbsent, kAbsent}};
constexpr Field colSovxCliDgts{Sec::CoLine,             {825, 449, 244, kAbsent, kAbsent}};
constexpr Field colTenancyGrpNo{Sec::CoLine,            {826, 450, 245, 121,     121}};
constexpr Field colCallingNpi{Sec::CoLine,              {827, 451, 246, 122,     122}};
constexpr Field colCalledNpi{Sec::CoLine,               {828, 452, 247, 123,     123}};
// A two-byte big-endian word, at 837-838 in VOZU.
constexpr Field colConvDgt{Sec::CoLine,                 {837, 461, 256, 132,     132},     0, 16, BE};
constexpr Field colDidRcvDgtNo{Sec::CoLine,             {839, 463, 258, 134,     134}};
// Byte 840 is shared: CLI type in bits 4-7, busy/error CPT in bit 3 and SMDR print in bit 2. OKAZU
// keeps only the CLI type.
constexpr Field colCliType{Sec::CoLine,                 {840, 464, 259, 135,     135},     4, 4};
constexpr Field colBusyErrorCpt{Sec::CoLine,            {840, 464, 259, 135,     kAbsent}, 3, 1};
constexpr Field colSmdrPrint{Sec::CoLine,               {840, 464, 259, 135,     kAbsent}, 2, 1};
// Ten one-byte entries with stride 1. Place p of VOZU lies at 841+p, so places 0-9 fill 841-850
// and the AC15 pause follows at 851.
constexpr Field colMsnTable{Sec::CoLine,                {841, 465, 260, kAbsent, kAbsent}, 0, 8, BE,   1,     10};
constexpr Field colAc15PreSendingPause{Sec::CoLine,     {851, 475, 270, kAbsent, kAbsent}};
constexpr Field colSovxType{Sec::CoLine,                {852, 476, 271, kAbsent, kAbsent}};
// Byte 853 packs SOVX send S-block (bit 7), SMS outgoing (bit 6) and non-CID SMS (bit 5). It is
// absent in office and OKAZU.
constexpr Field colSovxSendSblock{Sec::CoLine,          {853, 477, 272, kAbsent, kAbsent}, 7, 1};
constexpr Field colSmsOutgoing{Sec::CoLine,             {853, 477, 272, kAbsent, kAbsent}, 6, 1};
constexpr Field colNonCidSms{Sec::CoLine,               {853, 477, 272, kAbsent, kAbsent}, 5, 1};
constexpr Field colDisaDelayTmr{Sec::CoLine,            {854, 478, 273, 154,     154}};
// This row and the next are absent in OKAZU.
constexpr Field colPrefixTblIndex{Sec::CoLine,          {859, 483, 278, 162,     kAbsent}};
constexpr Field colLdDelayCnt{Sec::CoLine,              {860, 484, 279, 163,     kAbsent}};

// DISA per time mode: a flag byte (bit 7 active, bit 6 drop) and the announcement after it.
constexpr Field colDisaDayActive{Sec::CoLine,           {794, 418, 212, 88,      88},      7, 1};
constexpr Field colDisaDayDrop{Sec::CoLine,             {794, 418, 212, 88,      88},      6, 1};
constexpr Field colDisaDayAnnc{Sec::CoLine,             {795, 419, 213, 89,      89}};
constexpr Field colDisaNightActive{Sec::CoLine,         {796, 420, 214, 90,      90},      7, 1};
constexpr Field colDisaNightDrop{Sec::CoLine,           {796, 420, 214, 90,      90},      6, 1};
constexpr Field colDisaNightAnnc{Sec::CoLine,           {797, 421, 215, 91,      91}};
// The on-demand pair lies after the DISA delay timer (855/856 in VOZU), apart from the day, night
// and weekend pairs at 794-799.
constexpr Field colDisaOnDemandActive{Sec::CoLine,      {855, 479, 274, 156,     156},     7, 1};
constexpr Field colDisaOnDemandDrop{Sec::CoLine,        {855, 479, 274, 156,     156},     6, 1};
constexpr Field colDisaOnDemandAnnc{Sec::CoLine,        {856, 480, 275, 157,     157}};
constexpr Field colDisaWeekendActive{Sec::CoLine,       {798, 422, 216, 92,      92},      7, 1};
constexpr Field colDisaWeekendDrop{Sec::CoLine,         {798, 422, 216, 92,      92},      6, 1};
constexpr Field colDisaWeekendAnnc{Sec::CoLine,         {799, 423, 217, 93,      93}};
// The lunch pair is absent in OKAZU. In the other editions it sits just before the prefix table
// index.
constexpr Field colDisaLunchActive{Sec::CoLine,         {857, 481, 276, 160,     kAbsent}, 7, 1};
constexpr Field colDisaLunchDrop{Sec::CoLine,           {857, 481, 276, 160,     kAbsent}, 6, 1};
constexpr Field colDisaLunchAnnc{Sec::CoLine,           {858, 482, 277, 161,     kAbsent}};

//                                         section       VOZU RIZO MUZO OFFICE   OKAZU    length
constexpr BytesField colName{Sec::CoLine,               {802, 426, 220, 96,      96},      {12, 12, 12, 12, 12}};

// The second record. The office edition's records have no known start.
//                                         section       VOZU RIZO MUZO OFFICE   OKAZU    bit w  order stride n
constexpr Field colSmsDest{Sec::CoLine2,                {0,   0,   0,   kAbsent, kAbsent}, 0, 8, BE,   1,     75};
// Blocking mode in bits 5-7 of its byte.
constexpr Field colCollectCallBlocking{Sec::CoLine2,    {75,  38,  16,  kAbsent, kAbsent}, 5, 3};
// The answer and idle timers are the two bytes after the blocking byte.
constexpr Field colCollectCallAnswerTmr{Sec::CoLine2,   {76,  39,  17,  kAbsent, kAbsent}};
constexpr Field colCollectCallIdleTmr{Sec::CoLine2,     {77,  40,  18,  kAbsent, kAbsent}};
// clang-format on

// CO group ids NO_OF_COLS+1 .. NO_OF_COLS+this count (401..474 in the VOZU edition).
constexpr PerEdition<int> kCoGroupIdCount{{74, 74, 26, 10, 10}};

// Time modes of the DISA pairs and ring tables (AnswerMode).
enum AnswerMode : int {
    // The enumerator values are the mode numbers callers pass as int to the DISA accessors.
    kDayMode = 0,
    kNightMode = 1,
    kOnDemandMode = 2,
    kWeekendMode = 3,
    // Value 4 is skipped. A caller passing 4 gets no DISA pair.
    kLunchMode = 5
};

// The rows of one time mode's DISA pair; nullptr for a mode without one.
struct DisaRows {
    // References to the namespace-scope constants in coLineRecord.cpp, which live as long as the
    // program.
    const Field& active;
    const Field& drop;
    const Field& annc;
};
// Callers must test for nullptr before using the rows.
const DisaRows* disaRows(int mode);

// The raw bits; the screens reverse them (ReverseFieldBits with shift 4).
inline uint8_t get_col_distinct_ring(int line) { return byteOf(colDistinctRing, line); }
// The caller passes the raw bits. Example: ring value 1 becomes ReverseFieldBits(1, 4) = 8 before
// it is stored, and 8 reads back as 1 the same way.
inline void set_col_distinct_ring(int line, uint8_t bits) { write(colDistinctRing, line, bits); }
// Same raw convention as the distinct ring, in bits 4-7 of byte 0.
inline uint8_t get_col_line_moh(int line) { return byteOf(colLineMoh, line); }
inline void set_col_line_moh(int line, uint8_t bits) { write(colLineMoh, line, bits); }

inline uint8_t get_col_disa_account_code(int line) { return byteOf(colDisaAccountCode, line); }
inline void set_col_disa_account_code(int line, uint8_t v) { write(colDisaAccountCode, line, v); }
inline uint8_t get_col_assign(int line) { return byteOf(colAssign, line); }
inline void set_col_assign(int line, uint8_t v) { write(colAssign, line, v); }
inline uint8_t get_col_co_type(int line) { return byteOf(colCoType, line); }
inline void set_col_co_type(int line, uint8_t v) { write(colCoType, line, v); }
inline uint8_t get_col_signal_type(int line) { return byteOf(colSignalType, line); }
inline void set_col_signal_type(int line, uint8_t v) { write(colSignalType, line, v); }
inline uint8_t get_col_flash_type(int line) { return byteOf(colFlashType, line); }
inline void set_col_flash_type(int line, uint8_t v) { write(colFlashType, line, v); }
inline uint8_t get_col_universal_night_answer(int line) {
    return byteOf(colUniversalNightAnswer, line);
}
inline void set_col_universal_night_answer(int line, uint8_t v) {
    write(colUniversalNightAnswer, line, v);
}
inline uint8_t get_col_grp_account(int line) { return byteOf(colGrpAccount, line); }
inline void set_col_grp_account(int line, uint8_t v) { write(colGrpAccount, line, v); }
inline uint8_t get_col_name_display(int line) { return byteOf(colNameDisplay, line); }
inline void set_col_name_display(int line, uint8_t v) { write(colNameDisplay, line, v); }

// Byte 2 flags: line drop CPT, ISDN en-bloc send and the five PABX tone detections.
inline uint8_t get_col_line_drop_cpt(int line) { return byteOf(colLineDropCpt, line); }
inline void set_col_line_drop_cpt(int line, uint8_t v) { write(colLineDropCpt, line, v); }
inline uint8_t get_col_isdn_enblock_send(int line) { return byteOf(colIsdnEnblockSend, line); }
inline void set_col_isdn_enblock_send(int line, uint8_t v) { write(colIsdnEnblockSend, line, v); }
inline uint8_t get_col_pabx_dial_tone(int line) { return byteOf(colPabxDialTone, line); }
inline void set_col_pabx_dial_tone(int line, uint8_t v) { write(colPabxDialTone, line, v); }
inline uint8_t get_col_pabx_ring_back_tone(int line) { return byteOf(colPabxRingBackTone, line); }
inline void set_col_pabx_ring_back_tone(int line, uint8_t v) {
    write(colPabxRingBackTone, line, v);
}
inline uint8_t get_col_pabx_error_tone(int line) { return byteOf(colPabxErrorTone, line); }
inline void set_col_pabx_error_tone(int line, uint8_t v) { write(colPabxErrorTone, line, v); }
inline uint8_t get_col_pabx_busy_tone(int line) { return byteOf(colPabxBusyTone, line); }
inline void set_col_pabx_busy_tone(int line, uint8_t v) { write(colPabxBusyTone, line, v); }
inline uint8_t get_col_pabx_announce_tone(int line) { return byteOf(colPabxAnnounceTone, line); }
inline void set_col_pabx_announce_tone(int line, uint8_t v) { write(colPabxAnnounceTone, line, v); }

// Byte 3 flags. Bit 7 has two rows by edition, read through get_col_isdn_1dgt_rm or
// get_col_isdn_ss_cd.
inline uint8_t get_col_cli_transit(int line) { return byteOf(colCliTransit, line); }
inline void set_col_cli_transit(int line, uint8_t v) { write(colCliTransit, line, v); }
inline uint8_t get_col_line_length(int line) { return byteOf(colLineLength, line); }
inline void set_col_line_length(int line, uint8_t v) { write(colLineLength, line, v); }
inline uint8_t get_col_in_prefix_code_ins(int line) { return byteOf(colInPrefixCodeIns, line); }
inline void set_col_in_prefix_code_ins(int line, uint8_t v) { write(colInPrefixCodeIns, line, v); }
inline uint8_t get_col_out_prefix_code_ins(int line) { return byteOf(colOutPrefixCodeIns, line); }
inline void set_col_out_prefix_code_ins(int line, uint8_t v) {
    write(colOutPrefixCodeIns, line, v);
}
inline uint8_t get_col_au_law_line(int line) { return byteOf(colAuLawLine, line); }
inline void set_col_au_law_line(int line, uint8_t v) { write(colAuLawLine, line, v); }
inline uint8_t get_col_calling_subaddress(int line) { return byteOf(colCallingSubaddress, line); }
inline void set_col_calling_subaddress(int line, uint8_t v) {
    write(colCallingSubaddress, line, v);
}
inline uint8_t get_col_isdn_1dgt_rm(int line) { return byteOf(colIsdn1DgtRm, line); }
inline void set_col_isdn_1dgt_rm(int line, uint8_t v) { write(colIsdn1DgtRm, line, v); }

// The AC15 delay dial row is absent in office and OKAZU.
inline uint8_t get_col_ac15_delay_dial(int line) { return byteOf(colAc15DelayDial, line); }
inline void set_col_ac15_delay_dial(int line, uint8_t v) { write(colAc15DelayDial, line, v); }
// The raw bits of a timer 1-9 (ReverseFieldBits with shift 4 gives the value).
inline uint8_t get_col_disa_answer_tmr(int line) { return byteOf(colDisaAnswerTmr, line); }
// Stores only bits whose four-bit reversal gives 1-9. Any other value is dropped and the old timer
// stays.
void set_col_disa_answer_tmr(int line, uint8_t bits);
inline uint8_t get_col_isdn_cp_inband(int line) { return byteOf(colIsdnCpInband, line); }
inline void set_col_isdn_cp_inband(int line, uint8_t v) { write(colIsdnCpInband, line, v); }
// Raw bits 0-3 (ReverseFieldBits with shift 6); the older KAZU edition keeps one bit in byte 3.
inline const Field& colIsdnSsCdRow() {
    // Decided per call from the active edition, so the same getter reads byte 4 bits 6-7 in four
    // editions and byte 3 bit 6 in OKAZU.
    return isPresent(colIsdnSsCd) ? colIsdnSsCd : colIsdnSsCdOneBit;
}
// Example for the two-bit row: raw 1 reverses to 2 and raw 2 reverses to 1; raw 0 and raw 3 read
// the same either way.
inline uint8_t get_col_isdn_ss_cd(int line) { return byteOf(colIsdnSsCdRow(), line); }
inline void set_col_isdn_ss_cd(int line, uint8_t bits) { write(colIsdnSsCdRow(), line, bits); }

// The ISDN CLI handling flags of byte 5, absent in OKAZU.
inline uint8_t get_col_drop_if_no_cli(int line) { return byteOf(colDropIfNoCli, line); }
inline void set_col_drop_if_no_cli(int line, uint8_t v) { write(colDropIfNoCli, line, v); }
inline uint8_t get_col_iclid_usage(int line) { return byteOf(colIclidUsage, line); }
inline void set_col_iclid_usage(int line, uint8_t v) { write(colIclidUsage, line, v); }
inline uint8_t get_col_double_cli(int line) { return byteOf(colDoubleCli, line); }
inline void set_col_double_cli(int line, uint8_t v) { write(colDoubleCli, line, v); }
inline uint8_t get_col_screening_ind(int line) { return byteOf(colScreeningInd, line); }
inline void set_col_screening_ind(int line, uint8_t v) { write(colScreeningInd, line, v); }
inline uint8_t get_col_isdn_ect(int line) { return byteOf(colIsdnEct, line); }
inline void set_col_isdn_ect(int line, uint8_t v) { write(colIsdnEct, line, v); }
inline uint8_t get_col_deny_incoming_call(int line) { return byteOf(colDenyIncomingCall, line); }
inline void set_col_deny_incoming_call(int line, uint8_t v) { write(colDenyIncomingCall, line, v); }

// COLP and CLIP table indexes 0-50, 255 none.
inline uint8_t get_col_colp_tbl_index(int line) { return byteOf(colColpTblIndex, line, 0, 255); }
// The setter stores any index, 255 included, with no range check against 0-50.
inline void set_col_colp_tbl_index(int line, uint8_t index) { write(colColpTblIndex, line, index); }
inline uint8_t get_col_clip_tbl_index(int line) { return byteOf(colClipTblIndex, line, 0, 255); }
inline void set_col_clip_tbl_index(int line, uint8_t index) { write(colClipTblIndex, line, index); }

// 0 Normal, 1 Analog DID, 2 ISDN DID, 5 TIE, 6 DCO DID.
inline uint8_t get_col_service_type(int line) { return byteOf(colServiceType, line); }
// Changing the type does not touch the DISA or DID bytes shared under Service.Attr.
inline void set_col_service_type(int line, uint8_t type) { write(colServiceType, line, type); }
// DID info and DID signal type are absent in office and OKAZU, where bytes 88/89 serve only the
// day DISA pair.
inline uint8_t get_col_did_info(int line) { return byteOf(colDidInfo, line); }
inline void set_col_did_info(int line, uint8_t v) { write(colDidInfo, line, v); }
inline uint8_t get_col_did_signal_type(int line) { return byteOf(colDidSignalType, line); }
inline void set_col_did_signal_type(int line, uint8_t v) { write(colDidSignalType, line, v); }
// TIE signal type reads the same byte as DID info, so the two differ only in how the caller reads
// the value.
inline uint8_t get_col_tie_signal_type(int line) { return byteOf(colTieSignalType, line); }
inline void set_col_tie_signal_type(int line, uint8_t v) { write(colTieSignalType, line, v); }

// Flash time in 10 ms.
inline uint16_t get_col_flash_tmr(int line) { return wordOf(colFlashTmr, line); }
// Example: 60 stands for 600 ms. The word is converted from big-endian on each read and write.
inline void set_col_flash_tmr(int line, uint16_t tmr) { write(colFlashTmr, line, tmr); }

// The 12 name bytes, without terminator when the name fills them.
inline std::string get_col_name(int line) { return read(colName, line).value_or(""); }
inline void set_col_name(int line, const std::string& name) { write(colName, line, name); }

// The CO group id; the record keeps it less NO_OF_COLS+1. 0 for a line that is none.
inline uint16_t get_col_grp(int line) {
    // No value comes back for a line read cannot address, and the getter then returns 0.
    const std::optional<uint32_t> word = read(colGrp, line);
    // Example in VOZU: stored 0 reads 0 + 400 + 1 = 401, and stored 73 reads 474.
    return word ? static_cast<uint16_t>(*word + NO_OF_COLS() + 1) : 0;
}
// Takes the group id, not the index, and ignores an id outside NO_OF_COLS+1 ..
// NO_OF_COLS+kCoGroupIdCount.
void set_col_grp(int line, uint16_t groupId);

inline uint8_t get_col_cos(int line) { return byteOf(colCos, line); }
inline void set_col_cos(int line, uint8_t cos) { write(colCos, line, cos); }
inline uint8_t get_col_smdr_meter_type(int line) { return byteOf(colSmdrMeterType, line); }
inline void set_col_smdr_meter_type(int line, uint8_t type) { write(colSmdrMeterType, line, type); }
// Loop supervision timer byte, stored as given with no range check.
inline uint8_t get_col_loop_supervision_tmr(int line) {
    return byteOf(colLoopSupervisionTmr, line);
}
inline void set_col_loop_supervision_tmr(int line, uint8_t tmr) {
    write(colLoopSupervisionTmr, line, tmr);
}
inline uint8_t get_col_did_remove_no(int line) { return byteOf(colDidRemoveNo, line); }
inline void set_col_did_remove_no(int line, uint8_t n) { write(colDidRemoveNo, line, n); }
inline uint8_t get_col_calling_type(int line) { return byteOf(colCallingType, line); }
inline void set_col_calling_type(int line, uint8_t type) { write(colCallingType, line, type); }
// 0-3; a larger stored value reads 0. The getters ending in _byte, here and below, read the
// same field as stored, for the screens that show a value out of range as it is.
inline uint8_t get_col_did_conv_type(int line) {
    // Example: stored 3 reads 3, while stored 4 or 255 reads 0.
    const uint8_t v = byteOf(colDidConvType, line);
    return v <= 3 ? v : 0;
}
inline uint8_t get_col_did_conv_type_byte(int line) { return byteOf(colDidConvType, line); }
// Writes any byte, so an out-of-range type can be stored and then reads 0 except through the _byte
// getter.
inline void set_col_did_conv_type(int line, uint8_t type) { write(colDidConvType, line, type); }
inline uint8_t get_col_sovx_in_dgt_type(int line) { return byteOf(colSovxInDgtType, line); }
inline void set_col_sovx_in_dgt_type(int line, uint8_t type) {
    write(colSovxInDgtType, line, type);
}
inline uint8_t get_col_sovx_out_dgt_type(int line) { return byteOf(colSovxOutDgtType, line); }
inline void set_col_sovx_out_dgt_type(int line, uint8_t type) {
    write(colSovxOutDgtType, line, type);
}
inline uint8_t get_col_sovx_cli_dgts(int line) { return byteOf(colSovxCliDgts, line); }
inline void set_col_sovx_cli_dgts(int line, uint8_t n) { write(colSovxCliDgts, line, n); }
inline uint8_t get_col_tenancy_grp_no(int line) { return byteOf(colTenancyGrpNo, line); }
inline void set_col_tenancy_grp_no(int line, uint8_t group) { write(colTenancyGrpNo, line, group); }
// Numbering plan ids 0-7; a larger stored value reads 2.
inline uint8_t get_col_calling_npi(int line) {
    // Example: stored 7 reads 7, while stored 8 or 255 reads 2.
    const uint8_t v = byteOf(colCallingNpi, line, 0, 2);
    return v <= 7 ? v : 2;
}
inline uint8_t get_col_calling_npi_byte(int line) { return byteOf(colCallingNpi, line, 0, 2); }
inline void set_col_calling_npi(int line, uint8_t npi) { write(colCallingNpi, line, npi); }
// Same rule as the calling NPI: a stored value above 7 reads 2.
inline uint8_t get_col_called_npi(int line) {
    const uint8_t v = byteOf(colCalledNpi, line, 0, 2);
    return v <= 7 ? v : 2;
}
inline uint8_t get_col_called_npi_byte(int line) { return byteOf(colCalledNpi, line, 0, 2); }
inline void set_col_called_npi(int line, uint8_t npi) { write(colCalledNpi, line, npi); }

// DID conversion digits, a NumberCode; 0 and 0xFFFF both mean none.
inline uint16_t get_col_conv_dgt(int line) { return wordOf(colConvDgt, line); }
// Any word is stored, 0 and 0xFFFF included, and both mean no digits.
inline void set_col_conv_dgt(int line, uint16_t code) { write(colConvDgt, line, code); }
// 2-4; any other stored value reads 2.
inline uint8_t get_col_did_rcv_dgt_no(int line) {
    // Example: stored 3 reads 3, while stored 0, 1 or 5 reads 2.
    return inRangeOr(byteOf(colDidRcvDgtNo, line, 0, 2), 2, 4, 2);
}
inline uint8_t get_col_did_rcv_dgt_no_byte(int line) { return byteOf(colDidRcvDgtNo, line, 0, 2); }
inline void set_col_did_rcv_dgt_no(int line, uint8_t n) { write(colDidRcvDgtNo, line, n); }
// 0 normal, 1 long CLI 1, 2 long CLI 2; other stored values read 0.
inline uint8_t get_col_cli_type(int line) {
    // Example: stored 3, a four-bit value left over in bits 4-7, reads 0.
    const uint8_t v = byteOf(colCliType, line);
    return v == 1 || v == 2 ? v : 0;
}
inline uint8_t get_col_cli_type_byte(int line) { return byteOf(colCliType, line); }
inline void set_col_cli_type(int line, uint8_t type) { write(colCliType, line, type); }
// The busy/error CPT and SMDR print rows are absent in OKAZU, like the other flags of byte 840
// apart from the CLI type.
inline uint8_t get_col_busy_error_cpt(int line) { return byteOf(colBusyErrorCpt, line); }
inline void set_col_busy_error_cpt(int line, uint8_t v) { write(colBusyErrorCpt, line, v); }
inline uint8_t get_col_smdr_print(int line) { return byteOf(colSmdrPrint, line); }
inline void set_col_smdr_print(int line, uint8_t v) { write(colSmdrPrint, line, v); }

// MSN table index of place 0-9 (255 empty); a place above 9 reads 255 and stores nothing.
inline uint8_t get_col_msn_table(int line, int place) {
    // Each place is one byte of the ten-byte run that starts at the table offset.
    return byteOf(colMsnTable, line, place, 255);
}
// Writes the index as given, 255 included, to clear the place.
inline void set_col_msn_table(int line, int place, uint8_t index) {
    write(colMsnTable, line, index, place);
}

inline uint8_t get_col_ac15_pre_sending_pause(int line) {
    return byteOf(colAc15PreSendingPause, line);
}
inline void set_col_ac15_pre_sending_pause(int line, uint8_t pause) {
    write(colAc15PreSendingPause, line, pause);
}
// 0-2; a larger stored value reads 0.
inline uint8_t get_col_sovx_type(int line) {
    // Example: stored 2 reads 2, while stored 3 reads 0.
    const uint8_t v = byteOf(colSovxType, line);
    return v <= 2 ? v : 0;
}
// The same byte as stored, a type or not.
inline uint8_t get_col_sovx_type_byte(int line) { return byteOf(colSovxType, line); }
inline void set_col_sovx_type(int line, uint8_t type) { write(colSovxType, line, type); }
inline uint8_t get_col_sovx_send_sblock(int line) { return byteOf(colSovxSendSblock, line); }
inline void set_col_sovx_send_sblock(int line, uint8_t v) { write(colSovxSendSblock, line, v); }
inline uint8_t get_col_sms_outgoing(int line) { return byteOf(colSmsOutgoing, line); }
inline void set_col_sms_outgoing(int line, uint8_t v) { write(colSmsOutgoing, line, v); }
inline uint8_t get_col_non_cid_sms(int line) { return byteOf(colNonCidSms, line); }
inline void set_col_non_cid_sms(int line, uint8_t v) { write(colNonCidSms, line, v); }

// DISA/DID delay timer 1-9; any other stored value reads 2, and the setter ignores it.
inline uint8_t get_col_disa_delay_tmr(int line) {
    // Example: stored 0 or 10 reads 2, while stored 9 reads 9.
    return inRangeOr(byteOf(colDisaDelayTmr, line, 0, 2), 1, 9, 2);
}
inline uint8_t get_col_disa_delay_tmr_byte(int line) { return byteOf(colDisaDelayTmr, line, 0, 2); }
inline void set_col_disa_delay_tmr(int line, uint8_t tmr) {
    // A timer of 0 or above 9 is dropped without a write, so the previous timer stays.
    if (within(tmr, 1, 9)) write(colDisaDelayTmr, line, tmr);
}

inline uint8_t get_col_prefix_tbl_index(int line) { return byteOf(colPrefixTblIndex, line); }
inline void set_col_prefix_tbl_index(int line, uint8_t index) {
    write(colPrefixTblIndex, line, index);
}
// The long-distance delay count is absent in OKAZU.
inline uint8_t get_col_ld_delay_cnt(int line) { return byteOf(colLdDelayCnt, line); }
inline void set_col_ld_delay_cnt(int line, uint8_t n) { write(colLdDelayCnt, line, n); }

// DISA of a time mode: active (bit 7) 0 for another mode, drop (bit 6) 255 for another mode, the
// announcement 0-70 (above 70 or another mode reads 0).
uint8_t get_col_disa_active(int line, int mode);
void set_col_disa_active(int line, int mode, uint8_t on);
uint8_t get_col_disa_drop(int line, int mode);
void set_col_disa_drop(int line, int mode, uint8_t on);
uint8_t get_col_disa_annc(int line, int mode);
// The announcement byte as stored, above 70 too; 0 for another mode.
uint8_t get_col_disa_annc_byte(int line, int mode);
void set_col_disa_annc(int line, int mode, uint8_t message);

// Second record. SMS destinations: one bit per station port 1..NO_OF_STNS, the most significant
// bit first.
bool is_col2_sms_dest(int line, int port);
void set_col2_sms_dest(int line, int port, uint8_t on);
// 0-2 in bits 5-7; a byte of 96 or more (bits 5-7 above 2) reads 0.
inline uint8_t get_col2_collect_call_blocking(int line) {
    // v is the three-bit field of bits 5-7, not the whole byte.
    const uint8_t v = byteOf(colCollectCallBlocking, line);
    return v <= 2 ? v : 0;
}
inline uint8_t get_col2_collect_call_blocking_byte(int line) {
    return byteOf(colCollectCallBlocking, line);
}
inline void set_col2_collect_call_blocking(int line, uint8_t v) {
    // Writes any value, so 3-7 can be stored and then reads 0 except through the _byte getter.
    write(colCollectCallBlocking, line, v);
}
// 1-250; any other stored value reads 10 (answer) or 20 (idle).
inline uint8_t get_col2_collect_call_answer_tmr(int line) {
    // Example: stored 0 or 251 reads 10, while stored 250 reads 250.
    return inRangeOr(byteOf(colCollectCallAnswerTmr, line, 0, 10), 1, 250, 10);
}
inline uint8_t get_col2_collect_call_answer_tmr_byte(int line) {
    return byteOf(colCollectCallAnswerTmr, line, 0, 10);
}
// Stores any byte, 0 included, which then reads back as 10 except through the _byte getter.
inline void set_col2_collect_call_answer_tmr(int line, uint8_t tmr) {
    write(colCollectCallAnswerTmr, line, tmr);
}
inline uint8_t get_col2_collect_call_idle_tmr(int line) {
    // Example: stored 0 reads 20, while stored 1 reads 1.
    return inRangeOr(byteOf(colCollectCallIdleTmr, line, 0, 20), 1, 250, 20);
}
inline uint8_t get_col2_collect_call_idle_tmr_byte(int line) {
    return byteOf(colCollectCallIdleTmr, line, 0, 20);
}
// Stores any byte, 0 and 251-255 included, which then read back as 20 except through the _byte
// getter.
inline void set_col2_collect_call_idle_tmr(int line, uint8_t tmr) {
    write(colCollectCallIdleTmr, line, tmr);
}
