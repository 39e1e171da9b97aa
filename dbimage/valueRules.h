#pragma once

#include <type_traits>

// Range rules the accessors share.

// value lies in first..last.
constexpr bool within(int value, int first, int last) { return value >= first && value <= last; }
// i indexes an array of count elements.
constexpr bool isIndexBelow(int i, int count) { return i >= 0 && i < count; }

// Read rule for a stored value the screens cannot show: the value when it lies in lo..hi, else
// fallback. The stored value is left as it is.
template <class T>
constexpr T inRangeOr(T v, std::type_identity_t<T> lo, std::type_identity_t<T> hi,
                      std::type_identity_t<T> fallback) {
    return v >= lo && v <= hi ? v : fallback;
}
