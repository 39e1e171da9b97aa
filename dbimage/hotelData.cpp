/*
 * Checks and stores the start and end hours of one part-time fee bin.
 */
#include "hotelData.h"

bool set_hotel_part_time(int i, uint8_t from, uint8_t to) {
    const bool unset = from == kUnsetPartTime && to == kUnsetPartTime;
    // Both hours must be 255 together, or each at most 24; an index of 32 or more is refused.
    if (!isIndexBelow(i, kPartTimeBins) || (!unset && (from > 24 || to > 24))) return false;
    // The start hour is written first; if writing the end fails, the new start stays.
    return write(hotelPartTimeFrom, 0, from, i) && write(hotelPartTimeTo, 0, to, i);
}
