#pragma once

#include "dbimage/dbImage.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/session.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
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

inline Bytes currentImage() {
    return Bytes(dbImage().data.get(), dbImage().data.get() + dbImage().size);
}

// Each call, on a zeroed image of its edition, changes exactly the given bytes and no other.
inline void expectImageWrites(std::span<const ImageWrite> cases) {
    for (const ImageWrite& c : cases) {
        SCOPED_TRACE(std::string(editionName(c.edition)) + " " + c.what);
        ScopedEdition scoped(c.edition);
        installBlankImage();
        Bytes expected = currentImage();
        for (const ImageChange& change : c.changes) {
            ASSERT_LE(change.offset + change.bytes.size(), expected.size());
            std::copy(change.bytes.begin(), change.bytes.end(), expected.begin() + change.offset);
        }
        c.write();
        const Bytes actual = currentImage();
        if (actual == expected) continue;
        for (size_t i = 0; i < actual.size(); ++i)
            if (actual[i] != expected[i]) {
                ADD_FAILURE() << "first difference at 0x" << std::hex << i << ": 0x"
                              << int(actual[i]) << " instead of 0x" << int(expected[i]);
                break;
            }
    }
}

// The bytes of a text, as the byte-field accessors take and give them.
inline std::string bytesOf(std::initializer_list<uint8_t> bytes) {
    return std::string(bytes.begin(), bytes.end());
}
