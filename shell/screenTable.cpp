/*
 * Holds the constant tables of screen codes and gate rules and the lookups over them. A code may
 * have several rows when their edition sets are disjoint: 901 and 1401 have one row for the hotel
 * builds and another for the KAZU builds, with different refresh flags. OpenScreenByCode reads
 * these tables through the span accessors and screenRowOf. The gate for 13380 to INT_MAX holds
 * every code from 13380 up in the hotel builds. In the office edition, 4204 is refused by its gate
 * before the row lookup, since no row has that code.
 */
#include "shell/screenTable.h"

#include <climits>

namespace {

using namespace editionColumns;
constexpr bool R = true;  // Refresh runs on opening
constexpr bool N = false; // the screen opens as designed; its own Refresh button fills it

// clang-format off
constexpr ScreenRow kScreens[] = {
    // code   form       refresh editions
    {102,   "F01_02",  R, All},
    {201,   "F02_01",  R, All},
    {202,   "F02_02",  N, All},
    {203,   "F02_03",  N, All},
    {204,   "F02_04",  R, All},
    {205,   "F02_05",  R, All},
    {206,   "F02_06",  R, All},
    {207,   "F02_07",  R, All},
    {208,   "F02_08",  R, All},
    {209,   "F02_09",  R, All},
    {210,   "F02_10",  R, All},
    {211,   "F02_11",  R, All},
    {212,   "F02_12",  R, KZ},
    {301,   "F03_01",  R, All},
    {302,   "F03_02",  N, All},
    {303,   "F03_03",  N, All},
    {401,   "F04_01",  R, All},
    {402,   "F04_02",  R, All},
    {403,   "F04_03",  R, All},
    {404,   "F04_04",  R, All},
    {405,   "F04_05",  R, All},
    {406,   "F04_06",  R, All},
    {407,   "F04_07",  R, All},
    {408,   "F04_08",  R, All},
    {409,   "F04_09",  R, All},
    {410,   "F04_10",  R, All},
    {411,   "F04_11",  R, All},
    {412,   "F04_12",  R, All},
    {413,   "F04_13",  R, All},
    {414,   "F04_14",  R, All},
    {415,   "F04_15",  R, All},
    {416,   "F04_16",  R, All},
    {501,   "F05_01",  R, All},
    {601,   "F06_01",  R, All},
    {602,   "F06_02",  R, All},
    {603,   "F06_03",  R, All},
    {604,   "F06_04",  R, KZ},
    {605,   "F06_05",  R, HO},
    {701,   "F07_01",  R, All},
    {702,   "F07_02",  R, All},
    {703,   "F07_03",  R, All},
    {705,   "F07_05",  N, All},
    {706,   "F07_06",  N, All},
    {707,   "F07_07",  R, All},
    {708,   "F07_08",  R, All},
    {709,   "F07_09",  R, All},
    {710,   "F07_10",  R, All},
    {711,   "F07_11",  R, All},
    {712,   "F07_12",  R, All},
    {713,   "F07_13",  N, All},
    {714,   "F07_14",  R, All},
    {801,   "F08_01",  R, All},
    {802,   "F08_02",  R, All},
    {803,   "F08_03",  R, All},
    {804,   nullptr,   N, H},
    {805,   "F08_05",  R, All},
    {901,   "F09_01",  N, H},
    {901,   "F09_01",  R, KZ},
    {1001,  "F10_01",  R, All},
    {1002,  "F10_02",  R, All},
    {1003,  "F10_03",  R, All},
    {1004,  "F10_04",  R, All},
    {1005,  "F10_05",  R, All},
    {1006,  "F10_06",  R, All},
    {1102,  "F01_102", R, All},
    {1108,  "F01_108", R, All},
    {1201,  "F12_01",  R, HK},
    {1250,  "F01_250", R, All},
    {1401,  "F14_01",  N, H},
    {1401,  "F14_01",  R, KZ},
    {1402,  "F14_02",  R, All},
    {2123,  "F02_123", R, H},
    {2130,  "F02_130", N, All},
    {3147,  "F03_147", N, H},
    {3149,  "F03_149", R, H},
    {3292,  "F03_292", R, H},
    {4162,  "F04_162", R, All},
    {4170,  "F04_170", R, All},
    {4175,  "F04_175", R, All},
    {4183,  "F04_183", R, All},
    {4184,  "F04_184", R, All},
    {4185,  "F04_185", R, All},
    {4186,  "F04_186", R, H},
    {4187,  "F04_187", R, H},
    {4290,  "F04_290", R, H},
    {7204,  "F07_204", R, HO},
    {7235,  "F07_235", R, H},
    {7236,  "F07_236", R, All},
    {7237,  "F07_237", R, HO},
    {11155, "F11_155", R, H},
    {12301, "F12_301", R, HK},
    {12304, "F12_304", R, HK},
    {12305, "F12_305", R, HK},
    {12306, "F12_306", R, HK},
    {12307, "F12_307", R, HK},
    {13380, "F13_380", R, All},
    {13382, "F13_382", R, All},
    {13383, "F13_383", R, All},
    {13385, "F13_385", R, All},
    {13386, "F13_386", R, All},
    {13390, "F13_390", R, All},
    {13391, "F13_391", R, All},
};

// The hotel gate holds in every edition: the office edition's files draw its message. Only the
// hotel builds test the DB version, but for the one code of the office edition that names no
// screen.
constexpr GateRule kGates[] = {
    // first  last     version message                                          editions
    {1201,  1201,    0,  "This feature is only for Hotel Version",          All},
    {12301, 12307,   0,  "This feature is only for Hotel Version",          All},
    {1250,  1250,    30, "This feature is only for 3.0 Version later",      H},
    {7236,  7236,    30, "This feature is only for 3.0 Version later",      H},
    {13380, INT_MAX, 30, "This feature is only for 3.0 Version later",      H},
    {1401,  1402,    36, "This feature is only for 3.6 Version later",      H},
    {4183,  4184,    35, "This feature is only for 3.5 Version later",      H},
    {3292,  3292,    37, "This feature is only for 3.7 Version later",      H},
    {4204,  4204,    37, "This feature is only for 3.7 Version later",      HO},
    {4290,  4290,    37, "This feature is only for 3.7 Version later",      H},
};
// clang-format on

} // namespace

