/*
 * Computes the default dial codes of the numbering entries and of the seven expanded feature
 * codes. The inputs are the system record's plan type and nation, read through
 * get_sys_numbering_plan and get_sys_nation_code, and the active build profile.
 * get_default_number_code sends entry k one of three ways. A single feature entry takes a national
 * override first and then the per-plan table. A feature range entry takes a prefix plus an encoded
 * start number plus its offset. Every other entry is a station. The tables are indexed directly by
 * plan type, so both entry points return kNoNumber for a plan of 8 or more before any table is
 * touched.
 */
#include "defaultNumbers.h"

#include "buildProfile.h"
#include "digitCodec.h"
#include "nationTable.h"
#include "numbering.h"
#include "systemRecord.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace {

constexpr int kPlanTypes = 8;

// Where the attendant is 9 and the first CO group 0 under plan type 0.
constexpr uint16_t kZeroForCoNations[] = {
    kNationSouthAfrica, 0x31FF, 0x32FF, 0x34FF, 0x45FF, 0x55FF};

// A default as dial text: "" is the empty number, nullptr no number (0xFFFF).
using DigitText = const char*;

// Only a null pointer becomes kNoNumber; every other text, the empty one included, goes through
// text_to_number_code.
uint16_t codeOf(DigitText text) { return text ? text_to_number_code(text) : kNoNumber; }

// Single feature codes by their VOZU index, one column per plan type.
struct FeatureDefaults {
    // Matched by a linear scan in featureDefault; an index missing from the table yields
    // kNoNumber.
    uint16_t vozuIndex;
    // Indexed by the plan type itself, which the callers have already checked to be 0..7.
    std::array<DigitText, kPlanTypes> byPlan;
};

// clang-format off
constexpr FeatureDefaults kFeatureDefaults[] = {
    //      p0      p1      p2      p3      p4      p5      p6      p7
    {805, {"0",    "0",    "1",    "0",    "9",    "0",    "0",    "#9"}},
    {806, {"543",  "*543", "##",   "#7",   "#5",   "*543", "43",   "*543"}},
    {807, {"544",  "*544", "#7",   "##",   "##",   "*544", "44",   "*544"}},
    {808, {"545",  "*545", "#41",  "#41",  "#6",   "*545", "45",   "*545"}},
    {809, {"546",  "*546", "#42",  "#42",  "#7",   "*546", "46",   "*546"}},
    {810, {"547",  "*547", "#43",  "#43",  "#8",   "*547", "47",   "*547"}},
    {811, {"548",  "*548", "#40",  "#5",   "#9",   "*548", "48",   "*548"}},
    {812, {"549",  "*549", "#44",  "#6",   "#00",  "*549", "49",   "*549"}},
    {813, {"550",  "*550", "*80",  "550",  "50",   "*550", "50",   "*550"}},
    {814, {"551",  "*551", "*81",  "551",  "51",   "*551", "51",   "*551"}},
    {815, {"552",  "*552", "*82",  "552",  "52",   "*552", "52",   "*552"}},
    {816, {"553",  "*553", "*5",   "553",  "53",   "*553", "53",   "*553"}},
    {817, {"554",  "*554", "*4",   "554",  "54",   "*554", "54",   "*554"}},
    {818, {"555",  "*555", "*83",  "*40",  "55",   "*555", "55",   "*555"}},
    {819, {"556",  "#556", "#6",   "566",  "56",   "#556", "56",   "#556"}},
    {820, {"557",  "#557", "6",    "567",  "57",   "#557", "57",   "#557"}},
    {821, {"558",  "*558", "8",    "*7",   "58",   "*558", "58",   "*558"}},
    {822, {"559",  "*559", "#5",   "559",  "59",   "*559", "59",   "*559"}},
    {823, {"560",  "*560", "*85",  "560",  "690",  "*560", "30",   "*560"}},
    {824, {"561",  "*561", "*86",  "561",  "691",  "*561", "31",   "*561"}},
    {825, {"562",  "*562", "*87",  "562",  "692",  "*562", "32",   "*562"}},
    {826, {"563",  "*563", "*1",   "563",  "693",  "*3",   "33",   "*3"}},
    {827, {"564",  "*564", "*88",  "564",  "694",  "*4",   "34",   "*4"}},
    {828, {"565",  "*565", "*90",  "*565", "695",  "*565", "35",   "*565"}},
    {829, {"566",  "*566", "**",   "*1",   "**",   "*566", "36",   "*566"}},
    {830, {"568",  "*568", "*91",  "568",  "698",  "*568", "68",   "*568"}},
    {831, {"569",  "*569", "*92",  "2",    "699",  "*569", "69",   "*569"}},
    {832, {"7",    "*7",   "*7",   "*42",  "7",    "*7",   "7",    "*7"}},
    {833, {"88",   "88",   "#88",  "48",   "88",   "88",   "88",   "#88"}},
    {834, {"8*",   "8*",   "#8*",  "4*",   "8*",   "8*",   "8*",   "#8*"}},
    {835, {"8#",   "8#",   "#8#",  "4#",   "8#",   "8#",   "8#",   "#8#"}},
    {836, {"9",    "9",    "0",    "1",    "0",    "9",    "9",    "0"}},
    {837, {"#*1",  "#*1",  "#*1",  "#*1",  "#*1",  "#*1",  "#*1",  "#*1"}},
    {838, {"#*2",  "#*2",  "#*2",  "#*2",  "#*2",  "#*2",  "#*2",  "#*2"}},
    {839, {"#*3",  "#*3",  "#*3",  "#*3",  "#*3",  "#*3",  "#*3",  "#*3"}},
    {840, {"#*4",  "#*4",  "#*4",  "#*4",  "#*4",  "#*4",  "#*4",  "#*4"}},
    {841, {"#*5",  "#*5",  "#*5",  "#*5",  "#*5",  "#*5",  "#*5",  "#*5"}},
    {842, {"#*6",  "#*6",  "#*6",  "#*6",  "#*6",  "#*6",  "#*6",  "#*6"}},
    {843, {"#*7",  "#*7",  "#*7",  "#*7",  "#*7",  "#*7",  "#*7",  "#*7"}},
    {844, {"*8",   "*8",   "#*8",  "*8",   "*8",   "*8",   "*8",   "*8"}},
    {845, {"*9",   "*9",   "#*9",  "*9",   "*9",   "*9",   "*9",   "*9"}},
};

