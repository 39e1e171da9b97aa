/*
 * Describes the per-port station record field by field, giving each field's place once for every
 * edition column (VOZU, RIZO, MUZO, OFFICE, OKAZU), and wraps each field in a getter and usually a
 * setter by port. Every accessor first checks the port with IsStationPort, then hands the
 * descriptor to byteOf, wordOf, read or write. For a value that is no port, getters return their
 * default and setters return false. A few getters clamp stored values, and the stored_ variants
 * return the raw bytes. Bit arrays, type names and the console chain walks are declared here and
 * defined in stationRecord.cpp.
 */
#pragma once

#include "field.h"
#include "stationWorkTable.h"
#include "valueRules.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

// PGM_STN_STR, one record per port 1..NO_OF_STNS; record 0 belongs to no port and no accessor
// touches it. Words are big-endian.
// clang-format off
//                                       section       VOZU RIZO MUZO OFFICE OKAZU  bit w  order
constexpr Field stnCallCutOffTimer{Sec::Station,      {13,  13,  13,  13,    63},   0,  8, BE};
// Byte and word fields: an offset per edition, then bit, width and order. A 16-bit field takes two
// bytes, so in VOZU stnAscDev at 23 is followed by stnMapDevNo at 25. Moving or widening one field
// means checking the offsets after it.
constexpr Field stnBargeInMode{Sec::Station,          {14,  14,  14,  14,    64},   0,  8, BE};
// There is no byte in OKAZU; the flash drop getter and setter turn to stnSltFlashDropBit there.
constexpr Field stnSltFlashDropMode{Sec::Station,     {15,  15,  15,  15,    kAbsent}, 0, 8, BE};
// In VOZU stnIlsData at 20 takes bytes 20 and 21, so stnType follows at 22.
constexpr Field stnIlsType{Sec::Station,              {19,  19,  20,  20,    20},   0,  8, BE};
constexpr Field stnIlsData{Sec::Station,              {20,  20,  22,  22,    22},   0, 16, BE};
// The high nibble of this byte is the device class tested by IsStationId and StationTypeName.
constexpr Field stnType{Sec::Station,                 {22,  22,  24,  24,    24},   0,  8, BE};
// Read by count_chain_flex_buttons as the port where its walk starts.
constexpr Field stnAscDev{Sec::Station,               {23,  23,  26,  26,    26},   0, 16, BE};
// The next port in the console chain, 0 at its end. Its accessors take a StationId and check the
// class.
constexpr Field stnMapDevNo{Sec::Station,             {25,  25,  28,  28,    28},   0, 16, BE};
// In VOZU it sits at 41, right after the page zone bytes 36..40.
constexpr Field stnLogicalNo{Sec::Station,            {41,  41,  36,  34,    34},   0, 16, BE};
constexpr Field stnCliOutgoingStnNo{Sec::Station,     {43,  43,  38,  36,    36},   0, 16, BE};
constexpr Field stnIsdnSubAddressing{Sec::Station,    {45,  45,  40,  38,    38},   0,  8, BE};
constexpr Field stnCpnType{Sec::Station,              {46,  46,  41,  39,    39},   0,  8, BE};
constexpr Field stnPrecfw{Sec::Station,               {47,  47,  42,  40,    40},   0, 16, BE};
constexpr Field stnLinkedStnNo{Sec::Station,          {49,  49,  44,  42,    42},   0, 16, BE};
constexpr Field stnIcmGrpNo{Sec::Station,             {51,  51,  46,  44,    44},   0,  8, BE};
constexpr Field stnSmdrAccountGrpNo{Sec::Station,     {52,  52,  47,  45,    45},   0,  8, BE};
// Its setter refuses values above 2; no other byte or word setter here checks its value.
constexpr Field stnDawxSlot{Sec::Station,             {53,  53,  48,  46,    46},   0,  8, BE};
// The getter reads values above 2 as 0.
constexpr Field stnLineLengthOfStn{Sec::Station,      {54,  54,  49,  47,    47},   0,  8, BE};
// The getter reads values above 4 as 0.
constexpr Field stnRingType{Sec::Station,             {62,  62,  57,  55,    55},   0,  8, BE};
// The getter's default is 3, and it reads values above 7 as 3.
constexpr Field stnSoftMsgScrollSpd{Sec::Station,     {65,  65,  60,  58,    58},   0,  8, BE};
// Read through cosOf, as is stnNightCos.
constexpr Field stnDayCos{Sec::Station,               {68,  68,  63,  61,    61},   0,  8, BE};
constexpr Field stnNightCos{Sec::Station,             {69,  69,  64,  62,    62},   0,  8, BE};
// There is no byte in OKAZU, as for stnFskGain.
constexpr Field stnCasGain{Sec::Station,              {70,  70,  65,  63,    kAbsent}, 0, 8, BE};
constexpr Field stnFskGain{Sec::Station,              {71,  71,  66,  64,    kAbsent}, 0, 8, BE};
// In VOZU it follows the second long CLI element, which ends at 88.
constexpr Field stnSipUidTbl{Sec::Station,            {91,  91,  86,  84,    84},   0,  8, BE};
//                                       section       VOZU RIZO MUZO OFFICE OKAZU   length          stride n
constexpr BytesField stnCoGrpAccessMap{Sec::Station,  {27,  27,  30,  30,    30},   {9, 9, 3, 1, 1}};
// The CO group map at 27 in VOZU has 9 bytes and ends at 35, so this map starts at 36. 5 bytes
// hold VOZU's 35 zones, and 2 bytes hold the 15 or 10 zones of other editions.
constexpr BytesField stnPageZoneAccess{Sec::Station,  {36,  36,  33,  31,    31},   {5, 5, 2, 2, 2}};
// Six bytes; in VOZU they fill 56..61, up to stnRingType at 62.
constexpr BytesField stnExpandStnCli{Sec::Station,    {56,  56,  51,  49,    49},   {6, 6, 6, 6, 6}};
// Two bytes, 16 bits, of which the ten system speed zones use bits 1..10.
constexpr BytesField stnSysSpdZone{Sec::Station,      {66,  66,  61,  59,    59},   {2, 2, 2, 2, 2}};
// Two elements of 8 bytes, 9 bytes apart: in VOZU the first is at 72 and the second at 81.
constexpr BytesField stnLongCli{Sec::Station,         {72,  72,  67,  65,    65},   {8, 8, 8, 8, 8}, 9,     2};
// Present only in OFFICE and OKAZU, at 127.
constexpr BytesField stnCtiIp{Sec::Station, {kAbsent, kAbsent, kAbsent, 127, 127},  {4, 4, 4, 4, 4}};

