/*
 * Turns field descriptions into bytes of the loaded image for the active edition. fieldBytes
 * locates record rec of a section and checks the span, elementBytes adds the per-edition element
 * stride, and the read and write overloads decode or encode bit fields, big or little endian words
 * and zero-padded byte runs. An access returns nothing or false, touching no bytes, when the
 * edition, section, record or element is missing.
 */
#include "field.h"

#include "dbImage.h"
#include "valueRules.h"

#include <algorithm>
#include <cstring>

namespace {

int editionIndex() { return static_cast<int>(activeEdition()); }

uint8_t* elementBytes(Sec sec, int32_t off, int rec, int elem, const Stride& elemStride,
                      int32_t elemCount, size_t len) {
    // An element index outside 0..elemCount-1 or an absent offset yields no pointer, so readers
    // fall back to their defaults.
    if (elem < 0 || elem >= elemCount || off == kAbsent) return nullptr;
    return fieldBytes(sec, off + elem * elemStride.by[editionIndex()], rec, len);
}

// Fields of 8 or fewer bits live in one byte; 16 and 32 bits take 2 and 4 bytes.
size_t byteLength(const Field& f) { return f.width <= 8 ? 1 : f.width / 8u; }

// 1u << 32 is undefined, so the full width is spelled out; width 3 gives 0x7.
uint32_t lowMask(int width) { return width >= 32 ? 0xFFFFFFFFu : (1u << width) - 1u; }

} // namespace

uint8_t* fieldBytes(Sec sec, int32_t off, int rec, size_t len) {
    const Section& s = activeProfile().section(sec);
    if (s.offset == kAbsent || off == kAbsent || rec < 0 || rec >= s.count) return nullptr;
    // Computed in 64 bits so a large record stride or a negative offset cannot wrap before the
    // checks.
    const int64_t address = int64_t(s.offset) + int64_t(rec) * s.stride + off;
    if (address < 0) return nullptr;
    return dbImage().bytes(static_cast<size_t>(address), len);
}

std::optional<uint32_t> read(const Field& f, int rec, int elem) {
    const size_t len = byteLength(f);
    const uint8_t* p =
        elementBytes(f.sec, f.off[editionIndex()], rec, elem, f.elemStride, f.elemCount, len);
    if (!p) return std::nullopt;
    // Example: byte 0xB4 with bit 2 and width 3 gives (0xB4 >> 2) & 7 = 5.
    if (f.width <= 8) return (p[0] >> f.bit) & lowMask(f.width);
    uint32_t value = 0;
    for (size_t i = 0; i < len; ++i) {
        // Big endian takes bytes first to last, little endian last to first: bytes 12 34 read
        // 0x1234 and 0x3412.
        const size_t k = f.order == BE ? i : len - 1 - i;
        value = (value << 8) | p[k];
    }
    return value;
}

bool write(const Field& f, int rec, uint32_t value, int elem) {
    const size_t len = byteLength(f);
    uint8_t* p =
        elementBytes(f.sec, f.off[editionIndex()], rec, elem, f.elemStride, f.elemCount, len);
    if (!p) return false;
    if (f.width <= 8) {
        const uint32_t mask = lowMask(f.width) << f.bit;
        // Only the field's bits change; the other bits of the shared byte are kept.
        p[0] = static_cast<uint8_t>((p[0] & ~mask) | ((value << f.bit) & mask));
        return true;
    }
    value &= lowMask(f.width);
    for (size_t i = 0; i < len; ++i) {
        // Byte i of the value holds bits 8i..8i+7 and is placed from the end for big endian, so
        // 0x1234 as BE stores 12 34 and as LE stores 34 12.
        const size_t k = f.order == BE ? len - 1 - i : i;
        p[k] = static_cast<uint8_t>(value >> (8 * i));
    }
    return true;
}

std::optional<uint8_t> read(const BitField& f, int rec) {
    const int32_t pos = f.pos[editionIndex()];
    if (pos == kAbsent) return std::nullopt;
    const uint8_t* p = fieldBytes(f.sec, pos / 8, rec, 1);
    if (!p) return std::nullopt;
    // Example: at(3, 5) = 29 reads byte 3 from bit 5.
    return static_cast<uint8_t>((p[0] >> (pos % 8)) & lowMask(f.width));
}

bool write(const BitField& f, int rec, uint32_t value) {
    const int32_t pos = f.pos[editionIndex()];
    if (pos == kAbsent) return false;
    uint8_t* p = fieldBytes(f.sec, pos / 8, rec, 1);
    if (!p) return false;
    const uint32_t mask = lowMask(f.width) << (pos % 8);
    p[0] = static_cast<uint8_t>((p[0] & ~mask) | ((value << (pos % 8)) & mask));
    return true;
}

std::optional<std::string> read(const BytesField& f, int rec, int elem) {
    const int32_t len = lengthOf(f);
    const uint8_t* p = elementBytes(f.sec, f.off[editionIndex()], rec, elem, f.elemStride,
                                    f.elemCount, static_cast<size_t>(std::max(len, 0)));
    if (!p || len <= 0) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(len));
}

bool write(const BytesField& f, int rec, const std::string& value, int elem) {
    const int32_t len = lengthOf(f);
    uint8_t* p = elementBytes(f.sec, f.off[editionIndex()], rec, elem, f.elemStride, f.elemCount,
                              static_cast<size_t>(std::max(len, 0)));
    if (!p || len <= 0) return false;
    // Longer values are cut at the field length; shorter ones are padded with zeros.
    const size_t n = std::min(value.size(), static_cast<size_t>(len));
    std::memcpy(p, value.data(), n);
    std::memset(p + n, 0, static_cast<size_t>(len) - n);
    return true;
}

namespace {

Field msbFirstBit(Field map, int k) {
    // k = 10 picks bit 5, the third from the top, of the map's byte k / 8 = 1.
    map.bit = static_cast<uint8_t>(7 - k % 8);
    map.width = 1;
    return map;
}

} // namespace

uint8_t readMsbFirstBit(const Field& map, int rec, int first, int k) {
    return k < 0 ? 0 : byteOf(msbFirstBit(map, k), rec, flatElement(k / 8, 1, first));
}

bool writeMsbFirstBit(const Field& map, int rec, int first, int k, uint32_t value) {
    return k >= 0 && write(msbFirstBit(map, k), rec, value, flatElement(k / 8, 1, first));
}

bool isPresent(const Field& f) {
    // Present only when both the field and its section exist in the active edition.
    return f.off[editionIndex()] != kAbsent && activeProfile().section(f.sec).offset != kAbsent;
}

bool isPresent(const BitField& f) {
    return f.pos[editionIndex()] != kAbsent && activeProfile().section(f.sec).offset != kAbsent;
}

bool isPresent(const BytesField& f) {
    return f.off[editionIndex()] != kAbsent && activeProfile().section(f.sec).offset != kAbsent;
}

int32_t lengthOf(const BytesField& f) { return f.len[editionIndex()]; }