// The KAZU editions' own table of their 33 single features.
constexpr FeatureDefaults kKazuFeatureDefaults[] = {
    //      p0      p1      p2      p3      p4      p5      p6      p7
    {805, {"0",    "0",    "0",    "0",    "9",    "0",    "0",    "#9"}},
    {806, {"543",  "*543", "#5",   "#7",   "#5",   "*543", "43",   "*543"}},
    {807, {"544",  "*544", "##",   "##",   "##",   "*544", "44",   "*544"}},
    {808, {"545",  "*545", "#6",   "#41",  "#6",   "*545", "45",   "*545"}},
    {812, {"549",  "*549", "#00",  "#6",   "#00",  "*549", "49",   "*549"}},
    {813, {"550",  "*550", "550",  "550",  "50",   "*550", "50",   "*550"}},
    {814, {"551",  "*551", "551",  "551",  "51",   "*551", "51",   "*551"}},
    {815, {"552",  "*552", "552",  "552",  "52",   "*552", "52",   "*552"}},
    {816, {"553",  "*553", "553",  "553",  "53",   "*553", "53",   "*553"}},
    {817, {"554",  "*554", "554",  "554",  "54",   "*554", "54",   "*554"}},
    {818, {"555",  "*555", "555",  "*40",  "55",   "*555", "55",   "*555"}},
    {819, {"556",  "#556", "556",  "566",  "56",   "#556", "56",   "#556"}},
    {820, {"557",  "#557", "557",  "567",  "57",   "#557", "57",   "#557"}},
    {821, {"558",  "*558", "558",  "*7",   "58",   "*558", "58",   "*558"}},
    {822, {"559",  "*559", "559",  "559",  "59",   "*559", "59",   "*559"}},
    {823, {"560",  "*560", "560",  "560",  "690",  "*560", "30",   "*560"}},
    {824, {"",     "",     "",     "",     "",     "",     "",     ""}},
    {825, {"",     "",     "",     "",     "",     "",     "",     ""}},
    {826, {"563",  "*563", "563",  "563",  "693",  "*3",   "33",   "*3"}},
    {827, {"564",  "*564", "564",  "564",  "694",  "*4",   "34",   "*4"}},
    {828, {"565",  "*565", "565",  "*565", "695",  "*565", "35",   "*565"}},
    {829, {"566",  "*566", "**",   "*1",   "**",   "*566", "36",   "*566"}},
    {830, {"568",  "*568", "568",  "568",  "698",  "*568", "68",   "*568"}},
    {831, {"569",  "*569", "577",  "2",    "699",  "*569", "69",   "*569"}},
    {832, {"7",    "*7",   "*7",   "*42",  "7",    "*7",   "7",    "*7"}},
    {833, {"88",   "88",   "88",   "48",   "88",   "88",   "88",   "#88"}},
    {834, {"8*",   "8*",   "8*",   "4*",   "8*",   "8*",   "8*",   "#8*"}},
    {835, {"8#",   "8#",   "8#",   "4#",   "8#",   "8#",   "8#",   "#8#"}},
    {836, {"9",    "9",    "9",    "1",    "0",    "9",    "9",    "0"}},
    {837, {"#*1",  "#*1",  "#*1",  "#*1",  "#*1",  "#*1",  "#*1",  "#*1"}},
    {838, {"#*2",  "#*2",  "#*2",  "#*2",  "#*2",  "#*2",  "#*2",  "#*2"}},
    {844, {"*8",   "*8",   "*8",   "*8",   "*8",   "*8",   "*8",   "*8"}},
    {845, {"*9",   "*9",   "*9",   "*9",   "*9",   "*9",   "*9",   "*9"}},
};

