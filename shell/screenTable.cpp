#include "shell/screenTable.h"

#include <climits>

namespace {

using namespace editionColumns;
constexpr bool R = true;  // Refresh runs on opening
constexpr bool N = false; // the screen opens as designed; its own Refresh button fills it

// clang-format off
constexpr ScreenRow kScreens[] = {
    // code   form        design caption                               refresh editions
    {102,   "F01_02",   "Numbering Plan",                              R, All},
    {201,   "F02_01",   "Station ID",                                  R, All},
    {202,   "F02_02",   "Station Attribute",                           N, All},
    {203,   "F02_03",   "Flex Button Assignment",                      N, All},
    {204,   "F02_04",   "Station COS Assignment",                      R, All},
    {205,   "F02_05",   "CO Group Access",                             R, All},
    {206,   "F02_06",   "Internal Page Zone",                          R, All},
    {207,   "F02_07",   "Conference Page Zone",                        R, All},
    {208,   "F02_08",   "ICM Tenancy Group",                           R, All},
    {209,   "F02_09",   "Preset Call Forward",                         R, All},
    {210,   "F02_10",   "Hot/Warm Line",                               R, All},
    {211,   "F02_11",   "SMDR Account Group",                          R, All},
    {212,   "F02_12",   "STA <-> IP For CTI",                          R, KZ},
    {301,   "F03_01",   "CO Line List",                                R, All},
    {302,   "F03_02",   "CO Attribute",                                N, All},
    {303,   "F03_03",   "CO Ring Assignment",                          N, All},
    {401,   "F04_01",   "System Attribute",                            R, All},
    {402,   "F04_02",   "Attendant Assignment",                        R, All},
    {403,   "F04_03",   "AUTO Attendant DAWX ANNC Assignment",         R, All},
    {404,   "F04_04",   "CO-TO-CO COS",                                R, All},
    {405,   "F04_05",   "DID / DISA Destination",                      R, All},
    {406,   "F04_06",   "External Control Contact",                    R, All},
    {407,   "F04_07",   "LCD Date/Time/Language Display",              R, All},
    {408,   "F04_08",   "Music Assignment",                            R, All},
    {409,   "F04_09",   "PBX Access Code",                             R, All},
    {410,   "F04_10",   "PLA Priority Setting",                        R, All},
    {411,   "F04_11",   "RS232 Port Setting",                          R, All},
    {412,   "F04_12",   "Pulse Dial Ratio",                            R, All},
    {413,   "F04_13",   "SMDR Attributes",                             R, All},
    {414,   "F04_14",   "System Time & Date Setting",                  R, All},
    {415,   "F04_15",   "Linked Pair",                                 R, All},
    {416,   "F04_16",   "System Timers",                               R, All},
    {501,   "F05_01",   "Station Group Data",                          R, All},
    {601,   "F06_01",   "ISDN Attributes",                             R, All},
    {602,   "F06_02",   "COLP Tables",                                 R, All},
    {603,   "F06_03",   "MSN Table",                                   R, All},
    {604,   "F06_04",   "ISDN System Attributes",                      R, KZ},
    {605,   "F06_05",   "MSN Table",                                   R, HO},
    {701,   "F07_01",   "Least Cost Routing Control Attribute",        R, All},
    {702,   "F07_02",   "Leading Digit Table",                         R, All},
    {703,   "F07_03",   "Digit Modification Table",                    R, All},
    {705,   "F07_05",   "Toll Exception Table",                        N, All},
    {706,   "F07_06",   "Canned Toll Table",                           N, All},
    {707,   "F07_07",   "Emergency Code Table",                        R, All},
    {708,   "F07_08",   "Authorization Code Table",                    R, All},
    {709,   "F07_09",   "Customer Call Routing Table",                 R, All},
    {710,   "F07_10",   "Executive / Secretary Table",                 R, All},
    {711,   "F07_11",   "Flexible DID Conversion Table",               R, All},
    {712,   "F07_12",   "System Speed Zone Table",                     R, All},
    {713,   "F07_13",   "Weekly Time Table",                           N, All},
    {714,   "F07_14",   "Vocie Mail Dialing Table",                    R, All},
    {801,   "F08_01",   "NET Basic Attribute",                         R, All},
    {802,   "F08_02",   "NET Supplimentary Attribute",                 R, All},
    {803,   "F08_03",   "Networking CO Line Attribute",                R, All},
    {804,   nullptr,    "CAS / VPN CO Group ASG",                      N, H},
    {805,   "F08_05",   "Networking NUM Plan Table",                   R, All},
    {901,   "F09_01",   "TEGX IP Setting/GK Attributes",               N, H},
    {901,   "F09_01",   "TEGX IP Setting/GK Attributes",               R, KZ},
    {1001,  "F10_01",   "ALL Rx Gain Control",                         R, All},
    {1002,  "F10_02",   "System Tone Frequence",                       R, All},
    {1003,  "F10_03",   "Differential Ring Frequency",                 R, All},
    {1004,  "F10_04",   "Distinct Ring Frequency ",                    R, All},
    {1005,  "F10_05",   "ACNR Tone Frequence",                         R, All},
    {1006,  "F10_06",   "Other Gain Table",                            R, All},
    {1102,  "F01_102",  "Configuration",                               R, All},
    {1108,  "F01_108",  "IP Setting",                                  R, All},
    {1201,  "F12_01",   "Hotel Attributes",                            R, HK},
    {1250,  "F01_250",  "Hot dest attribute",                          R, All},
    {1401,  "F14_01",   "SIP  Attributes - I ",                        N, H},
    {1401,  "F14_01",   "SIP  Attributes - I ",                        R, KZ},
    {1402,  "F14_02",   "SIP Attributes II",                           R, All},
    {2123,  "F02_123",  "CTI Station Attribute",                       R, H},
    {2130,  "F02_130",  "Display station with COS",                    N, All},
    {3147,  "F03_147",  "CO MSN Mapping Table",                        N, H},
    {3149,  "F03_149",  "AC15 CO Line Attributes",                     R, H},
    {3292,  "F03_292",  "SMS Attributes",                              R, H},
    {4162,  "F04_162",  "Admin Password",                              R, All},
    {4170,  "F04_170",  "Modem",                                       R, All},
    {4175,  "F04_175",  "Print Port Selection ",                       R, All},
    {4183,  "F04_183",  "In Room Indication(PGM183)",                  R, All},
    {4184,  "F04_184",  "Chime Bell Attributes(PGM184)",               R, All},
    {4185,  "F04_185",  "WAZX Setting",                                R, All},
    {4186,  "F04_186",  "SOVX System Attribute",                       R, H},
    {4187,  "F04_187",  "SOVX line Attribute",                         R, H},
    {4290,  "F04_290",  "SMS Setting",                                 R, H},
    {7204,  "F07_204",  "Local Code Table",                            R, HO},
    {7235,  "F07_235",  "Tie Routing Table",                           R, H},
    {7236,  "F07_236",  "Mobile Extension",                            R, All},
    {7237,  "F07_237",  "Incoming CLI Destination Table",              R, HO},
    {11155, "F11_155",  "Board Attributes ",                           R, H},
    {12301, "F12_301",  "Hotel Station Attribute",                     R, HK},
    {12304, "F12_304",  "Attribute of Room Rate ",                     R, HK},
    {12305, "F12_305",  "Attribute of Call Charge Rate ",              R, HK},
    {12306, "F12_306",  "Bar Product Names",                           R, HK},
    {12307, "F12_307",  "TAX Rate/Fee for Part Time",                  R, HK},
    {13380, "F13_380",  " TEGX Assignment for NOVX/IP Phone",          R, All},
    {13382, "F13_382",  "NOVX/IP Phone Attribute",                     R, All},
    {13383, "F13_383",  "NOVX Attribute",                              R, All},
    {13385, "F13_385",  "NOVX Alarm Zone Assignment",                  R, All},
    {13386, "F13_386",  "IP Phone Attribute",                          R, All},
    {13390, "F13_390",  "NOVX Rx Gain Control ",                       R, All},
    {13391, "F13_391",  "NOVX Tx Gain Control ",                       R, All},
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

std::span<const ScreenRow> screenTable() { return kScreens; }
std::span<const GateRule> gateRules() { return kGates; }

const ScreenRow* screenRowOf(int code, Edition edition) {
    for (const ScreenRow& row : kScreens)
        if (row.code == code && inEditions(row.editions, edition)) return &row;
    return nullptr;
}

const ScreenRow* screenRowOf(int code) { return screenRowOf(code, activeEdition()); }

int ScreenCodeOfFormName(const QString& formName) {
    // "Fgg_nn": the group's two digits, an underscore, the screen number.
    if (formName.size() < 5 || formName[0] != QLatin1Char('F') || formName[3] != QLatin1Char('_'))
        return 0;
    bool groupOk = false;
    bool numberOk = false;
    const int group = formName.mid(1, 2).toInt(&groupOk);
    const QString number = formName.mid(4);
    number.toInt(&numberOk);
    if (!groupOk || !numberOk) return 0;
    return (QString::number(group) + number).toInt();
}
