/*
 * Lays out one station-group record per edition and wraps each field in a guarded get/set pair. A
 * Field gives an offset per edition column, then bit position, width and byte order, and for
 * arrays a stride and count. Past the member words each group type reads the same bytes through
 * its own Fields, so fields of different types overlap. Every accessor first tests IsGroupNumber
 * and returns a default or false without touching the image. None of the inline accessors checks
 * the hunt type, so after set_grp_hunt_type the old layout's bytes stay until a Set...Defaults
 * routine rewrites them.
 */
#pragma once

#include "field.h"
#include "stationRecord.h"
#include "validators.h"
#include "valueRules.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// PGM_STN_GRP_STR, one record per group 1..NO_OF_STN_GRP; record 0 belongs to no group. The
// attributes after the members overlay each other by group type. Words are big-endian; b.n
// flags are bit n of byte b.
// clang-format off
//                                          section         VOZU RIZO MUZO OFFICE OKAZU  bit w  order stride n
constexpr Field grpHuntType{Sec::StnGroup,                 {0,   0,   0,   0,     0},    0,  8, BE};
// Thirty-two words of 2 bytes: in the first three editions they end exactly where grpFlags0 begins
// (1 + 64 = 65, 2 + 64 = 66); in the last two groupMemberCount keeps the index below 26, and 2 +
// 26 × 2 = 54 is where grpFlags0 begins there.
constexpr Field grpMember{Sec::StnGroup,                   {1,   1,   2,   2,     2},    0, 16, BE,   2,     32};
// The first flag bytes of every layout, as the defaults write them.
constexpr Field grpFlags0{Sec::StnGroup,                   {65,  65,  66,  54,    54},   0,  8, BE};
// UCD keeps overflow auto drop, member forwarding and queue tone in this byte; the voice-mail SMDI
// port uses it in every edition, and in VOZU and RIZO it is also the high byte of the
// circular/terminal and ring announcement-1 timers.
constexpr Field grpUcdFlags1{Sec::StnGroup,                {66,  66,  67,  55,    55},   0,  8, BE};
// Pick-up attribute of every type; auto pick-up of a Pick-Up group.
constexpr Field grpPickup{Sec::StnGroup,                   {65,  65,  66,  54,    54},   7,  1, BE};

// Attr.Cir_term, types 1 and 2.
constexpr Field grpCirTermRerouteNoMember{Sec::StnGroup,   {65,  65,  66,  54,    54},   6,  1, BE};
// Bit 5 is the repeat-announcement-2 flag in this, the UCD and the ring layout, which is why
// setAnnouncementDefaults can write it for all three through grpFlags0.
constexpr Field grpCirTermRptAnnc2{Sec::StnGroup,          {65,  65,  66,  54,    54},   5,  1, BE};
// Bit 4, set by the circular defaults except in Sweden and Korea; the voice-mail layout reads the
// same bit as its follow hunt type.
constexpr Field grpCirTermPilotHunt{Sec::StnGroup,         {65,  65,  66,  54,    54},   4,  1, BE};
// Bits 3, 2 and 1 are the three auto drops; the circular defaults clear all three through the 0xDE
// mask.
constexpr Field grpCirTermAnnc1AutoDrop{Sec::StnGroup,     {65,  65,  66,  54,    54},   3,  1, BE};
constexpr Field grpCirTermAnnc2AutoDrop{Sec::StnGroup,     {65,  65,  66,  54,    54},   2,  1, BE};
constexpr Field grpCirTermOverflowAutoDrop{Sec::StnGroup,  {65,  65,  66,  54,    54},   1,  1, BE};
// Bit 0 lies outside the 0xDE mask, so SetCircularGroupDefaults leaves member forwarding as it
// was.
constexpr Field grpCirTermMemberFwd{Sec::StnGroup,         {65,  65,  66,  54,    54},   0,  1, BE};
// Word right after the flag byte in VOZU and RIZO; in MUZO, OFFICE and OKAZU one byte is skipped
// first, the byte grpUcdFlags1 uses.
constexpr Field grpCirTermAnnc1QueTmr{Sec::StnGroup,       {66,  66,  68,  56,    56},   0, 16, BE};
constexpr Field grpCirTermAnnc2QueTmr{Sec::StnGroup,       {68,  68,  70,  58,    58},   0, 16, BE};
// 60 in Norway and 0 elsewhere after setAnnouncementDefaults, which writes bit 5 in the same pass.
constexpr Field grpCirTermQueRptAnnc2Tmr{Sec::StnGroup,    {70,  70,  72,  60,    60},   0, 16, BE};
// The announcement locations are zeroed by the circular, UCD, ring and voice-mail defaults.
constexpr Field grpCirTermAnnc1Loc{Sec::StnGroup,          {72,  72,  74,  62,    62},   0,  8, BE};
constexpr Field grpCirTermAnnc2Loc{Sec::StnGroup,          {73,  73,  75,  63,    63},   0,  8, BE};
// 180 after the circular defaults, 0 in the United Kingdom, Sweden, Norway and Denmark.
constexpr Field grpCirTermOverflowTmr{Sec::StnGroup,       {74,  74,  76,  64,    64},   0, 16, BE};
constexpr Field grpCirTermOverflowDest{Sec::StnGroup,      {76,  76,  78,  66,    66},   0, 16, BE};
constexpr Field grpCirTermMusicSrc{Sec::StnGroup,          {78,  78,  80,  68,    68},   0,  8, BE};
// In VOZU and RIZO this word starts at odd offset 79 right after the music source byte; MUZO,
// OFFICE and OKAZU skip one byte before it.
constexpr Field grpCirTermWrapUpTmr{Sec::StnGroup,         {79,  79,  82,  70,    70},   0, 16, BE};
constexpr Field grpCirTermNoAnsTmr{Sec::StnGroup,          {81,  81,  84,  72,    72},   0,  8, BE};
constexpr Field grpCirTermHuntIdx{Sec::StnGroup,           {82,  82,  85,  73,    73},   0,  8, BE};
constexpr Field grpCirTermAltDest{Sec::StnGroup,           {83,  83,  86,  74,    74},   0, 16, BE};
// 8-bit; 99 after the circular defaults, as for the UCD and ring counterparts.
constexpr Field grpCirTermMaxQueCallCnt{Sec::StnGroup,     {85,  85,  88,  76,    76},   0,  8, BE};
// Bit 7 of the byte after the maximum queued-call count; the 12-byte grpCirTermName begins on the
// next byte, except in OKAZU, which has no name.
constexpr Field grpCirTermQCountDisplay{Sec::StnGroup,     {86,  86,  89,  77,    77},   7,  1, BE};

