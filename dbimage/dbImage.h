#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// The whole DB file in one buffer, edited in place through the accessors.
struct DbImage {
    std::unique_ptr<uint8_t[]> data;
    size_t size = 0;
    bool loaded = false;

    // The len bytes at offset, or nullptr when they do not lie wholly inside the image.
    uint8_t* bytes(size_t offset, size_t len) {
        if (!loaded || offset > size || len > size - offset) return nullptr;
        return data.get() + offset;
    }

    void free() {
        data.reset();
        size = 0;
        loaded = false;
    }
};

// The one image of the program, owned by the loader.
DbImage& dbImage();
