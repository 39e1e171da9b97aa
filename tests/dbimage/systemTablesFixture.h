#pragma once

#include "dbimage/dbImage.h"
#include "dbimage/digitCodec.h"
#include "tests/fixtures/images.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <string_view>

// The loaded image as bytes.
inline Bytes imageBytes() {
    return Bytes(dbImage().data.get(), dbImage().data.get() + dbImage().size);
}

// Offset -> new byte of every byte that differs from before.
inline std::map<size_t, uint8_t> changedBytes(const Bytes& before) {
    constexpr size_t kBlock = 4096;
    const uint8_t* now = dbImage().data.get();
    std::map<size_t, uint8_t> changed;
    for (size_t block = 0; block < before.size(); block += kBlock) {
        const size_t end = std::min(before.size(), block + kBlock);
        if (std::memcmp(now + block, before.data() + block, end - block) == 0) continue;
        for (size_t k = block; k < end; ++k)
            if (now[k] != before[k]) changed[k] = now[k];
    }
    return changed;
}

// Bytes placed at consecutive offsets from offset, as changedBytes reports them.
inline std::map<size_t, uint8_t> bytesAt(size_t offset, std::initializer_list<uint8_t> bytes) {
    std::map<size_t, uint8_t> placed;
    for (uint8_t b : bytes)
        placed[offset++] = b;
    return placed;
}

// A DigitString of width bytes holding text.
inline std::string digits(std::string_view text, int width) {
    std::string out(static_cast<size_t>(width), '\0');
    text_to_digit_string(text, {reinterpret_cast<uint8_t*>(out.data()), out.size()}, 2 * width);
    return out;
}

// The text of a DigitString.
inline std::string digitText(const std::string& bytes) {
    return digit_string_to_text(digitBytes(bytes), static_cast<int>(2 * bytes.size()));
}

// A store into a blank image of an edition and every byte it must change.
struct GoldenCase {
    const char* what;
    Edition edition;
    std::function<void()> store;
    std::map<size_t, uint8_t> expected;
};

inline void checkGolden(const GoldenCase& c) {
    SCOPED_TRACE(std::string(editionName(c.edition)) + " " + c.what);
    ScopedEdition scoped(c.edition);
    installBlankImage();
    const Bytes before = imageBytes();
    c.store();
    EXPECT_EQ(changedBytes(before), c.expected);
}