// Attr.Ucd, type 3.
constexpr Field grpUcdRerouteNoMember{Sec::StnGroup,       {65,  65,  66,  54,    54},   6,  1, BE};
// Same bit 5 as the circular/terminal and ring repeat flag; only the neighbouring bits differ by
// type.
constexpr Field grpUcdRptAnnc2{Sec::StnGroup,              {65,  65,  66,  54,    54},   5,  1, BE};
// Bit 3, set by the UCD defaults in every nation.
constexpr Field grpUcdAcdWarningTone{Sec::StnGroup,        {65,  65,  66,  54,    54},   3,  1, BE};
// Bit 2, set by the UCD defaults only in Norway.
constexpr Field grpUcdAcdQueuedCall{Sec::StnGroup,         {65,  65,  66,  54,    54},   2,  1, BE};
// Bits 1 and 0 here, both cleared by the 0xD7 mask of the UCD defaults.
constexpr Field grpUcdAnnc1AutoDrop{Sec::StnGroup,         {65,  65,  66,  54,    54},   1,  1, BE};
constexpr Field grpUcdAnnc2AutoDrop{Sec::StnGroup,         {65,  65,  66,  54,    54},   0,  1, BE};
// Bit 7 of grpUcdFlags1, the only bit of that byte the UCD defaults clear.
constexpr Field grpUcdOverflowAutoDrop{Sec::StnGroup,      {66,  66,  67,  55,    55},   7,  1, BE};
constexpr Field grpUcdMemberFwd{Sec::StnGroup,             {66,  66,  67,  55,    55},   6,  1, BE};
// OKAZU has kAbsent for this bit.
constexpr Field grpUcdQueueTone{Sec::StnGroup,             {66,  66,  67,  55,    kAbsent}, 5, 1, BE};
// Starts one byte later than the circular/terminal announcement-1 timer in VOZU and RIZO, where
// UCD uses the extra flag byte; in MUZO, OFFICE and OKAZU both start at the same offset.
constexpr Field grpUcdAnnc1QueTmr{Sec::StnGroup,           {67,  67,  68,  56,    56},   0, 16, BE};
constexpr Field grpUcdAnnc2QueTmr{Sec::StnGroup,           {69,  69,  70,  58,    58},   0, 16, BE};
constexpr Field grpUcdQueRptAnnc2Tmr{Sec::StnGroup,        {71,  71,  72,  60,    60},   0, 16, BE};
constexpr Field grpUcdAnnc1Loc{Sec::StnGroup,              {73,  73,  74,  62,    62},   0,  8, BE};
constexpr Field grpUcdAnnc2Loc{Sec::StnGroup,              {74,  74,  75,  63,    63},   0,  8, BE};
constexpr Field grpUcdOverflowTmr{Sec::StnGroup,           {75,  75,  76,  64,    64},   0, 16, BE};
constexpr Field grpUcdOverflowDest{Sec::StnGroup,          {77,  77,  78,  66,    66},   0, 16, BE};
constexpr Field grpUcdMusicSrc{Sec::StnGroup,              {79,  79,  80,  68,    68},   0,  8, BE};
// 16-bit; the UCD defaults store 0 in Finland, otherwise 2.
constexpr Field grpUcdWrapUpTmr{Sec::StnGroup,             {80,  80,  82,  70,    70},   0, 16, BE};
constexpr Field grpUcdAltDest{Sec::StnGroup,               {82,  82,  84,  72,    72},   0, 16, BE};
// The UCD defaults store 30 here and 0 in the supervisor call count and the supervisor.
constexpr Field grpUcdSuperTmr{Sec::StnGroup,              {84,  84,  86,  74,    74},   0, 16, BE};
constexpr Field grpUcdSuperCallCnt{Sec::StnGroup,          {86,  86,  88,  76,    76},   0,  8, BE};
constexpr Field grpUcdSupervisor{Sec::StnGroup,            {87,  87,  90,  78,    78},   0, 16, BE};
// One byte per member slot: 89 + 32 = 121, where grpUcdMaxQueCallCnt starts in VOZU, and 80 + 26 =
// 106 in OFFICE, matching that edition's 26 members. get_grp_ucd_grp_priority reads 0 unless the
// slot passes the member test, while SetUcdGroupDefaults zeroes all slots without it.
constexpr Field grpUcdGrpPriority{Sec::StnGroup,           {89,  89,  92,  80,    80},   0,  8, BE,   1,     32};
constexpr Field grpUcdMaxQueCallCnt{Sec::StnGroup,         {121, 121, 124, 106,   106},  0,  8, BE};
// Not written by SetUcdGroupDefaults, so it keeps its previous bytes when a group becomes UCD.
constexpr Field grpUcdDndRingTmr{Sec::StnGroup,            {122, 122, 126, 108,   108},  0, 16, BE};

