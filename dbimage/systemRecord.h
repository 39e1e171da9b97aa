/*
 * Maps each setting of the system record to its place in each edition's image and wraps it in a
 * typed getter and setter. A Field row gives a section, one byte offset per edition in the column
 * order VOZU, RIZO, MUZO, OFFICE, OKAZU, a starting bit and width, and for arrays a byte order,
 * stride and element count. BitField rows give byte and bit per edition, and BytesField rows an
 * offset and length. The accessors hand the row to byteOf, wordOf, dwordOf or read to fetch and to
 * write to store, so the active edition's column decides which bytes they touch.
 */
#pragma once

#include "byteOrder.h"
#include "field.h"
#include "valueRules.h"

#include <cstdint>
#include <string>

// PGM_SYS_STR, the one system record. Bytes 0..9 are seen as arranged after the load; their 4-bit
// fields keep the switch's reversed bit order (the screens convert with ReverseNibbleBits).
// The older KAZU hotel edition keeps the office offsets up to Reroute_Error_Hunt and lacks the
// fields marked absent in its column.
// clang-format off
//                                        section      VOZU RIZO MUZO OFFICE  OKAZU    bit w  order stride n
constexpr Field sysDisaRetryCount{Sec::System,         {0,   0,   0,   0,      0},      0, 4};
// Shares byte 0 with the DISA retry count, which holds bits 0..3 while this takes bits 4..7. Up to
// byte 11 every present row has the same offset in all five editions.
constexpr Field sysCoCoDayCos{Sec::System,             {0,   0,   0,   0,      0},      4, 4};
// Byte 1 packs the night/weekend COS nibble in bits 0..3 with four single-bit flags in bits 4..7.
constexpr Field sysCoCoNightWeekendCos{Sec::System,    {1,   1,   1,   1,      1},      0, 4};
constexpr Field sysAttdQueuingRbt{Sec::System,         {1,   1,   1,   1,      1},      4, 1};
constexpr Field sysCampOnMoh{Sec::System,              {1,   1,   1,   1,      1},      5, 1};
constexpr Field sysCoDialToneDetect{Sec::System,       {1,   1,   1,   1,      1},      6, 1};
constexpr Field sysCoLineChoice{Sec::System,           {1,   1,   1,   1,      1},      7, 1};
// Byte 2 holds eight one-bit flags in row order, bit 0 to bit 7. The network time/date bit at 4 is
// the one whose setter also raises the protected time flag.
constexpr Field sysIcmContDialTone{Sec::System,        {2,   2,   2,   2,      2},      0, 1};
constexpr Field sysExtNightRing{Sec::System,           {2,   2,   2,   2,      2},      1, 1};
constexpr Field sysHoldPreference{Sec::System,         {2,   2,   2,   2,      2},      2, 1};
constexpr Field sysMultiLineConf{Sec::System,          {2,   2,   2,   2,      2},      3, 1};
constexpr Field sysNetworkTimeDate{Sec::System,        {2,   2,   2,   2,      2},      4, 1};
constexpr Field sysOffHookRingType{Sec::System,        {2,   2,   2,   2,      2},      5, 1};
constexpr Field sysOverrideFirstCoGrp{Sec::System,     {2,   2,   2,   2,      2},      6, 1};
constexpr Field sysPageWarnTone{Sec::System,           {2,   2,   2,   2,      2},      7, 1};
// Byte 3 is likewise eight single bits, with the four alarm settings together in bits 3..6.
constexpr Field sysAutoPrivacy{Sec::System,            {3,   3,   3,   3,      3},      0, 1};
constexpr Field sysPrivacyWarnTone{Sec::System,        {3,   3,   3,   3,      3},      1, 1};
constexpr Field sysSingleRingCoCall{Sec::System,       {3,   3,   3,   3,      3},      2, 1};
constexpr Field sysAlarmEnabled{Sec::System,           {3,   3,   3,   3,      3},      3, 1};
constexpr Field sysAlarmContactType{Sec::System,       {3,   3,   3,   3,      3},      4, 1};
constexpr Field sysAlarmMode{Sec::System,              {3,   3,   3,   3,      3},      5, 1};
constexpr Field sysAlarmSignalMode{Sec::System,        {3,   3,   3,   3,      3},      6, 1};
constexpr Field sysLcdDateMode{Sec::System,            {3,   3,   3,   3,      3},      7, 1};
// Byte 4 mixes rows from this table and the BitFields below: bit 0 is the LCD time mode, bits 1
// and 2 are Transfer Tone or LCO Sicofi depending on the edition, bit 3 is the 50/50 pulse flag,
// and bits 4 and 5 are the CLI print and DSS flags. No row names bits 6 and 7.
constexpr Field sysLcdTimeMode{Sec::System,            {4,   4,   4,   4,      4},      0, 1};
// Only get_sys_pulse_dial_ratio and set_sys_pulse_dial_ratio combine this bit with the 66/33 bit
// at byte 5 bit 0. While this bit is set the ratio reads 2 and the 66/33 bit is not looked at.
constexpr Field sysPulseDial5050{Sec::System,          {4,   4,   4,   4,      4},      3, 1};
constexpr Field sysCliPrintToSerial{Sec::System,       {4,   4,   4,   4,      4},      4, 1};
constexpr Field sysNoDssIndication{Sec::System,        {4,   4,   4,   4,      4},      5, 1};
// Byte 5 starts with the 66/33 pulse bit. Bits 1..7 are separate flags, so all eight bits of this
// byte are named, bit 5 by two rows.
constexpr Field sysPulseDial6633{Sec::System,          {5,   5,   5,   5,      5},      0, 1};
constexpr Field sysPylxAutoRelease{Sec::System,        {5,   5,   5,   5,      5},      1, 1};
constexpr Field sysAcdPrintEnable{Sec::System,         {5,   5,   5,   5,      5},      2, 1};
constexpr Field sysAcdClearAfterPrint{Sec::System,     {5,   5,   5,   5,      5},      3, 1};
constexpr Field sysUkBillingMode{Sec::System,          {5,   5,   5,   5,      5},      4, 1};
// The setter writes through this row in every edition. The getter goes through the next row, which
// names the same byte 5 bit 5 but only in the OKAZU column.
constexpr Field sysCoCoXferCptDetect{Sec::System,      {5,   5,   5,   5,      5},      5, 1};
// Only the older KAZU hotel edition reads the flag back.
constexpr Field sysCoCoXferCptDetectRead{Sec::System,  {kAbsent, kAbsent, kAbsent, kAbsent, 5}, 5, 1};
constexpr Field sysPrintLcrConvertedDigits{Sec::System, {5,  5,   5,   5,      5},      6, 1};
constexpr Field sysConfWarnTone{Sec::System,           {5,   5,   5,   5,      5},      7, 1};
// Byte 6 names bits 0..4 and bit 7; no row here takes bits 5 and 6.
constexpr Field sysBusyPromptUsage{Sec::System,        {6,   6,   6,   6,      6},      0, 1};
constexpr Field sysErrorPromptUsage{Sec::System,       {6,   6,   6,   6,      6},      1, 1};
constexpr Field sysDndPromptUsage{Sec::System,         {6,   6,   6,   6,      6},      2, 1};
constexpr Field sysNoAnswerPromptUsage{Sec::System,    {6,   6,   6,   6,      6},      3, 1};
constexpr Field sysAtdXferPromptUsage{Sec::System,     {6,   6,   6,   6,      6},      4, 1};
constexpr Field sysOffnetPromptUsage{Sec::System,      {6,   6,   6,   6,      6},      7, 1};
// Byte 7 is eight single-bit flags, all named.
constexpr Field sysOffnetDtmfTone{Sec::System,         {7,   7,   7,   7,      7},      0, 1};
constexpr Field sysAutoAtdUsage{Sec::System,           {7,   7,   7,   7,      7},      1, 1};
constexpr Field sysVmWithCliInfo{Sec::System,          {7,   7,   7,   7,      7},      2, 1};
constexpr Field sysAcdPrintTimerUnit{Sec::System,      {7,   7,   7,   7,      7},      3, 1};
constexpr Field sysVmSmdiType{Sec::System,             {7,   7,   7,   7,      7},      4, 1};
constexpr Field sysMaintainDidName{Sec::System,        {7,   7,   7,   7,      7},      5, 1};
constexpr Field sysCoVoicePathConnect{Sec::System,     {7,   7,   7,   7,      7},      6, 1};
constexpr Field sysSmdrMsnPrint{Sec::System,           {7,   7,   7,   7,      7},      7, 1};
// Byte 8 holds three flags in bits 0..2, then the 4-bit dial tone source in bits 3..6, so that
// field does not sit on a nibble boundary. Bit 7 belongs to no row.
constexpr Field sysAcdPackageUsage{Sec::System,        {8,   8,   8,   8,      8},      0, 1};
constexpr Field sysCoCoUcTmrExtend{Sec::System,        {8,   8,   8,   8,      8},      1, 1};
constexpr Field sysPppUsage{Sec::System,               {8,   8,   8,   8,      8},      2, 1};
constexpr Field sysDialToneSource{Sec::System,         {8,   8,   8,   8,      8},      3, 4};
// Byte 9 is split into two 4-bit fields: the ICM RBT source in bits 0..3 and the CO RBT source in
// bits 4..7.
constexpr Field sysIcmRbtSource{Sec::System,           {9,   9,   9,   9,      9},      0, 4};
constexpr Field sysCoRbtSource{Sec::System,            {9,   9,   9,   9,      9},      4, 4};
// Byte 10 is the only whole 8-bit value among bytes 0..11.
constexpr Field sysCallLogListNo{Sec::System,          {10,  10,  10,  10,     10},     0, 8};
// Byte 11 names bits 4..7 only. Bits 4 and 5 are absent in OKAZU, so their accessors in that
// edition go through an absent row.
constexpr Field sysTransitOutForSecurity{Sec::System,  {11,  11,  11,  11,     kAbsent}, 4, 1};
constexpr Field sysCutIsdnOverlap{Sec::System,         {11,  11,  11,  11,     kAbsent}, 5, 1};
constexpr Field sysLcrToneDetect{Sec::System,          {11,  11,  11,  11,     11},     6, 1};
constexpr Field sys5dgtAuthCodeUsage{Sec::System,      {11,  11,  11,  11,     11},     7, 1};
// The KAZU editions put Transfer Tone one bit higher and LCO Sicofi in its place.
//                                        section      VOZU       RIZO       MUZO       OFFICE     OKAZU
constexpr BitField sysTransferTone{Sec::System,        {at(4, 1), at(4, 1), at(4, 1), at(4, 2), at(4, 2)}};
// In OFFICE and OKAZU this takes byte 4 bit 1, the bit that the other three editions give Transfer
// Tone. Within one edition the two rows never name the same bit.
constexpr BitField sysLcoSicofiShort{Sec::System,      {kAbsent,  kAbsent,  kAbsent,  at(4, 1), at(4, 1)}};

