#pragma once

#include "stationRecord.h"
#include "systemRecord.h"
#include "valueRules.h"

#include <cstdint>

// PGM_KESTREL_STR: the ten in-room indication groups, the chime bells and the mute-ring bits.
// clang-format off
//                                          section       VOZU RIZO MUZO OFFICE OKAZU    bit w  order stride n
// Group g's supervisor is word 21g of the in-room table, its member m word 21g + 1 + m.
constexpr Field kestrelInRoomWord{Sec::Kestrel,          {0,   0,   0,   0,     0},      0, 16, BE,   2,     210};
constexpr Field kestrelChimeBellRingTimer{Sec::Kestrel,  {420, 420, 420, 421,   420},    0, 8};
// Chime-bell pair i at 5i (6i in the padded editions) from pair 0.
constexpr Field kestrelChimeBellStn1{Sec::Kestrel,       {421, 421, 421, 422,   422},    0, 16, BE,   {5, 5, 6, 6, 6}, 100};
constexpr Field kestrelChimeBellStn2{Sec::Kestrel,       {423, 423, 423, 424,   424},    0, 16, BE,   {5, 5, 6, 6, 6}, 100};
constexpr Field kestrelChimeBellRelay{Sec::Kestrel,      {425, 425, 425, 426,   426},    0, 8,  BE,   {5, 5, 6, 6, 6}, 100};
// One bit a port, the most significant bit of the first byte for port 1.
constexpr Field kestrelStnMuteRingSvc{Sec::Kestrel,      {921, 921, 722, 506,   kAbsent}, 0, 8,  BE,   1,     75};
// clang-format on

constexpr int kInRoomGroups = 10;
constexpr int kInRoomWordsPerGroup = 21;
constexpr PerEdition<uint8_t> kChimeBellLastRelay{{7, 7, 6, 2, 2}};

inline bool isInRoomGroup(int g) { return isIndexBelow(g, kInRoomGroups); }
inline bool isChimeBellPair(int i) { return isIndexBelow(i, activeProfile().noOfChimeBellPairs); }

// A stored port, or 0 for a value that is no port.
inline uint16_t portOrZero(const Field& f, int elem) {
    const uint16_t port = wordOf(f, 0, elem);
    return IsStationPort(port) ? port : 0;
}

// In-room indication groups 0..9.
inline uint16_t get_kestrel_in_room_supervisor(int g) {
    return isInRoomGroup(g) ? wordOf(kestrelInRoomWord, 0, kInRoomWordsPerGroup * g) : 0;
}
inline void set_kestrel_in_room_supervisor(int g, uint16_t port) {
    if (isInRoomGroup(g)) write(kestrelInRoomWord, 0, port, kInRoomWordsPerGroup * g);
}
// Member m (0..19) of group g.
inline bool isInRoomMember(int g, int m) {
    return isInRoomGroup(g) && isIndexBelow(m, kInRoomWordsPerGroup - 1);
}
inline uint16_t get_kestrel_in_room_member(int g, int m) {
    return isInRoomMember(g, m) ? wordOf(kestrelInRoomWord, 0, kInRoomWordsPerGroup * g + 1 + m)
                                : 0;
}
inline void set_kestrel_in_room_member(int g, int m, uint16_t port) {
    if (isInRoomMember(g, m)) write(kestrelInRoomWord, 0, port, kInRoomWordsPerGroup * g + 1 + m);
}

// Chime bells.
inline uint8_t get_kestrel_chime_bell_ring_timer() { return byteOf(kestrelChimeBellRingTimer); }
inline void set_kestrel_chime_bell_ring_timer(uint8_t v) { write(kestrelChimeBellRingTimer, 0, v); }
// The executive (stn1) and secretary (stn2) of pair i; 0 for a stored value that is no port.
inline uint16_t get_kestrel_chime_bell_stn1(int i) {
    return isChimeBellPair(i) ? portOrZero(kestrelChimeBellStn1, i) : 0;
}
inline void set_kestrel_chime_bell_stn1(int i, uint16_t port) {
    if (isChimeBellPair(i)) write(kestrelChimeBellStn1, 0, port, i);
}
inline uint16_t get_kestrel_chime_bell_stn2(int i) {
    return isChimeBellPair(i) ? portOrZero(kestrelChimeBellStn2, i) : 0;
}
inline void set_kestrel_chime_bell_stn2(int i, uint16_t port) {
    if (isChimeBellPair(i)) write(kestrelChimeBellStn2, 0, port, i);
}
// The relay that rings pair i's bell, 1..the edition's last relay; 0 for any other stored value.
inline uint8_t get_kestrel_chime_bell_relay(int i) {
    return isChimeBellPair(i)
               ? inRangeOr(byteOf(kestrelChimeBellRelay, 0, i), 1, kChimeBellLastRelay(), 0)
               : 0;
}
// The same byte as stored, a relay or not; 0 for a pair beyond the last.
inline uint8_t get_kestrel_chime_bell_relay_byte(int i) {
    return isChimeBellPair(i) ? uint8_t(byteOf(kestrelChimeBellRelay, 0, i)) : 0;
}
inline void set_kestrel_chime_bell_relay(int i, uint8_t relay) {
    if (isChimeBellPair(i)) write(kestrelChimeBellRelay, 0, relay, i);
}

// Mute ring service of port p.
uint8_t get_kestrel_stn_mute_ring_svc(int port);
void set_kestrel_stn_mute_ring_svc(int port, uint8_t v);