// Attr.Ring, type 4.
constexpr Field grpRingRptAnnc2{Sec::StnGroup,             {65,  65,  66,  54,    54},   5,  1, BE};
// Ring auto drops sit one bit lower than the circular/terminal ones (4, 3, 2 against 3, 2, 1), so
// the same flag byte decodes differently per type.
constexpr Field grpRingAnnc1AutoDrop{Sec::StnGroup,        {65,  65,  66,  54,    54},   4,  1, BE};
constexpr Field grpRingAnnc2AutoDrop{Sec::StnGroup,        {65,  65,  66,  54,    54},   3,  1, BE};
constexpr Field grpRingOverflowAutoDrop{Sec::StnGroup,     {65,  65,  66,  54,    54},   2,  1, BE};
constexpr Field grpRingMemberFwd{Sec::StnGroup,            {65,  65,  66,  54,    54},   1,  1, BE};
// Bit 0; the ring defaults' 0xDC mask leaves it and member forwarding unchanged.
constexpr Field grpRingQCountDisplay{Sec::StnGroup,        {65,  65,  66,  54,    54},   0,  1, BE};
constexpr Field grpRingAnnc1QueTmr{Sec::StnGroup,          {66,  66,  68,  56,    56},   0, 16, BE};
constexpr Field grpRingAnnc2QueTmr{Sec::StnGroup,          {68,  68,  70,  58,    58},   0, 16, BE};
constexpr Field grpRingQueRptAnnc2Tmr{Sec::StnGroup,       {70,  70,  72,  60,    60},   0, 16, BE};
constexpr Field grpRingAnnc1Loc{Sec::StnGroup,             {72,  72,  74,  62,    62},   0,  8, BE};
constexpr Field grpRingAnnc2Loc{Sec::StnGroup,             {73,  73,  75,  63,    63},   0,  8, BE};
// Ring puts its wrap-up timer before the overflow timer, the reverse of the circular/terminal, UCD
// and voice-mail layouts.
constexpr Field grpRingWrapUpTmr{Sec::StnGroup,            {74,  74,  76,  64,    64},   0, 16, BE};
constexpr Field grpRingOverflowTmr{Sec::StnGroup,          {76,  76,  78,  66,    66},   0, 16, BE};
constexpr Field grpRingOverflowDest{Sec::StnGroup,         {78,  78,  80,  68,    68},   0, 16, BE};
constexpr Field grpRingMusicSrc{Sec::StnGroup,             {80,  80,  82,  70,    70},   0,  8, BE};
constexpr Field grpRingMaxQueCallCnt{Sec::StnGroup,        {81,  81,  83,  71,    71},   0,  8, BE};
// Not written by SetRingGroupDefaults, so it keeps whatever the bytes held before the type change.
constexpr Field grpRingSupervisor{Sec::StnGroup,           {82,  82,  84,  72,    72},   0, 16, BE};

// Attr.Vm, type 5.
constexpr Field grpVmFollowHuntType{Sec::StnGroup,         {65,  65,  66,  54,    54},   4,  1, BE};
// Bit 1, cleared by the 0xFE mask of the voice-mail defaults.
constexpr Field grpVmOverflowAutoDrop{Sec::StnGroup,       {65,  65,  66,  54,    54},   1,  1, BE};
// Same byte as grpUcdFlags1 in every edition; SetVoiceMailGroupDefaults writes 4 in the first two
// editions and 0 in the rest.
constexpr Field grpVmSmdiPort{Sec::StnGroup,               {66,  66,  67,  55,    55},   0,  8, BE};
constexpr Field grpVmAnnc1QueTmr{Sec::StnGroup,            {67,  67,  68,  56,    56},   0, 16, BE};
constexpr Field grpVmAnnc2QueTmr{Sec::StnGroup,            {69,  69,  70,  58,    58},   0, 16, BE};
constexpr Field grpVmQueRptAnnc2Tmr{Sec::StnGroup,         {71,  71,  72,  60,    60},   0, 16, BE};
constexpr Field grpVmAnnc1Loc{Sec::StnGroup,               {73,  73,  74,  62,    62},   0,  8, BE};
constexpr Field grpVmAnnc2Loc{Sec::StnGroup,               {74,  74,  75,  63,    63},   0,  8, BE};
constexpr Field grpVmOverflowTmr{Sec::StnGroup,            {75,  75,  76,  64,    64},   0, 16, BE};
constexpr Field grpVmOverflowDest{Sec::StnGroup,           {77,  77,  78,  66,    66},   0, 16, BE};
constexpr Field grpVmMusicSrc{Sec::StnGroup,               {79,  79,  80,  68,    68},   0,  8, BE};
// 16-bit; 8 in Australia and New Zealand, otherwise 2, after the voice-mail defaults.
constexpr Field grpVmWrapUpTmr{Sec::StnGroup,              {80,  80,  82,  70,    70},   0, 16, BE};
constexpr Field grpVmNoAnsTmr{Sec::StnGroup,               {82,  82,  84,  72,    72},   0,  8, BE};
// The voice-mail defaults store 1 here and 2 in grpVmGetVoiceMail.
constexpr Field grpVmPutVoiceMail{Sec::StnGroup,           {83,  83,  85,  73,    73},   0,  8, BE};
constexpr Field grpVmGetVoiceMail{Sec::StnGroup,           {84,  84,  86,  74,    74},   0,  8, BE};
constexpr Field grpVmHuntIdx{Sec::StnGroup,                {85,  85,  87,  75,    75},   0,  8, BE};

// Attr.Pickup, type 6.
constexpr Field grpPickupAllMemberRing{Sec::StnGroup,      {65,  65,  66,  54,    54},   6,  1, BE};

// Hunt group names, 12 characters; the older KAZU edition has none.
//                                          section         VOZU RIZO MUZO OFFICE OKAZU    length
constexpr BytesField grpCirTermName{Sec::StnGroup,         {87,  87,  90,  78,    kAbsent}, {12, 12, 12, 12, 12}};
// Starts right after grpUcdDndRingTmr, which takes 122 and 123 in VOZU; OKAZU has kAbsent.
constexpr BytesField grpUcdName{Sec::StnGroup,             {124, 124, 128, 110,   kAbsent}, {12, 12, 12, 12, 12}};
// Starts right after grpRingSupervisor; OKAZU has kAbsent.
constexpr BytesField grpRingName{Sec::StnGroup,            {84,  84,  86,  74,    kAbsent}, {12, 12, 12, 12, 12}};

