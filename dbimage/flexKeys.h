#pragma once

#include "stationWorkTable.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// FlexKeyType: the Feature of a flexible button; Data1 goes with it. The codes not named here
// are features with their own labels.
enum FlexKeyType : uint16_t {
    kFlexEmpty = 0,
    kFlexStation = 16,   // Data1 a port
    kFlexHuntPilot = 17, // Data1 a station group
    kFlexCoLine = 18,
    kFlexLoop = 19,    // loop or MSN loop key, with the button's MSN index
    kFlexCoGroup = 20, // Data1 NO_OF_COLS + 1 + group
    kFlexSpeedBin = 21,
    kFlexPgmCode = 23,
    kFlexFeature = 57, // Data1 a sub-code
    kFlexNetDss = 183, // Data1 a NetDssCode
};

// A button value as the parsers return it: Feature in the low 16 bits, Data1 in the high 16.
constexpr int32_t flexKeyValue(uint16_t feature, uint16_t data1) {
    return static_cast<int32_t>(uint32_t(data1) << 16 | feature);
}

// The label the screens show for a button function, beginning with a space; nothing for the
// functions that write no label.
std::optional<std::string> FlexKeyLabel(uint16_t feature, uint16_t data1);
// Writes the label of button n of the station into label; leaves it as it was where no label is
// written. True when written.
bool FormatFlexKeyLabel(StationId id, int button, std::string& label);

// One dialled feature code: its digit nibbles right-aligned as in a NumberCode, and the button
// value it stands for.
struct FeatureCodeRow {
    uint16_t code;
    uint16_t feature;
    uint16_t data1;
};

// The edition's feature codes in table order.
const std::vector<FeatureCodeRow>& FeatureCodeTable();

// The value of the feature code formed by the first count digit nibbles of a DigitString; 0
// when they begin a longer code; -1 otherwise.
int32_t ParseFeatureDigits(std::span<const uint8_t> nibbles, int count);
// A two-character PGM code of a button: its value, 0 when more digits are needed, -1 when the
// code is no button function.
int32_t ParseTwoDigitFeatureCode(std::string_view text);
// Dialled digits of a button (at most 12) through the number analysis: the value, 0 when more
// digits are needed, -1 when the number cannot go on a button.
int32_t ParseFlexKeyDigits(std::string_view text);