// Flags of the bit area, at(byte, bit) as the accessors see the arranged bytes. From "DAWX Access"
// on, MUZO and both KAZU editions hold every flag one bit lower: they lack "Alarm RAU 2".
//                                     section       VOZU       RIZO       MUZO       OFFICE     OKAZU      w
constexpr BitField stnCtiMode{Sec::Station,         {at(1, 3), at(1, 3), at(1, 3), kAbsent,   kAbsent},  2};
// A 2-bit field takes two positions, so baud at bit 5 follows CTI mode at bit 3. In the same way
// stnAutoSpkr at bit 2 follows the headset mode at bit 0.
constexpr BitField stnCtiBaud{Sec::Station,         {at(1, 5), at(1, 5), at(1, 5), kAbsent,   kAbsent},  2};
constexpr BitField stnHeadsetRingMode{Sec::Station, {at(2, 0), at(2, 0), at(2, 0), at(2, 0),  at(2, 0)}, 2};
// Single-bit flags from here on; an empty w column means one bit.
constexpr BitField stnAutoSpkr{Sec::Station,        {at(2, 2), at(2, 2), at(2, 2), at(2, 2),  at(2, 2)}};
constexpr BitField stnFwd{Sec::Station,             {at(2, 3), at(2, 3), at(2, 3), at(2, 3),  at(2, 3)}};
constexpr BitField stnDnd{Sec::Station,             {at(2, 4), at(2, 4), at(2, 4), at(2, 4),  at(2, 4)}};
constexpr BitField stnDataLine{Sec::Station,        {at(2, 5), at(2, 5), at(2, 5), at(2, 5),  at(2, 5)}};
constexpr BitField stnHowlingTone{Sec::Station,     {at(2, 6), at(2, 6), at(2, 6), at(2, 6),  at(2, 6)}};
constexpr BitField stnDoorSignal{Sec::Station,      {at(2, 7), at(2, 7), at(2, 7), at(2, 7),  at(2, 7)}};
constexpr BitField stnNoTouchAns{Sec::Station,      {at(3, 0), at(3, 0), at(3, 0), at(3, 0),  at(3, 0)}};
constexpr BitField stnPage{Sec::Station,            {at(3, 1), at(3, 1), at(3, 1), at(3, 1),  at(3, 1)}};
constexpr BitField stnSpkrPhone{Sec::Station,       {at(3, 2), at(3, 2), at(3, 2), at(3, 2),  at(3, 2)}};
constexpr BitField stnCoWarning3min{Sec::Station,   {at(3, 3), at(3, 3), at(3, 3), at(3, 3),  at(3, 3)}};
constexpr BitField stnAutoHold{Sec::Station,        {at(3, 4), at(3, 4), at(3, 4), at(3, 4),  at(3, 4)}};
constexpr BitField stnCoCallDropTmr{Sec::Station,   {at(3, 5), at(3, 5), at(3, 5), at(3, 5),  at(3, 5)}};
constexpr BitField stnIndCoAccess{Sec::Station,     {at(3, 6), at(3, 6), at(3, 6), at(3, 6),  at(3, 6)}};
constexpr BitField stnCoQueue{Sec::Station,         {at(3, 7), at(3, 7), at(3, 7), at(3, 7),  at(3, 7)}};
constexpr BitField stnCoBtnPgm{Sec::Station,        {at(4, 0), at(4, 0), at(4, 0), at(4, 0),  at(4, 0)}};
constexpr BitField stnDidCallWait{Sec::Station,     {at(4, 1), at(4, 1), at(4, 1), at(4, 1),  at(4, 1)}};
constexpr BitField stnPla{Sec::Station,             {at(4, 2), at(4, 2), at(4, 2), at(4, 2),  at(4, 2)}};
constexpr BitField stnPrepaidCall{Sec::Station,     {at(4, 3), at(4, 3), at(4, 3), at(4, 3),  at(4, 3)}};
constexpr BitField stnSpd{Sec::Station,             {at(4, 4), at(4, 4), at(4, 4), at(4, 4),  at(4, 4)}};
// Up to stnAlarmRau1 every edition uses the same positions.
constexpr BitField stnAdminPgm{Sec::Station,        {at(5, 1), at(5, 1), at(5, 1), at(5, 1),  at(5, 1)}};
constexpr BitField stnAlarmOblx{Sec::Station,       {at(5, 2), at(5, 2), at(5, 2), at(5, 2),  at(5, 2)}};
constexpr BitField stnAlarmRau1{Sec::Station,       {at(5, 3), at(5, 3), at(5, 3), at(5, 3),  at(5, 3)}};
// Present only in VOZU and RIZO; the other three put stnHebxAccess at its position at(5,4).
constexpr BitField stnAlarmRau2{Sec::Station,       {at(5, 4), at(5, 4), kAbsent,  kAbsent,   kAbsent}};
constexpr BitField stnHebxAccess{Sec::Station,      {at(5, 5), at(5, 5), at(5, 4), at(5, 4),  at(5, 4)}};
constexpr BitField stnGroupListen{Sec::Station,     {at(5, 6), at(5, 6), at(5, 5), at(5, 5),  at(5, 5)}};
constexpr BitField stnOverridePriv{Sec::Station,    {at(5, 7), at(5, 7), at(5, 6), at(5, 6),  at(5, 6)}};
// The one-lower shift crosses a byte here: VOZU at(6,0) becomes at(5,7) in MUZO, OFFICE and OKAZU.
constexpr BitField stnSmdrHidden{Sec::Station,      {at(6, 0), at(6, 0), at(5, 7), at(5, 7),  at(5, 7)}};
constexpr BitField stnVoiceOver{Sec::Station,       {at(6, 1), at(6, 1), at(6, 0), at(6, 0),  at(6, 0)}};
constexpr BitField stnWarmLine{Sec::Station,        {at(6, 2), at(6, 2), at(6, 1), at(6, 1),  at(6, 1)}};
constexpr BitField stnIsdnClip{Sec::Station,        {at(6, 3), at(6, 3), at(6, 2), at(6, 2),  at(6, 2)}};
constexpr BitField stnIsdnColp{Sec::Station,        {at(6, 4), at(6, 4), at(6, 3), at(6, 3),  at(6, 3)}};
constexpr BitField stnIsdnCoMw{Sec::Station,        {at(6, 5), at(6, 5), at(6, 4), at(6, 4),  at(6, 4)}};
constexpr BitField stnIsdnExtOrAtd{Sec::Station,    {at(6, 6), at(6, 6), at(6, 5), at(6, 5),  at(6, 5)}};
constexpr BitField stnIsdnKeypadSend{Sec::Station,  {at(6, 7), at(6, 7), at(6, 6), at(6, 6),  at(6, 6)}};
constexpr BitField stnIsdnLongShort{Sec::Station,   {at(7, 0), at(7, 0), at(6, 7), at(6, 7),  at(6, 7)}};
constexpr BitField stnIsdnClir{Sec::Station,        {at(7, 1), at(7, 1), at(7, 0), at(7, 0),  at(7, 0)}};
constexpr BitField stnIsdnColr{Sec::Station,        {at(7, 2), at(7, 2), at(7, 1), at(7, 1),  at(7, 1)}};
constexpr BitField stnIsdnCliNameDisplay{Sec::Station, {at(7, 3), at(7, 3), at(7, 2), at(7, 2), at(7, 2)}};
constexpr BitField stnIsdnCliOrRedirect{Sec::Station, {at(7, 4), at(7, 4), at(7, 3), at(7, 3),  at(7, 3)}};
constexpr BitField stnProgInd{Sec::Station,         {at(7, 5), at(7, 5), at(7, 4), at(7, 4),  at(7, 4)}};
constexpr BitField stnCallerVoice{Sec::Station,     {at(7, 6), at(7, 6), at(7, 5), at(7, 5),  at(7, 5)}};
constexpr BitField stnLinkedMaster{Sec::Station,    {at(7, 7), at(7, 7), at(7, 6), at(7, 6),  at(7, 6)}};
constexpr BitField stnTwoWayRecord{Sec::Station,    {at(8, 0), at(8, 0), at(7, 7), at(7, 7),  at(7, 7)}};
constexpr BitField stnFaxMode{Sec::Station,         {at(8, 1), at(8, 1), at(8, 0), at(8, 0),  at(8, 0)}};
constexpr BitField stnOffnetCallMode{Sec::Station,  {at(8, 2), at(8, 2), at(8, 1), at(8, 1),  at(8, 1)}};
constexpr BitField stnErrorToneForTad{Sec::Station, {at(8, 3), at(8, 3), at(8, 2), at(8, 2),  at(8, 2)}};
constexpr BitField stnUcdGrpService{Sec::Station,   {at(8, 4), at(8, 4), at(8, 3), at(8, 3),  at(8, 3)}};
constexpr BitField stnRingGrpService{Sec::Station,  {at(8, 5), at(8, 5), at(8, 4), at(8, 4),  at(8, 4)}};
constexpr BitField stnDidRest{Sec::Station,         {at(8, 6), at(8, 6), at(8, 5), at(8, 5),  at(8, 5)}};
// Present only in OKAZU, at the position after stnDidRest there.
constexpr BitField stnSltFlashDropBit{Sec::Station, {kAbsent,  kAbsent,  kAbsent,  kAbsent,   at(8, 6)}};
constexpr BitField stnHebxMsgWaitRetPass{Sec::Station, {at(9, 0), at(9, 0), at(8, 7), at(8, 7), at(8, 7)}};
constexpr BitField stnHebxMsgWaitRetDateTime{Sec::Station, {at(9, 1), at(9, 1), at(9, 0), at(9, 0), at(9, 0)}};
constexpr BitField stnStopCampOnTone{Sec::Station,  {at(9, 2), at(9, 2), at(9, 1), at(9, 1),  at(9, 1)}};
constexpr BitField stnLoopLcrAccnt{Sec::Station,    {at(9, 3), at(9, 3), at(9, 2), at(9, 2),  at(9, 2)}};
constexpr BitField stnLifoDawx{Sec::Station,        {at(9, 4), at(9, 4), at(9, 3), at(9, 3),  at(9, 3)}};
constexpr BitField stnOffnetFwd{Sec::Station,       {at(9, 5), at(9, 5), at(9, 4), at(9, 4),  at(9, 4)}};
// Absent in OFFICE and OKAZU; in MUZO it is at(9,5), one lower than VOZU.
constexpr BitField stnMsnWait{Sec::Station,         {at(9, 6), at(9, 6), at(9, 5), kAbsent,   kAbsent}};
// VOZU at(10,0) and MUZO at(9,7) still differ by one position.
constexpr BitField stnSltBCallBlock{Sec::Station,   {at(10, 0), at(10, 0), at(9, 7), at(9, 7), at(9, 7)}};
constexpr BitField stnIncomingCallDropTimer{Sec::Station, {at(10, 3), at(10, 3), at(10, 2), at(10, 2), at(10, 2)}};
constexpr BitField stnStaAccount{Sec::Station,      {at(10, 6), at(10, 6), at(10, 5), at(10, 5), at(10, 5)}};
constexpr BitField stnCidType{Sec::Station,         {at(10, 7), at(10, 7), at(10, 6), at(10, 6), at(10, 6)}};
constexpr BitField stnDoorOpen{Sec::Station,        {at(11, 0), at(11, 0), at(10, 7), at(10, 7), at(10, 7)}};
constexpr BitField stnDummyStn{Sec::Station,        {at(11, 1), at(11, 1), at(11, 0), at(11, 0), at(11, 0)}};
constexpr BitField stnForcedHf{Sec::Station,        {at(11, 2), at(11, 2), at(11, 1), at(11, 1), at(11, 1)}};
constexpr BitField stnDisaRest{Sec::Station,        {at(11, 3), at(11, 3), at(11, 2), at(11, 2), at(11, 2)}};
constexpr BitField stnEmerSupervisor{Sec::Station,  {at(11, 4), at(11, 4), at(11, 3), at(11, 3), at(11, 3)}};
// From here through stnPreselectedMsg the flags are absent in OKAZU.
constexpr BitField stnStationPortBlock{Sec::Station, {at(11, 5), at(11, 5), at(11, 4), at(11, 4), kAbsent}};
constexpr BitField stnAutoFwdDawx{Sec::Station,     {at(11, 6), at(11, 6), at(11, 5), at(11, 5), kAbsent}};
constexpr BitField stnListenRedialDtmf{Sec::Station, {at(11, 7), at(11, 7), at(11, 6), at(11, 6), kAbsent}};
constexpr BitField stnCcBlocking{Sec::Station,      {at(12, 0), at(12, 0), at(11, 7), at(11, 7), kAbsent}};
// The last flag of the bit area.
constexpr BitField stnPreselectedMsg{Sec::Station,  {at(12, 1), at(12, 1), at(12, 0), at(12, 0), kAbsent}};
// "CLI Type" lies after the bit area.
constexpr BitField stnCliType{Sec::Station,         {at(55, 0), at(55, 0), at(50, 0), at(48, 0), at(48, 7)}};
// clang-format on