// Run-time record of a group in the protected system data, eight words from 0xEE186 + 16 x
// group; known for the VOZU edition only.
//                                          section    VOZU     RIZO     MUZO     OFFICE   OKAZU      length                       stride n
constexpr BytesField grpRuntime{Sec::File,            {0xEE186, kAbsent, kAbsent, kAbsent, kAbsent}, {16, 16, 16, 16, 16}, 16,    49};
// clang-format on

// Group types of grpHuntType.
enum GroupType : uint8_t {
    // Values of grpHuntType; kGrpUcd is the value the UCD priority accessors require before
    // reading or writing a slot.
    kGrpNone = 0,
    kGrpCircular = 1,
    kGrpTerminal = 2,
    kGrpUcd = 3,
    kGrpRing = 4,
    kGrpVoiceMail = 5,
    kGrpPickup = 6,
    kGrpNetVm = 7,
};

// Members a group holds: 32, or 26 in both KAZU editions.
int groupMemberCount();
// A group id follows the ports: NO_OF_STNS + group.
inline bool IsGroupId(int value) {
    // Ids follow the ports: with 300 ports and 40 groups, ids run 301 to 340, and 300 itself is
    // the last port, not a group.
    return value > NO_OF_STNS() && value <= NO_OF_STNS() + NO_OF_STN_GRP();
}

// Access by group: a value that is no group number reads the default and stores nothing.
inline uint16_t grpValue(const Field& f, int group, uint16_t dflt = 0) {
    // Element 0 of the field in record group; dflt is also handed on to wordOf.
    return IsGroupNumber(group) ? wordOf(f, group, 0, dflt) : dflt;
}
inline uint8_t grpByte(const Field& f, int group) {
    // Keeps only the low 8 bits of grpValue; every caller in this header passes an 8-bit or 1-bit
    // field, and updateFlags uses it on the two flag bytes.
    return static_cast<uint8_t>(grpValue(f, group));
}
inline bool grpStore(const Field& f, int group, uint32_t value) {
    // The value is uint32_t so 8-bit, 16-bit and 1-bit setters share one path; for a group number
    // the result is write's own.
    return IsGroupNumber(group) && write(f, group, value);
}
inline std::string grpText(const BytesField& f, int group) {
    // Empty string when the value is no group number; otherwise storedText shapes the bytes read.
    return IsGroupNumber(group) ? storedText(read(f, group)) : std::string();
}
inline bool grpStoreText(const BytesField& f, int group, const std::string& text) {
    // False without calling write for a value that is no group number.
    return IsGroupNumber(group) && write(f, group, text);
}

inline uint8_t get_grp_hunt_type(int group) { return grpByte(grpHuntType, group); }
// Writes only the type byte; the attribute bytes keep the previous type's layout until one of the
// Set...Defaults routines rewrites them.
inline bool set_grp_hunt_type(int group, uint8_t type) {
    return grpStore(grpHuntType, group, type);
}

// Member i (0..groupMemberCount()-1): a station port, 0 for none; a NET VM group keeps a
// networking number in member 0.
inline bool isGroupMemberIndex(int i) { return isIndexBelow(i, groupMemberCount()); }
// An out-of-range index or a value that is no group number reads 0, the same as an empty slot, so
// 0 alone cannot tell them apart.
inline uint16_t get_grp_member(int group, int i) {
    return isGroupMemberIndex(i) && IsGroupNumber(group) ? wordOf(grpMember, group, i) : 0;
}
// Index and group are tested before write; the port is stored as given, with no check that it
// names a station.
inline bool set_grp_member(int group, int i, uint16_t port) {
    return isGroupMemberIndex(i) && IsGroupNumber(group) && write(grpMember, group, port, i);
}
// Every member word of the group; empty for a value that is no group.
std::vector<uint16_t> get_grp_member_list(int group);

