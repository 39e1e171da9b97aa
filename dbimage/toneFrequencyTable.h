#pragma once

#include <array>
#include <cstdint>

// The frequencies in Hz a tone field of the image picks by index (0..19): one list for the first
// tone T1 of a pair, one for the second tone T2. The same in every edition.
constexpr int kToneFrequencyCount = 20;
enum ToneSide : uint8_t { ToneT1, ToneT2 };

using ToneFrequencyList = std::array<uint16_t, kToneFrequencyCount>;

// clang-format off
constexpr std::array<ToneFrequencyList, 2> ToneFrequencyTable{{
    {0, 350, 400, 425, 440, 480, 525, 620, 950, 1400, 1800, 2500, 800, 890, 1000, 1260, 697, 770, 852, 941},
    {0, 350, 400, 425, 440, 480, 525, 620, 950, 1400, 1800, 2500, 820, 910, 1020, 1280, 1209, 1336, 1477, 1633},
}};
// clang-format on
