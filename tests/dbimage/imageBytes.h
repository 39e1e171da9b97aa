#pragma once

#include "dbimage/buildProfile.h"
#include "tests/fixtures/memoryImage.h"

#include <cstddef>
#include <cstdint>

// What several tests of the image model share.

inline constexpr Edition kEveryEdition[] = {Edition::VOZU, Edition::RIZO, Edition::MUZO,
                                            Edition::Office, Edition::OKAZU};

// The third CO line's records of a VOZU image: the main one and the second block.
inline constexpr size_t kVozuCol3 = 0x160B0 + 3 * 903;
inline constexpr size_t kVozuCol2nd3 = 0x2E7278 + 3 * 175;