// Circular and terminal groups.
inline uint8_t get_grp_cir_term_pickup(int group) { return grpByte(grpPickup, group); }
// All five types route their pickup accessors to grpPickup, bit 7 of grpFlags0, and each defaults
// routine clears it.
inline bool set_grp_cir_term_pickup(int group, uint8_t v) { return grpStore(grpPickup, group, v); }
inline uint8_t get_grp_cir_term_reroute_no_member(int group) {
    return grpByte(grpCirTermRerouteNoMember, group);
}
inline bool set_grp_cir_term_reroute_no_member(int group, uint8_t v) {
    return grpStore(grpCirTermRerouteNoMember, group, v);
}
inline uint8_t get_grp_cir_term_rpt_annc2(int group) { return grpByte(grpCirTermRptAnnc2, group); }
inline bool set_grp_cir_term_rpt_annc2(int group, uint8_t v) {
    return grpStore(grpCirTermRptAnnc2, group, v);
}
inline uint8_t get_grp_cir_term_pilot_hunt(int group) {
    return grpByte(grpCirTermPilotHunt, group);
}
inline bool set_grp_cir_term_pilot_hunt(int group, uint8_t v) {
    return grpStore(grpCirTermPilotHunt, group, v);
}
inline uint8_t get_grp_cir_term_annc1_auto_drop(int group) {
    return grpByte(grpCirTermAnnc1AutoDrop, group);
}
inline bool set_grp_cir_term_annc1_auto_drop(int group, uint8_t v) {
    return grpStore(grpCirTermAnnc1AutoDrop, group, v);
}
inline uint8_t get_grp_cir_term_annc2_auto_drop(int group) {
    return grpByte(grpCirTermAnnc2AutoDrop, group);
}
inline bool set_grp_cir_term_annc2_auto_drop(int group, uint8_t v) {
    return grpStore(grpCirTermAnnc2AutoDrop, group, v);
}
inline uint8_t get_grp_cir_term_overflow_auto_drop(int group) {
    return grpByte(grpCirTermOverflowAutoDrop, group);
}
inline bool set_grp_cir_term_overflow_auto_drop(int group, uint8_t v) {
    return grpStore(grpCirTermOverflowAutoDrop, group, v);
}
inline uint8_t get_grp_cir_term_member_fwd(int group) {
    return grpByte(grpCirTermMemberFwd, group);
}
inline bool set_grp_cir_term_member_fwd(int group, uint8_t v) {
    return grpStore(grpCirTermMemberFwd, group, v);
}
// Full 16-bit word; the circular defaults write 15, or 10 in Norway.
inline uint16_t get_grp_cir_term_annc1_que_tmr(int group) {
    return grpValue(grpCirTermAnnc1QueTmr, group);
}
inline bool set_grp_cir_term_annc1_que_tmr(int group, uint16_t v) {
    return grpStore(grpCirTermAnnc1QueTmr, group, v);
}
inline uint16_t get_grp_cir_term_annc2_que_tmr(int group) {
    return grpValue(grpCirTermAnnc2QueTmr, group);
}
inline bool set_grp_cir_term_annc2_que_tmr(int group, uint16_t v) {
    return grpStore(grpCirTermAnnc2QueTmr, group, v);
}
inline uint16_t get_grp_cir_term_que_rpt_annc2_tmr(int group) {
    return grpValue(grpCirTermQueRptAnnc2Tmr, group);
}
inline bool set_grp_cir_term_que_rpt_annc2_tmr(int group, uint16_t v) {
    return grpStore(grpCirTermQueRptAnnc2Tmr, group, v);
}
inline uint8_t get_grp_cir_term_annc1_loc(int group) { return grpByte(grpCirTermAnnc1Loc, group); }
inline bool set_grp_cir_term_annc1_loc(int group, uint8_t v) {
    return grpStore(grpCirTermAnnc1Loc, group, v);
}
inline uint8_t get_grp_cir_term_annc2_loc(int group) { return grpByte(grpCirTermAnnc2Loc, group); }
inline bool set_grp_cir_term_annc2_loc(int group, uint8_t v) {
    return grpStore(grpCirTermAnnc2Loc, group, v);
}
inline uint16_t get_grp_cir_term_overflow_tmr(int group) {
    return grpValue(grpCirTermOverflowTmr, group);
}
inline bool set_grp_cir_term_overflow_tmr(int group, uint16_t v) {
    return grpStore(grpCirTermOverflowTmr, group, v);
}
// A numbering index.
inline uint16_t get_grp_cir_term_overflow_dest(int group) {
    return grpValue(grpCirTermOverflowDest, group);
}
inline bool set_grp_cir_term_overflow_dest(int group, uint16_t v) {
    return grpStore(grpCirTermOverflowDest, group, v);
}
inline uint8_t get_grp_cir_term_music_src(int group) { return grpByte(grpCirTermMusicSrc, group); }
inline bool set_grp_cir_term_music_src(int group, uint8_t v) {
    return grpStore(grpCirTermMusicSrc, group, v);
}
inline uint16_t get_grp_cir_term_wrap_up_tmr(int group) {
    return grpValue(grpCirTermWrapUpTmr, group);
}
inline bool set_grp_cir_term_wrap_up_tmr(int group, uint16_t v) {
    return grpStore(grpCirTermWrapUpTmr, group, v);
}
// 8-bit; 15 after the circular defaults, the same value the voice-mail defaults give their
// no-answer timer.
inline uint8_t get_grp_cir_term_no_ans_tmr(int group) { return grpByte(grpCirTermNoAnsTmr, group); }
inline bool set_grp_cir_term_no_ans_tmr(int group, uint8_t v) {
    return grpStore(grpCirTermNoAnsTmr, group, v);
}
// A port or a group id.
inline uint16_t get_grp_cir_term_alt_dest(int group) { return grpValue(grpCirTermAltDest, group); }
inline bool set_grp_cir_term_alt_dest(int group, uint16_t v) {
    return grpStore(grpCirTermAltDest, group, v);
}
inline uint8_t get_grp_cir_term_max_que_call_cnt(int group) {
    return grpByte(grpCirTermMaxQueCallCnt, group);
}
inline bool set_grp_cir_term_max_que_call_cnt(int group, uint8_t v) {
    return grpStore(grpCirTermMaxQueCallCnt, group, v);
}
// Bit 7 of byte 86 in VOZU; the ring layout keeps its queue count display in bit 0 of the flag
// byte instead.
inline uint8_t get_grp_cir_term_q_count_display(int group) {
    return grpByte(grpCirTermQCountDisplay, group);
}
inline bool set_grp_cir_term_q_count_display(int group, uint8_t v) {
    return grpStore(grpCirTermQCountDisplay, group, v);
}
// Empty string for a value that is no group number; otherwise storedText of the 12 stored bytes.
inline std::string get_grp_cir_term_name(int group) { return grpText(grpCirTermName, group); }
inline bool set_grp_cir_term_name(int group, const std::string& name) {
    return grpStoreText(grpCirTermName, group, name);
}

