#pragma once

#include <climits>
#include <type_traits>

// Range rules the accessors share.

// value lies in first..last.
constexpr bool within(int value, int first, int last) { return value >= first && value <= last; }
// i indexes an array of count elements.
constexpr bool isIndexBelow(int i, int count) { return i >= 0 && i < count; }
// Element per * i + j of an array kept flat (k - 1 is flatElement(k, 1, -1)), worked out without
// overflow: -1, which names no element, when it falls below 0 or past the int range, as only an
// index far out of range makes it.
constexpr int flatElement(int i, int per, int j) {
    const long long e = static_cast<long long>(per) * i + j;
    return e >= 0 && e <= INT_MAX ? static_cast<int>(e) : -1;
}

// Read rule for a stored value the screens cannot show: the value when it lies in lo..hi, else
// fallback. The stored value is left as it is.
template <class T>
constexpr T inRangeOr(T v, std::type_identity_t<T> lo, std::type_identity_t<T> hi,
                      std::type_identity_t<T> fallback) {
    return v >= lo && v <= hi ? v : fallback;
}
