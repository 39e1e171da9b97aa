#pragma once

#include "dbimage/buildProfile.h"

// The editions by the names scripts/fuzz and QVT_FUZZ_EDITION give them.
struct FuzzEdition {
    const char* name;
    Edition edition;
};
inline constexpr FuzzEdition kFuzzEditions[] = {{"vozu", Edition::VOZU},
                                                {"rizo", Edition::RIZO},
                                                {"muzo", Edition::MUZO},
                                                {"office", Edition::Office},
                                                {"kazu", Edition::OKAZU}};