// UCD groups.
inline uint8_t get_grp_ucd_pickup(int group) { return grpByte(grpPickup, group); }
// Same bit as the circular/terminal pickup, so changing a group between those types keeps the
// setting.
inline bool set_grp_ucd_pickup(int group, uint8_t v) { return grpStore(grpPickup, group, v); }
inline uint8_t get_grp_ucd_reroute_no_member(int group) {
    return grpByte(grpUcdRerouteNoMember, group);
}
inline bool set_grp_ucd_reroute_no_member(int group, uint8_t v) {
    return grpStore(grpUcdRerouteNoMember, group, v);
}
inline uint8_t get_grp_ucd_rpt_annc2(int group) { return grpByte(grpUcdRptAnnc2, group); }
inline bool set_grp_ucd_rpt_annc2(int group, uint8_t v) {
    return grpStore(grpUcdRptAnnc2, group, v);
}
inline uint8_t get_grp_ucd_acd_warning_tone(int group) {
    return grpByte(grpUcdAcdWarningTone, group);
}
inline bool set_grp_ucd_acd_warning_tone(int group, uint8_t v) {
    return grpStore(grpUcdAcdWarningTone, group, v);
}
inline uint8_t get_grp_ucd_acd_queued_call(int group) {
    return grpByte(grpUcdAcdQueuedCall, group);
}
inline bool set_grp_ucd_acd_queued_call(int group, uint8_t v) {
    return grpStore(grpUcdAcdQueuedCall, group, v);
}
inline uint8_t get_grp_ucd_annc1_auto_drop(int group) {
    return grpByte(grpUcdAnnc1AutoDrop, group);
}
inline bool set_grp_ucd_annc1_auto_drop(int group, uint8_t v) {
    return grpStore(grpUcdAnnc1AutoDrop, group, v);
}
inline uint8_t get_grp_ucd_annc2_auto_drop(int group) {
    return grpByte(grpUcdAnnc2AutoDrop, group);
}
inline bool set_grp_ucd_annc2_auto_drop(int group, uint8_t v) {
    return grpStore(grpUcdAnnc2AutoDrop, group, v);
}
inline uint8_t get_grp_ucd_overflow_auto_drop(int group) {
    return grpByte(grpUcdOverflowAutoDrop, group);
}
inline bool set_grp_ucd_overflow_auto_drop(int group, uint8_t v) {
    return grpStore(grpUcdOverflowAutoDrop, group, v);
}
inline uint8_t get_grp_ucd_member_fwd(int group) { return grpByte(grpUcdMemberFwd, group); }
inline bool set_grp_ucd_member_fwd(int group, uint8_t v) {
    return grpStore(grpUcdMemberFwd, group, v);
}
// Bit 5 of grpUcdFlags1; OKAZU gives kAbsent as its offset.
inline uint8_t get_grp_ucd_queue_tone(int group) { return grpByte(grpUcdQueueTone, group); }
inline bool set_grp_ucd_queue_tone(int group, uint8_t v) {
    return grpStore(grpUcdQueueTone, group, v);
}
// In VOZU and RIZO this word starts one byte later than the circular/terminal one, so the two
// getters read different bytes of the same record there.
inline uint16_t get_grp_ucd_annc1_que_tmr(int group) { return grpValue(grpUcdAnnc1QueTmr, group); }
inline bool set_grp_ucd_annc1_que_tmr(int group, uint16_t v) {
    return grpStore(grpUcdAnnc1QueTmr, group, v);
}
inline uint16_t get_grp_ucd_annc2_que_tmr(int group) { return grpValue(grpUcdAnnc2QueTmr, group); }
inline bool set_grp_ucd_annc2_que_tmr(int group, uint16_t v) {
    return grpStore(grpUcdAnnc2QueTmr, group, v);
}
inline uint16_t get_grp_ucd_que_rpt_annc2_tmr(int group) {
    return grpValue(grpUcdQueRptAnnc2Tmr, group);
}
inline bool set_grp_ucd_que_rpt_annc2_tmr(int group, uint16_t v) {
    return grpStore(grpUcdQueRptAnnc2Tmr, group, v);
}
inline uint8_t get_grp_ucd_annc1_loc(int group) { return grpByte(grpUcdAnnc1Loc, group); }
inline bool set_grp_ucd_annc1_loc(int group, uint8_t v) {
    return grpStore(grpUcdAnnc1Loc, group, v);
}
inline uint8_t get_grp_ucd_annc2_loc(int group) { return grpByte(grpUcdAnnc2Loc, group); }
inline bool set_grp_ucd_annc2_loc(int group, uint8_t v) {
    return grpStore(grpUcdAnnc2Loc, group, v);
}
inline uint16_t get_grp_ucd_overflow_tmr(int group) { return grpValue(grpUcdOverflowTmr, group); }
inline bool set_grp_ucd_overflow_tmr(int group, uint16_t v) {
    return grpStore(grpUcdOverflowTmr, group, v);
}
inline uint16_t get_grp_ucd_overflow_dest(int group) { return grpValue(grpUcdOverflowDest, group); }
inline bool set_grp_ucd_overflow_dest(int group, uint16_t v) {
    return grpStore(grpUcdOverflowDest, group, v);
}
inline uint8_t get_grp_ucd_music_src(int group) { return grpByte(grpUcdMusicSrc, group); }
inline bool set_grp_ucd_music_src(int group, uint8_t v) {
    return grpStore(grpUcdMusicSrc, group, v);
}
// Defaults to 0 in Finland, otherwise 2.
inline uint16_t get_grp_ucd_wrap_up_tmr(int group) { return grpValue(grpUcdWrapUpTmr, group); }
inline bool set_grp_ucd_wrap_up_tmr(int group, uint16_t v) {
    return grpStore(grpUcdWrapUpTmr, group, v);
}
inline uint16_t get_grp_ucd_alt_dest(int group) { return grpValue(grpUcdAltDest, group); }
inline bool set_grp_ucd_alt_dest(int group, uint16_t v) {
    return grpStore(grpUcdAltDest, group, v);
}
inline uint16_t get_grp_ucd_super_tmr(int group) { return grpValue(grpUcdSuperTmr, group); }
inline bool set_grp_ucd_super_tmr(int group, uint16_t v) {
    return grpStore(grpUcdSuperTmr, group, v);
}
inline uint8_t get_grp_ucd_super_call_cnt(int group) { return grpByte(grpUcdSuperCallCnt, group); }
inline bool set_grp_ucd_super_call_cnt(int group, uint8_t v) {
    return grpStore(grpUcdSuperCallCnt, group, v);
}
inline uint16_t get_grp_ucd_supervisor(int group) { return grpValue(grpUcdSupervisor, group); }
// Stores any 16-bit value; it is not checked to be a member or a station.
inline bool set_grp_ucd_supervisor(int group, uint16_t port) {
    return grpStore(grpUcdSupervisor, group, port);
}
inline uint8_t get_grp_ucd_max_que_call_cnt(int group) {
    return grpByte(grpUcdMaxQueCallCnt, group);
}
inline bool set_grp_ucd_max_que_call_cnt(int group, uint8_t v) {
    return grpStore(grpUcdMaxQueCallCnt, group, v);
}
// 16-bit at 122 in VOZU; not written by the UCD defaults.
inline uint16_t get_grp_ucd_dnd_ring_tmr(int group) { return grpValue(grpUcdDndRingTmr, group); }
inline bool set_grp_ucd_dnd_ring_tmr(int group, uint16_t v) {
    return grpStore(grpUcdDndRingTmr, group, v);
}
inline std::string get_grp_ucd_name(int group) { return grpText(grpUcdName, group); }
inline bool set_grp_ucd_name(int group, const std::string& name) {
    return grpStoreText(grpUcdName, group, name);
}
// A member's priority, only for a UCD group, a member slot that holds a port and a member whose
// cached station id is valid; otherwise 0 and nothing stored.
uint8_t get_grp_ucd_grp_priority(int group, int i);
// False without storing when the group is no UCD group, the slot is empty or its station id is
// invalid; otherwise write's result.
bool set_grp_ucd_grp_priority(int group, int i, uint8_t priority);