//                                        section      VOZU RIZO MUZO OFFICE  OKAZU    bit w  order stride n
constexpr Field sysAcdPrintTmr{Sec::System,            {16,  16,  16,  16,     16},     0, 8};
// The external-control records interleave an attribute byte with a 16-bit station word. With
// stride 3 in VOZU and RIZO, element i has its attribute at 17+3i and its station at 18+3i, so i =
// 2 uses 23 and 24..25. With stride 4 in MUZO, OFFICE and OKAZU, the attribute is at 18+4i and the
// station at 20+4i, and byte 19+4i belongs to neither.
constexpr Field sysExtCtrlAttribute{Sec::System,       {17,  17,  18,  18,     18},     0, 8,  BE,   {3, 3, 4, 4, 4}, 7};
constexpr Field sysExtCtrlAscStn{Sec::System,          {18,  18,  20,  20,     20},     0, 16, BE,   {3, 3, 4, 4, 4}, 7};
// Each serial port has a 2-byte record: a flags byte with baud in bits 4..7, CTS/RTS in bit 3 and
// page break in bit 2, then the lines-per-page byte. In VOZU port 1 uses bytes 40 and 41, and five
// records run 38..47.
constexpr Field sysRs232Baud{Sec::System,              {38,  38,  42,  26,     26},     4, 4,  BE,   2,     5};
constexpr Field sysRs232CtsRts{Sec::System,            {38,  38,  42,  26,     26},     3, 1,  BE,   2,     5};
constexpr Field sysRs232PageBreak{Sec::System,         {38,  38,  42,  26,     26},     2, 1,  BE,   2,     5};
constexpr Field sysRs232LinesPerPage{Sec::System,      {39,  39,  43,  27,     27},     0, 8,  BE,   2,     5};
// There are thirteen print functions, one byte each. VOZU and RIZO spread them 4 bytes apart, so
// function 12 sits at 51+48 = 99, just below the modem word at 100. The other editions put them in
// consecutive bytes.
constexpr Field sysTermPortUsage1{Sec::System,         {51,  51,  48,  30,     30},     0, 8,  BE,   {4, 4, 1, 1, 1}, 13};
// get_sys_modem reads this 16-bit word whole, and IsModemStation splits it at bit 15.
constexpr Field sysModem{Sec::System,                  {100, 100, 62,  44,     44},     0, 16};
// Byte 102 (VOZU) holds three SMDR fields: save enable in bit 0, fraction in bits 1..3 and the
// hidden dialed digit in bits 4..7.
constexpr Field sysSmdrSaveEnable{Sec::System,         {102, 102, 64,  48,     48},     0, 1};
constexpr Field sysSmdrFraction{Sec::System,           {102, 102, 64,  48,     48},     1, 3};
constexpr Field sysSmdrHiddenDialedDigit{Sec::System,  {102, 102, 64,  48,     48},     4, 4};
// The next byte holds eight SMDR flags. In OKAZU bits 0 and 1, the connection type and interface
// service, are absent, while bits 2..7 exist in every edition.
constexpr Field sysIsmdrConnectionType{Sec::System,    {103, 103, 65,  49,     kAbsent}, 0, 1};
constexpr Field sysSmdrInterfaceService{Sec::System,   {103, 103, 65,  49,     kAbsent}, 1, 1};
constexpr Field sysSmdrHiddenDigit{Sec::System,        {103, 103, 65,  49,     49},     2, 1};
constexpr Field sysSmdrRecordsInDetail{Sec::System,    {103, 103, 65,  49,     49},     3, 1};
constexpr Field sysSmdrPrintLostCall{Sec::System,      {103, 103, 65,  49,     49},     4, 1};
constexpr Field sysSmdrPrintIncomingCall{Sec::System,  {103, 103, 65,  49,     49},     5, 1};
constexpr Field sysSmdrRecordType{Sec::System,         {103, 103, 65,  49,     49},     6, 1};
constexpr Field sysSmdrPrintEnable{Sec::System,        {103, 103, 65,  49,     49},     7, 1};
// The long-distance number length is one byte at 104 (VOZU). The 3-byte currency unit text follows
// at 105..107 and the 32-bit cost unit at 108..111.
constexpr Field sysSmdrLdTelNoLength{Sec::System,      {104, 104, 66,  50,     50},     0, 8};
constexpr Field sysSmdrCostUnit{Sec::System,           {108, 108, 72,  56,     56},     0, 32};
// In VOZU the 16-bit start timer covers 112..113, and the five long-distance code bytes follow at
// 114..118, one per code.
constexpr Field sysSmdrStartTmrUs{Sec::System,         {112, 112, 76,  60,     60},     0, 16};
constexpr Field sysSmdrLdCode{Sec::System,             {114, 114, 78,  62,     62},     0, 8,  BE,   1,     5};
constexpr Field sysLcrAccessMode{Sec::System,          {119, 119, 84,  68,     68},     0, 8};
// In VOZU the seven day-zone bytes, Monday first, run 120..126, directly before the time-zone
// pairs.
constexpr Field sysLcrDayZone{Sec::System,             {120, 120, 85,  69,     69},     0, 8,  BE,   1,     7};
// Time-zone table z, period p is element 3z + p.
constexpr Field sysLcrTimeZoneStart{Sec::System,       {127, 127, 92,  76,     76},     0, 8,  BE,   2,     9};
// Start and end bytes interleave with stride 2. In VOZU element e has its start at 127+2e and its
// end at 128+2e, so table 1 period 2 (element 5) uses bytes 137 and 138. The nine pairs end at
// 144, just before the nation code at 145.
constexpr Field sysLcrTimeZoneEnd{Sec::System,         {128, 128, 93,  77,     77},     0, 8,  BE,   2,     9};
// In VOZU the nation code word at 145..146 is followed by the 24-byte site name at 154..177 and
// the 6-byte area code at 179..184, before the prefix code at 185.
constexpr Field sysNationCode{Sec::System,             {145, 145, 110, 94,     94},     0, 16};
constexpr Field sysPrefixCode{Sec::System,             {185, 185, 150, 134,    134},    0, 16};
// Each tenancy record is 4 bytes: an attendant word, then an access-map word. In VOZU group g uses
// 187+4g and 189+4g (group 3: 199 and 201), and sixteen records end at 250, just before the main
// attendants at 251.
constexpr Field sysIcmTenancyGrpAtd{Sec::System,       {187, 187, 152, 136,    136},    0, 16, BE,   4,     16};
constexpr Field sysIcmTenancyAcceGrp{Sec::System,      {189, 189, 154, 138,    138},    0, 16, BE,   4,     16};
// In VOZU the five attendant words at 251..260 are followed without gaps by five SLT MOH port
// words, four PLA priority bytes, the 4-byte admin password and four PBX code bytes, ending at
// 282.
constexpr Field sysMainAtdStaNo{Sec::System,           {251, 251, 176, 160,    160},    0, 16, BE,   2,     5};
constexpr Field sysSltMohPort{Sec::System,             {261, 261, 186, 170,    170},    0, 16, BE,   2,     5};
constexpr Field sysPlaPriority{Sec::System,            {271, 271, 196, 180,    180},    0, 8,  BE,   1,     4};
constexpr Field sysPbxCode{Sec::System,                {279, 279, 204, 188,    188},    0, 8,  BE,   1,     4};
// Byte 283 (VOZU) names only bits 4, 5 and 6.
constexpr Field sysCos7WhenAuthFail{Sec::System,       {283, 283, 208, 192,    192},    4, 1};
constexpr Field sysSmdrPrintCallerNumber{Sec::System,  {283, 283, 208, 192,    192},    5, 1};
constexpr Field sysIncomingTollCheck{Sec::System,      {283, 283, 208, 192,    192},    6, 1};
// Six single-byte settings fill 284..289 in VOZU, up to the attendant recall timer.
constexpr Field sysAutoAtdHebxAnnc{Sec::System,        {284, 284, 209, 193,    193},    0, 8};
constexpr Field sysLcdLanguage{Sec::System,            {285, 285, 210, 194,    194},    0, 8};
constexpr Field sysBgmType{Sec::System,                {286, 286, 211, 195,    195},    0, 8};
constexpr Field sysMohChannel{Sec::System,             {287, 287, 212, 196,    196},    0, 8};
constexpr Field sysIcmboxMusicChannel{Sec::System,     {288, 288, 213, 197,    197},    0, 8};
constexpr Field sysAttdRclTmr{Sec::System,             {289, 289, 214, 198,    198},    0, 8};
// From here the timer rows mix bytes and 16-bit words, and each word takes two bytes. In VOZU the
// park timer covers 290..291 and the next row starts at 292. MUZO, OFFICE and OKAZU leave a byte
// before this word (MUZO: 214, then 216).
constexpr Field sysCallParkTmrUs{Sec::System,          {290, 290, 216, 200,    200},    0, 16};
constexpr Field sysCamponTrnsRclTmrUs{Sec::System,     {292, 292, 218, 202,    202},    0, 16};
constexpr Field sysExclHoldRclTmrUs{Sec::System,       {294, 294, 220, 204,    204},    0, 16};
constexpr Field sysIRclTmrUs{Sec::System,              {296, 296, 222, 206,    206},    0, 16};
constexpr Field sysSysHoldRclTmrUs{Sec::System,        {298, 298, 224, 208,    208},    0, 16};
constexpr Field sysXferRclTmrUs{Sec::System,           {300, 300, 226, 210,    210},    0, 16};
constexpr Field sysAcnrDelayTmrUs{Sec::System,         {302, 302, 228, 212,    212},    0, 16};
// This byte sits between words, so in VOZU the pause word after it falls at the odd offset
// 305..306. MUZO leaves 231 unused and keeps that word at 232.
constexpr Field sysAcnrNoAnswerTmr{Sec::System,        {304, 304, 230, 214,    214},    0, 8};
constexpr Field sysAcnrPauseTmrUs{Sec::System,         {305, 305, 232, 216,    216},    0, 16};
constexpr Field sysAcnrRetryCnt{Sec::System,           {307, 307, 234, 218,    218},    0, 8};
constexpr Field sysAcnrNotoneRetryCnt{Sec::System,     {308, 308, 235, 219,    219},    0, 8};
constexpr Field sysAcnrToneDetectTmrUs{Sec::System,    {309, 309, 236, 220,    220},    0, 16};
// This auto-release timer is a 16-bit word although its name lacks the _us ending. In VOZU bytes
// 313 and 314 after it belong to no row.
constexpr Field sysColAutoRlsTmr{Sec::System,          {311, 311, 238, 222,    222},    0, 16};
// A run of single-byte timers, one per offset, fills 315..321 in VOZU.
constexpr Field sysCcrInterDgtTmr{Sec::System,         {315, 315, 242, 226,    226},    0, 8};
constexpr Field sysPrepaidCallWarnTmr{Sec::System,     {316, 316, 243, 227,    227},    0, 8};
constexpr Field sysColCallDropTmr{Sec::System,         {317, 317, 244, 228,    228},    0, 8};
constexpr Field sysCoDialDelayTmr{Sec::System,         {318, 318, 245, 229,    229},    0, 8};
constexpr Field sysCoRlsGuardTmr{Sec::System,          {319, 319, 246, 230,    230},    0, 8};
constexpr Field sysRingStopDetectionTmr{Sec::System,   {320, 320, 247, 231,    231},    0, 8};
constexpr Field sysRingOnTmr{Sec::System,              {321, 321, 248, 232,    232},    0, 8};
// In VOZU this word covers 322..323, and single-byte timers follow again up to 335.
constexpr Field sysCoWarningToneTmrUs{Sec::System,     {322, 322, 250, 234,    234},    0, 16};
constexpr Field sysNoAnswerCfwTmr{Sec::System,         {324, 324, 252, 236,    236},    0, 8};
constexpr Field sysDisaDidNoAnsTmr{Sec::System,        {325, 325, 253, 237,    237},    0, 8};
constexpr Field sysHebxUserRecTmr{Sec::System,         {326, 326, 254, 238,    238},    0, 8};
constexpr Field sysHebxValidUserMsgTmr{Sec::System,    {327, 327, 255, 239,    239},    0, 8};
constexpr Field sysDoorOpenTmr{Sec::System,            {328, 328, 256, 240,    240},    0, 8};
constexpr Field sysDoorBoxRingTmr{Sec::System,         {329, 329, 257, 241,    241},    0, 8};
constexpr Field sysDialToneTmr{Sec::System,            {330, 330, 258, 242,    242},    0, 8};
constexpr Field sysInterDigitTmr{Sec::System,          {331, 331, 259, 243,    243},    0, 8};
constexpr Field sysMsgToneTmr{Sec::System,             {332, 332, 260, 244,    244},    0, 8};
constexpr Field sysPageTimeoutTmr{Sec::System,         {333, 333, 261, 245,    245},    0, 8};
constexpr Field sysPauseTmr{Sec::System,               {334, 334, 262, 246,    246},    0, 8};
constexpr Field sysPresetCfwTmr{Sec::System,           {335, 335, 263, 247,    247},    0, 8};
// In VOZU bytes 336..340 belong to no row before this debounce timer at 341.
constexpr Field sysHookSwitchDebounceTmr{Sec::System,  {341, 341, 269, 253,    253},    0, 8};
constexpr Field sysHookSwitchTmr{Sec::System,          {342, 342, 270, 254,    254},    0, 8};
constexpr Field sysMinHookFlashTmr{Sec::System,        {343, 343, 271, 255,    255},    0, 8};
constexpr Field sysSltRingPhase{Sec::System,           {344, 344, 272, 256,    256},    0, 8};
// In VOZU this word covers 345..346. MUZO, OFFICE and OKAZU skip a byte before it (MUZO: 272, then
// 274).
constexpr Field sysIcmCallAutoRlsTmr{Sec::System,      {345, 345, 274, 258,    258},    0, 16};
constexpr Field sysDisconnectUnsupConfTmr{Sec::System, {347, 347, 276, 260,    260},    0, 8};
constexpr Field sysWakeupFailTmr{Sec::System,          {348, 348, 277, 261,    261},    0, 8};
constexpr Field sysWarmLineTmr{Sec::System,            {349, 349, 278, 262,    262},    0, 8};
constexpr Field sysPpWinkTmr{Sec::System,              {350, 350, 279, 263,    263},    0, 8};
constexpr Field sysEnblockDgtTmr{Sec::System,          {351, 351, 280, 264,    264},    0, 8};
// The CCR timeout word covers 352..353 in VOZU. OFFICE and OKAZU keep it at 266..267, just before
// their FAX block.
constexpr Field sysCcrTimeoutTmr{Sec::System,          {352, 352, 282, 266,    266},    0, 16};
// The KAZU editions' FAX settings: timers in seconds, the Auto FAX CO a CO line (0: none).
constexpr Field sysFaxToneDetectTmr{Sec::System,       {kAbsent, kAbsent, kAbsent, 268, 268}, 0, 16};
// The FAX rows are absent in VOZU, RIZO and MUZO. In the KAZU editions two 16-bit timers at 268
// and 270 precede the CO line byte at 272, and bytes 273..274 belong to no row.
constexpr Field sysFaxCoCallTmr{Sec::System,           {kAbsent, kAbsent, kAbsent, 270, 270}, 0, 16};
constexpr Field sysAutoFaxCo{Sec::System,              {kAbsent, kAbsent, kAbsent, 272, 272}, 0, 8};
// VOZU, RIZO and MUZO continue straight on from the CCR timer, while OFFICE and OKAZU resume at
// 275, after the FAX block.
constexpr Field sysNumberingPlan{Sec::System,          {354, 354, 284, 275,    275},    0, 8};
constexpr Field sysAdviceOfCharge{Sec::System,         {355, 355, 285, 276,    276},    0, 8};
// In VOZU the CO attendant code word covers 356..357, and the text rows for the access code and
// network addresses follow at 358..391. Bytes 392..407 belong to no row.
constexpr Field sysCoAtdCode{Sec::System,              {356, 356, 286, 278,    278},    0, 16};
// Each destination is a type byte followed by a hunt word. In VOZU busy takes 408 and 409..410,
// error takes 411 and 412..413, and no-answer takes 414 and 415..416. MUZO, OFFICE and OKAZU leave
// a byte between type and word (MUZO: 326, then 328).
constexpr Field sysBusyDestType{Sec::System,           {408, 408, 326, 318,    318},    0, 8};
constexpr Field sysBusyDestHunt{Sec::System,           {409, 409, 328, 320,    320},    0, 16};
constexpr Field sysErrorDestType{Sec::System,          {411, 411, 330, 322,    322},    0, 8};
constexpr Field sysErrorDestHunt{Sec::System,          {412, 412, 332, 324,    324},    0, 16};
constexpr Field sysNoAnsDestType{Sec::System,          {414, 414, 334, 326,    326},    0, 8};
constexpr Field sysNoAnsDestHunt{Sec::System,          {415, 415, 336, 328,    328},    0, 16};
constexpr Field sysDidInterDgtTmr{Sec::System,         {417, 417, 338, 330,    330},    0, 8};
constexpr Field sysPromptGainCtrl{Sec::System,         {418, 418, 339, 331,    331},    0, 8};
// The SOVX rows exist only in VOZU, RIZO and MUZO; both KAZU editions mark them absent.
constexpr Field sysSovxMeteringType{Sec::System,       {420, 420, 341, kAbsent, kAbsent}, 0, 8};
constexpr Field sysSovxOutManagTimer{Sec::System,      {421, 421, 342, kAbsent, kAbsent}, 0, 8};
constexpr Field sysSovxInManagTimer{Sec::System,       {422, 422, 343, kAbsent, kAbsent}, 0, 8};
constexpr Field sysSovxDisappearTimer{Sec::System,     {423, 423, 344, kAbsent, kAbsent}, 0, 8};
constexpr Field sysSovxPulseTimer{Sec::System,         {424, 424, 345, kAbsent, kAbsent}, 0, 8};
// The only 16-bit SOVX row, covering 425..426 in VOZU.
constexpr Field sysSovxReadyTimer{Sec::System,         {425, 425, 346, kAbsent, kAbsent}, 0, 16};
constexpr Field sysSovxLineStatus{Sec::System,         {427, 427, 348, kAbsent, kAbsent}, 0, 8};
constexpr Field sysSovxCallCategory{Sec::System,       {428, 428, 349, kAbsent, kAbsent}, 0, 8};
constexpr Field sysSipPoundUsage{Sec::System,          {429, 429, 350, 342,    kAbsent}, 0, 1};
constexpr Field sysIsmdrAuthorIndex{Sec::System,       {429, 429, 350, 342,    kAbsent}, 1, 1};
constexpr Field sysIcmSmdrPrint{Sec::System,           {429, 429, 350, 342,    kAbsent}, 2, 1};
constexpr Field sysIcmSmdrSave{Sec::System,            {429, 429, 350, 342,    kAbsent}, 3, 1};
constexpr Field sysR2AnncPromptUsage{Sec::System,      {429, 429, 350, kAbsent, kAbsent}, 4, 1};
constexpr Field sysR2BusyPromptUsage{Sec::System,      {429, 429, 350, kAbsent, kAbsent}, 5, 1};
constexpr Field sysR2ErrorPromptUsage{Sec::System,     {429, 429, 350, kAbsent, kAbsent}, 6, 1};
constexpr Field sysSovxAniRequest{Sec::System,         {429, 429, 350, kAbsent, kAbsent}, 7, 1};
// Like the SOVX block, these two bytes are absent in both KAZU editions.
constexpr Field sysDtDelayTimer{Sec::System,           {430, 430, 351, kAbsent, kAbsent}, 0, 8};
constexpr Field sysSovxCliDgtNum{Sec::System,          {431, 431, 352, kAbsent, kAbsent}, 0, 8};
// Present again in every edition: at 433 in VOZU and at 346 in OFFICE and OKAZU.
constexpr Field sysSltDtmfRlsTmr{Sec::System,          {433, 433, 354, 346,    346},    0, 8};
constexpr Field sys3softAutoRlsTmr{Sec::System,        {434, 434, 355, 347,    347},    0, 8};
constexpr Field sysVmPauseTmr{Sec::System,             {435, 435, 356, 348,    348},    0, 8};
constexpr Field sysPcappDestStn{Sec::System,           {436, 436, 358, 350,    350},    0, 16};
constexpr Field sysTransitTmr{Sec::System,             {438, 438, 360, 352,    352},    0, 8};
constexpr Field sysDawxMsgRewindTmr{Sec::System,       {441, 441, 363, 355,    355},    0, 8};
// In VOZU the two hot desk words cover 442..445, and the 16-bit code word follows at 446.
constexpr Field sysHotDeskAgentNo{Sec::System,         {442, 442, 364, 356,    356},    0, 16};
constexpr Field sysHotDeskAutoLogoutTmr{Sec::System,   {444, 444, 366, 358,    358},    0, 16};
constexpr Field sysUcTmrExtendCode{Sec::System,        {446, 446, 368, 360,    360},    0, 16};
// Each reroute destination is a byte, then, one byte later, a hunt word. In VOZU busy takes 448
// and 450..451, no-answer 452 and 454..455, and error 456 and 458..459. In VOZU, RIZO and MUZO the
// byte between the error pair holds sysDcoPpGain.
constexpr Field sysRerouteBusyDest{Sec::System,        {448, 448, 370, 362,    362},    0, 8};
constexpr Field sysRerouteBusyHunt{Sec::System,        {450, 450, 372, 364,    364},    0, 16};
constexpr Field sysRerouteNoansDest{Sec::System,       {452, 452, 374, 366,    366},    0, 8};
constexpr Field sysRerouteNoansHunt{Sec::System,       {454, 454, 376, 368,    368},    0, 16};
constexpr Field sysRerouteErrorDest{Sec::System,       {456, 456, 378, 370,    370},    0, 8};
constexpr Field sysDcoPpGain{Sec::System,              {457, 457, 379, kAbsent, kAbsent}, 0, 8};
constexpr Field sysRerouteErrorHunt{Sec::System,       {458, 458, 380, 372,    372},    0, 16};
// Absent in both KAZU editions.
constexpr Field sysR2OutDigitTmr{Sec::System,          {460, 460, 382, kAbsent, kAbsent}, 0, 8};
// From here every OKAZU column is absent. The LCO timers sit at 492 and 493 in VOZU.
constexpr Field sysLcoConnectTmr{Sec::System,          {492, 492, 415, 407,    kAbsent}, 0, 8};
constexpr Field sysLcoCptDetectTmr{Sec::System,        {493, 493, 416, 408,    kAbsent}, 0, 8};
// OFFICE keeps these three rows at 409..413, right after its LCO timers, while VOZU jumps to 505.
// OFFICE leaves 411 between the DND type and its hunt word.
constexpr Field sysNoAnsFwdToDawxTmr{Sec::System,      {505, 505, 428, 409,    kAbsent}, 0, 8};
constexpr Field sysDndDestType{Sec::System,            {506, 506, 429, 410,    kAbsent}, 0, 8};
constexpr Field sysDndDestHunt{Sec::System,            {507, 507, 430, 412,    kAbsent}, 0, 16};

