/*
 * Holds two fixed tables keyed by a 16-bit NationCode. The first is the ordered nation list, which
 * positions index. The second lists the nations the switch knows, with long and short display
 * names. Position and code convert through linear scans of the first table, and each falls back to
 * 0 on a miss. Code-to-name lookups go through the second table, whose closing code-0 row ends
 * every scan and answers for any code not found before it. The two tables share only codes, so a
 * nation can appear in the list and still count as unknown.
 */
#include "nationTable.h"

#include <iterator>

namespace {

// clang-format off
constexpr Nation kNations[] = {
    {"America", 0x1FFF}, // 0
    {"Albania", 0x355F}, // 1
    {"Algeria", 0x213F}, // 2
    {"Argentina", 0x54FF}, // 3
    {"Australia", 0x61FF}, // 4
    {"Australia_Corvant", 0xB61F}, // 5
    {"Austria", 0x43FF}, // 6
    {"Bahrain", 0x973F}, // 7
    {"Bangladesh", 0x880F}, // 8
    {"Belgium", 0x32FF}, // 9
    {"Bhutan", 0x975F}, // 10
    {"Bolivia", 0x591F}, // 11
    {"Botswana", 0x267F}, // 12
    {"Brazil", 0x55FF}, // 13
    {"Brunei", 0x673F}, // 14
    {"Bulgaria", 0x359F}, // 15
    {"Cameroon", 0x237F}, // 16
    {"Central African Rep.", 0x236F}, // 17
    {"Chile 86", 0x56FF}, // 18
    {"China(R.P.C)", 0x86FF}, // 19
    {"China(Taiwan)", 0x886F}, // 20
    {"CIS", 0x7FFF}, // 21
    {"Colombia", 0x57FF}, // 22
    {"Congo", 0x242F}, // 23
    {"Costa Rica", 0x506F}, // 24
    {"Cuba", 0x53FF}, // 25
    {"Cyprus", 0x357F}, // 26
    {"Czech(Slovak)", 0x42FF}, // 27
    {"Denmark", 0x45FF}, // 28
    {"Ecuador", 0x593F}, // 29
    {"Egypt", 0x20FF}, // 30
    {"El Salvador", 0x503F}, // 31
    {"Estonia", 0x372F}, // 32
    {"Ethiopia", 0x251F}, // 33
    {"Fiji", 0x679F}, // 34
    {"Finland", 0x358F}, // 35
    {"France", 0x33FF}, // 36
    {"Gabon", 0x241F}, // 37
    {"Germany", 0x49FF}, // 38
    {"Ghana", 0x233F}, // 39
    {"Greece", 0x30FF}, // 40
    {"Guam", 0x671F}, // 41
    {"Guatemala", 0x502F}, // 42
    {"Guyana", 0x592F}, // 43
    {"Haiti", 0x509F}, // 44
    {"Honduras", 0x504F}, // 45
    {"Hongkong", 0x852F}, // 46
    {"Hungary", 0x36FF}, // 47
    {"India", 0x91FF}, // 48
    {"Indonesia", 0x62FF}, // 49
    {"Iran", 0x98FF}, // 50
    {"Iraq", 0x964F}, // 51
    {"Ireland", 0x353F}, // 52
    {"Israel", 0x972F}, // 53
    {"Italy", 0x39FF}, // 54
    {"Japan", 0x81FF}, // 55
    {"Jordan", 0x962F}, // 56
    {"Kenya", 0x254F}, // 57
    {"Korea", 0x82FF}, // 58
    {"Kuwait", 0x965F}, // 59
    {"Laos", 0x856F}, // 60
    {"Lebanon", 0x961F}, // 61
    {"Liberia", 0x231F}, // 62
    {"Libya", 0x218F}, // 63
    {"Luxembourg", 0x352F}, // 64
    {"Macao", 0x853F}, // 65
    {"Malaysia", 0x60FF}, // 66
    {"Malta", 0x356F}, // 67
    {"Mexico", 0x52FF}, // 68
    {"Monaco", 0x337F}, // 69
    {"Mongolia", 0x976F}, // 70
    {"Morocco", 0x212F}, // 71
    {"Myanmar(Burma)", 0x95FF}, // 72
    {"Napal", 0x977F}, // 73
    {"Netherlands", 0x31FF}, // 74
    {"New Zealand", 0x64FF}, // 75
    {"Nicaragua", 0x505F}, // 76
    {"Nigeria", 0x234F}, // 77
    {"Norway", 0x47FF}, // 78
    {"Oman", 0x968F}, // 79
    {"Pakistan", 0x92FF}, // 80
    {"Panama", 0x507F}, // 81
    {"P.N.G", 0x675F}, // 82
    {"Paraguay", 0x595F}, // 83
    {"Peru", 0x51FF}, // 84
    {"Philippines", 0x63FF}, // 85
    {"Poland", 0x48FF}, // 86
    {"Portugal", 0x351F}, // 87
    {"Qatar", 0x974F}, // 88
    {"Rumania", 0x40FF}, // 89
    {"Rwanda", 0x250F}, // 90
    {"Saipan", 0x670F}, // 91
    {"Saudi Arabia", 0x966F}, // 92
    {"Senegal", 0x221F}, // 93
    {"Singapore", 0x65FF}, // 94
    {"Slovenia", 0x386F}, // 95
    {"Somalia", 0x252F}, // 96
    {"South Africa", 0x27FF}, // 97
    {"South Africa MARULO ", 0xB27F}, // 98
    {"Spain", 0x34FF}, // 99
    {"Sri Lanka", 0x94FF}, // 100
    {"Sudan", 0x249F}, // 101
    {"Swaziland", 0x268F}, // 102
    {"Sweden", 0x46FF}, // 103
    {"Switzerland", 0x41FF}, // 104
    {"Syria", 0x963F}, // 105
    {"Tahiti", 0x689F}, // 106
    {"Tanzania", 0x255F}, // 107
    {"Thailand", 0x66FF}, // 108
    {"Tunisia", 0x216F}, // 109
    {"Turkey", 0x90FF}, // 110
    {"Uganda", 0x256F}, // 111
    {"U.A.E.", 0x971F}, // 112
    {"United Kingdom", 0x44FF}, // 113
    {"Uruguay", 0x598F}, // 114
    {"Venezuela", 0x58FF}, // 115
    {"Vietnam", 0x84FF}, // 116
    {"Western Samoa", 0x685F}, // 117
    {"Yugoslavia", 0x381F}, // 118
    {"Y.A.R.", 0x967F}, // 119
    {"Zaire", 0x243F}, // 120
    {"Zambia", 0x260F}, // 121
    {"Zimbabwe", 0x263F}, // 122
};

// Rows are found by code with a linear scan, so order matters in only two ways: the first row with
// a code wins, and the closing code-0 row must stay last, because every scan stops there. A list
// nation missing from this table, such as Albania (0x355F), finds only the closing row and counts
// as unknown.
constexpr NationName kNationNames[] = {
    {0x1FFF, "AMERICA", "AMERICA"},
    {0x54FF, "ARGENTINA", "ARGENTINA"},
    {0x61FF, "AUSTRALIA", "AUSTRALIA"},
    {0x973F, "BAHRAIN", "BAHRAIN"},
    {0x880F, "BANGLADESH", "BANGLADESH"},
    {0x32FF, "BELGIUM", "BELGIUM"},
    {0x591F, "BOLIVIA", "BOLIVIA"},
    {0x55FF, "BRAZIL", "BRAZIL"},
    {0x673F, "BRUNEI", "BRUNEI"},
    {0x95FF, "BURMA", "BURMA"},
    {0x237F, "CAMEROON", "CAMEROON"},
    {0x56FF, "CHILE", "CHILE"},
    {0x86FF, "CHINA", "CHINA"},
    {0x886F, "CHINA", "CHINA"},
    {0x57FF, "COLOMBIA", "COLOMBIA"},
    {0x506F, "COSTARICA", "COSTARICA"},
    {0x357F, "CYPRUS", "CYPRUS"},
    {0x42FF, "CZECH", "CZECH"},
    {0x45FF, "DENMARK", "DENMARK"},
    {0x593F, "ECUADOR", "ECUADOR"},
    {0x20FF, "EGYPT", "EGYPT"},
    {0x503F, "ELSALVARDOR", "ELSALVAR."},
    {0x251F, "ETHIOPIA", "ETHIOPIA"},
    {0x679F, "FIJI", "FIJI"},
    {0x358F, "FINLAND", "FINLAND"},
    {0x33FF, "FRANCE", "FRANCE"},
    {0x241F, "GABON", "GABON"},
    {0x49FF, "GERMANY", "GERMANY"},
    {0x233F, "GHANA", "GHANA"},
    {0x30FF, "GREECE", "GREECE"},
    {0x671F, "GUAM", "GUAM"},
    {0x502F, "GUATEMALA", "GUATEMALA"},
    {0x592F, "GUYANA", "GUYANA"},
    {0x509F, "HAITI", "HAITI"},
    {0x504F, "HONDURAS", "HONDURAS"},
    {0x852F, "HONGKONG CHINA", "HONGKONG"},
    {0x91FF, "INDIA", "INDIA"},
    {0x62FF, "INDONESIA", "INDONESIA"},
    {0x98FF, "IRAN", "IRAN"},
    {0x964F, "IRAQ", "IRAQ"},
    {0x353F, "IRELAND", "IRELAND"},
    {0x972F, "ISRAEL", "ISRAEL"},
    {0x39FF, "ITALY", "ITALY"},
    {0x81FF, "JAPAN", "JAPAN"},
    {0x962F, "JORDAN", "JORDAN"},
    {0x254F, "KENYA", "KENYA"},
    {0x82FF, "KOREA", "KOREA"},
    {0x965F, "KUWAIT", "KUWAIT"},
    {0x231F, "LIBERIA", "LIBERIA"},
    {0x218F, "LIBYA", "LIBYA"},
    {0x352F, "LUXEMBOURG", "LUXEMBOURG"},
    {0x60FF, "MALAYSIA", "MALAYSIA"},
    {0x356F, "MALTA", "MALTA"},
    {0x52FF, "MEXICO", "MEXICO"},
    {0x337F, "MONACO", "MONACO"},
    {0x212F, "MOROCCO", "MOROCCO"},
    {0x31FF, "NETHERLANDS", "NETHERLAND"},
    {0x64FF, "NEW ZEALAND", "N.Z."},
    {0x234F, "NIGERIA", "NIGERIA"},
    {0x47FF, "NORWAY", "NORWAY"},
    {0x968F, "OMAN", "OMAN"},
    {0x92FF, "PAKISTAN", "PAKISTAN"},
    {0x507F, "PANAMA", "PANAMA"},
    {0x675F, "PNG", "PNG"},
    {0x595F, "PARAGUAY", "PARAGUAY"},
    {0x51FF, "PERU", "PERU"},
    {0x63FF, "PHILIPPINES", "PHILIPPIN."},
    {0x48FF, "POLAND", "POLAND"},
    {0x351F, "PORTUGAL", "PORTUGAL"},
    {0x974F, "QUTAR", "QUTAR"},
    {0x40FF, "RUMANIA", "RUMANIA"},
    {0x966F, "SAUDI ARABIA", "SAUDI"},
    {0x221F, "SENEGAL", "SENEGAL"},
    {0x65FF, "SINGAPORE", "SINGAPORE"},
    {0x27FF, "SOUTH AFRICA", "S.A."},
    {0x34FF, "SPAIN", "SPAIN"},
    {0x94FF, "SRILANKA", "SRILANKA"},
    {0x268F, "SWAZILAND", "SWAZILAND"},
    {0x46FF, "SWEDEN", "SWEDEN"},
    {0x41FF, "SWITZERLAND", "SWITZERAND"},
    {0x66FF, "THAILAND", "THAILAND"},
    {0x216F, "TUNISIA", "TUNISIA"},
    {0x90FF, "TURKEY", "TURKEY"},
    {0x971F, "UAE", "UAE"},
    {0x44FF, "UNITED KINGDOM", "U.K."},
    {0x598F, "URUGUAY", "URUGUAY"},
    {0x58FF, "VENEZUELA", "VENEZUELA"},
    {0x967F, "YAR", "YAR"},
    {0x7FFF, "RUSSIA FEDERAL", "RUSSIA"},
    {0xB27F, "MARULO", "MARULO"},
    {0x84FF, "VIETNAM", "VIETNAM"},
    {0xB61F, "CORVANT", "CORVANT"},
    {0x0000, "UNKNOWN", "UNKNOWN"},
};
// clang-format on

} // namespace

