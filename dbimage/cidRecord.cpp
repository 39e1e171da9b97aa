/*
 * Resets the caller-ID record. The port byte lies inside the cleared span (1603 within 803..1608
 * in VOZU), so the no-port marker must be written after the clear.
 */
#include "cidRecord.h"

void clear_cid_data() {
    write(cidRecord, 0, std::string());
    write(cidRs232cPort, 0, kCidNoPort);
}