// Texts and byte strings, returned and stored at their full width.
//                                        section      VOZU RIZO MUZO OFFICE OKAZU   length
constexpr BytesField sysSmdrCurrencyUnit{Sec::System,  {105, 105, 67,  51,   51},   {3, 3, 3, 3, 3}};
constexpr BytesField sysSiteName{Sec::System,          {154, 154, 119, 103,  103},  {24, 24, 24, 24, 24}};
constexpr BytesField sysAreaCode{Sec::System,          {179, 179, 144, 128,  128},  {6, 6, 6, 6, 6}};
// In VOZU the password's 4 bytes sit between the PLA priorities and the PBX codes, at 275..278.
constexpr BytesField sysAdminPassword{Sec::System,     {275, 275, 200, 184,  184},  {4, 4, 4, 4, 4}};
constexpr BytesField sysIntAccessCode{Sec::System,     {358, 358, 288, 280,  280},  {2, 2, 2, 2, 2}};
// In VOZU the IP name and the server, client, mask and gateway addresses lie end to end at 16, 4,
// 4, 4 and 4 bytes, from 360 to 391.
constexpr BytesField sysIpName{Sec::System,            {360, 360, 290, 282,  282},  {16, 16, 16, 16, 16}};
constexpr BytesField sysServIpAddr{Sec::System,        {376, 376, 306, 298,  298},  {4, 4, 4, 4, 4}};
constexpr BytesField sysClieIpAddr{Sec::System,        {380, 380, 310, 302,  302},  {4, 4, 4, 4, 4}};
constexpr BytesField sysSubMask{Sec::System,           {384, 384, 314, 306,  306},  {4, 4, 4, 4, 4}};
constexpr BytesField sysGwAddr{Sec::System,            {388, 388, 318, 310,  310},  {4, 4, 4, 4, 4}};
// The SMDR call records the switch keeps; the older KAZU hotel edition has no interface service.
//                                   section    VOZU      RIZO     MUZO     OFFICE   OKAZU
constexpr BytesField smdrRecordArea{Sec::File,  {0x1240B0, 0xA30B0, 0x418F8, 0x32258, kAbsent},
                                    /* length */ {812044,   357041,  122604,  80604,   0}};
