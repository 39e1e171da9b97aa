/*
 * Turns flex button settings into display labels and dialled digits into button values for the
 * active edition. FlexKeyLabel picks a text from a feature and its Data1, and FormatFlexKeyLabel
 * feeds it the feature and Data1 stored for a station's button. FeatureCodeTable filters
 * kFeatureCodes to the rows of the active edition once per edition. ParseFeatureDigits packs
 * digits into a code and looks it up there, and the two public parsers pass its result through
 * buttonValueOf so only features allowed on a button survive.
 */
#include "flexKeys.h"

#include "buildProfile.h"
#include "digitCodec.h"
#include "numbering.h"
#include "protStationRecord.h"
#include "stationGroup.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

namespace {

// Editions a feature code exists in, one bit each in the column order.
constexpr uint8_t kVozu = 1, kRizo = 2, kMuzo = 4, kOffice = 8, kOkazu = 16;
// Masks for CodeRow::editions; bit e matches the edition index that FeatureCodeTable tests with 1u
// << e.
constexpr uint8_t kAll = kVozu | kRizo | kMuzo | kOffice | kOkazu;
constexpr uint8_t kNotOffice = kAll & ~kOffice;
constexpr uint8_t kNotOkazu = kAll & ~kOkazu;
constexpr uint8_t kHotelOnly = kVozu | kRizo | kMuzo;
constexpr uint8_t kKazuOnly = kOffice | kOkazu;

// One dial code row; a row whose editions mask lacks the active edition's bit is left out of that
// edition's table.
struct CodeRow {
    // Since '0' is 0xA, none of the codes below holds a zero nibble, so 0xA111 (0 1 1 1) keeps its
    // leading 0 and significantNibbles counts its digits exactly.
    uint16_t code; // dial nibbles: 0xA is '0', 0xB '*', 0xC '#'
    uint16_t feature;
    uint16_t data1;
    uint8_t editions = kAll;
};

// clang-format off
constexpr CodeRow kFeatureCodes[] = {
    {0x11, 55, 0}, {0x12, 11, 0}, {0x13, 57, 47}, {0x14, 57, 54}, {0x15, 57, 51}, {0x16, 57, 52},
    {0x17, 57, 53}, {0x18, 55, 1}, {0x19, 55, 3}, {0x21, 120, 1}, {0x22, 120, 2}, {0x23, 120, 5},
    {0x24, 120, 6}, {0x31, 57, 30}, {0x32, 57, 31}, {0x33, 208, 1}, {0x34, 208, 2}, {0x35, 208, 3},
    {0x41, 54, 1}, {0x42, 54, 2}, {0x43, 209, 1}, {0x44, 209, 0}, {0x46, 241, 0, kNotOkazu},
    {0x51, 132, 1}, {0x52, 132, 4}, {0x53, 57, 43}, {0x54, 157, 0}, {0x55, 191, 0}, {0x56, 57, 48},
    {0x57, 57, 59}, {0x61, 143, 1}, {0x62, 143, 2}, {0x63, 143, 3}, {0x64, 143, 4}, {0x65, 143, 5},
    {0x66, 143, 6}, {0x67, 143, 7}, {0x68, 173, 0}, {0x69, 174, 0}, {0x6B, 171, 0}, {0x6C, 172, 0},
    {0x71, 57, 41}, {0x72, 57, 5}, {0x73, 52, 0}, {0x74, 57, 23}, {0x75, 57, 32}, {0x76, 57, 33},
    {0x77, 57, 34}, {0x78, 57, 40}, {0xB1, 145, 0}, {0xB2, 145, 1}, {0xB3, 210, 179}, {0xB8, 57, 66},
    {0xB9, 193, 2}, {0xBA, 199, 1}, {0xBB, 199, 2}, {0xBC, 77, 0},
    {0x79, 125, 23, kNotOffice}, {0x7B, 125, 21, kNotOffice}, {0x7C, 125, 22, kNotOffice},
    {0x8A, 113, 0}, {0x81, 57, 46}, {0x82, 57, 5}, {0x83, 31, 0}, {0x84, 19, 0}, {0x85, 58, 11},
    {0x86, 56, 0}, {0x87, 140, 0}, {0x8B, 114, 0}, {0x89, 155, 0}, {0x8C, 91, 0}, {0x9A, 21, 65535},
    {0x91, 26, 0}, {0x92, 28, 0}, {0x93, 29, 0}, {0x94, 25, 0}, {0x95, 27, 0}, {0x96, 32, 1},
    {0x97, 22, 0}, {0x98, 211, 0}, {0x99, 211, 1}, {0x9B, 212, 0},
    {0xA111, 137, 0}, {0xA112, 137, 1}, {0xA113, 137, 2}, {0xA114, 137, 3}, {0xA115, 137, 4},
    {0xA116, 137, 5}, {0xA117, 137, 6}, {0xA118, 137, 7},
    {0xA121, 150, 0}, {0xA122, 150, 1}, {0xA123, 150, 2}, {0xA124, 150, 3}, {0xA125, 150, 4},
    {0xA126, 150, 5}, {0xA127, 150, 6}, {0xA128, 150, 7}, {0xA129, 150, 8},
    {0xA21, 120, 3}, {0xA22, 120, 4}, {0xA31, 57, 31}, {0xA41, 80, 0}, {0xA42, 54, 3},
    {0xA43, 54, 4}, {0xA44, 57, 8}, {0xA45, 57, 9}, {0xA46, 57, 36}, {0xA47, 209, 2},
    {0xA48, 209, 3}, {0xA51, 132, 2}, {0xA52, 132, 3}, {0xA53, 132, 5}, {0xA54, 57, 0},
    {0xA55, 57, 39}, {0xA6, 99, 0}, {0xA71, 57, 22}, {0xA72, 57, 24}, {0xA73, 57, 25},
    {0xA74, 57, 26}, {0xA75, 52, 1}, {0xA76, 52, 2}, {0xA77, 52, 3, kHotelOnly},
    {0xA78, 52, 4, kHotelOnly}, {0xA79, 57, 37}, {0xA7B, 57, 42}, {0xAB, 57, 38}, {0xAC, 57, 27},
    {0xC11, 125, 0, kNotOffice}, {0xC12, 125, 1, kNotOffice}, {0xC21, 125, 2, kNotOffice},
    {0xC22, 125, 3, kNotOffice}, {0xC31, 125, 4, kNotOffice}, {0xC32, 125, 5, kNotOffice},
    {0xC41, 125, 6, kNotOffice}, {0xC42, 125, 7, kNotOffice}, {0xC43, 125, 8, kNotOffice},
    {0xC51, 125, 9, kNotOffice}, {0xC52, 125, 10, kNotOffice}, {0xC61, 125, 11, kNotOffice},
    {0xC62, 125, 12, kNotOffice}, {0xC63, 125, 13, kNotOffice}, {0xC64, 125, 14, kNotOffice},
    {0xC71, 125, 15, kNotOffice}, {0xC72, 125, 16, kNotOffice}, {0xC81, 125, 17, kNotOffice},
    {0xC82, 125, 18, kNotOffice}, {0xC91, 125, 19, kNotOffice}, {0xC92, 125, 20, kNotOffice},
    // The office edition's own codes in place of the hotel ones, and the KAZU editions' *5, *7.
    {0x79, 57, 50, kOffice}, {0x7B, 57, 64, kOffice}, {0xA91, 57, 65, kOffice},
    {0xB5, 168, 0, kKazuOnly}, {0xB7, 169, 0, kKazuOnly},
};
// clang-format on

// Paging codes of Feature 68 by the edition's page zones: internal all call, the external zones,
// external all call (0: none) and all call.
struct PagingCodes {
    uint16_t intAll, extFirst, extLast, extAll, allCall;
};
// The office and older KAZU editions have a single external zone, 12, and no external all call.
const PerEdition<PagingCodes> kPaging{{{{36, 37, 39, 40, 41},
                                        {36, 37, 39, 40, 41},
                                        {16, 17, 19, 20, 21},
                                        {11, 12, 12, 0, 13},
                                        {11, 12, 12, 0, 13}}}};
// The office edition has no hotel functions.
const PerEdition<bool> kHotelKeys{{true, true, true, false, true}};
// The older KAZU edition lacks the call-for-station and call-log keys, the executive DND and
// the DISA restriction labels.
const PerEdition<bool> kOlderKeys{{false, false, false, false, true}};

// Features that ParseTwoDigitFeatureCode may return; any other parsed feature becomes -1.
constexpr uint16_t kTwoDigitFeatures[] = {19,  22,  25,  26,  27,  28,  29,  31,  32,  52,
                                          54,  55,  56,  57,  58,  90,  113, 114, 120, 132,
                                          140, 141, 143, 155, 157, 191, 211, 241};
// Features that ParseFlexKeyDigits may return after the dialled number analysis.
constexpr uint16_t kDialledFeatures[] = {17,  20,  51,  53,  57,  68,  72,  74,
                                         107, 114, 118, 140, 141, 159, 191, 241};
// Feature of the call-for-station key, which the older KAZU edition lacks in both labels and
// parsing.
constexpr uint16_t kCallForStation = 241;

// A label naming a number: the text of a NumberCode.
std::string numberLabel(const char* text, uint16_t code) {
    return text + number_code_to_text(code);
}

std::string pagingLabel(uint16_t data1) {
    const PagingCodes& p = kPaging();
    if (data1 == p.intAll) return " INT ALL CALL PAGE";
    // External zones are numbered from the internal all call code: in the first edition Data1 38
    // gives " EXT PAGE #2".
    if (data1 >= p.extFirst && data1 <= p.extLast)
        return " EXT PAGE #" + std::to_string(data1 - p.intAll);
    // The extAll test keeps Data1 0 from matching the 0 that marks no external all call.
    if (p.extAll && data1 == p.extAll) return " EXT ALL CALL PAGE";
    if (data1 == p.allCall) return " ALL CALL PAGE";
    // Any other Data1 is an internal zone named by its own value: 5 gives " INT PAGE #5".
    return " INT PAGE #" + std::to_string(data1);
}

// clang-format off
std::string featureSubCodeLabel(uint16_t sub) {
    // Data1 of Feature 57; sub codes without their own text, and 59 in the older KAZU edition,
    // read " USER KEY".
    switch (sub) {
    case 1: return " ATD CALL";
    case 23: return " STA NAME REGISTER";
    case 30: return " AUTHOR CODE REG";
    case 31: return " AUTHOR CODE CHG";
    case 32: return " SPEAKER PHONE MODE";
    case 33: return " HEADSET RING MODE";
    case 41: return " LCD LANGUAGE CHANGE";
    case 43: return " STA CLIR";
    case 46: return " DID CALL WAIT ";
    case 48: return " ATD CALL Q";
    case 53: return " E-MIC HEADSET";
    case 54: return " ENBLOCK MODE";
    case 59: return kOlderKeys() ? " USER KEY" : " Call Log Display";
    case 62: return " BLUETOOTH REGISTER";
    case 63: return " BLUETOOTH USAGE";
    default: return " USER KEY";
    }
}
// clang-format on

std::optional<std::string> hotelLabel(uint16_t sub) {
    static const char* const kLabels[] = {
        " CHECK IN",           " CHECK OUT",        " HOTEL PRT-BILL",   " HOTEL PRT-STATE",
        " ICM ENABLE",         " ICM DISABLE",      " SET ROOM CALL",    " DISABLE ROOM CALL",
        " ONE TIME CO CALL",   " HOTEL ROOM TYPE",  " HOTEL ROOM RATE",  " CALL RATE REGISTER",
        " MINI-RATE_ASG",      " HOTEL PART TIME",  " HOTEL MINI-BAR",   " BATH ALARM ENABLE",
        " BATH ALARM DISABLE", " HOTEL CLEAN ROOM", " HOTEL DIRTY ROOM", " HOTEL NAME REG.",
        " SET CALL FWD"};
    // The office edition shows every hotel key as empty, whatever its Data1.
    if (!kHotelKeys()) return " EMPTY";
    // The 21 texts cover Data1 0..20; a higher Data1 gives nothing, so the caller keeps its label.
    if (sub < std::size(kLabels)) return kLabels[sub];
    return std::nullopt;
}

// The label of a Feature whose Data1 picks one of a few texts; nothing for another Data1.
std::optional<std::string> choice(uint16_t data1,
                                  std::initializer_list<std::pair<uint16_t, const char*>> texts) {
    // The first matching value wins; callers that add value_or show a fallback text, the others
    // give nothing.
    for (const auto& [value, text] : texts)
        if (value == data1) return text;
    return std::nullopt;
}

bool contains(std::span<const uint16_t> set, uint16_t feature) {
    return std::find(set.begin(), set.end(), feature) != set.end();
}

// A parsed value whose Feature may go on a button; -1 for any other. 0 and -1 pass unchanged.
int32_t buttonValueOf(int32_t value, std::span<const uint16_t> features) {
    if (value == 0 || value == -1) return value;
    // The feature sits in the low 16 bits of the parsed value.
    const uint16_t feature = static_cast<uint16_t>(value & 0xFFFF);
    // The call-for-station code is rejected in the older KAZU edition even when the feature list
    // holds it.
    if (feature == kCallForStation && kOlderKeys()) return -1;
    return contains(features, feature) ? value : -1;
}

// Counts nibbles up to the highest non-zero one: 0x11 gives 2, 0xA111 gives 4.
int significantNibbles(uint32_t code) {
    int n = 0;
    for (; code; code >>= 4)
        ++n;
    return n;
}

} // namespace

