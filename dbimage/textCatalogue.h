#pragma once

#include <string>

// The bilingual table of user-interface texts: block 0 English, block 1 Korean, slots 0..999.
// Any language index but 1 reads the English block; an unused slot is empty.
const std::string& catalogueText(int languageIndex, int slot);

constexpr int kCatalogueSlots = 1000;