// Ring groups.
inline uint8_t get_grp_ring_pickup(int group) { return grpByte(grpPickup, group); }
// Bit 7 of grpFlags0, cleared by the ring defaults.
inline bool set_grp_ring_pickup(int group, uint8_t v) { return grpStore(grpPickup, group, v); }
inline uint8_t get_grp_ring_rpt_annc2(int group) { return grpByte(grpRingRptAnnc2, group); }
inline bool set_grp_ring_rpt_annc2(int group, uint8_t v) {
    return grpStore(grpRingRptAnnc2, group, v);
}
inline uint8_t get_grp_ring_annc1_auto_drop(int group) {
    return grpByte(grpRingAnnc1AutoDrop, group);
}
inline bool set_grp_ring_annc1_auto_drop(int group, uint8_t v) {
    return grpStore(grpRingAnnc1AutoDrop, group, v);
}
inline uint8_t get_grp_ring_annc2_auto_drop(int group) {
    return grpByte(grpRingAnnc2AutoDrop, group);
}
inline bool set_grp_ring_annc2_auto_drop(int group, uint8_t v) {
    return grpStore(grpRingAnnc2AutoDrop, group, v);
}
inline uint8_t get_grp_ring_overflow_auto_drop(int group) {
    return grpByte(grpRingOverflowAutoDrop, group);
}
inline bool set_grp_ring_overflow_auto_drop(int group, uint8_t v) {
    return grpStore(grpRingOverflowAutoDrop, group, v);
}
// Bit 1, kept as it was by the ring defaults' 0xDC mask.
inline uint8_t get_grp_ring_member_fwd(int group) { return grpByte(grpRingMemberFwd, group); }
inline bool set_grp_ring_member_fwd(int group, uint8_t v) {
    return grpStore(grpRingMemberFwd, group, v);
}
inline uint8_t get_grp_ring_q_count_display(int group) {
    return grpByte(grpRingQCountDisplay, group);
}
inline bool set_grp_ring_q_count_display(int group, uint8_t v) {
    return grpStore(grpRingQCountDisplay, group, v);
}
inline uint16_t get_grp_ring_annc1_que_tmr(int group) {
    return grpValue(grpRingAnnc1QueTmr, group);
}
inline bool set_grp_ring_annc1_que_tmr(int group, uint16_t v) {
    return grpStore(grpRingAnnc1QueTmr, group, v);
}
inline uint16_t get_grp_ring_annc2_que_tmr(int group) {
    return grpValue(grpRingAnnc2QueTmr, group);
}
inline bool set_grp_ring_annc2_que_tmr(int group, uint16_t v) {
    return grpStore(grpRingAnnc2QueTmr, group, v);
}
inline uint16_t get_grp_ring_que_rpt_annc2_tmr(int group) {
    return grpValue(grpRingQueRptAnnc2Tmr, group);
}
inline bool set_grp_ring_que_rpt_annc2_tmr(int group, uint16_t v) {
    return grpStore(grpRingQueRptAnnc2Tmr, group, v);
}
inline uint8_t get_grp_ring_annc1_loc(int group) { return grpByte(grpRingAnnc1Loc, group); }
inline bool set_grp_ring_annc1_loc(int group, uint8_t v) {
    return grpStore(grpRingAnnc1Loc, group, v);
}
inline uint8_t get_grp_ring_annc2_loc(int group) { return grpByte(grpRingAnnc2Loc, group); }
inline bool set_grp_ring_annc2_loc(int group, uint8_t v) {
    return grpStore(grpRingAnnc2Loc, group, v);
}
// Word at 74 in VOZU, the offset the circular/terminal overflow timer uses.
inline uint16_t get_grp_ring_wrap_up_tmr(int group) { return grpValue(grpRingWrapUpTmr, group); }
inline bool set_grp_ring_wrap_up_tmr(int group, uint16_t v) {
    return grpStore(grpRingWrapUpTmr, group, v);
}
inline uint16_t get_grp_ring_overflow_tmr(int group) { return grpValue(grpRingOverflowTmr, group); }
inline bool set_grp_ring_overflow_tmr(int group, uint16_t v) {
    return grpStore(grpRingOverflowTmr, group, v);
}
inline uint16_t get_grp_ring_overflow_dest(int group) {
    return grpValue(grpRingOverflowDest, group);
}
inline bool set_grp_ring_overflow_dest(int group, uint16_t v) {
    return grpStore(grpRingOverflowDest, group, v);
}
inline uint8_t get_grp_ring_music_src(int group) { return grpByte(grpRingMusicSrc, group); }
inline bool set_grp_ring_music_src(int group, uint8_t v) {
    return grpStore(grpRingMusicSrc, group, v);
}
inline uint8_t get_grp_ring_max_que_call_cnt(int group) {
    return grpByte(grpRingMaxQueCallCnt, group);
}
inline bool set_grp_ring_max_que_call_cnt(int group, uint8_t v) {
    return grpStore(grpRingMaxQueCallCnt, group, v);
}
// 16-bit port, not written by SetRingGroupDefaults.
inline uint16_t get_grp_ring_supervisor(int group) { return grpValue(grpRingSupervisor, group); }
inline bool set_grp_ring_supervisor(int group, uint16_t port) {
    return grpStore(grpRingSupervisor, group, port);
}
inline std::string get_grp_ring_name(int group) { return grpText(grpRingName, group); }
inline bool set_grp_ring_name(int group, const std::string& name) {
    return grpStoreText(grpRingName, group, name);
}