// StationType: the type byte of a port; its high nibble is the device class.
using StationType = uint8_t;
// Console 3 has type 18, 0x12, which is class 1.
constexpr StationType kStnTypeConsole1 = 16; // DSS/DLS console k has type 15 + k
// Each base is 16 times its class: 32 is class 2 and 96 is class 6, matching the cases of
// StationTypeName.
constexpr StationType kStnTypeIcmBox = 32;
constexpr StationType kStnTypeFudx = 48;
constexpr StationType kStnTypeSlt = 64;
constexpr StationType kStnTypeIsdnPhone = 80;
constexpr StationType kStnTypeIpPhone = 96;

// Example: 0x45 gives class 4, an SLT.
inline int deviceClassOf(StationType type) { return type >> 4; }
// DSS/DLS consoles one keyset may carry: 8, or 3 in the MUZO and both KAZU editions.
int maxConsolesPerKeyset();
// The name the screens show for a type ("GRIX", "DSSDLS1", "KETSET", ...); "" for classes 7-15.
const char* StationTypeName(StationType type);

// Port 0 and anything above NO_OF_STNS() fail.
inline bool IsStationPort(int value) { return within(value, 1, NO_OF_STNS()); }

// A port whose device class (high nibble of its type) the edition accepts.
inline bool IsStationId(StationId id) {
    // stationClasses is a bitmask by class: an id of type 0x45 (class 4) passes only if bit 4 is
    // set. Only id.type is tested, not the type stored for the port.
    return IsStationPort(id.port) && ((activeProfile().stationClasses >> (id.type >> 4)) & 1u);
}