// The spans view the constant arrays directly, so they stay valid for the whole run.
std::span<const ScreenRow> screenTable() { return kScreens; }
std::span<const GateRule> gateRules() { return kGates; }

const ScreenRow* screenRowOf(int code, Edition edition) {
    // This is a linear scan in table order. Rows for one code never share an edition, so at most
    // one of them can match. A code with no row in the asked edition gives nullptr.
    for (const ScreenRow& row : kScreens)
        if (row.code == code && inEditions(row.editions, edition)) return &row;
    return nullptr;
}

// The row follows whichever edition the program runs as.
const ScreenRow* screenRowOf(int code) { return screenRowOf(code, activeEdition()); }

int ScreenCodeOfFormName(const QString& formName) {
    // "Fgg_nn": the group's two digits, an underscore, the screen number.
    if (formName.size() < 5 || formName[0] != QLatin1Char('F') || formName[3] != QLatin1Char('_'))
        return 0;
    bool groupOk = false;
    bool numberOk = false;
    // mid(1, 2) takes the two group characters. A non-numeric pair, as in "Fxx_01", fails here and
    // the result is 0.
    const int group = formName.mid(1, 2).toInt(&groupOk);
    const QString number = formName.mid(4);
    // The number is parsed only to check that it is numeric. Its text, not its value, goes into
    // the code, so its leading zeros stay.
    number.toInt(&numberOk);
    if (!groupOk || !numberOk) return 0;
    // Converting the group to int and back drops its leading zero, and the number's text is
    // appended. "F02_04" gives "2" + "04" = 204, and "F01_102" gives "1" + "102" = 1102.
    return (QString::number(group) + number).toInt();
}