// Voice-mail groups.
inline uint8_t get_grp_vm_pickup(int group) { return grpByte(grpPickup, group); }
inline bool set_grp_vm_pickup(int group, uint8_t v) { return grpStore(grpPickup, group, v); }
// 0 Terminal, 1 Circular.
inline uint8_t get_grp_vm_follow_hunt_type(int group) {
    // Bit 4 of the flag byte, the circular pilot-hunt bit; SetVoiceMailGroupDefaults clears it
    // with 0xFE, so a new voice-mail group starts at 0, Terminal.
    return grpByte(grpVmFollowHuntType, group);
}
inline bool set_grp_vm_follow_hunt_type(int group, uint8_t v) {
    return grpStore(grpVmFollowHuntType, group, v);
}
inline uint8_t get_grp_vm_overflow_auto_drop(int group) {
    return grpByte(grpVmOverflowAutoDrop, group);
}
inline bool set_grp_vm_overflow_auto_drop(int group, uint8_t v) {
    return grpStore(grpVmOverflowAutoDrop, group, v);
}
// A CommPortId.
inline uint8_t get_grp_vm_smdi_port(int group) { return grpByte(grpVmSmdiPort, group); }
// 8-bit store; the voice-mail defaults write 4 or 0 by edition, and the value shares its byte with
// grpUcdFlags1.
inline bool set_grp_vm_smdi_port(int group, uint8_t v) { return grpStore(grpVmSmdiPort, group, v); }
inline uint16_t get_grp_vm_overflow_tmr(int group) { return grpValue(grpVmOverflowTmr, group); }
inline bool set_grp_vm_overflow_tmr(int group, uint16_t v) {
    return grpStore(grpVmOverflowTmr, group, v);
}
inline uint16_t get_grp_vm_overflow_dest(int group) { return grpValue(grpVmOverflowDest, group); }
inline bool set_grp_vm_overflow_dest(int group, uint16_t v) {
    return grpStore(grpVmOverflowDest, group, v);
}
inline uint16_t get_grp_vm_wrap_up_tmr(int group) { return grpValue(grpVmWrapUpTmr, group); }
inline bool set_grp_vm_wrap_up_tmr(int group, uint16_t v) {
    return grpStore(grpVmWrapUpTmr, group, v);
}
inline uint8_t get_grp_vm_put_voice_mail(int group) { return grpByte(grpVmPutVoiceMail, group); }
inline bool set_grp_vm_put_voice_mail(int group, uint8_t v) {
    return grpStore(grpVmPutVoiceMail, group, v);
}
inline uint8_t get_grp_vm_get_voice_mail(int group) { return grpByte(grpVmGetVoiceMail, group); }
inline bool set_grp_vm_get_voice_mail(int group, uint8_t v) {
    return grpStore(grpVmGetVoiceMail, group, v);
}

// Pick-up groups.
inline uint8_t get_grp_pickup_auto_pickup(int group) { return grpByte(grpPickup, group); }
// Pick-up groups read the same bit 7 as the pickup attribute of every other type;
// SetPickupGroupDefaults clears it.
inline bool set_grp_pickup_auto_pickup(int group, uint8_t v) {
    return grpStore(grpPickup, group, v);
}
// Bit 6, cleared with bit 7 by SetPickupGroupDefaults; in the circular/terminal layout the same
// bit is the reroute-no-member flag.
inline uint8_t get_grp_pickup_all_member_ring(int group) {
    return grpByte(grpPickupAllMemberRing, group);
}
inline bool set_grp_pickup_all_member_ring(int group, uint8_t v) {
    return grpStore(grpPickupAllMemberRing, group, v);
}

// Pilot numbers: the NumberCode of the group in the pilot range of the numbering table; 0 for a
// value whose low byte is no group number. The raw form reads without the group test.
uint16_t GetGroupPilotNumber(int group);
// Skips both the group test and the low-byte mask applied by GetGroupPilotNumber, so for any other
// value the result is whatever flatElement and get_real_log_num_code make of it.
uint16_t GetGroupPilotNumberRaw(int group);
// The lowest group whose pilot number is the code; -1 written and 0 returned when none is.
// The empty number and 0xFFFF name no group.
int FindGroupByPilot(uint16_t code, int* group = nullptr);
// True unless the group byte is a group number whose first member is set.
bool IsGroupUndefined(uint8_t group);
// For the low byte v of a group id (NO_OF_STNS + group): the group is defined.
bool IsGroupKeyDefined(uint8_t v);

// The attributes a group receives with its type; some depend on the nation of the system
// record. Members are left as they are. False only for a value that is no group number.
bool SetCircularGroupDefaults(int group);
// Clears flag bits with 0xD7, sets bit 3 always, and zeroes every member priority and the run-time
// record; the members themselves are kept.
bool SetUcdGroupDefaults(int group);
// Clears bits 7, 6, 4, 3 and 2 of the flag byte; the supervisor and name keep their bytes.
bool SetRingGroupDefaults(int group);
// Clears bits 7 to 1 and stores the edition's SMDI port, with fixed announcement timers.
bool SetVoiceMailGroupDefaults(int group);
// Touches only bits 7 and 6 of the flag byte; nothing here depends on the nation.
bool SetPickupGroupDefaults(int group);

// Zeroes the group's run-time record (VOZU edition only).
inline bool clear_grp_runtime(int group) {
    // Element group of grpRuntime, 16 bytes apart from 0xEE186: group 2 lands at 0xEE186 + 32 =
    // 0xEE1A6. SetUcdGroupDefaults calls this and ignores the result.
    return IsGroupNumber(group) && write(grpRuntime, 0, {}, group);
}