// Bit arrays numbered from 1, bit 1 the most significant bit of the first byte. Bit 0 and bits
// beyond the bytes read 0 and are never set. The first pair takes an 8-bit bit number.
uint8_t GetBitMsbFirst(std::span<const uint8_t> bytes, uint8_t n);
// Forwards to the 16-bit form, so an 8-bit n reaches at most bit 255.
void SetBitMsbFirst(std::span<uint8_t> bytes, uint8_t n, uint8_t on);
uint8_t GetBitMsbFirst16(std::span<const uint8_t> bytes, uint16_t n);
void SetBitMsbFirst16(std::span<uint8_t> bytes, uint16_t n, uint8_t on);

// A text field as the screens show it: its bytes up to the first zero byte.
inline std::string storedText(const std::optional<std::string>& bytes) {
    // Without a zero byte the whole string is returned; an empty optional gives an empty string.
    return bytes ? bytes->substr(0, bytes->find('\0')) : std::string();
}

// Access by port: a value that is no port reads the default and stores nothing.
inline uint8_t stnByte(const Field& f, int port, uint8_t dflt = 0) {
    // Element 0; a value that is no port reads the default.
    return IsStationPort(port) ? byteOf(f, port, 0, dflt) : dflt;
}
// For a flag, the bits come back as byteOf arranges them; a value that is no port reads the
// default.
inline uint8_t stnByte(const BitField& f, int port, uint8_t dflt = 0) {
    return IsStationPort(port) ? byteOf(f, port, dflt) : dflt;
}
// The byte order comes from the field's BE column.
inline uint16_t stnWord(const Field& f, int port, uint16_t dflt = 0) {
    return IsStationPort(port) ? wordOf(f, port, 0, dflt) : dflt;
}
// Serves Field and BitField alike; for a value that is no port it returns false without calling
// write, otherwise write's result.
template <class F> bool stnStore(const F& f, int port, uint32_t value) {
    return IsStationPort(port) && write(f, port, value);
}
// elem picks one element of a repeated field such as stnLongCli; a value that is no port gives
// nullopt.
inline std::optional<std::string> stnBytes(const BytesField& f, int port, int elem = 0) {
    return IsStationPort(port) ? read(f, port, elem) : std::nullopt;
}
inline bool stnStoreBytes(const BytesField& f, int port, const std::string& bytes, int elem = 0) {
    return IsStationPort(port) && write(f, port, bytes, elem);
}