// clang-format off
std::optional<std::string> FlexKeyLabel(uint16_t feature, uint16_t data1) {
    switch (feature) {
    // Hunt pilot, ACD statistics and UCD DND labels add the group's pilot number as text.
    case 17: return numberLabel(" HUNT PILOT ", GetGroupPilotNumber(data1));
    case 21: return " SPEED";
    case 22: return data1 == 12 ? " SAVE NUMBER REDIAL" : " REDIAL";
    case 25: return " FLASH";
    case 26: return " CONFERENCE";
    case 27: return " MUTE";
    case 28: return " CALL BK";
    case 29: return " DND/FWD";
    case 31: return " ICM KEY";
    case 32: return " MONITOR KEY";
    case 51: return choice(data1, {{0, " DIR PICKUP"}, {1, " GROUP CALL PICKUP"}});
    case 52: return " BACK GROUND MUSIC";
    case 53: return " UNA";
    // Unlisted Data1 values of features 54, 199 and 209 read as empty, while those of 51, 120, 132
    // and 143 give nothing.
    case 54: return choice(data1, {{1, " WAKEUP SET"}, {2, " WAKEUP ERASE"}}).value_or(" EMPTY");
    case 55: return " DIFFER RING";
    case 56: return " INTRUSION";
    case 57: return featureSubCodeLabel(data1);
    case 58: return " CAMP ON";
    case 68: return pagingLabel(data1);
    case 72: return " MEET ME PAGE";
    case 74: return " ALARM RESET";
    case 90: return " COLR";
    case 91: return " PAGER CALL";
    case 107: return " DOOR OPEN " + std::to_string(data1);
    case 113: return " ACCOUNT CODE";
    case 114: return numberLabel("  ACD STATS ", GetGroupPilotNumber(data1));
    // Park numbers below 10 gain a leading zero: Data1 7 gives " CALL PARK 07".
    case 118: return std::string(" CALL PARK ") + (data1 < 10 ? "0" : "") + std::to_string(data1);
    case 120: return choice(data1, {{1, " COS DOWN"}, {2, " COS RESTORE"}, {5, " WALKING COS"},
                                    {6, " COS CHANGE"}});
    case 125: return hotelLabel(data1);
    case 132: return choice(data1, {{1, " PRE MSG ACTIVATION"}, {4, " SET CUSTOM MSG"}});
    case 137: return " USER KEY";
    case 140: return numberLabel(" UCD DND ", GetGroupPilotNumber(data1));
    case 141: return " UNIV CANCEL";
    case 143: return choice(data1, {{1, " REC USER GREETING"}, {4, " LISTEN STA STATUS"},
                                    {6, " ERASE USER GREETING"}});
    case 155: return " KEYPAD FACILITY KEY";
    case 157: return " TWO WAY RECORD";
    // The executive DND text needs a station port as Data1 and an edition other than the older
    // KAZU; anything else reads as the attendant DND.
    case 191: return IsStationPort(data1) && !kOlderKeys() ? " EXEC DND" : " ATD DND";
    case 199: return choice(data1, {{1, " AGENT LOG-IN "}, {2, " AGENT LOG-OUT"}}).value_or(" EMPTY  ");
    case 200: return " CONF ROOM NO " + std::to_string(data1) + " ";
    case 209: return choice(data1, {{0, " CONF ROOM DEACT"}, {1, " CONF ROOM ACT"},
                                    {2, " CONF ROOM MON"}, {3, " CONF ROOM DEL"}}).value_or(" EMPTY");
    // Only the low byte of Data1 picks the DISA text.
    case 211: return (data1 & 0xFF) == 1 && !kOlderKeys() ? " DISA RESTRICTION" : " DID RESTRICTION";
    case 212: return " CALL RECORD";
    case kCallForStation:
        // Outside the older KAZU edition the label shows the number get_stn_logical_no gives for
        // Data1.
        return kOlderKeys() ? " EMPTY" : numberLabel(" CALL FOR STA ", get_stn_logical_no(data1));
    default: return " EMPTY";
    }
}
// clang-format on

