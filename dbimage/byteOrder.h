#pragma once

#include <cstdint>

// The image keeps the switch's big-endian words; accessors convert on every read and write.
constexpr uint16_t SwapWord(uint16_t value) {
    return static_cast<uint16_t>((value >> 8) | (value << 8));
}

constexpr uint32_t swap_dword(uint32_t value) {
    return (value >> 24) | ((value >> 8) & 0xFF00u) | ((value << 8) & 0xFF0000u) | (value << 24);
}

// Bit i moves to bit 7-i.
constexpr uint8_t ReverseBits(uint8_t value) {
    uint8_t out = 0;
    for (int i = 0; i < 8; ++i)
        if (value & (1u << i)) out = static_cast<uint8_t>(out | (0x80u >> i));
    return out;
}

// The low four bits in reverse order; the high four are dropped.
constexpr uint8_t ReverseNibbleBits(uint8_t value) { return ReverseBits(value) >> 4; }

// With n = 8 - w, reverses the low w bits: converts a w-bit field of an arranged byte either way.
constexpr uint8_t ReverseFieldBits(uint8_t value, int n) {
    return static_cast<uint8_t>(ReverseBits(value) >> n);
}