// Byte and word fields. Setters store the value masked to the field and tell whether they did.
inline uint8_t get_stn_call_cut_off_timer(int port) { return stnByte(stnCallCutOffTimer, port); }
inline bool set_stn_call_cut_off_timer(int port, uint8_t v) {
    return stnStore(stnCallCutOffTimer, port, v);
}
inline uint8_t get_stn_barge_in_mode(int port) { return stnByte(stnBargeInMode, port); }
inline bool set_stn_barge_in_mode(int port, uint8_t v) { return stnStore(stnBargeInMode, port, v); }
// A mode byte; the older KAZU edition keeps a single "SLT Flash Drop" bit instead.
inline uint8_t get_stn_slt_flash_drop_mode(int port) {
    // The bit's value is passed as the default, so where stnSltFlashDropMode has no byte the
    // getter returns the bit.
    return stnByte(stnSltFlashDropMode, port, stnByte(stnSltFlashDropBit, port));
}
inline bool set_stn_slt_flash_drop_mode(int port, uint8_t v) {
    // The bit is written only when the byte store returns false.
    return stnStore(stnSltFlashDropMode, port, v) || stnStore(stnSltFlashDropBit, port, v);
}
inline uint8_t get_stn_ils_type(int port) { return stnByte(stnIlsType, port); }
inline bool set_stn_ils_type(int port, uint8_t v) { return stnStore(stnIlsType, port, v); }
inline uint16_t get_stn_ils_data(int port) { return stnWord(stnIlsData, port); }
inline bool set_stn_ils_data(int port, uint16_t v) { return stnStore(stnIlsData, port, v); }
inline uint8_t get_stn_type(int port) { return stnByte(stnType, port); }
// Returns the same value as get_stn_type.
inline uint8_t get_stn_type_twin(int port) { return get_stn_type(port); }
// Stores the whole byte, class nibble included.
inline bool set_stn_type(int port, uint8_t type) { return stnStore(stnType, port, type); }
inline uint16_t get_stn_asc_dev(int port) { return stnWord(stnAscDev, port); }
inline bool set_stn_asc_dev(int port, uint16_t v) { return stnStore(stnAscDev, port, v); }
// The next console of the chain; refused for an invalid id.
inline uint16_t get_stn_map_dev_no(StationId id) {
    // Reads 0 for an invalid id, which also ends a chain walk.
    return IsStationId(id) ? stnWord(stnMapDevNo, id.port) : 0;
}
inline bool set_stn_map_dev_no(StationId id, uint16_t port) {
    // Refuses an id the edition rejects, as the getter does.
    return IsStationId(id) && stnStore(stnMapDevNo, id.port, port);
}
// The station number, a NumberCode; 0 for a value that is no port.
inline uint16_t get_stn_logical_no(int port) { return stnWord(stnLogicalNo, port); }
inline bool set_stn_logical_no(int port, uint16_t code) {
    return stnStore(stnLogicalNo, port, code);
}
inline uint16_t get_stn_cli_outgoing_stn_no(int port) { return stnWord(stnCliOutgoingStnNo, port); }
inline bool set_stn_cli_outgoing_stn_no(int port, uint16_t v) {
    return stnStore(stnCliOutgoingStnNo, port, v);
}
inline uint8_t get_stn_isdn_sub_addressing(int port) { return stnByte(stnIsdnSubAddressing, port); }
inline bool set_stn_isdn_sub_addressing(int port, uint8_t v) {
    return stnStore(stnIsdnSubAddressing, port, v);
}
inline uint8_t get_stn_cpn_type(int port) { return stnByte(stnCpnType, port); }
inline bool set_stn_cpn_type(int port, uint8_t v) { return stnStore(stnCpnType, port, v); }
// A port, or NO_OF_STNS + group for a station group.
inline uint16_t get_stn_precfw(int port) { return stnWord(stnPrecfw, port); }
inline bool set_stn_precfw(int port, uint16_t v) { return stnStore(stnPrecfw, port, v); }
inline uint16_t get_stn_linked_stn_no(int port) { return stnWord(stnLinkedStnNo, port); }
inline bool set_stn_linked_stn_no(int port, uint16_t v) {
    return stnStore(stnLinkedStnNo, port, v);
}
inline uint8_t get_stn_icm_grp_no(int port) { return stnByte(stnIcmGrpNo, port); }
inline bool set_stn_icm_grp_no(int port, uint8_t v) { return stnStore(stnIcmGrpNo, port, v); }
inline uint8_t get_stn_smdr_account_grp_no(int port) { return stnByte(stnSmdrAccountGrpNo, port); }
inline bool set_stn_smdr_account_grp_no(int port, uint8_t v) {
    return stnStore(stnSmdrAccountGrpNo, port, v);
}
inline uint8_t get_stn_dawx_slot(int port) { return stnByte(stnDawxSlot, port); }
inline bool set_stn_dawx_slot(int port, uint8_t v) {
    // Values above 2 are refused before anything is stored.
    return v <= 2 && stnStore(stnDawxSlot, port, v);
}
// Stored values out of range read as the default; nothing is written back.
inline uint8_t get_stn_line_length_of_stn(int port) {
    const uint8_t v = stnByte(stnLineLengthOfStn, port);
    // Example: a stored 3 reads 0, and a stored 2 reads 2.
    return v > 2 ? 0 : v;
}
inline bool set_stn_line_length_of_stn(int port, uint8_t v) {
    // Stores any value; only the getter clamps.
    return stnStore(stnLineLengthOfStn, port, v);
}
inline uint8_t get_stn_ring_type(int port) {
    const uint8_t v = stnByte(stnRingType, port);
    // Example: a stored 5 reads 0.
    return v > 4 ? 0 : v;
}
// Stores any value, so a stored 5 later reads 0.
inline bool set_stn_ring_type(int port, uint8_t v) { return stnStore(stnRingType, port, v); }
inline uint8_t get_stn_soft_msg_scroll_spd(int port) {
    // Reads 3 both for a value that is no port and for stored values above 7.
    const uint8_t v = stnByte(stnSoftMsgScrollSpd, port, 3);
    return v > 7 ? 3 : v;
}
inline bool set_stn_soft_msg_scroll_spd(int port, uint8_t v) {
    return stnStore(stnSoftMsgScrollSpd, port, v);
}
// The three bytes above as stored, values out of range included.
inline uint8_t stored_stn_line_length_of_stn(int port) { return stnByte(stnLineLengthOfStn, port); }
// Raw bytes, which tell a clamped reading apart from what is stored.
inline uint8_t stored_stn_ring_type(int port) { return stnByte(stnRingType, port); }
inline uint8_t stored_stn_soft_msg_scroll_spd(int port) {
    return stnByte(stnSoftMsgScrollSpd, port, 3);
}
// Station class of service 1-11; a stored 0 or value above 11 reads 1.
inline uint8_t cosOf(uint8_t stored) { return stored == 0 || stored > 11 ? 1 : stored; }
// Example: a stored 12 reads 1, and a stored 7 reads 7.
inline uint8_t get_stn_day_cos(int port) { return cosOf(stnByte(stnDayCos, port)); }
// Stores any value; a stored 0 still reads 1.
inline bool set_stn_day_cos(int port, uint8_t v) { return stnStore(stnDayCos, port, v); }
inline uint8_t get_stn_night_cos(int port) { return cosOf(stnByte(stnNightCos, port)); }
inline bool set_stn_night_cos(int port, uint8_t v) { return stnStore(stnNightCos, port, v); }
// The class of service bytes as stored, 0 and values above 11 included.
inline uint8_t stored_stn_day_cos(int port) { return stnByte(stnDayCos, port); }
inline uint8_t stored_stn_night_cos(int port) { return stnByte(stnNightCos, port); }
// There is no byte in OKAZU, as for the FSK gain.
inline uint8_t get_stn_cas_gain(int port) { return stnByte(stnCasGain, port); }
inline bool set_stn_cas_gain(int port, uint8_t v) { return stnStore(stnCasGain, port, v); }
inline uint8_t get_stn_fsk_gain(int port) { return stnByte(stnFskGain, port); }
inline bool set_stn_fsk_gain(int port, uint8_t v) { return stnStore(stnFskGain, port, v); }
inline uint8_t get_stn_sip_uid_tbl(int port) { return stnByte(stnSipUidTbl, port); }
inline bool set_stn_sip_uid_tbl(int port, uint8_t v) { return stnStore(stnSipUidTbl, port, v); }

// Digit strings: the stored bytes (6 for the long station CLI, 8 for a long CLI); setters copy at
// most that many bytes and pad with zeros. Long CLI index 1 is the first, any other the second.
inline std::string get_stn_expand_stn_cli(int port) {
    // Returns six zero bytes when stnBytes gives nothing.
    return stnBytes(stnExpandStnCli, port).value_or(std::string(6, '\0'));
}
inline bool set_stn_expand_stn_cli(int port, const std::string& digits) {
    return stnStoreBytes(stnExpandStnCli, port, digits);
}
inline std::string get_stn_long_cli(int port, int index) {
    // Index 1 reads element 0; 0, 2 or any other index reads element 1, 9 bytes further on in the
    // record.
    return stnBytes(stnLongCli, port, index == 1 ? 0 : 1).value_or(std::string(8, '\0'));
}
inline bool set_stn_long_cli(int port, const std::string& digits, int index) {
    // Uses the same index rule as the getter, so a set with index 2 and a get with index 0 touch
    // the same element.
    return stnStoreBytes(stnLongCli, port, digits, index == 1 ? 0 : 1);
}
// The four address bytes, most significant first; none in the VOZU, RIZO and MUZO editions.
inline std::optional<std::string> get_stn_cti_ip(int port) { return stnBytes(stnCtiIp, port); }
inline bool set_stn_cti_ip(int port, const std::string& address) {
    return stnStoreBytes(stnCtiIp, port, address);
}