// clang-format on

// Arrays whose size differs by edition.
constexpr int kTermPortFunctions = 13;
// The value get_sys_term_port_usage1 returns for a function outside 0..12: 4 in VOZU and RIZO, and
// 0 in the other three editions.
constexpr PerEdition<uint8_t> kTermPortUsageDefault{{4, 4, 0, 0, 0}};
// The exclusive bound for codes that set_sys_term_port_usage1 accepts. VOZU and RIZO take 0..14,
// MUZO 0..12 and the KAZU editions 0..11. A code at or above the bound is dropped without a write.
constexpr PerEdition<int> kTermPortCodeLimit{{15, 15, 13, 12, 12}};

// Bit fields of bytes 0..11.
// The 4-bit fields give and take the switch's reversed bit order.
inline uint8_t get_sys_disa_retry_count() { return byteOf(sysDisaRetryCount); }
// The setters of bytes 0..11 pass v to write as given, with no check against the field's width.
inline void set_sys_disa_retry_count(uint8_t v) { write(sysDisaRetryCount, 0, v); }
// This pair touches bits 4..7 of byte 0. The DISA retry count in bits 0..3 of the same byte has
// its own pair above.
inline uint8_t get_sys_co_co_day_cos() { return byteOf(sysCoCoDayCos); }
inline void set_sys_co_co_day_cos(uint8_t v) { write(sysCoCoDayCos, 0, v); }
inline uint8_t get_sys_co_co_night_weekend_cos() { return byteOf(sysCoCoNightWeekendCos); }
inline void set_sys_co_co_night_weekend_cos(uint8_t v) { write(sysCoCoNightWeekendCos, 0, v); }
inline uint8_t get_sys_attd_queuing_rbt() { return byteOf(sysAttdQueuingRbt); }
inline void set_sys_attd_queuing_rbt(uint8_t v) { write(sysAttdQueuingRbt, 0, v); }
inline uint8_t get_sys_camp_on_moh() { return byteOf(sysCampOnMoh); }
inline void set_sys_camp_on_moh(uint8_t v) { write(sysCampOnMoh, 0, v); }
inline uint8_t get_sys_co_dial_tone_detect() { return byteOf(sysCoDialToneDetect); }
inline void set_sys_co_dial_tone_detect(uint8_t v) { write(sysCoDialToneDetect, 0, v); }
inline uint8_t get_sys_co_line_choice() { return byteOf(sysCoLineChoice); }
inline void set_sys_co_line_choice(uint8_t v) { write(sysCoLineChoice, 0, v); }
inline uint8_t get_sys_icm_cont_dial_tone() { return byteOf(sysIcmContDialTone); }
inline void set_sys_icm_cont_dial_tone(uint8_t v) { write(sysIcmContDialTone, 0, v); }
inline uint8_t get_sys_ext_night_ring() { return byteOf(sysExtNightRing); }
inline void set_sys_ext_night_ring(uint8_t v) { write(sysExtNightRing, 0, v); }
inline uint8_t get_sys_hold_preference() { return byteOf(sysHoldPreference); }
inline void set_sys_hold_preference(uint8_t v) { write(sysHoldPreference, 0, v); }
inline uint8_t get_sys_multi_line_conf() { return byteOf(sysMultiLineConf); }
inline void set_sys_multi_line_conf(uint8_t v) { write(sysMultiLineConf, 0, v); }
inline uint8_t get_sys_network_time_date() { return byteOf(sysNetworkTimeDate); }
// Also raises the protected system time flag, whatever v is.
void set_sys_network_time_date(uint8_t v);
inline uint8_t get_sys_off_hook_ring_type() { return byteOf(sysOffHookRingType); }
inline void set_sys_off_hook_ring_type(uint8_t v) { write(sysOffHookRingType, 0, v); }
inline uint8_t get_sys_override_first_co_grp() { return byteOf(sysOverrideFirstCoGrp); }
inline void set_sys_override_first_co_grp(uint8_t v) { write(sysOverrideFirstCoGrp, 0, v); }
inline uint8_t get_sys_page_warn_tone() { return byteOf(sysPageWarnTone); }
inline void set_sys_page_warn_tone(uint8_t v) { write(sysPageWarnTone, 0, v); }
inline uint8_t get_sys_auto_privacy() { return byteOf(sysAutoPrivacy); }
inline void set_sys_auto_privacy(uint8_t v) { write(sysAutoPrivacy, 0, v); }
inline uint8_t get_sys_privacy_warn_tone() { return byteOf(sysPrivacyWarnTone); }
inline void set_sys_privacy_warn_tone(uint8_t v) { write(sysPrivacyWarnTone, 0, v); }
inline uint8_t get_sys_single_ring_co_call() { return byteOf(sysSingleRingCoCall); }
inline void set_sys_single_ring_co_call(uint8_t v) { write(sysSingleRingCoCall, 0, v); }
// The four alarm pairs address adjacent bits 3..6 of byte 3, one bit each.
inline uint8_t get_sys_alarm_enabled() { return byteOf(sysAlarmEnabled); }
inline void set_sys_alarm_enabled(uint8_t v) { write(sysAlarmEnabled, 0, v); }
inline uint8_t get_sys_alarm_contact_type() { return byteOf(sysAlarmContactType); }
inline void set_sys_alarm_contact_type(uint8_t v) { write(sysAlarmContactType, 0, v); }
inline uint8_t get_sys_alarm_mode() { return byteOf(sysAlarmMode); }
inline void set_sys_alarm_mode(uint8_t v) { write(sysAlarmMode, 0, v); }
inline uint8_t get_sys_alarm_signal_mode() { return byteOf(sysAlarmSignalMode); }
inline void set_sys_alarm_signal_mode(uint8_t v) { write(sysAlarmSignalMode, 0, v); }
inline uint8_t get_sys_lcd_date_mode() { return byteOf(sysLcdDateMode); }
inline void set_sys_lcd_date_mode(uint8_t v) { write(sysLcdDateMode, 0, v); }
inline uint8_t get_sys_lcd_time_mode() { return byteOf(sysLcdTimeMode); }
inline void set_sys_lcd_time_mode(uint8_t v) { write(sysLcdTimeMode, 0, v); }
// The BitField row moves the bit by edition, so this pair uses byte 4 bit 1 in VOZU, RIZO and
// MUZO, and bit 2 in OFFICE and OKAZU.
inline uint8_t get_sys_transfer_tone() { return byteOf(sysTransferTone); }
inline void set_sys_transfer_tone(uint8_t v) { write(sysTransferTone, 0, v); }
// Always 0 ("Long") outside the KAZU editions.
inline uint8_t get_sys_lco_sicofi_short() { return byteOf(sysLcoSicofiShort); }
// Outside the KAZU editions this writes through an absent row.
inline void set_sys_lco_sicofi_short(uint8_t v) { write(sysLcoSicofiShort, 0, v); }
// 2 for 50/50, else 0 for 60/40 and 1 for 66/33: two bits share the three ratios.
uint8_t get_sys_pulse_dial_ratio();
// Going from 1 to 0 clears both bits. Going to 2 sets only the 50/50 bit, so a later read shows 2
// whatever the 66/33 bit holds.
void set_sys_pulse_dial_ratio(uint8_t v);
inline uint8_t get_sys_cli_print_to_serial() { return byteOf(sysCliPrintToSerial); }
inline void set_sys_cli_print_to_serial(uint8_t v) { write(sysCliPrintToSerial, 0, v); }
inline uint8_t get_sys_no_dss_indication() { return byteOf(sysNoDssIndication); }
inline void set_sys_no_dss_indication(uint8_t v) { write(sysNoDssIndication, 0, v); }
inline uint8_t get_sys_pylx_auto_release() { return byteOf(sysPylxAutoRelease); }
inline void set_sys_pylx_auto_release(uint8_t v) { write(sysPylxAutoRelease, 0, v); }
inline uint8_t get_sys_acd_print_enable() { return byteOf(sysAcdPrintEnable); }
inline void set_sys_acd_print_enable(uint8_t v) { write(sysAcdPrintEnable, 0, v); }
inline uint8_t get_sys_acd_clear_after_print() { return byteOf(sysAcdClearAfterPrint); }
inline void set_sys_acd_clear_after_print(uint8_t v) { write(sysAcdClearAfterPrint, 0, v); }
inline uint8_t get_sys_uk_billing_mode() { return byteOf(sysUkBillingMode); }
inline void set_sys_uk_billing_mode(uint8_t v) { write(sysUkBillingMode, 0, v); }
// Read back only in the older KAZU hotel edition (0 elsewhere); written in every edition.
inline uint8_t get_sys_co_co_xfer_cpt_detect() { return byteOf(sysCoCoXferCptDetectRead); }
// Writes through the row that every edition has, so in VOZU, RIZO, MUZO and OFFICE a value reaches
// the image even though the getter reads through a row those editions lack.
inline void set_sys_co_co_xfer_cpt_detect(uint8_t v) { write(sysCoCoXferCptDetect, 0, v); }
inline uint8_t get_sys_print_lcr_converted_digits() { return byteOf(sysPrintLcrConvertedDigits); }
inline void set_sys_print_lcr_converted_digits(uint8_t v) {
    write(sysPrintLcrConvertedDigits, 0, v);
}
inline uint8_t get_sys_conf_warn_tone() { return byteOf(sysConfWarnTone); }
inline void set_sys_conf_warn_tone(uint8_t v) { write(sysConfWarnTone, 0, v); }
// The prompt-usage pairs cover byte 6 bits 0..4 and bit 7 (offnet).
inline uint8_t get_sys_busy_prompt_usage() { return byteOf(sysBusyPromptUsage); }
inline void set_sys_busy_prompt_usage(uint8_t v) { write(sysBusyPromptUsage, 0, v); }
inline uint8_t get_sys_error_prompt_usage() { return byteOf(sysErrorPromptUsage); }
inline void set_sys_error_prompt_usage(uint8_t v) { write(sysErrorPromptUsage, 0, v); }
inline uint8_t get_sys_dnd_prompt_usage() { return byteOf(sysDndPromptUsage); }
inline void set_sys_dnd_prompt_usage(uint8_t v) { write(sysDndPromptUsage, 0, v); }
inline uint8_t get_sys_no_answer_prompt_usage() { return byteOf(sysNoAnswerPromptUsage); }
inline void set_sys_no_answer_prompt_usage(uint8_t v) { write(sysNoAnswerPromptUsage, 0, v); }
inline uint8_t get_sys_atd_xfer_prompt_usage() { return byteOf(sysAtdXferPromptUsage); }
inline void set_sys_atd_xfer_prompt_usage(uint8_t v) { write(sysAtdXferPromptUsage, 0, v); }
inline uint8_t get_sys_offnet_prompt_usage() { return byteOf(sysOffnetPromptUsage); }
inline void set_sys_offnet_prompt_usage(uint8_t v) { write(sysOffnetPromptUsage, 0, v); }
// Byte 7 again holds one flag per pair, bits 0..7 in order, starting with the offnet DTMF tone.
inline uint8_t get_sys_offnet_dtmf_tone() { return byteOf(sysOffnetDtmfTone); }
inline void set_sys_offnet_dtmf_tone(uint8_t v) { write(sysOffnetDtmfTone, 0, v); }
inline uint8_t get_sys_auto_atd_usage() { return byteOf(sysAutoAtdUsage); }
inline void set_sys_auto_atd_usage(uint8_t v) { write(sysAutoAtdUsage, 0, v); }
inline uint8_t get_sys_vm_with_cli_info() { return byteOf(sysVmWithCliInfo); }
inline void set_sys_vm_with_cli_info(uint8_t v) { write(sysVmWithCliInfo, 0, v); }
inline uint8_t get_sys_acd_print_timer_unit() { return byteOf(sysAcdPrintTimerUnit); }
inline void set_sys_acd_print_timer_unit(uint8_t v) { write(sysAcdPrintTimerUnit, 0, v); }
inline uint8_t get_sys_vm_smdi_type() { return byteOf(sysVmSmdiType); }
inline void set_sys_vm_smdi_type(uint8_t v) { write(sysVmSmdiType, 0, v); }
inline uint8_t get_sys_maintain_did_name() { return byteOf(sysMaintainDidName); }
inline void set_sys_maintain_did_name(uint8_t v) { write(sysMaintainDidName, 0, v); }
inline uint8_t get_sys_co_voice_path_connect() { return byteOf(sysCoVoicePathConnect); }
inline void set_sys_co_voice_path_connect(uint8_t v) { write(sysCoVoicePathConnect, 0, v); }
inline uint8_t get_sys_smdr_msn_print() { return byteOf(sysSmdrMsnPrint); }
inline void set_sys_smdr_msn_print(uint8_t v) { write(sysSmdrMsnPrint, 0, v); }
inline uint8_t get_sys_acd_package_usage() { return byteOf(sysAcdPackageUsage); }
inline void set_sys_acd_package_usage(uint8_t v) { write(sysAcdPackageUsage, 0, v); }
inline uint8_t get_sys_co_co_uc_tmr_extend() { return byteOf(sysCoCoUcTmrExtend); }
inline void set_sys_co_co_uc_tmr_extend(uint8_t v) { write(sysCoCoUcTmrExtend, 0, v); }
inline uint8_t get_sys_ppp_usage() { return byteOf(sysPppUsage); }
inline void set_sys_ppp_usage(uint8_t v) { write(sysPppUsage, 0, v); }
// A 4-bit field at byte 8 bits 3..6, stored as given.
inline uint8_t get_sys_dial_tone_source() { return byteOf(sysDialToneSource); }
inline void set_sys_dial_tone_source(uint8_t v) { write(sysDialToneSource, 0, v); }
// The ICM and CO RBT pairs share byte 9, one nibble each.
inline uint8_t get_sys_icm_rbt_source() { return byteOf(sysIcmRbtSource); }
inline void set_sys_icm_rbt_source(uint8_t v) { write(sysIcmRbtSource, 0, v); }
inline uint8_t get_sys_co_rbt_source() { return byteOf(sysCoRbtSource); }
inline void set_sys_co_rbt_source(uint8_t v) { write(sysCoRbtSource, 0, v); }
inline uint8_t get_sys_call_log_list_no() { return byteOf(sysCallLogListNo); }
inline void set_sys_call_log_list_no(uint8_t v) { write(sysCallLogListNo, 0, v); }
// Absent in OKAZU, like the ISDN overlap bit beside it; the LCR tone and 5-digit auth bits after
// them exist in every edition.
inline uint8_t get_sys_transit_out_for_security() { return byteOf(sysTransitOutForSecurity); }
inline void set_sys_transit_out_for_security(uint8_t v) { write(sysTransitOutForSecurity, 0, v); }
inline uint8_t get_sys_cut_isdn_overlap() { return byteOf(sysCutIsdnOverlap); }
inline void set_sys_cut_isdn_overlap(uint8_t v) { write(sysCutIsdnOverlap, 0, v); }
inline uint8_t get_sys_lcr_tone_detect() { return byteOf(sysLcrToneDetect); }
inline void set_sys_lcr_tone_detect(uint8_t v) { write(sysLcrToneDetect, 0, v); }
inline uint8_t get_sys_5dgt_auth_code_usage() { return byteOf(sys5dgtAuthCodeUsage); }
inline void set_sys_5dgt_auth_code_usage(uint8_t v) { write(sys5dgtAuthCodeUsage, 0, v); }

