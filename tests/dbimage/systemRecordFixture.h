#pragma once

#include "dbimage/dbImage.h"
#include "tests/fixtures/images.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <span>
#include <string>

// The loaded image as the accessors see it.
inline Bytes imageBytes() {
    return Bytes(dbImage().data.get(), dbImage().data.get() + dbImage().size);
}

// A text padded with zeros to its field's width.
inline Bytes textBytes(const std::string& text, size_t width) {
    Bytes bytes(text.begin(), text.end());
    bytes.resize(width, 0);
    return bytes;
}

// "" when both images are equal, else where they first differ (a whole-image dump helps no one).
inline std::string firstDifference(const Bytes& actual, const Bytes& expected) {
    if (actual == expected) return "";
    const auto [a, e] =
        std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    char line[80];
    std::snprintf(line, sizeof line, "differs at 0x%zX", static_cast<size_t>(a - actual.begin()));
    return line;
}

// One accessor write and the bytes it must leave at an absolute offset typed from the layout.
struct GoldenWrite {
    Edition edition;
    const char* what;
    std::function<void()> write;
    size_t offset;
    Bytes bytes;
};

// Each write on a blank image of its edition changes exactly its bytes.
inline void expectGoldenWrites(std::span<const GoldenWrite> cases) {
    for (const GoldenWrite& c : cases) {
        SCOPED_TRACE(std::string(editionName(c.edition)) + " " + c.what);
        ScopedEdition scoped(c.edition);
        installBlankImage();
        Bytes expected = imageBytes();
        std::copy(c.bytes.begin(), c.bytes.end(), expected.begin() + c.offset);
        c.write();
        EXPECT_EQ(firstDifference(imageBytes(), expected), "");
    }
}

// Runs every setter on a random image of an edition that lacks their fields: nothing changes.
inline void expectWritesNothing(Edition edition, std::span<const std::function<void()>> setters) {
    SCOPED_TRACE(editionName(edition));
    ScopedEdition scoped(edition);
    installImage(randomImage(edition, 11));
    const Bytes before = imageBytes();
    for (const auto& set : setters)
        set();
    EXPECT_EQ(firstDifference(imageBytes(), before), "");
}