bool FormatFlexKeyLabel(StationId id, int button, std::string& label) {
    const std::optional<std::string> text =
        FlexKeyLabel(get_pstn_flex_btn_feature(id, button), get_pstn_flex_btn_data1(id, button));
    // With no text the label keeps its old contents and false is returned.
    if (text) label = *text;
    return text.has_value();
}

const std::vector<FeatureCodeRow>& FeatureCodeTable() {
    // One table per edition, built on the first call made while that edition is active and kept
    // afterwards, so the returned reference stays valid across calls.
    static std::array<std::vector<FeatureCodeRow>, kEditionCount> tables;
    const int e = static_cast<int>(activeEdition());
    std::vector<FeatureCodeRow>& table = tables[e];
    if (table.empty()) {
        // Rows keep kFeatureCodes order, so if two rows of one edition shared a code the first
        // would win in ParseFeatureDigits.
        for (const CodeRow& row : kFeatureCodes)
            if (row.editions & (1u << e)) table.push_back({row.code, row.feature, row.data1});
    }
    return table;
}

int32_t ParseFeatureDigits(std::span<const uint8_t> nibbles, int count) {
    uint32_t code = 0;
    // The first digit lands in the highest nibble: digits 1 and 1 give 0x11, which the table maps
    // to Feature 55, Data1 0.
    for (int i = 0; i < count; ++i)
        code = code << 4 | get_digit_string_digit(nibbles, i);
    // Exact codes are tried first; only then does a prefix of a longer code yield 0, e.g. digits 0
    // 1 give 0xA1, which 0xA111 >> 8 matches. Zero digits give code 0, which the last shift of
    // each row matches, so an empty input also reads 0.
    const std::vector<FeatureCodeRow>& table = FeatureCodeTable();
    for (const FeatureCodeRow& row : table)
        if (row.code == code) return flexKeyValue(row.feature, row.data1);
    // The digits begin a longer code when the code is a row's code with trailing digits removed.
    for (const FeatureCodeRow& row : table)
        for (int k = 1; k <= significantNibbles(row.code); ++k)
            if (uint32_t(row.code) >> (4 * k) == code) return 0;
    // No row equals or continues the digits.
    return -1;
}

int32_t ParseTwoDigitFeatureCode(std::string_view text) {
    if (text.size() != 2) return -1;
    // The two characters are packed into one byte, two nibbles.
    uint8_t digits[1] = {};
    text_to_digit_string(text, digits, 2);
    return buttonValueOf(ParseFeatureDigits(digits, 2), kTwoDigitFeatures);
}

int32_t ParseFlexKeyDigits(std::string_view text) {
    constexpr int kMaxDigits = 12;
    // Digits beyond the twelfth are ignored.
    const int count = static_cast<int>(std::min<size_t>(text.size(), kMaxDigits));
    // The number analysis reads a 0 nibble as the digit '0', like the 0xA the codec stores.
    uint8_t digits[kMaxDigits / 2] = {};
    text_to_digit_string(text, digits, count);
    // The analysis result passes only when its feature is in kDialledFeatures.
    return buttonValueOf(AnalyseDialledNumber(digits, count), kDialledFeatures);
}