// External contacts, serial ports, print ports, modem.
inline uint8_t get_sys_acd_print_tmr() { return byteOf(sysAcdPrintTmr); }
// Byte 16 in every edition; the value is stored unchecked.
inline void set_sys_acd_print_tmr(uint8_t v) { write(sysAcdPrintTmr, 0, v); }

// Bounds the index by the active profile's count, not by the row's element count of seven.
inline bool isSysExtCtrl(int i) { return isIndexBelow(i, activeProfile().noOfSysExtCtrl); }
inline uint8_t get_sys_ext_ctrl_attribute(int i) {
    // A bad index returns 0, the same as a stored type 0, so callers that must tell them apart
    // check isSysExtCtrl first.
    return isSysExtCtrl(i) ? byteOf(sysExtCtrlAttribute, 0, i) : 0;
}
// Types 0..5.
inline bool set_sys_ext_ctrl_attribute(int i, uint8_t type) {
    // The checks run left to right and stop at the first failure, so write is reached only for a
    // valid index and a type of 0..5. The result is then whatever write reports.
    return isSysExtCtrl(i) && type <= 5 && write(sysExtCtrlAttribute, 0, type, i);
}
inline uint16_t get_sys_ext_ctrl_asc_stn(int i) {
    return isSysExtCtrl(i) ? wordOf(sysExtCtrlAscStn, 0, i) : 0;
}
inline bool set_sys_ext_ctrl_asc_stn(int i, uint16_t port) {
    // Any port from 0 to NO_OF_STNS passes, port 0 included, once the index passes isSysExtCtrl.
    return isSysExtCtrl(i) && port <= NO_OF_STNS() && write(sysExtCtrlAscStn, 0, port, i);
}

// Serial port p (a CommPortId) of the edition's ports.
inline bool isSysRs232Port(int p) { return isIndexBelow(p, activeProfile().noOfRs232Ports); }
inline uint8_t get_sys_rs232_baud(int p) {
    // 255 for a bad port cannot be mistaken for a stored 4-bit baud code.
    return isSysRs232Port(p) ? byteOf(sysRs232Baud, 0, p) : 255;
}
// Baud codes 0..9.
inline void set_sys_rs232_baud(int p, uint8_t code) {
    // Codes of 10 and up are dropped without a write, and so is a bad port.
    if (isSysRs232Port(p) && code < 10) write(sysRs232Baud, 0, code, p);
}
inline uint8_t get_sys_rs232_cts_rts(int p) {
    return isSysRs232Port(p) ? byteOf(sysRs232CtsRts, 0, p) : 0;
}
inline void set_sys_rs232_cts_rts(int p, uint8_t on) {
    // Any non-zero on stores 1, so 2 or 255 also turn the bit on. The page-break setter below
    // works the same way.
    if (isSysRs232Port(p)) write(sysRs232CtsRts, 0, on != 0, p);
}
inline uint8_t get_sys_rs232_page_break(int p) {
    return isSysRs232Port(p) ? byteOf(sysRs232PageBreak, 0, p) : 0;
}
inline void set_sys_rs232_page_break(int p, uint8_t on) {
    if (isSysRs232Port(p)) write(sysRs232PageBreak, 0, on != 0, p);
}
inline uint8_t get_sys_rs232_lines_per_page(int p) {
    return isSysRs232Port(p) ? byteOf(sysRs232LinesPerPage, 0, p) : 0;
}
inline void set_sys_rs232_lines_per_page(int p, uint8_t lines) {
    // lines is stored as given, anywhere from 0 to 255.
    if (isSysRs232Port(p)) write(sysRs232LinesPerPage, 0, lines, p);
}

// The port code of print function f (0..12).
inline bool isTermPortFunction(int f) { return isIndexBelow(f, kTermPortFunctions); }
inline uint8_t get_sys_term_port_usage1(int f) {
    // A function outside 0..12 gets the edition's default rather than 0.
    return isTermPortFunction(f) ? byteOf(sysTermPortUsage1, 0, f) : kTermPortUsageDefault();
}
inline void set_sys_term_port_usage1(int f, uint8_t code) {
    if (isTermPortFunction(f) && code < kTermPortCodeLimit()) write(sysTermPortUsage1, 0, code, f);
}

// Bit 15 set: a CO line in the low bits; clear: a port; 0 or 0x8000: none.
inline uint16_t get_sys_modem() { return wordOf(sysModem); }
// Stores the whole word unchecked, so the caller composes bit 15 and the low bits itself.
inline void set_sys_modem(uint16_t v) { write(sysModem, 0, v); }

// SMDR.
inline uint8_t get_sys_smdr_save_enable() { return byteOf(sysSmdrSaveEnable); }
inline void set_sys_smdr_save_enable(uint8_t v) { write(sysSmdrSaveEnable, 0, v); }
inline uint8_t get_sys_smdr_fraction() { return byteOf(sysSmdrFraction); }
// A 3-bit field at bits 1..3 of the byte it shares with save enable and the hidden dialed digit.
inline void set_sys_smdr_fraction(uint8_t v) { write(sysSmdrFraction, 0, v); }
inline uint8_t get_sys_smdr_hidden_dialed_digit() { return byteOf(sysSmdrHiddenDialedDigit); }
inline void set_sys_smdr_hidden_dialed_digit(uint8_t v) { write(sysSmdrHiddenDialedDigit, 0, v); }
// In OKAZU this pair and the interface-service pair below go through absent rows.
inline uint8_t get_sys_ismdr_connection_type() { return byteOf(sysIsmdrConnectionType); }
inline void set_sys_ismdr_connection_type(uint8_t v) { write(sysIsmdrConnectionType, 0, v); }
inline uint8_t get_sys_smdr_interface_service() { return byteOf(sysSmdrInterfaceService); }
// Storing 1 also clears the image's whole SMDR record area, on every call.
void set_sys_smdr_interface_service(uint8_t v);
inline uint8_t get_sys_smdr_hidden_digit() { return byteOf(sysSmdrHiddenDigit); }
inline void set_sys_smdr_hidden_digit(uint8_t v) { write(sysSmdrHiddenDigit, 0, v); }
inline uint8_t get_sys_smdr_records_in_detail() { return byteOf(sysSmdrRecordsInDetail); }
inline void set_sys_smdr_records_in_detail(uint8_t v) { write(sysSmdrRecordsInDetail, 0, v); }
inline uint8_t get_sys_smdr_print_lost_call() { return byteOf(sysSmdrPrintLostCall); }
inline void set_sys_smdr_print_lost_call(uint8_t v) { write(sysSmdrPrintLostCall, 0, v); }
inline uint8_t get_sys_smdr_print_incoming_call() { return byteOf(sysSmdrPrintIncomingCall); }
inline void set_sys_smdr_print_incoming_call(uint8_t v) { write(sysSmdrPrintIncomingCall, 0, v); }
inline uint8_t get_sys_smdr_record_type() { return byteOf(sysSmdrRecordType); }
inline void set_sys_smdr_record_type(uint8_t v) { write(sysSmdrRecordType, 0, v); }
inline uint8_t get_sys_smdr_print_enable() { return byteOf(sysSmdrPrintEnable); }
inline void set_sys_smdr_print_enable(uint8_t v) { write(sysSmdrPrintEnable, 0, v); }
inline uint8_t get_sys_smdr_ld_tel_no_length() { return byteOf(sysSmdrLdTelNoLength); }
inline void set_sys_smdr_ld_tel_no_length(uint8_t v) { write(sysSmdrLdTelNoLength, 0, v); }
inline std::string get_sys_smdr_currency_unit() {
    // Three NUL characters come back when read yields no value.
    return read(sysSmdrCurrencyUnit).value_or(std::string(3, '\0'));
}
inline void set_sys_smdr_currency_unit(const std::string& text) {
    write(sysSmdrCurrencyUnit, 0, text);
}
inline uint32_t get_sys_smdr_cost_unit() { return dwordOf(sysSmdrCostUnit); }
inline void set_sys_smdr_cost_unit(uint32_t v) { write(sysSmdrCostUnit, 0, v); }
inline uint16_t get_sys_smdr_start_tmr_us() { return wordOf(sysSmdrStartTmrUs); }
inline void set_sys_smdr_start_tmr_us(uint16_t v) { write(sysSmdrStartTmrUs, 0, v); }
// Long-distance code i (0..4), two digit nibbles.
inline uint8_t get_sys_smdr_ld_code(int i) { return byteOf(sysSmdrLdCode, 0, i); }
// i goes to byteOf and write unchecked, unlike the LCR time-zone accessors, which test their
// indexes first.
inline void set_sys_smdr_ld_code(int i, uint8_t code) { write(sysSmdrLdCode, 0, code, i); }