// Bit arrays. CO group ids follow the CO lines (NO_OF_COLS + 1 + g for group g); page zones
// count from 0, and the zone equal to the zone count asks whether any zone is set; system
// speed zones are 1..10. Ids and zones outside the edition's range read 0 and store nothing.
uint8_t get_stn_co_grp_access_map(int port, int id);
bool set_stn_co_grp_access_map(int port, int id, uint8_t on);
// 35, 15 or 10 depending on edition; also the zone number of the any-zone query.
int pageZoneCount();
// Example with 10 zones: zones 0..9 read bits 1..10, and zone 10 reads 1 if any byte is nonzero.
uint8_t get_stn_page_zone_access(int port, int zone);
// A zone equal to the count is refused.
bool set_stn_page_zone_access(int port, int zone, uint8_t on);
// Zone z reads bit z directly, without the shift of one that page zones use.
uint8_t get_stn_sys_spd_zone(int port, int zone);
bool set_stn_sys_spd_zone(int port, int zone, uint8_t on);

// Flags: 0 or 1, stored from bit 0 of the value. The three 2-bit fields (CTI mode and baud rate,
// speaker ring) read and store their bits as arranged, that is reversed; screens convert.
inline uint8_t get_stn_cti_mode(int port) { return stnByte(stnCtiMode, port); }
// Absent in OFFICE and OKAZU, as is the CTI baud.
inline bool set_stn_cti_mode(int port, uint8_t v) { return stnStore(stnCtiMode, port, v); }
inline uint8_t get_stn_cti_baud(int port) { return stnByte(stnCtiBaud, port); }
inline bool set_stn_cti_baud(int port, uint8_t v) { return stnStore(stnCtiBaud, port, v); }
// Two bits, so values 0..3.
inline uint8_t get_stn_headset_ring_mode(int port) { return stnByte(stnHeadsetRingMode, port); }
inline bool set_stn_headset_ring_mode(int port, uint8_t v) {
    return stnStore(stnHeadsetRingMode, port, v);
}
inline uint8_t get_stn_auto_spkr(int port) { return stnByte(stnAutoSpkr, port); }
inline bool set_stn_auto_spkr(int port, uint8_t v) { return stnStore(stnAutoSpkr, port, v); }
inline uint8_t get_stn_fwd(int port) { return stnByte(stnFwd, port); }
inline bool set_stn_fwd(int port, uint8_t v) { return stnStore(stnFwd, port, v); }
inline uint8_t get_stn_dnd(int port) { return stnByte(stnDnd, port); }
inline bool set_stn_dnd(int port, uint8_t v) { return stnStore(stnDnd, port, v); }
inline uint8_t get_stn_data_line(int port) { return stnByte(stnDataLine, port); }
inline bool set_stn_data_line(int port, uint8_t v) { return stnStore(stnDataLine, port, v); }
inline uint8_t get_stn_howling_tone(int port) { return stnByte(stnHowlingTone, port); }
inline bool set_stn_howling_tone(int port, uint8_t v) { return stnStore(stnHowlingTone, port, v); }
inline uint8_t get_stn_door_signal(int port) { return stnByte(stnDoorSignal, port); }
inline bool set_stn_door_signal(int port, uint8_t v) { return stnStore(stnDoorSignal, port, v); }
inline uint8_t get_stn_no_touch_ans(int port) { return stnByte(stnNoTouchAns, port); }
inline bool set_stn_no_touch_ans(int port, uint8_t v) { return stnStore(stnNoTouchAns, port, v); }
inline uint8_t get_stn_page(int port) { return stnByte(stnPage, port); }
inline bool set_stn_page(int port, uint8_t v) { return stnStore(stnPage, port, v); }
inline uint8_t get_stn_spkr_phone(int port) { return stnByte(stnSpkrPhone, port); }
inline bool set_stn_spkr_phone(int port, uint8_t v) { return stnStore(stnSpkrPhone, port, v); }
inline uint8_t get_stn_co_warning_3min(int port) { return stnByte(stnCoWarning3min, port); }
inline bool set_stn_co_warning_3min(int port, uint8_t v) {
    return stnStore(stnCoWarning3min, port, v);
}
inline uint8_t get_stn_auto_hold(int port) { return stnByte(stnAutoHold, port); }
inline bool set_stn_auto_hold(int port, uint8_t v) { return stnStore(stnAutoHold, port, v); }
inline uint8_t get_stn_co_call_drop_tmr(int port) { return stnByte(stnCoCallDropTmr, port); }
inline bool set_stn_co_call_drop_tmr(int port, uint8_t v) {
    return stnStore(stnCoCallDropTmr, port, v);
}
inline uint8_t get_stn_ind_co_access(int port) { return stnByte(stnIndCoAccess, port); }
inline bool set_stn_ind_co_access(int port, uint8_t v) { return stnStore(stnIndCoAccess, port, v); }
inline uint8_t get_stn_co_queue(int port) { return stnByte(stnCoQueue, port); }
inline bool set_stn_co_queue(int port, uint8_t v) { return stnStore(stnCoQueue, port, v); }
inline uint8_t get_stn_co_btn_pgm(int port) { return stnByte(stnCoBtnPgm, port); }
inline bool set_stn_co_btn_pgm(int port, uint8_t v) { return stnStore(stnCoBtnPgm, port, v); }
inline uint8_t get_stn_did_call_wait(int port) { return stnByte(stnDidCallWait, port); }
inline bool set_stn_did_call_wait(int port, uint8_t v) { return stnStore(stnDidCallWait, port, v); }
inline uint8_t get_stn_pla(int port) { return stnByte(stnPla, port); }
inline bool set_stn_pla(int port, uint8_t v) { return stnStore(stnPla, port, v); }
inline uint8_t get_stn_prepaid_call(int port) { return stnByte(stnPrepaidCall, port); }
inline bool set_stn_prepaid_call(int port, uint8_t v) { return stnStore(stnPrepaidCall, port, v); }
inline uint8_t get_stn_spd(int port) { return stnByte(stnSpd, port); }
inline bool set_stn_spd(int port, uint8_t v) { return stnStore(stnSpd, port, v); }
inline uint8_t get_stn_admin_pgm(int port) { return stnByte(stnAdminPgm, port); }
inline bool set_stn_admin_pgm(int port, uint8_t v) { return stnStore(stnAdminPgm, port, v); }
inline uint8_t get_stn_alarm_oblx(int port) { return stnByte(stnAlarmOblx, port); }
inline bool set_stn_alarm_oblx(int port, uint8_t v) { return stnStore(stnAlarmOblx, port, v); }
inline uint8_t get_stn_alarm_rau1(int port) { return stnByte(stnAlarmRau1, port); }
inline bool set_stn_alarm_rau1(int port, uint8_t v) { return stnStore(stnAlarmRau1, port, v); }
// Only VOZU and RIZO hold this bit.
inline uint8_t get_stn_alarm_rau2(int port) { return stnByte(stnAlarmRau2, port); }
inline bool set_stn_alarm_rau2(int port, uint8_t v) { return stnStore(stnAlarmRau2, port, v); }
inline uint8_t get_stn_hebx_access(int port) { return stnByte(stnHebxAccess, port); }
inline bool set_stn_hebx_access(int port, uint8_t v) { return stnStore(stnHebxAccess, port, v); }
inline uint8_t get_stn_group_listen(int port) { return stnByte(stnGroupListen, port); }
inline bool set_stn_group_listen(int port, uint8_t v) { return stnStore(stnGroupListen, port, v); }
inline uint8_t get_stn_override_priv(int port) { return stnByte(stnOverridePriv, port); }
inline bool set_stn_override_priv(int port, uint8_t v) {
    return stnStore(stnOverridePriv, port, v);
}
inline uint8_t get_stn_smdr_hidden(int port) { return stnByte(stnSmdrHidden, port); }
inline bool set_stn_smdr_hidden(int port, uint8_t v) { return stnStore(stnSmdrHidden, port, v); }
inline uint8_t get_stn_voice_over(int port) { return stnByte(stnVoiceOver, port); }
inline bool set_stn_voice_over(int port, uint8_t v) { return stnStore(stnVoiceOver, port, v); }
inline uint8_t get_stn_warm_line(int port) { return stnByte(stnWarmLine, port); }
inline bool set_stn_warm_line(int port, uint8_t v) { return stnStore(stnWarmLine, port, v); }
inline uint8_t get_stn_isdn_clip(int port) { return stnByte(stnIsdnClip, port); }
inline bool set_stn_isdn_clip(int port, uint8_t v) { return stnStore(stnIsdnClip, port, v); }
inline uint8_t get_stn_isdn_colp(int port) { return stnByte(stnIsdnColp, port); }
inline bool set_stn_isdn_colp(int port, uint8_t v) { return stnStore(stnIsdnColp, port, v); }
inline uint8_t get_stn_isdn_co_mw(int port) { return stnByte(stnIsdnCoMw, port); }
inline bool set_stn_isdn_co_mw(int port, uint8_t v) { return stnStore(stnIsdnCoMw, port, v); }
inline uint8_t get_stn_isdn_ext_or_atd(int port) { return stnByte(stnIsdnExtOrAtd, port); }
inline bool set_stn_isdn_ext_or_atd(int port, uint8_t v) {
    return stnStore(stnIsdnExtOrAtd, port, v);
}
inline uint8_t get_stn_isdn_keypad_send(int port) { return stnByte(stnIsdnKeypadSend, port); }
inline bool set_stn_isdn_keypad_send(int port, uint8_t v) {
    return stnStore(stnIsdnKeypadSend, port, v);
}
inline uint8_t get_stn_isdn_long_short(int port) { return stnByte(stnIsdnLongShort, port); }
inline bool set_stn_isdn_long_short(int port, uint8_t v) {
    return stnStore(stnIsdnLongShort, port, v);
}
inline uint8_t get_stn_isdn_clir(int port) { return stnByte(stnIsdnClir, port); }
inline bool set_stn_isdn_clir(int port, uint8_t v) { return stnStore(stnIsdnClir, port, v); }
inline uint8_t get_stn_isdn_colr(int port) { return stnByte(stnIsdnColr, port); }
inline bool set_stn_isdn_colr(int port, uint8_t v) { return stnStore(stnIsdnColr, port, v); }
inline uint8_t get_stn_isdn_cli_name_display(int port) {
    return stnByte(stnIsdnCliNameDisplay, port);
}
inline bool set_stn_isdn_cli_name_display(int port, uint8_t v) {
    return stnStore(stnIsdnCliNameDisplay, port, v);
}
inline uint8_t get_stn_isdn_cli_or_redirect_display(int port) {
    return stnByte(stnIsdnCliOrRedirect, port);
}
inline bool set_stn_isdn_cli_or_redirect_display(int port, uint8_t v) {
    return stnStore(stnIsdnCliOrRedirect, port, v);
}
inline uint8_t get_stn_prog_ind(int port) { return stnByte(stnProgInd, port); }
inline bool set_stn_prog_ind(int port, uint8_t v) { return stnStore(stnProgInd, port, v); }
inline uint8_t get_stn_caller_voice(int port) { return stnByte(stnCallerVoice, port); }
inline bool set_stn_caller_voice(int port, uint8_t v) { return stnStore(stnCallerVoice, port, v); }
// 1: the port is the master of a linked pair.
inline uint8_t get_stn_linked_master(int port) { return stnByte(stnLinkedMaster, port); }
// Returns the same value as get_stn_linked_master.
inline uint8_t get_stn_linked_master_twin(int port) { return get_stn_linked_master(port); }
inline bool set_stn_linked_master(int port, uint8_t v) {
    return stnStore(stnLinkedMaster, port, v);
}
inline uint8_t get_stn_two_way_record(int port) { return stnByte(stnTwoWayRecord, port); }
inline bool set_stn_two_way_record(int port, uint8_t v) {
    return stnStore(stnTwoWayRecord, port, v);
}
inline uint8_t get_stn_fax_mode(int port) { return stnByte(stnFaxMode, port); }
inline bool set_stn_fax_mode(int port, uint8_t v) { return stnStore(stnFaxMode, port, v); }
inline uint8_t get_stn_offnet_call_mode(int port) { return stnByte(stnOffnetCallMode, port); }
inline bool set_stn_offnet_call_mode(int port, uint8_t v) {
    return stnStore(stnOffnetCallMode, port, v);
}
inline uint8_t get_stn_error_tone_for_tad(int port) { return stnByte(stnErrorToneForTad, port); }
inline bool set_stn_error_tone_for_tad(int port, uint8_t v) {
    return stnStore(stnErrorToneForTad, port, v);
}
inline uint8_t get_stn_ucd_grp_service(int port) { return stnByte(stnUcdGrpService, port); }
inline bool set_stn_ucd_grp_service(int port, uint8_t v) {
    return stnStore(stnUcdGrpService, port, v);
}
inline uint8_t get_stn_ring_grp_service(int port) { return stnByte(stnRingGrpService, port); }
inline bool set_stn_ring_grp_service(int port, uint8_t v) {
    return stnStore(stnRingGrpService, port, v);
}
inline uint8_t get_stn_did_rest(int port) { return stnByte(stnDidRest, port); }
inline bool set_stn_did_rest(int port, uint8_t v) { return stnStore(stnDidRest, port, v); }
inline uint8_t get_stn_hebx_msg_wait_ret_pass(int port) {
    return stnByte(stnHebxMsgWaitRetPass, port);
}
inline bool set_stn_hebx_msg_wait_ret_pass(int port, uint8_t v) {
    return stnStore(stnHebxMsgWaitRetPass, port, v);
}
inline uint8_t get_stn_hebx_msg_wait_ret_date_time(int port) {
    return stnByte(stnHebxMsgWaitRetDateTime, port);
}
inline bool set_stn_hebx_msg_wait_ret_date_time(int port, uint8_t v) {
    return stnStore(stnHebxMsgWaitRetDateTime, port, v);
}
inline uint8_t get_stn_stop_camp_on_tone(int port) { return stnByte(stnStopCampOnTone, port); }
inline bool set_stn_stop_camp_on_tone(int port, uint8_t v) {
    return stnStore(stnStopCampOnTone, port, v);
}
inline uint8_t get_stn_loop_lcr_accnt(int port) { return stnByte(stnLoopLcrAccnt, port); }
inline bool set_stn_loop_lcr_accnt(int port, uint8_t v) {
    return stnStore(stnLoopLcrAccnt, port, v);
}
inline uint8_t get_stn_lifo_dawx(int port) { return stnByte(stnLifoDawx, port); }
inline bool set_stn_lifo_dawx(int port, uint8_t v) { return stnStore(stnLifoDawx, port, v); }
// 1: forwarding off-net is not allowed.
inline uint8_t get_stn_offnet_fwd(int port) { return stnByte(stnOffnetFwd, port); }
inline bool set_stn_offnet_fwd(int port, uint8_t v) { return stnStore(stnOffnetFwd, port, v); }
// Absent in OFFICE and OKAZU.
inline uint8_t get_stn_msn_wait(int port) { return stnByte(stnMsnWait, port); }
inline bool set_stn_msn_wait(int port, uint8_t v) { return stnStore(stnMsnWait, port, v); }
inline uint8_t get_stn_slt_b_call_block(int port) { return stnByte(stnSltBCallBlock, port); }
inline bool set_stn_slt_b_call_block(int port, uint8_t v) {
    return stnStore(stnSltBCallBlock, port, v);
}
inline uint8_t get_stn_incoming_call_drop_timer(int port) {
    return stnByte(stnIncomingCallDropTimer, port);
}
inline bool set_stn_incoming_call_drop_timer(int port, uint8_t v) {
    return stnStore(stnIncomingCallDropTimer, port, v);
}
inline uint8_t get_stn_sta_account(int port) { return stnByte(stnStaAccount, port); }
inline bool set_stn_sta_account(int port, uint8_t v) { return stnStore(stnStaAccount, port, v); }
inline uint8_t get_stn_cid_type(int port) { return stnByte(stnCidType, port); }
inline bool set_stn_cid_type(int port, uint8_t v) { return stnStore(stnCidType, port, v); }
inline uint8_t get_stn_door_open(int port) { return stnByte(stnDoorOpen, port); }
inline bool set_stn_door_open(int port, uint8_t v) { return stnStore(stnDoorOpen, port, v); }
inline uint8_t get_stn_dummy_stn(int port) { return stnByte(stnDummyStn, port); }
inline bool set_stn_dummy_stn(int port, uint8_t v) { return stnStore(stnDummyStn, port, v); }
inline uint8_t get_stn_forced_hf(int port) { return stnByte(stnForcedHf, port); }
inline bool set_stn_forced_hf(int port, uint8_t v) { return stnStore(stnForcedHf, port, v); }
inline uint8_t get_stn_disa_rest(int port) { return stnByte(stnDisaRest, port); }
inline bool set_stn_disa_rest(int port, uint8_t v) { return stnStore(stnDisaRest, port, v); }
inline uint8_t get_stn_emer_supervisor(int port) { return stnByte(stnEmerSupervisor, port); }
inline bool set_stn_emer_supervisor(int port, uint8_t v) {
    return stnStore(stnEmerSupervisor, port, v);
}
// Absent in OKAZU, like the four flags after it.
inline uint8_t get_stn_station_port_block(int port) { return stnByte(stnStationPortBlock, port); }
inline bool set_stn_station_port_block(int port, uint8_t v) {
    return stnStore(stnStationPortBlock, port, v);
}
inline uint8_t get_stn_auto_fwd_dawx(int port) { return stnByte(stnAutoFwdDawx, port); }
inline bool set_stn_auto_fwd_dawx(int port, uint8_t v) { return stnStore(stnAutoFwdDawx, port, v); }
inline uint8_t get_stn_listen_redial_dtmf(int port) { return stnByte(stnListenRedialDtmf, port); }
inline bool set_stn_listen_redial_dtmf(int port, uint8_t v) {
    return stnStore(stnListenRedialDtmf, port, v);
}
// "Collect Call Blocking" has a getter only, by StationId.
inline uint8_t get_stn_cc_blocking(StationId id) {
    // Tests the id's class before the port, so a valid port whose class is rejected reads 0.
    return IsStationId(id) ? stnByte(stnCcBlocking, id.port) : 0;
}
// Absent in OKAZU.
inline uint8_t get_stn_preselected_msg(int port) { return stnByte(stnPreselectedMsg, port); }
inline bool set_stn_preselected_msg(int port, uint8_t v) {
    return stnStore(stnPreselectedMsg, port, v);
}
// In OKAZU this is bit 7 of byte 48, where OFFICE uses bit 0 of the same byte.
inline uint8_t get_stn_cli_type(int port) { return stnByte(stnCliType, port); }
inline bool set_stn_cli_type(int port, uint8_t v) { return stnStore(stnCliType, port, v); }

// Console chain: a keyset's Map_dev_no names its first DSS/DLS console, each console the next,
// the last 0; the keyset's flexible buttons run on across its consoles, 48 each.
constexpr int kFlexButtonsPerStation = 48;
// The port whose record holds button n (1-based) of the station; 0 when the id is invalid or
// the chain ends before that button's console. A walk never takes more than NO_OF_STNS steps.
int find_flex_button_owner(StationId id, int button);
// 48 for every console walked from the keyset (asc_dev) before this station is reached; 0 for
// a station whose asc_dev is 0.
int count_chain_flex_buttons(StationId id);
