#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The fixed lists of labels and byte codes that fill the screens' combo boxes: 29 lists of 20
// rows each; a row without label has an empty label.
struct ValueListRow {
    std::string_view label;
    uint8_t code;
};

constexpr int kValueListCount = 29;
constexpr int kValueListRows = 20;

// The rows of a list in the active edition; none for a list the edition lacks.
std::span<const ValueListRow> ValueList(int list);

// The code of the first row whose whole label equals the text (an empty text finds the first
// row without label); 255 when none does.
uint8_t FindValueListCode(int list, std::string_view text);
// The first row (0..19) holding the code; -1 when none does.
int FindValueListRow(int list, uint8_t code);
