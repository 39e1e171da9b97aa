#include "inRoom.h"

namespace {

// Port p's bit: bit 7 - (p-1) mod 8 of byte (p-1) div 8 of the map.
Field muteRingBit(int port) {
    Field f = kestrelStnMuteRingSvc;
    f.bit = static_cast<uint8_t>(7 - (port - 1) % 8);
    f.width = 1;
    return f;
}

} // namespace

uint8_t get_kestrel_stn_mute_ring_svc(int port) {
    return IsStationPort(port) ? byteOf(muteRingBit(port), 0, (port - 1) / 8) : 0;
}

void set_kestrel_stn_mute_ring_svc(int port, uint8_t v) {
    if (IsStationPort(port)) write(muteRingBit(port), 0, v, (port - 1) / 8);
}