// Australia under plan type 2, by VOZU index; the features it leaves out follow the plan.
struct AustraliaDefault {
    uint16_t vozuIndex;
    // nullptr here gives 824 and 825 no number under this plan.
    DigitText number;
};
// Indexes missing here (833, 835, 843) return no override, so nationalDefault reaches its later
// tests and featureDefault then uses the plan-2 column, for example "#88" for 833 in the general
// table.
constexpr AustraliaDefault kAustraliaPlan2[] = {
    {805, "9"},    {806, "*#5"},  {807, "*##"},  {808, "*#6"},  {809, "*#7"},  {810, "*#8"},
    {811, "*#9"},  {812, "*#00"}, {813, "*550"}, {814, "*551"}, {815, "*552"}, {816, "*2"},
    {817, "*3"},   {818, "*555"}, {819, "*556"}, {820, "5"},    {821, "8"},    {822, "*4"},
    {823, "*560"}, {824, nullptr}, {825, nullptr}, {826, "*1"}, {827, "*564"}, {828, "*565"},
    {829, "**"},   {830, "*568"}, {831, "*577"}, {832, "*7"},   {834, "#8*"},  {836, "0"},
    {837, "#*1"},  {838, "#*2"},  {839, "#*3"},  {840, "#*4"},  {841, "#*5"},  {842, "#*6"},
    {844, "*8"},   {845, "*9"},
};