// LCR control.
inline uint8_t get_sys_lcr_access_mode() { return byteOf(sysLcrAccessMode); }
inline void set_sys_lcr_access_mode(uint8_t v) { write(sysLcrAccessMode, 0, v); }
// Time-zone table (0..2) of weekday d, 0 Monday .. 6 Sunday.
inline uint8_t get_sys_lcr_day_zone(int d) { return byteOf(sysLcrDayZone, 0, d); }
inline void set_sys_lcr_day_zone(int d, uint8_t zone) {
    // A zone above 2 is dropped without a write, while d is passed on unchecked, as in the getter.
    if (zone <= 2) write(sysLcrDayZone, 0, zone, d);
}
// Start and end hour of period p (0..2) of time-zone table z (0..2); 255 empty.
inline bool isLcrPeriod(int z, int p) { return within(z, 0, 2) && within(p, 0, 2); }
// A bad table or period reads 0, which is a valid hour, not the 255 that marks an empty period.
// Test isLcrPeriod when the difference matters. The end getter below behaves the same.
inline uint8_t get_sys_lcr_time_zone_start(int z, int p) {
    return isLcrPeriod(z, p) ? byteOf(sysLcrTimeZoneStart, 0, 3 * z + p) : 0;
}
inline uint8_t get_sys_lcr_time_zone_end(int z, int p) {
    return isLcrPeriod(z, p) ? byteOf(sysLcrTimeZoneEnd, 0, 3 * z + p) : 0;
}
// Writes both hours or neither; this is the only setter for either end.
void set_sys_lcr_time_zone(int z, int p, uint8_t start, uint8_t end);

// Site data.
inline uint16_t get_sys_nation_code() { return wordOf(sysNationCode); }
inline void set_sys_nation_code(uint16_t code) { write(sysNationCode, 0, code); }
// Twenty-four NULs come back when read yields no value, and the setter returns write's result.
inline std::string get_sys_site_name() { return read(sysSiteName).value_or(std::string(24, '\0')); }
inline bool set_sys_site_name(const std::string& text) { return write(sysSiteName, 0, text); }
// A DigitString of up to 6 digits.
inline std::string get_sys_area_code() { return read(sysAreaCode).value_or(std::string(6, '\0')); }
inline void set_sys_area_code(const std::string& digits) { write(sysAreaCode, 0, digits); }
inline uint16_t get_sys_prefix_code() { return wordOf(sysPrefixCode); }
inline void set_sys_prefix_code(uint16_t code) { write(sysPrefixCode, 0, code); }

// ICM tenancy groups 0..the edition's last.
inline bool isIcmTenancyGrp(int g) { return within(g, 0, activeProfile().noOfIcmTenancyGrp); }
inline uint16_t get_sys_icm_tenancy_grp_atd(int g) {
    // A bad group reads 0, the same as a stored port 0.
    return isIcmTenancyGrp(g) ? wordOf(sysIcmTenancyGrpAtd, 0, g) : 0;
}
inline void set_sys_icm_tenancy_grp_atd(int g, uint16_t port) {
    // A port from 0 to NO_OF_STNS is accepted. A bad group or a larger port writes nothing.
    if (isIcmTenancyGrp(g) && port <= NO_OF_STNS()) write(sysIcmTenancyGrpAtd, 0, port, g);
}
// Bit k set: group g may reach group k.
inline uint16_t get_sys_icm_tenancy_acce_grp(int g) {
    return isIcmTenancyGrp(g) ? wordOf(sysIcmTenancyAcceGrp, 0, g) : 0;
}
inline void set_sys_icm_tenancy_acce_grp(int g, uint16_t map) {
    // Once the group passes, the whole 16-bit map is stored unchecked.
    if (isIcmTenancyGrp(g)) write(sysIcmTenancyAcceGrp, 0, map, g);
}
// The map masked with bit k: non-zero when set, not necessarily 1.
inline uint16_t is_sys_icm_tenancy_acce_grp_bit(int g, int k) {
    // For example, with g = 2 and a map of 0x000C, k = 3 gives 0x0008 and k = 0 gives 0.
    return isIcmTenancyGrp(g) && isIcmTenancyGrp(k) ? get_sys_icm_tenancy_acce_grp(g) & (1u << k)
                                                    : 0;
}
// Both this and the clear below read the whole map, change bit k and write it back. Nothing
// happens unless g and k both pass isIcmTenancyGrp.
void set_sys_icm_tenancy_acce_grp_bit(int g, int k);
void clear_sys_icm_tenancy_acce_grp_bit(int g, int k);

// Attendants, music, password, codes.
// Attendant i (0..4): a port or a networked station code.
inline uint16_t get_sys_main_atd_sta_no(int i) { return wordOf(sysMainAtdStaNo, 0, i); }
// Attendant 0 is the first of the five, and IsMainAttendant compares all five with a port.
inline uint16_t get_sys_first_main_atd_sta_no() { return get_sys_main_atd_sta_no(0); }
// Stores the word unswapped: callers pass it already in the image's byte order.
inline bool set_sys_main_atd_sta_no(int i, uint16_t word) {
    return write(sysMainAtdStaNo, 0, SwapWord(word), i);
}
// Port of SLT MOH source i (0..4); 0xFFFF unassigned.
inline uint16_t get_sys_slt_moh_port(int i) { return wordOf(sysSltMohPort, 0, i); }
// Port and index are stored unchecked.
inline void set_sys_slt_moh_port(int i, uint16_t port) { write(sysSltMohPort, 0, port, i); }
// Call type at PLA priority i (0..3).
inline uint8_t get_sys_pla_priority(int i) { return byteOf(sysPlaPriority, 0, i, 15); }
inline void set_sys_pla_priority(int i, uint8_t type) { write(sysPlaPriority, 0, type, i); }
// Four characters in clear, as the switch keeps them; never logged.
inline std::string get_sys_admin_password() {
    return read(sysAdminPassword).value_or(std::string(4, '\0'));
}
// Stored as given; the getter falls back to four NULs.
inline void set_sys_admin_password(const std::string& chars) { write(sysAdminPassword, 0, chars); }
// PBX access code i (0..3), two digit nibbles.
inline uint8_t get_sys_pbx_code(int i) { return byteOf(sysPbxCode, 0, i); }
inline bool set_sys_pbx_code(int i, uint8_t code) {
    write(sysPbxCode, 0, code, i);
    return true;
}
inline uint8_t get_sys_cos7_when_auth_fail() { return byteOf(sysCos7WhenAuthFail); }
inline void set_sys_cos7_when_auth_fail(uint8_t v) { write(sysCos7WhenAuthFail, 0, v); }
inline uint8_t get_sys_smdr_print_caller_number() { return byteOf(sysSmdrPrintCallerNumber); }
inline void set_sys_smdr_print_caller_number(uint8_t v) { write(sysSmdrPrintCallerNumber, 0, v); }
inline uint8_t get_sys_incoming_toll_check() { return byteOf(sysIncomingTollCheck); }
inline void set_sys_incoming_toll_check(uint8_t v) { write(sysIncomingTollCheck, 0, v); }
inline uint8_t get_sys_auto_atd_hebx_annc() { return byteOf(sysAutoAtdHebxAnnc); }
inline void set_sys_auto_atd_hebx_annc(uint8_t v) { write(sysAutoAtdHebxAnnc, 0, v); }
inline uint8_t get_sys_lcd_language() { return byteOf(sysLcdLanguage); }
inline void set_sys_lcd_language(uint8_t v) { write(sysLcdLanguage, 0, v); }
inline uint8_t get_sys_bgm_type() { return byteOf(sysBgmType); }
inline void set_sys_bgm_type(uint8_t v) { write(sysBgmType, 0, v); }
inline uint8_t get_sys_moh_channel() { return byteOf(sysMohChannel); }
inline void set_sys_moh_channel(uint8_t v) { write(sysMohChannel, 0, v); }
inline uint8_t get_sys_icmbox_music_channel() { return byteOf(sysIcmboxMusicChannel); }
inline void set_sys_icmbox_music_channel(uint8_t v) { write(sysIcmboxMusicChannel, 0, v); }

