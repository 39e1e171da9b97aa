#include "inRoom.h"

// Port p's bit is bit p - 1 of the map.
uint8_t get_kestrel_stn_mute_ring_svc(int port) {
    return IsStationPort(port) ? readMsbFirstBit(kestrelStnMuteRingSvc, 0, 0, port - 1) : 0;
}

void set_kestrel_stn_mute_ring_svc(int port, uint8_t v) {
    if (IsStationPort(port)) writeMsbFirstBit(kestrelStnMuteRingSvc, 0, 0, port - 1, v);
}
