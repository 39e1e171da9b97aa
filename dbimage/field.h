#pragma once

#include "buildProfile.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

enum Order : uint8_t { BE, LE }; // LE: the few words the switch stores unswapped

// Distance between the elements of an array inside a record: one value, or one per edition
// where the element size moves between editions.
struct Stride {
    std::array<int32_t, kEditionCount> by{};
    constexpr Stride(int32_t all = 0) : by{all, all, all, all, all} {}
    constexpr Stride(int32_t vozu, int32_t rizo, int32_t muzo, int32_t office, int32_t okazu)
        : by{vozu, rizo, muzo, office, okazu} {}
};

// One field of a record: where it lies in each edition, its bits and its byte order.
// An offset of kAbsent means the edition has no such field.
struct Field {
    Sec sec;
    std::array<int32_t, kEditionCount> off;
    uint8_t bit = 0;   // lowest bit of a field narrower than a byte
    uint8_t width = 8; // bits: 1..8, 16 or 32
    Order order = BE;
    Stride elemStride = 0; // arrays inside a record: distance between elements
    int32_t elemCount = 1;
};

// Position of a flag in a bit area as byte * 8 + bit, for fields that move between editions.
constexpr int32_t at(int byte, int bit) { return byte * 8 + bit; }

// A flag or small field of an arranged bit area whose byte and bit move between editions.
struct BitField {
    Sec sec;
    std::array<int32_t, kEditionCount> pos; // at(byte, bit) or kAbsent
    uint8_t width = 1;
};

// A run of bytes (texts, digit strings, bit maps); its length may differ by edition.
struct BytesField {
    Sec sec;
    std::array<int32_t, kEditionCount> off;
    std::array<int32_t, kEditionCount> len;
    Stride elemStride = 0;
    int32_t elemCount = 1;
};

// Absolute image offset of byte off of record rec, checked against the section and the image;
// nullptr when the edition lacks it or any of its len bytes would fall outside.
uint8_t* fieldBytes(Sec sec, int32_t off, int rec, size_t len);

// Generic access. A getter gives nothing when the field is absent or out of bounds; a setter
// then stores nothing and returns false.
std::optional<uint32_t> read(const Field& f, int rec = 0, int elem = 0);
bool write(const Field& f, int rec, uint32_t value, int elem = 0);
std::optional<uint8_t> read(const BitField& f, int rec = 0);
bool write(const BitField& f, int rec, uint32_t value);
std::optional<std::string> read(const BytesField& f, int rec = 0, int elem = 0);
// Copies at most the field's length from value and pads the rest with zeros.
bool write(const BytesField& f, int rec, const std::string& value, int elem = 0);

// Typed reads: the field's value, or dflt for a field the edition lacks or an element or record
// out of range.
inline uint8_t byteOf(const Field& f, int rec = 0, int elem = 0, uint8_t dflt = 0) {
    return static_cast<uint8_t>(read(f, rec, elem).value_or(dflt));
}
inline uint8_t byteOf(const BitField& f, int rec = 0, uint8_t dflt = 0) {
    return read(f, rec).value_or(dflt);
}
inline uint16_t wordOf(const Field& f, int rec = 0, int elem = 0, uint16_t dflt = 0) {
    return static_cast<uint16_t>(read(f, rec, elem).value_or(dflt));
}
inline uint32_t dwordOf(const Field& f, int rec = 0, int elem = 0, uint32_t dflt = 0) {
    return read(f, rec, elem).value_or(dflt);
}

// Bit k of a bit map kept in the byte elements of a row from element first on, the most
// significant bit of each byte first. The read gives 0 or 1, and 0 outside the row; the write
// stores the value's low bit.
uint8_t readMsbFirstBit(const Field& map, int rec, int first, int k);
bool writeMsbFirstBit(const Field& map, int rec, int first, int k, uint32_t value);

bool isPresent(const Field& f);
bool isPresent(const BitField& f);
bool isPresent(const BytesField& f);
int32_t lengthOf(const BytesField& f);