// Timers.
inline uint8_t get_sys_attd_rcl_tmr() { return byteOf(sysAttdRclTmr); }
inline void set_sys_attd_rcl_tmr(uint8_t v) { write(sysAttdRclTmr, 0, v); }
// The timer accessors follow each row's width: 16-bit rows go through wordOf and uint16_t, and
// 8-bit rows through byteOf and uint8_t. Every setter in this block stores v unchecked.
inline uint16_t get_sys_call_park_tmr_us() { return wordOf(sysCallParkTmrUs); }
inline void set_sys_call_park_tmr_us(uint16_t v) { write(sysCallParkTmrUs, 0, v); }
inline uint16_t get_sys_campon_trns_rcl_tmr_us() { return wordOf(sysCamponTrnsRclTmrUs); }
inline void set_sys_campon_trns_rcl_tmr_us(uint16_t v) { write(sysCamponTrnsRclTmrUs, 0, v); }
inline uint16_t get_sys_excl_hold_rcl_tmr_us() { return wordOf(sysExclHoldRclTmrUs); }
inline void set_sys_excl_hold_rcl_tmr_us(uint16_t v) { write(sysExclHoldRclTmrUs, 0, v); }
inline uint16_t get_sys_i_rcl_tmr_us() { return wordOf(sysIRclTmrUs); }
inline void set_sys_i_rcl_tmr_us(uint16_t v) { write(sysIRclTmrUs, 0, v); }
inline uint16_t get_sys_sys_hold_rcl_tmr_us() { return wordOf(sysSysHoldRclTmrUs); }
inline void set_sys_sys_hold_rcl_tmr_us(uint16_t v) { write(sysSysHoldRclTmrUs, 0, v); }
inline uint16_t get_sys_xfer_rcl_tmr_us() { return wordOf(sysXferRclTmrUs); }
inline void set_sys_xfer_rcl_tmr_us(uint16_t v) { write(sysXferRclTmrUs, 0, v); }
inline uint16_t get_sys_acnr_delay_tmr_us() { return wordOf(sysAcnrDelayTmrUs); }
inline void set_sys_acnr_delay_tmr_us(uint16_t v) { write(sysAcnrDelayTmrUs, 0, v); }
inline uint8_t get_sys_acnr_no_answer_tmr() { return byteOf(sysAcnrNoAnswerTmr); }
inline void set_sys_acnr_no_answer_tmr(uint8_t v) { write(sysAcnrNoAnswerTmr, 0, v); }
inline uint16_t get_sys_acnr_pause_tmr_us() { return wordOf(sysAcnrPauseTmrUs); }
inline void set_sys_acnr_pause_tmr_us(uint16_t v) { write(sysAcnrPauseTmrUs, 0, v); }
inline uint8_t get_sys_acnr_retry_cnt() { return byteOf(sysAcnrRetryCnt); }
inline void set_sys_acnr_retry_cnt(uint8_t v) { write(sysAcnrRetryCnt, 0, v); }
inline uint8_t get_sys_acnr_notone_retry_cnt() { return byteOf(sysAcnrNotoneRetryCnt); }
inline void set_sys_acnr_notone_retry_cnt(uint8_t v) { write(sysAcnrNotoneRetryCnt, 0, v); }
inline uint16_t get_sys_acnr_tone_detect_tmr_us() { return wordOf(sysAcnrToneDetectTmrUs); }
inline void set_sys_acnr_tone_detect_tmr_us(uint16_t v) { write(sysAcnrToneDetectTmrUs, 0, v); }
// A 16-bit word although the name has no _us ending.
inline uint16_t get_sys_col_auto_rls_tmr() { return wordOf(sysColAutoRlsTmr); }
inline void set_sys_col_auto_rls_tmr(uint16_t v) { write(sysColAutoRlsTmr, 0, v); }
inline uint8_t get_sys_ccr_inter_dgt_tmr() { return byteOf(sysCcrInterDgtTmr); }
inline void set_sys_ccr_inter_dgt_tmr(uint8_t v) { write(sysCcrInterDgtTmr, 0, v); }
inline uint8_t get_sys_prepaid_call_warn_tmr() { return byteOf(sysPrepaidCallWarnTmr); }
inline void set_sys_prepaid_call_warn_tmr(uint8_t v) { write(sysPrepaidCallWarnTmr, 0, v); }
inline uint8_t get_sys_col_call_drop_tmr() { return byteOf(sysColCallDropTmr); }
inline void set_sys_col_call_drop_tmr(uint8_t v) { write(sysColCallDropTmr, 0, v); }
inline uint8_t get_sys_co_dial_delay_tmr() { return byteOf(sysCoDialDelayTmr); }
inline void set_sys_co_dial_delay_tmr(uint8_t v) { write(sysCoDialDelayTmr, 0, v); }
inline uint8_t get_sys_co_rls_guard_tmr() { return byteOf(sysCoRlsGuardTmr); }
inline void set_sys_co_rls_guard_tmr(uint8_t v) { write(sysCoRlsGuardTmr, 0, v); }
inline uint8_t get_sys_ring_stop_detection_tmr() { return byteOf(sysRingStopDetectionTmr); }
inline void set_sys_ring_stop_detection_tmr(uint8_t v) { write(sysRingStopDetectionTmr, 0, v); }
inline uint8_t get_sys_ring_on_tmr() { return byteOf(sysRingOnTmr); }
inline void set_sys_ring_on_tmr(uint8_t v) { write(sysRingOnTmr, 0, v); }
inline uint16_t get_sys_co_warning_tone_tmr_us() { return wordOf(sysCoWarningToneTmrUs); }
inline void set_sys_co_warning_tone_tmr_us(uint16_t v) { write(sysCoWarningToneTmrUs, 0, v); }
inline uint8_t get_sys_no_answer_cfw_tmr() { return byteOf(sysNoAnswerCfwTmr); }
inline void set_sys_no_answer_cfw_tmr(uint8_t v) { write(sysNoAnswerCfwTmr, 0, v); }
inline uint8_t get_sys_disa_did_no_ans_tmr() { return byteOf(sysDisaDidNoAnsTmr); }
inline void set_sys_disa_did_no_ans_tmr(uint8_t v) { write(sysDisaDidNoAnsTmr, 0, v); }
inline uint8_t get_sys_hebx_user_rec_tmr() { return byteOf(sysHebxUserRecTmr); }
inline void set_sys_hebx_user_rec_tmr(uint8_t v) { write(sysHebxUserRecTmr, 0, v); }
inline uint8_t get_sys_hebx_valid_user_msg_tmr() { return byteOf(sysHebxValidUserMsgTmr); }
inline void set_sys_hebx_valid_user_msg_tmr(uint8_t v) { write(sysHebxValidUserMsgTmr, 0, v); }
inline uint8_t get_sys_door_open_tmr() { return byteOf(sysDoorOpenTmr); }
inline void set_sys_door_open_tmr(uint8_t v) { write(sysDoorOpenTmr, 0, v); }
inline uint8_t get_sys_door_box_ring_tmr() { return byteOf(sysDoorBoxRingTmr); }
inline void set_sys_door_box_ring_tmr(uint8_t v) { write(sysDoorBoxRingTmr, 0, v); }
inline uint8_t get_sys_dial_tone_tmr() { return byteOf(sysDialToneTmr); }
inline void set_sys_dial_tone_tmr(uint8_t v) { write(sysDialToneTmr, 0, v); }
inline uint8_t get_sys_inter_digit_tmr() { return byteOf(sysInterDigitTmr); }
inline void set_sys_inter_digit_tmr(uint8_t v) { write(sysInterDigitTmr, 0, v); }
inline uint8_t get_sys_msg_tone_tmr() { return byteOf(sysMsgToneTmr); }
inline void set_sys_msg_tone_tmr(uint8_t v) { write(sysMsgToneTmr, 0, v); }
inline uint8_t get_sys_page_timeout_tmr() { return byteOf(sysPageTimeoutTmr); }
inline void set_sys_page_timeout_tmr(uint8_t v) { write(sysPageTimeoutTmr, 0, v); }
inline uint8_t get_sys_pause_tmr() { return byteOf(sysPauseTmr); }
inline void set_sys_pause_tmr(uint8_t v) { write(sysPauseTmr, 0, v); }
inline uint8_t get_sys_preset_cfw_tmr() { return byteOf(sysPresetCfwTmr); }
inline void set_sys_preset_cfw_tmr(uint8_t v) { write(sysPresetCfwTmr, 0, v); }
inline uint8_t get_sys_hook_switch_debounce_tmr() { return byteOf(sysHookSwitchDebounceTmr); }
inline void set_sys_hook_switch_debounce_tmr(uint8_t v) { write(sysHookSwitchDebounceTmr, 0, v); }
inline uint8_t get_sys_hook_switch_tmr() { return byteOf(sysHookSwitchTmr); }
inline void set_sys_hook_switch_tmr(uint8_t v) { write(sysHookSwitchTmr, 0, v); }
inline uint8_t get_sys_min_hook_flash_tmr() { return byteOf(sysMinHookFlashTmr); }
inline void set_sys_min_hook_flash_tmr(uint8_t v) { write(sysMinHookFlashTmr, 0, v); }
inline uint8_t get_sys_slt_ring_phase() { return byteOf(sysSltRingPhase); }
inline void set_sys_slt_ring_phase(uint8_t v) { write(sysSltRingPhase, 0, v); }
inline uint16_t get_sys_icm_call_auto_rls_tmr() { return wordOf(sysIcmCallAutoRlsTmr); }
inline void set_sys_icm_call_auto_rls_tmr(uint16_t v) { write(sysIcmCallAutoRlsTmr, 0, v); }
inline uint8_t get_sys_disconnect_unsup_conf_tmr() { return byteOf(sysDisconnectUnsupConfTmr); }
inline void set_sys_disconnect_unsup_conf_tmr(uint8_t v) { write(sysDisconnectUnsupConfTmr, 0, v); }
inline uint8_t get_sys_wakeup_fail_tmr() { return byteOf(sysWakeupFailTmr); }
inline void set_sys_wakeup_fail_tmr(uint8_t v) { write(sysWakeupFailTmr, 0, v); }
inline uint8_t get_sys_warm_line_tmr() { return byteOf(sysWarmLineTmr); }
inline void set_sys_warm_line_tmr(uint8_t v) { write(sysWarmLineTmr, 0, v); }
inline uint8_t get_sys_pp_wink_tmr() { return byteOf(sysPpWinkTmr); }
inline void set_sys_pp_wink_tmr(uint8_t v) { write(sysPpWinkTmr, 0, v); }
inline uint8_t get_sys_enblock_dgt_tmr() { return byteOf(sysEnblockDgtTmr); }
inline void set_sys_enblock_dgt_tmr(uint8_t v) { write(sysEnblockDgtTmr, 0, v); }
inline uint16_t get_sys_ccr_timeout_tmr() { return wordOf(sysCcrTimeoutTmr); }
inline void set_sys_ccr_timeout_tmr(uint16_t v) { write(sysCcrTimeoutTmr, 0, v); }
// In VOZU, RIZO and MUZO the three FAX pairs read and write through absent rows.
inline uint16_t get_sys_fax_tone_detect_tmr() { return wordOf(sysFaxToneDetectTmr); }
inline void set_sys_fax_tone_detect_tmr(uint16_t v) { write(sysFaxToneDetectTmr, 0, v); }
inline uint16_t get_sys_fax_co_call_tmr() { return wordOf(sysFaxCoCallTmr); }
inline void set_sys_fax_co_call_tmr(uint16_t v) { write(sysFaxCoCallTmr, 0, v); }
inline uint8_t get_sys_auto_fax_co() { return byteOf(sysAutoFaxCo); }
inline void set_sys_auto_fax_co(uint8_t v) { write(sysAutoFaxCo, 0, v); }

// Numbering, network addresses, DID/DISA destinations.
// Numbering-plan type 0..7.
inline uint8_t get_sys_numbering_plan() { return byteOf(sysNumberingPlan); }
// type is stored without being checked against 0..7.
inline void set_sys_numbering_plan(uint8_t type) { write(sysNumberingPlan, 0, type); }
inline uint8_t get_sys_advice_of_charge() { return byteOf(sysAdviceOfCharge); }
inline void set_sys_advice_of_charge(uint8_t v) { write(sysAdviceOfCharge, 0, v); }
inline uint16_t get_sys_co_atd_code() { return wordOf(sysCoAtdCode); }
inline void set_sys_co_atd_code(uint16_t code) { write(sysCoAtdCode, 0, code); }
// A DigitString of up to 4 digits.
inline std::string get_sys_int_access_code() {
    return read(sysIntAccessCode).value_or(std::string(2, '\0'));
}
inline void set_sys_int_access_code(const std::string& digits) {
    write(sysIntAccessCode, 0, digits);
}
// Sixteen NULs come back when read yields no value.
inline std::string get_sys_ip_name() { return read(sysIpName).value_or(std::string(16, '\0')); }
inline void set_sys_ip_name(const std::string& text) { write(sysIpName, 0, text); }
// IPv4 addresses: four octets, first octet first.
inline std::string get_sys_serv_ip_addr() {
    return read(sysServIpAddr).value_or(std::string(4, '\0'));
}
inline void set_sys_serv_ip_addr(const std::string& octets) { write(sysServIpAddr, 0, octets); }
inline std::string get_sys_clie_ip_addr() {
    return read(sysClieIpAddr).value_or(std::string(4, '\0'));
}
inline void set_sys_clie_ip_addr(const std::string& octets) { write(sysClieIpAddr, 0, octets); }
inline std::string get_sys_sub_mask() { return read(sysSubMask).value_or(std::string(4, '\0')); }
inline void set_sys_sub_mask(const std::string& octets) { write(sysSubMask, 0, octets); }
inline std::string get_sys_gw_addr() { return read(sysGwAddr).value_or(std::string(4, '\0')); }
inline void set_sys_gw_addr(const std::string& octets) { write(sysGwAddr, 0, octets); }

