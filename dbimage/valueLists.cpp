/*
 * Holds the fixed label/code lists behind the editor's drop-down choices, each padded to
 * kValueListRows rows, and picks the version of a list that the active edition uses. Lists 5, 12,
 * 13 and 21 have edition variants, and OKAZU offers only lists below 26. ValueList resolves a list
 * number to its rows. FindValueListCode and FindValueListRow search those rows by label or by
 * code. Every list is a constexpr array, so the spans handed out stay valid.
 */
#include "valueLists.h"

#include "buildProfile.h"

#include <array>
#include <initializer_list>

namespace {

using Rows = std::array<ValueListRow, kValueListRows>;

// The given rows, then rows without label and code 0.
constexpr Rows rows(std::initializer_list<ValueListRow> given) {
    // Value-initialised, so every row past the given ones is padding. More than kValueListRows
    // given rows would index past the array.
    Rows out{};
    size_t i = 0;
    for (const ValueListRow& row : given)
        out[i++] = row;
    return out;
}

// Rows without label keep their own row number as code in the LCR mode list.
constexpr Rows lcrModes() {
    // Every row first takes its own index as code, so the unnamed rows 3..16 and those after 19
    // keep codes equal to their row. FindValueListRow on code 5 therefore returns row 5.
    Rows out{};
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = {"", static_cast<uint8_t>(i)};
    // The named modes overwrite rows 0-2 and 17-19 with matching codes. kValueListRows must
    // therefore be at least 20 for this to compile.
    out[0] = {"M00 / Disable LCR", 0};
    out[1] = {"M01 / Only Loop LCR", 1};
    out[2] = {"M02 / Internal and Loop LCR", 2};
    out[17] = {"M11 / Loop and Direct CO LCR", 17};
    out[18] = {"M12 / Internal , Loop and Direct CO LCR", 18};
    out[19] = {"M13 / Internal , Loop , Direct CO and Direct Loop LCR", 19};
    return out;
}

// clang-format off
constexpr Rows kLists[kValueListCount] = {
    rows({{"Auto", 0}, {"Fixed", 1}}),
    rows({{"Functional", 0}, {"Keypad", 1}}),
    lcrModes(),
    rows({{"Zone 1", 0}, {"Zone 2", 1}, {"Zone 3", 2}}),
    rows({{"INT", 0}, {"COL", 1}, {"BOTH", 2}}),
    rows({{"N/A", 0}, {"Station", 1}, {"Hunt Group", 2}, {"DAWX", 3}, {"DAWX Drop", 4},
          {"System Speed", 5}, {"Internal Page", 6}, {"External Page", 7}, {"All Call Page", 8},
          {"Net Number", 9}, {"CONF Room", 10}, {"STA VM Box", 11}}),
    rows({{"Not Assigned", 0}, {"Internal Music", 1}, {"External Music", 2}, {"DAWX BGM", 3},
          {"SLT1", 4}, {"SLT2", 5}, {"SLT3", 6}, {"SLT4", 7}, {"SLT5", 8}}),
    rows({{"", 0}, {"COS 1", 1}, {"COS 2", 2}, {"COS 3", 3}, {"COS 4", 4}, {"COS 5", 5},
          {"Reserved 6", 6}, {"Reserved 7", 7}, {"Reserved 8", 8}}),
    rows({{"LOOP", 0}, {"POL", 1}}),
    rows({{"CO", 0}, {"PBX", 1}}),
    rows({{"PULSE", 0}, {"DTMF", 1}}),
    rows({{"LOOP", 0}, {"GND", 1}}),
    rows({{"NONE", 0}, {"50Hz", 1}, {"12KHz", 2}, {"16KHz", 3}, {"SPR", 4}, {"PPR", 5},
          {"NPR", 6}, {"AOC-S standard", 7}, {"AOC-1 for Italy and spain", 8},
          {"AOC-2 for Finland", 9}, {"AOC-3 for Austraia", 10}, {"AOC-4 for Belgium", 11}}),
    rows({{"Not Assigned", 0}, {"Internal Music", 1}, {"External Music 1", 2},
          {"External Music 2", 3}, {"External Music 3", 4}, {"DAWX MOH 1", 5}, {"DAWX MOH 2", 6},
          {"DAWX MOH 3", 7}, {"SLT MOH 1", 8}, {"SLT MOH 2", 9}, {"SLT MOH 3", 10},
          {"SLT MOH 4", 11}, {"SLT MOH 5", 12}, {"Hold Tone", 13}}),
    rows({{"Short", 0}, {"Long", 1}, {"Far", 2}}),
    rows({{"Unknown", 0}, {"International", 1}, {"National", 2}, {"Not used", 3},
          {"Subscriber", 4}}),
    rows({{"CFW", 0}, {"ORI", 1}}),
    rows({{"A-Law", 0}, {"u-Law", 1}}),
    rows({{"Do not Service AOC", 0}, {"Italy and Spain", 1}, {"Finland", 2}, {"Australia", 3},
          {"Belgium", 4}, {"ETSI Standard", 5}, {"Netherlands", 6}}),
    rows({{"Exc", 0}, {"Pref", 1}}),
    rows({{"INT", 0}, {"PX", 1}}),
    rows({{"GRIX", 0}, {"KETSET", 1}, {"DSSDLS1", 2}, {"DSSDLS2", 3}, {"DSSDLS3", 4},
          {"DSSDLS4", 5}, {"DSSDLS5", 6}, {"DSSDLS6", 7}, {"DSSDLS7", 8}, {"DSSDLS8", 9},
          {"ICM BOX", 10}, {"FUDX", 11}, {"SLT(DTMF)", 12}, {"SLT(PULSE)", 13},
          {"SLT(DTMF MW)", 14}, {"SLT(PULSE MW)", 15}, {"ISDN Phone", 16}, {"SLT-CID(FSK)", 17},
          {"SLT-CID(DTMF)", 18}}),
    rows({{"UNKNOWN", 0}, {"ISDN/TELEPHONY", 1}, {"NOT USED(2)", 2}, {"DATA", 3}, {"TELEX", 4},
          {"NOT USED(5)", 5}, {"NATIONAL STANDARD", 6}, {"PRIVATE", 7}}),
    rows({{"0km", 0}, {"3km", 1}, {"5km", 2}, {"7km", 3}}),
    rows({{"Inband DTMF", 2}, {"RFC2833 DTMF", 3}, {"Outband DTMF", 4}}),
    rows({{"No Service(0)", 0}, {"Call Deflection(1)", 1}, {"Call Rerouting(2)", 2}}),
    rows({{"Disable", 0}, {"FSK", 1}, {"RCID", 2}, {"Auto", 3}}),
    rows({{"Unknown", 0}, {"International", 1}, {"National", 2}, {"Network Spec", 3},
          {"Subscriber", 4}, {"Abbreviated", 5}, {"Reserved", 6}}),
    rows({{"Unknown", 0}, {"ISDN/Telephony", 1}, {"Data Numbering", 2}, {"Telex", 3},
          {"Nation Standard", 4}, {"Private", 5}, {"Reserved", 6}}),
};

// Lists that differ by edition.
constexpr Rows kMuzoMusicSources = rows({
    {"Not Assigned", 0}, {"Internal Music", 1}, {"External Music 1", 2}, {"External Music 2", 3},
    {"External Music 3", 4}, {"DAWX MOH 1", 5}, {"DAWX MOH 2", 6}, {"SLT MOH 1", 7},
    {"SLT MOH 2", 8}, {"SLT MOH 3", 9}, {"SLT MOH 4", 10}, {"SLT MOH 5", 11}, {"Hold Tone", 12}});
// Edition variants keep labels but renumber them. "ICM BOX" is code 5 here, where the base device
// list gives it 10.
constexpr Rows kMuzoDevices = rows({
    {"GRIX", 0}, {"KETSET", 1}, {"DSSDLS1", 2}, {"DSSDLS2", 3}, {"DSSDLS3", 4}, {"ICM BOX", 5},
    {"FUDX", 6}, {"SLT(DTMF)", 7}, {"SLT(PULSE)", 8}, {"SLT(DTMF MW)", 9}, {"SLT(PULSE MW)", 10},
    {"ISDN Phone", 11}, {"SLT-CID(FSK)", 12}, {"SLT-CID(DTMF)", 13}});
// Keeps the base metering codes but relabels 1..3 as reserved.
constexpr Rows kKazuMeteringTypes = rows({
    {"NONE", 0}, {"RESERVED(1)", 1}, {"RESERVED(2)", 2}, {"RESERVED(3)", 3}, {"SPR", 4},
    {"PPR", 5}, {"NPR", 6}, {"AOC-S standard", 7}, {"AOC-1 for Italy and spain", 8},
    {"AOC-2 for Finland", 9}, {"AOC-3 for Austraia", 10}, {"AOC-4 for Belgium", 11}});
constexpr Rows kKazuMusicSources = rows({
    {"Not Assigned", 0}, {"Internal Music", 1}, {"External Music", 2}, {"DAWX MOH", 3},
    {"SLT MOH 1", 4}, {"SLT MOH 2", 5}, {"SLT MOH 3", 6}, {"SLT MOH 4", 7}, {"SLT MOH 5", 8},
    {"Hold Tone", 9}});
// Codes 9 and 10 are skipped and "IP Phone" is added at 14, so row and code part after
// "SLT(PULSE)": row 9 holds code 11.
constexpr Rows kOfficeDevices = rows({
    {"GRIX", 0}, {"KETSET", 1}, {"DSSDLS1", 2}, {"DSSDLS2", 3}, {"DSSDLS3", 4}, {"ICM BOX", 5},
    {"FUDX", 6}, {"SLT(DTMF)", 7}, {"SLT(PULSE)", 8}, {"ISDN Phone", 11}, {"SLT-CID(FSK)", 12},
    {"SLT-CID(DTMF)", 13}, {"IP Phone", 14}});
// The base destination list without "STA VM Box", code 11.
constexpr Rows kOldKazuDestinations = rows({
    {"N/A", 0}, {"Station", 1}, {"Hunt Group", 2}, {"DAWX", 3}, {"DAWX Drop", 4},
    {"System Speed", 5}, {"Internal Page", 6}, {"External Page", 7}, {"All Call Page", 8},
    {"Net Number", 9}, {"CONF Room", 10}});
// Code 6, "FUDX", is absent, so from "SLT(DTMF)" on each row's code runs one or more above its
// index: row 6 holds code 7.
constexpr Rows kOldKazuDevices = rows({
    {"GRIX", 0}, {"KETSET", 1}, {"DSSDLS1", 2}, {"DSSDLS2", 3}, {"DSSDLS3", 4}, {"ICM BOX", 5},
    {"SLT(DTMF)", 7}, {"SLT(PULSE)", 8}, {"ISDN Phone", 11}, {"SLT-CID(FSK)", 12},
    {"SLT-CID(DTMF)", 13}});
// clang-format on

constexpr int kDestinationList = 5;
// List numbers used as indices into kLists; they must match the order of its entries.
constexpr int kMeteringList = 12;
constexpr int kMusicList = 13;
constexpr int kDeviceList = 21;
// OKAZU offers only lists 0..25.
constexpr int kOldKazuListCount = 26;

// Returns the edition's variant of a list, or else the base entry in kLists. It returns nullptr
// only for OKAZU lists numbered 26 and up. Callers must already have checked list against
// kValueListCount, because kLists is indexed here without a check.
const Rows* editionList(int list) {
    switch (activeEdition()) {
    case Edition::MUZO:
        if (list == kMusicList) return &kMuzoMusicSources;
        if (list == kDeviceList) return &kMuzoDevices;
        break;
    case Edition::Office:
        if (list == kMeteringList) return &kKazuMeteringTypes;
        if (list == kMusicList) return &kKazuMusicSources;
        if (list == kDeviceList) return &kOfficeDevices;
        break;
    case Edition::OKAZU:
        // Tested before the variants, so no OKAZU request for a list of 26 or above reaches
        // kLists.
        if (list >= kOldKazuListCount) return nullptr;
        if (list == kDestinationList) return &kOldKazuDestinations;
        if (list == kMeteringList) return &kKazuMeteringTypes;
        if (list == kMusicList) return &kKazuMusicSources;
        if (list == kDeviceList) return &kOldKazuDevices;
        break;
    default:
        break;
    }
    return &kLists[list];
}

} // namespace

// An out-of-range list number, or one the edition lacks, gives an empty span, so both searches
// below then find nothing.
std::span<const ValueListRow> ValueList(int list) {
    if (list < 0 || list >= kValueListCount) return {};
    const Rows* rows = editionList(list);
    return rows ? std::span<const ValueListRow>(*rows) : std::span<const ValueListRow>();
}

// The first row whose label equals the text wins, and 255 means none does. In the COS list, row 0
// is labelled "", so an empty text gives 0. In the LCR list, an empty text gives 3, the first
// unlabelled row.
uint8_t FindValueListCode(int list, std::string_view text) {
    for (const ValueListRow& row : ValueList(list))
        if (row.label == text) return row.code;
    return 255;
}

// Returns the row index, not the code; the two differ in lists with gaps, such as code 11 at row 9
// in the Office device list. The first row holding the code wins, and -1 means none does.
int FindValueListRow(int list, uint8_t code) {
    const std::span<const ValueListRow> rows = ValueList(list);
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].code == code) return static_cast<int>(i);
    return -1;
}
