#pragma once

#include <cstdint>

// The default NumberCode of numbering index k (1 .. noOfNumberingEntries - 1) for the plan type
// and nation code of the system record; 0xFFFF where the plan gives none.
uint16_t get_default_number_code(int k);

// The default of expanded feature code j (1..7; 0 gives 0xFFFF).
uint16_t get_default_extra_feature_code(int j);