// The span views the static array, so it stays valid for the whole program. Its positions are the
// ones shown in each row's trailing comment, and inserting a row shifts every later position.
std::span<const Nation> NationTable() { return kNations; }

// A linear scan that returns the first match. A miss also gives 0, so a caller cannot tell an
// unlisted code from America, whose row is at position 0.
int NationIndexOfCode(uint16_t code) {
    for (size_t i = 0; i < std::size(kNations); ++i)
        if (kNations[i].code == code) return static_cast<int>(i);
    return 0;
}

uint16_t NationCodeOfIndex(int index) {
    // Positions run 0..122. A negative or larger position gives 0, and no row of the list has 0 as
    // its code.
    return index >= 0 && index < static_cast<int>(std::size(kNations)) ? kNations[index].code : 0;
}

// The span includes the closing UNKNOWN row as its last element.
std::span<const NationName> NationNameTable() { return kNationNames; }

const NationName& find_nation_entry(uint16_t code) {
    // Testing row.code == 0 in the same loop makes the closing row answer for every code not
    // matched before it, including code 0 itself. While that row is in the table, the return after
    // the loop yields the same row.
    for (const NationName& row : kNationNames)
        if (row.code == code || row.code == 0) return row;
    return kNationNames[std::size(kNationNames) - 1];
}

// A code counts as known when the row found is not the closing one. For example, 0x44FF gives 1,
// while code 0 or an unlisted code such as 0x355F gives 0.
int is_known_nation(uint16_t code) { return find_nation_entry(code).code != 0 ? 1 : 0; }