// Prefix and first number of the feature ranges 1..5 by plan type; the last row is Australia's
// under plan type 2. The same in every edition.
struct RangeStart {
    // Added to the encoded decimal number, not to the decimal value.
    uint16_t prefix;
    uint16_t start;
};
// The row is the plan type, or 8 when hasAustraliaPlan2 holds; the column is the feature range
// minus one.
constexpr RangeStart kRangeStarts[kPlanTypes + 1][5] = {
    {{0x0000, 501}, {0x0000, 601}, {0x0000, 620}, {0x0000, 801}, {0x0000, 8901}}, // p0
    {{0xB000, 501}, {0xB000, 601}, {0xB000, 620}, {0x0000, 801}, {0x0000, 8901}}, // p1
    {{0x0B00, 101}, {0x0000, 601}, {0x0000, 620}, {0x0000, 801}, {0x0000, 8901}}, // p2
    {{0x0B00, 101}, {0x0000, 601}, {0x0000, 620}, {0x0000, 401}, {0x0000, 4901}}, // p3
    {{0x0B00, 101}, {0x0000, 601}, {0x0000, 620}, {0x0000, 801}, {0x0000, 8901}}, // p4
    {{0xB000, 501}, {0xB000, 601}, {0xB000, 620}, {0x0000, 801}, {0x0000, 8901}}, // p5
    {{0x0000, 401}, {0x0000, 601}, {0x0000, 620}, {0x0000, 801}, {0x0000, 8901}}, // p6
    {{0xB000, 501}, {0xB000, 601}, {0xB000, 620}, {0xC000, 801}, {0xC000, 401}},  // p7
    {{0xBB00, 101}, {0x0000, 601}, {0x0000, 620}, {0xC000, 801}, {0xC000, 901}},  // Australia, p2
};

// Expanded feature codes 1..7 by plan type.
constexpr DigitText kExtraDefaults[7][kPlanTypes] = {
    // p0    p1      p2      p3      p4      p5      p6      p7
    {"*0",  "*0",   "*0",   "*0",   "*0",   "*0",   "*0",   "*0"},
    {"*1",  "*1",   "*1",   "*2",   "*1",   "*1",   "*1",   "*1"},
    {"*2",  "*2",   "*2",   "*3",   "*2",   "*2",   "*2",   "*2"},
    {"57",  "*57",  "*57",  "57",   "*57",  "*57",  "*57",  "*57"},
    {"58",  "*58",  "*58",  "58",   "*58",  "*58",  "*58",  "*58"},
    {"##",  "##",   "*##",  "*##",  "*##",  "##",   "##",   "##"},
    {"#1",  "#1",   "*#1",  "*#1",  "*#1",  "#1",   "#1",   "#1"},
};
// clang-format on

// Zone 20 and above of the internal page zones have no number under plan type 6.
constexpr int kPlan6PageZoneLimit = 19;

// A profile start of 0 turns the Australian rows off, and Australia under plan type 2 then uses
// the plain plan-2 tables and station start.
bool hasAustraliaPlan2(uint16_t nation, int plan) {
    return nation == kNationAustralia && plan == 2 &&
           activeProfile().australiaPlan2StationStart != 0;
}

// The national overrides of single feature v (a VOZU index); nothing when none applies.
std::optional<uint16_t> nationalDefault(int v, int plan, uint16_t nation) {
    // The tests run in order and the first that returns wins; under plan type 0 these nations swap
    // the table's attendant and CO group defaults, giving 805 "9" and 836 "0".
    if (plan == 0 && std::find(std::begin(kZeroForCoNations), std::end(kZeroForCoNations),
                               nation) != std::end(kZeroForCoNations)) {
        if (v == 836) return codeOf("0");
        if (v == 805) return codeOf("9");
    }
    // kNoNumber is returned as a value here, so featureDefault is not consulted for these two
    // entries.
    if (nation == kNationSweden && plan == 6 && (v == 824 || v == 825)) return kNoNumber;
    if (hasAustraliaPlan2(nation, plan)) {
        for (const AustraliaDefault& row : kAustraliaPlan2)
            if (row.vozuIndex == v) return codeOf(row.number);
    }
    // Australia and New Zealand share these four overrides under plan type 3 only.
    if ((nation == kNationAustralia || nation == kNationNewZealand) && plan == 3) {
        if (v == 819) return codeOf("566");
        if (v == 820) return codeOf("567");
        if (v == 821) return codeOf("*9");
        if (v == 845) return codeOf("*7");
    }
    if (nation == kNationKorea && plan == 1 && v == 829) return codeOf("**");
    // These rules hold under every plan type for this nation.
    if (nation == kNationMarulo) {
        if (v == 836) return codeOf("0");
        // Under plan type 3 the attendant is "1" unless the profile forces "9".
        if (v == 805)
            return codeOf(plan == 3 && !activeProfile().maruloAttendantAlwaysNine ? "1" : "9");
        if ((plan == 1 || plan == 5 || plan == 7) && v == 820) return codeOf("*557");
    }
    return std::nullopt;
}

