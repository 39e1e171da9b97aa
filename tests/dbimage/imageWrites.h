#pragma once

#include "dbimage/dbImage.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <vector>

// Bytes an accessor must leave at an absolute image offset.
struct ImageChange {
    size_t offset;
    std::vector<uint8_t> bytes;
};

// One or more accessor calls and every byte they change; no change: the image must stay
// byte-identical.
struct ImageWrite {
    Edition edition;
    const char* what;
    std::function<void()> write;
    std::vector<ImageChange> changes;
};

// Each call, on a zeroed image of its edition, changes exactly the given bytes and no other.
inline void expectImageWrites(std::span<const ImageWrite> cases) {
    constexpr size_t kHeaderText = 32; // the fixture's header texts; zeros follow
    for (const ImageWrite& c : cases) {
        SCOPED_TRACE(std::string(editionName(c.edition)) + " " + c.what);
        ScopedEdition scoped(c.edition);
        installBlankImage();
        c.write();
        uint8_t* image = dbImage().data.get();
        const size_t size = dbImage().size;
        for (const ImageChange& change : c.changes) {
            ASSERT_LE(change.offset + change.bytes.size(), size);
            EXPECT_EQ(std::vector<uint8_t>(image + change.offset,
                                           image + change.offset + change.bytes.size()),
                      change.bytes)
                << "at 0x" << std::hex << change.offset;
            std::fill_n(image + change.offset, change.bytes.size(), 0);
        }
        // Nothing else may differ from the blank image.
        const std::vector<uint8_t> zeros(size - kHeaderText, 0);
        if (std::memcmp(image + kHeaderText, zeros.data(), zeros.size()) == 0) continue;
        const auto changed =
            std::find_if(image + kHeaderText, image + size, [](uint8_t b) { return b != 0; });
        ADD_FAILURE() << "unexpected change at 0x" << std::hex << (changed - image) << ": 0x"
                      << int(*changed);
    }
}

// The bytes of a text, as the byte-field accessors take and give them.
inline std::string bytesOf(std::initializer_list<uint8_t> bytes) {
    return std::string(bytes.begin(), bytes.end());
}