// Destination types: 0 tone, 1 attendant, 2 hunt group; the hunt word names a station group.
inline uint8_t get_sys_busy_dest_type() { return byteOf(sysBusyDestType); }
inline void set_sys_busy_dest_type(uint8_t v) { write(sysBusyDestType, 0, v); }
inline uint16_t get_sys_busy_dest_hunt() { return wordOf(sysBusyDestHunt); }
inline void set_sys_busy_dest_hunt(uint16_t v) { write(sysBusyDestHunt, 0, v); }
inline uint8_t get_sys_error_dest_type() { return byteOf(sysErrorDestType); }
inline void set_sys_error_dest_type(uint8_t v) { write(sysErrorDestType, 0, v); }
inline uint16_t get_sys_error_dest_hunt() { return wordOf(sysErrorDestHunt); }
inline void set_sys_error_dest_hunt(uint16_t v) { write(sysErrorDestHunt, 0, v); }
inline uint8_t get_sys_no_ans_dest_type() { return byteOf(sysNoAnsDestType); }
inline void set_sys_no_ans_dest_type(uint8_t v) { write(sysNoAnsDestType, 0, v); }
inline uint16_t get_sys_no_ans_dest_hunt() { return wordOf(sysNoAnsDestHunt); }
inline void set_sys_no_ans_dest_hunt(uint16_t v) { write(sysNoAnsDestHunt, 0, v); }
// The DND destination pair is absent in OKAZU, unlike the busy, error and no-answer pairs.
inline uint8_t get_sys_dnd_dest_type() { return byteOf(sysDndDestType); }
inline void set_sys_dnd_dest_type(uint8_t v) { write(sysDndDestType, 0, v); }
inline uint16_t get_sys_dnd_dest_hunt() { return wordOf(sysDndDestHunt); }
inline void set_sys_dnd_dest_hunt(uint16_t v) { write(sysDndDestHunt, 0, v); }
inline uint8_t get_sys_did_inter_dgt_tmr() { return byteOf(sysDidInterDgtTmr); }
inline void set_sys_did_inter_dgt_tmr(uint8_t v) { write(sysDidInterDgtTmr, 0, v); }
inline uint8_t get_sys_prompt_gain_ctrl() { return byteOf(sysPromptGainCtrl); }
inline void set_sys_prompt_gain_ctrl(uint8_t v) { write(sysPromptGainCtrl, 0, v); }

// SOVX (R2) settings and the feature bit byte.
inline uint8_t get_sys_sovx_metering_type() { return byteOf(sysSovxMeteringType); }
// The SOVX pairs, and the R2, ANI, dial-tone delay and CLI digit pairs further down, read and
// write through absent rows in both KAZU editions.
inline void set_sys_sovx_metering_type(uint8_t v) { write(sysSovxMeteringType, 0, v); }
inline uint8_t get_sys_sovx_out_manag_timer() { return byteOf(sysSovxOutManagTimer); }
inline void set_sys_sovx_out_manag_timer(uint8_t v) { write(sysSovxOutManagTimer, 0, v); }
inline uint8_t get_sys_sovx_in_manag_timer() { return byteOf(sysSovxInManagTimer); }
inline void set_sys_sovx_in_manag_timer(uint8_t v) { write(sysSovxInManagTimer, 0, v); }
inline uint8_t get_sys_sovx_disappear_timer() { return byteOf(sysSovxDisappearTimer); }
inline void set_sys_sovx_disappear_timer(uint8_t v) { write(sysSovxDisappearTimer, 0, v); }
inline uint8_t get_sys_sovx_pulse_timer() { return byteOf(sysSovxPulseTimer); }
inline void set_sys_sovx_pulse_timer(uint8_t v) { write(sysSovxPulseTimer, 0, v); }
inline uint16_t get_sys_sovx_ready_timer() { return wordOf(sysSovxReadyTimer); }
inline void set_sys_sovx_ready_timer(uint16_t v) { write(sysSovxReadyTimer, 0, v); }
inline uint8_t get_sys_sovx_line_status() { return byteOf(sysSovxLineStatus); }
inline void set_sys_sovx_line_status(uint8_t v) { write(sysSovxLineStatus, 0, v); }
inline uint8_t get_sys_sovx_call_category() { return byteOf(sysSovxCallCategory); }
inline void set_sys_sovx_call_category(uint8_t v) { write(sysSovxCallCategory, 0, v); }
// These four bits exist in OFFICE but not in OKAZU.
inline uint8_t get_sys_sip_pound_usage() { return byteOf(sysSipPoundUsage); }
inline void set_sys_sip_pound_usage(uint8_t v) { write(sysSipPoundUsage, 0, v); }
inline uint8_t get_sys_ismdr_author_index() { return byteOf(sysIsmdrAuthorIndex); }
inline void set_sys_ismdr_author_index(uint8_t v) { write(sysIsmdrAuthorIndex, 0, v); }
inline uint8_t get_sys_icm_smdr_print() { return byteOf(sysIcmSmdrPrint); }
inline void set_sys_icm_smdr_print(uint8_t v) { write(sysIcmSmdrPrint, 0, v); }
inline uint8_t get_sys_icm_smdr_save() { return byteOf(sysIcmSmdrSave); }
inline void set_sys_icm_smdr_save(uint8_t v) { write(sysIcmSmdrSave, 0, v); }
inline uint8_t get_sys_r2_annc_prompt_usage() { return byteOf(sysR2AnncPromptUsage); }
inline void set_sys_r2_annc_prompt_usage(uint8_t v) { write(sysR2AnncPromptUsage, 0, v); }
inline uint8_t get_sys_r2_busy_prompt_usage() { return byteOf(sysR2BusyPromptUsage); }
inline void set_sys_r2_busy_prompt_usage(uint8_t v) { write(sysR2BusyPromptUsage, 0, v); }
inline uint8_t get_sys_r2_error_prompt_usage() { return byteOf(sysR2ErrorPromptUsage); }
inline void set_sys_r2_error_prompt_usage(uint8_t v) { write(sysR2ErrorPromptUsage, 0, v); }
inline uint8_t get_sys_sovx_ani_request() { return byteOf(sysSovxAniRequest); }
inline void set_sys_sovx_ani_request(uint8_t v) { write(sysSovxAniRequest, 0, v); }
inline uint8_t get_sys_dt_delay_timer() { return byteOf(sysDtDelayTimer); }
inline void set_sys_dt_delay_timer(uint8_t v) { write(sysDtDelayTimer, 0, v); }
inline uint8_t get_sys_sovx_cli_dgt_num() { return byteOf(sysSovxCliDgtNum); }
inline void set_sys_sovx_cli_dgt_num(uint8_t v) { write(sysSovxCliDgtNum, 0, v); }

// Later timers, hot desk, reroute destinations.
// Some timer getters read a stored value outside the screen's range as a default; the setters
// store any byte.
inline uint8_t get_sys_slt_dtmf_rls_tmr() { return inRangeOr(byteOf(sysSltDtmfRlsTmr), 0, 20, 0); }
// Any byte is stored, so a value outside 0..20 written here reads back as 0; storing 25, for
// example, reads 0.
inline void set_sys_slt_dtmf_rls_tmr(uint8_t v) { write(sysSltDtmfRlsTmr, 0, v); }
inline uint8_t get_sys_3soft_auto_rls_tmr() {
    // A stored 0 or anything above 30 reads as 5, while 1..30 read as stored.
    return inRangeOr(byteOf(sys3softAutoRlsTmr), 1, 30, 5);
}
inline void set_sys_3soft_auto_rls_tmr(uint8_t v) { write(sys3softAutoRlsTmr, 0, v); }
inline uint8_t get_sys_vm_pause_tmr() { return byteOf(sysVmPauseTmr); }
inline void set_sys_vm_pause_tmr(uint8_t v) { write(sysVmPauseTmr, 0, v); }
inline uint16_t get_sys_pcapp_dest_stn() { return wordOf(sysPcappDestStn); }
// Any 16-bit value is stored, without the NO_OF_STNS test that the ext-control and tenancy port
// setters make.
inline void set_sys_pcapp_dest_stn(uint16_t port) { write(sysPcappDestStn, 0, port); }
inline uint8_t get_sys_transit_tmr() { return byteOf(sysTransitTmr); }
inline void set_sys_transit_tmr(uint8_t v) { write(sysTransitTmr, 0, v); }
inline uint8_t get_sys_dawx_msg_rewind_tmr() { return byteOf(sysDawxMsgRewindTmr); }
inline void set_sys_dawx_msg_rewind_tmr(uint8_t v) { write(sysDawxMsgRewindTmr, 0, v); }
inline uint16_t get_sys_hot_desk_agent_no() { return wordOf(sysHotDeskAgentNo); }
inline void set_sys_hot_desk_agent_no(uint16_t v) { write(sysHotDeskAgentNo, 0, v); }
inline uint16_t get_sys_hot_desk_auto_logout_tmr() { return wordOf(sysHotDeskAutoLogoutTmr); }
inline void set_sys_hot_desk_auto_logout_tmr(uint16_t v) { write(sysHotDeskAutoLogoutTmr, 0, v); }
// A NumberCode; the screens only read it.
inline uint16_t get_sys_uc_tmr_extend_code() { return wordOf(sysUcTmrExtendCode); }
// The reroute pairs each store v unchecked, in every edition.
inline uint8_t get_sys_reroute_busy_dest() { return byteOf(sysRerouteBusyDest); }
inline void set_sys_reroute_busy_dest(uint8_t v) { write(sysRerouteBusyDest, 0, v); }
inline uint16_t get_sys_reroute_busy_hunt() { return wordOf(sysRerouteBusyHunt); }
inline void set_sys_reroute_busy_hunt(uint16_t v) { write(sysRerouteBusyHunt, 0, v); }
inline uint8_t get_sys_reroute_noans_dest() { return byteOf(sysRerouteNoansDest); }
inline void set_sys_reroute_noans_dest(uint8_t v) { write(sysRerouteNoansDest, 0, v); }
inline uint16_t get_sys_reroute_noans_hunt() { return wordOf(sysRerouteNoansHunt); }
inline void set_sys_reroute_noans_hunt(uint16_t v) { write(sysRerouteNoansHunt, 0, v); }
inline uint8_t get_sys_reroute_error_dest() { return byteOf(sysRerouteErrorDest); }
inline void set_sys_reroute_error_dest(uint8_t v) { write(sysRerouteErrorDest, 0, v); }
inline uint8_t get_sys_dco_pp_gain() { return byteOf(sysDcoPpGain); }
// Absent in both KAZU editions. In the others it fills the byte between the reroute error
// destination and its hunt word.
inline void set_sys_dco_pp_gain(uint8_t v) { write(sysDcoPpGain, 0, v); }
inline uint16_t get_sys_reroute_error_hunt() { return wordOf(sysRerouteErrorHunt); }
inline void set_sys_reroute_error_hunt(uint16_t v) { write(sysRerouteErrorHunt, 0, v); }
inline uint8_t get_sys_r2_out_digit_tmr() { return byteOf(sysR2OutDigitTmr); }
// Absent in both KAZU editions.
inline void set_sys_r2_out_digit_tmr(uint8_t v) { write(sysR2OutDigitTmr, 0, v); }
// Absent in OKAZU. A stored 21..255 reads as 0, and the CPT detect timer below uses the same
// range.
inline uint8_t get_sys_lco_connect_tmr() { return inRangeOr(byteOf(sysLcoConnectTmr), 0, 20, 0); }
inline void set_sys_lco_connect_tmr(uint8_t v) { write(sysLcoConnectTmr, 0, v); }
inline uint8_t get_sys_lco_cpt_detect_tmr() {
    return inRangeOr(byteOf(sysLcoCptDetectTmr), 0, 20, 0);
}
inline void set_sys_lco_cpt_detect_tmr(uint8_t v) { write(sysLcoCptDetectTmr, 0, v); }
inline uint8_t get_sys_no_ans_fwd_to_dawx_tmr() {
    // A stored 0 or anything above 60 reads as 20. The row is absent in OKAZU.
    return inRangeOr(byteOf(sysNoAnsFwdToDawxTmr), 1, 60, 20);
}
inline void set_sys_no_ans_fwd_to_dawx_tmr(uint8_t v) { write(sysNoAnsFwdToDawxTmr, 0, v); }