uint16_t featureDefault(int v, int plan) {
    // Profiles of model kind 3 use the 33-row KAZU table, which lacks 809-811 and 839-843, so
    // those entries get kNoNumber there.
    const std::span<const FeatureDefaults> rows =
        activeProfile().modelKind == 3 ? std::span<const FeatureDefaults>(kKazuFeatureDefaults)
                                       : std::span<const FeatureDefaults>(kFeatureDefaults);
    for (const FeatureDefaults& row : rows)
        if (row.vozuIndex == v) return codeOf(row.byPlan[plan]);
    return kNoNumber;
}

// k is the numbering entry, and numberFrom gives the first entry the profile's start; with a start
// of 100, k = 3 gives 102.
uint16_t stationDefault(int k, int plan, uint16_t nation) {
    const BuildProfile& p = activeProfile();
    const auto numberFrom = [&](int start) {
        return decimal_to_number_code(static_cast<uint16_t>(start - 1 + k));
    };
    switch (plan) {
    case 5:
        // Plan type 5 numbers entries 1..70 as 10..79 regardless of the profile.
        return k <= 70 ? decimal_to_number_code(static_cast<uint16_t>(k + 9)) : kNoNumber;
    case 6:
        return k <= 200 ? numberFrom(p.stationNumberStart[6]) : kNoNumber;
    case 7:
        // Finland under plan type 7 takes plan 5's start and numbers only 59 entries.
        if (nation == kNationFinland)
            return k <= 59 ? numberFrom(p.stationNumberStart[5]) : kNoNumber;
        return numberFrom(p.stationNumberStart[7]);
    default:
        // Plans 0..4 reach here, since 5..7 returned above and the caller refuses 8 and more.
        return numberFrom(hasAustraliaPlan2(nation, plan) ? p.australiaPlan2StationStart
                                                          : p.stationNumberStart[plan]);
    }
}

} // namespace

uint16_t get_default_number_code(int k) {
    const int plan = get_sys_numbering_plan();
    const uint16_t nation = get_sys_nation_code();
    // Entry 0 and entries from noOfNumberingEntries on have no default.
    if (plan >= kPlanTypes || k < 1 || k >= activeProfile().noOfNumberingEntries) return kNoNumber;

    // A nonzero VOZU index marks a single feature entry; a national override, kNoNumber included,
    // takes precedence over the tables.
    if (const int v = vozuFeatureIndex(k)) {
        if (const std::optional<uint16_t> code = nationalDefault(v, plan, nation)) return *code;
        return featureDefault(v, plan);
    }
    if (const int r = featureRangeOf(k)) {
        // offset counts from the first entry of range r, so the range's first entry gets the start
        // number itself.
        const int offset = k - numberingRange(r).first;
        // Under plan type 6, range 1 offsets 0..18 give 401..419, and offset 19 onward has no
        // number.
        if (r == 1 && plan == 6 && offset >= kPlan6PageZoneLimit) return kNoNumber;
        const RangeStart& s =
            kRangeStarts[hasAustraliaPlan2(nation, plan) ? kPlanTypes : plan][r - 1];
        // For example, plan type 1, range 1, offset 4 gives 0xB000 added to the code of 505.
        return static_cast<uint16_t>(
            s.prefix + decimal_to_number_code(static_cast<uint16_t>(s.start + offset)));
    }
    return stationDefault(k, plan, nation);
}

uint16_t get_default_extra_feature_code(int j) {
    const int plan = get_sys_numbering_plan();
    // Only codes 1..7 exist; others and unknown plan types give kNoNumber.
    if (j < 1 || j > 7 || plan >= kPlanTypes) return kNoNumber;
    if (j == 4 && hasAustraliaPlan2(get_sys_nation_code(), plan)) return codeOf("*59");
    // The profile can make code 7 the empty number instead of the table's text.
    if (j == 7 && activeProfile().expandedCode7Empty) return get_empty_number_code();
    return codeOf(kExtraDefaults[j - 1][plan]);
}
