#include "buildProfile.h"

namespace {

// clang-format off
// Sections: {offset, record size, records}.
constexpr BuildProfile kVozu{
    .edition = Edition::VOZU,
    .applicationTitle = "TovaspireVOZU Hotel",
    .modelDigit = '6',
    .editionDigit = '2',
    .hotelTestByte = 19,
    .officeCode = '0',
    .knowsVersion38 = true,
    .modelKind = 2,
    .hotelEdition = true,
    .aboutSystemName = "QVT TovaspireVOZU",
    .panelSystemName = "QVT-RIZOX Hotel",
    .menuFile = "MenuList.txt",
    .operatorMenuFile = "MenuListCor.txt",
    .dbImageSize = 3157132,
    .sections = {{
        {0xB0, 148, 601},       // Station
        {0x160B0, 903, 401},    // CoLine
        {0x6F0B0, 201, 49},     // StnGroup
        {0x720B0, 0, 1},        // System
        {0x730B0, 0, 1},        // SysTable
        {0x830B0, 618, 601},    // ProtStation
        {0x25E0B0, 301, 55},    // BoardOption
        {0x262294, 0, 1},       // Kestrel
        {0x2E40B0, 0, 1},       // Net
        {0x2E7278, 175, 401},   // CoLine2
        {0x2FAA32, 215, 96},    // SipUser
        {0x302200, 9, 300},     // MsnTable2
        {0, 0, 1},              // File
        {0x2E5393, 38, 72},   // NetNumPlan
        {0x730B0, 11, 54},     // SlotCfg
        {0x737AD, 17, 251},     // LcrLdt: SysTable + 1789
        {0x74858, 20, 100},     // LcrDmt: SysTable + 6056
        {0x7658F, 26, 1000},    // DidConv: SysTable + 13535
        {0x7CB21, 15, 250},     // MsnTbl: SysTable + 39537
        {0x7DBBA, 9, 10},       // SpdZone: SysTable + 43786
        {0x80734, 3, 1000},     // RerouteDid: SysTable + 54916
        {0x2DF0B0, 25, 601},    // MobileTbl
        {0x2D9B83, 17, 101},    // IncCli: after the End_mark byte
        {0x262690, 100, 601},  // ProtStation2
        {0x2E40B0 + 23, 12, 401},   // NetCoFeat
        {0x2E624B, 0, 1},           // NetIdx
        {0x2F84D0, 174, 55},        // SipBoard
        {0x2DAACF, 0, 1},           // IphBlock
        {0x2DAACF + 59, 56, 97},    // Novxm
        {0x2DAACF + 5491, 45, 97},  // IpPhone
        {0x2FFAD2, 58, 97},         // IphUser
        {1056280, 2, 601},          // NameIndex
        {2011312, 0, 1},            // CallBar
        {2011312 + 4, 20, 15000},   // BarRec
        {2011312 + 4 + 20 * 15000, 6, 601}, // BarStn
    }},
    .stnBitAreaBytes = 13,
    .colBitAreaBytes = 5,
    .sysBitAreaBytes = 10,
    .noOfStns = 600,
    .noOfCols = 400,
    .noOfStnGrp = 48,
    .noOfSlots = 54,
    .noOfRsgm = 96,
    .noOfIpPhones = 96,
    .noOfSipUsers = 96,
    .noOfIcmTenancyGrp = 15,
    .noOfRs232Ports = 5,
    .noOfSysExtCtrl = 7,
    .noOfExecSecPairs = 36,
    .noOfChimeBellPairs = 100,
    .noOfNetNumPlnEntries = 72,
    .noOfNumberingEntries = 846,
    .firstSingleFeatureIndex = 805,
    .sysSpeedBinFirst = 400,
    .sysSpeedBinLast = 799,
    .noOfAuthCodes = 600,
    .noOfLcrDmt = 100,
    .numberingRanges = {{{1, 600}, {601, 635}, {636, 654}, {655, 702}, {703, 774}, {775, 804}}},
    .stationNumberStart = {1000, 1000, 1000, 7000, 2000, 2100, 1000, 1000},
    .australiaPlan2StationStart = 7000,
    .maruloAttendantAlwaysNine = false,
    .expandedCode7Empty = false,
    .stationClasses = 0x3FF,
    .faxSettings = false,
    .coCoXferCptReadable = false,
};

constexpr BuildProfile kRizo{
    .edition = Edition::RIZO,
    .applicationTitle = "QVT Offline Admin",
    .modelDigit = '8',
    .editionDigit = '0',
    .hotelTestByte = 18,
    .officeCode = '3',
    .knowsVersion38 = true,
    .modelKind = 1,
    .hotelEdition = true,
    .aboutSystemName = "QVT TovaspireRIZO",
    .panelSystemName = "QVT-RIZO Hotel",
    .menuFile = "MenuList.txt",
    .operatorMenuFile = "MenuListCor.txt",
    .dbImageSize = 1699002,
    .sections = {{
        {0xB0, 148, 301},       // Station
        {0xB0B0, 527, 201},     // CoLine
        {0x250B0, 201, 25},     // StnGroup
        {0x270B0, 0, 1},        // System
        {0x280B0, 0, 1},        // SysTable
        {0x370B0, 618, 301},    // ProtStation
        {0x1490B0, 301, 28},    // BoardOption
        {0x14B2D4, 0, 1},       // Kestrel
        {0x1400B0, 0, 1},       // Net
        {0x18EAC6, 138, 201},   // CoLine2
        {0x196A61, 215, 96},    // SipUser
        {0x19E22E, 9, 300},     // MsnTable2
        {0, 0, 1},              // File
        {0x140A33, 38, 72},   // NetNumPlan
        {0x280B0, 11, 27},     // SlotCfg
        {0x28684, 17, 251},     // LcrLdt: SysTable + 1492
        {0x2972F, 20, 100},     // LcrDmt: SysTable + 5759
        {0x2B09A, 26, 1000},    // DidConv: SysTable + 12266
        {0x3162C, 15, 250},     // MsnTbl: SysTable + 38268
        {0x326C5, 9, 10},       // SpdZone: SysTable + 42517
        {0x3484E, 3, 1000},     // RerouteDid: SysTable + 51102
        {0x18C0B0, 25, 301},    // MobileTbl
        {0x184787, 17, 101},    // IncCli: after the End_mark byte
        {0x14B6AB, 100, 301},  // ProtStation2
        {0x1400B0 + 23, 12, 201},   // NetCoFeat
        {0x1418EB, 0, 1},           // NetIdx
        {0x195759, 174, 28},        // SipBoard
        {0x187C53, 0, 1},           // IphBlock
        {0x187C53 + 32, 56, 97},    // Novxm
        {0x187C53 + 5464, 45, 97},  // IpPhone
        {0x19BB01, 58, 97},         // IphUser
        {526776, 2, 301},           // NameIndex
        {1036464, 0, 1},            // CallBar
        {1036464 + 4, 20, 7000},    // BarRec
        {1036464 + 4 + 20 * 7000, 6, 301}, // BarStn
    }},
    .stnBitAreaBytes = 13,
    .colBitAreaBytes = 5,
    .sysBitAreaBytes = 10,
    .noOfStns = 300,
    .noOfCols = 200,
    .noOfStnGrp = 24,
    .noOfSlots = 27,
    .noOfRsgm = 96,
    .noOfIpPhones = 96,
    .noOfSipUsers = 96,
    .noOfIcmTenancyGrp = 15,
    .noOfRs232Ports = 5,
    .noOfSysExtCtrl = 7,
    .noOfExecSecPairs = 18,
    .noOfChimeBellPairs = 100,
    .noOfNetNumPlnEntries = 72,
    .noOfNumberingEntries = 522,
    .firstSingleFeatureIndex = 481,
    .sysSpeedBinFirst = 400,
    .sysSpeedBinLast = 799,
    .noOfAuthCodes = 300,
    .noOfLcrDmt = 100,
    .numberingRanges = {{{1, 300}, {301, 335}, {336, 354}, {355, 378}, {379, 450}, {451, 480}}},
    .stationNumberStart = {100, 100, 100, 700, 200, 21, 100, 100},
    .australiaPlan2StationStart = 700,
    .maruloAttendantAlwaysNine = false,
    .expandedCode7Empty = false,
    .stationClasses = 0x3FF,
    .faxSettings = false,
    .coCoXferCptReadable = false,
};

constexpr BuildProfile kMuzo{
    .edition = Edition::MUZO,
    .applicationTitle = "TovaspireMUZO Hotel",
    .modelDigit = '9',
    .editionDigit = '2',
    .hotelTestByte = 19,
    .officeCode = '0',
    .knowsVersion38 = true,
    .modelKind = 0,
    .hotelEdition = true,
    .aboutSystemName = "QVT TovaspireMUZO",
    .panelSystemName = "QVT-MUZO Hotel",
    .menuFile = "MenuList.txt",
    .operatorMenuFile = "MenuListCor.txt",
    .dbImageSize = 696872,
    .sections = {{
        {0xB0, 144, 129},       // Station
        {0x4944, 322, 41},      // CoLine
        {0x7CDC, 206, 11},      // StnGroup
        {0x85BC, 0, 1},         // System
        {0x8920, 0, 1},         // SysTable
        {0x16520, 676, 129},    // ProtStation
        {0x80D90, 302, 13},     // BoardOption
        {0x820D8, 0, 1},        // Kestrel
        {0x6E0F6, 0, 1},        // Net
        {0xA24B6, 116, 41},     // CoLine2
        {0xA405A, 216, 64},     // SipUser
        {0xA9670, 10, 300},     // MsnTable2
        {0, 0, 1},              // File
        {0x6E2FA, 40, 72},    // NetNumPlan
        {0x8920, 12, 12},      // SlotCfg
        {0x8E5C, 18, 251},      // LcrLdt: SysTable + 1340
        {0xA002, 22, 100},      // LcrDmt: SysTable + 5858
        {0xB80A, 28, 1000},     // DidConv: SysTable + 12010
        {0x1256C, 16, 250},     // MsnTbl: SysTable + 40012
        {0x13700, 10, 10},      // SpdZone: SysTable + 44512
        {0x14F8E, 4, 1000},     // RerouteDid: SysTable + 50798
        {0x9F414, 26, 129},     // MobileTbl
        {0x9C1F0, 18, 101},     // IncCli: End_mark, a pad byte, then the entries
        {0x823E8, 100, 129},   // ProtStation2
        {0x6E0F6 + 24, 12, 41},     // NetCoFeat
        {0x6F242, 0, 1},            // NetIdx
        {0xA3784, 174, 13},         // SipBoard
        {0x9DD29, 0, 1},            // IphBlock: inner layout not known
        {kAbsent, 60, 33},          // Novxm: start not known
        {kAbsent, 46, 65},          // IpPhone: start not known
        {0xA765A, 58, 65},          // IphUser
        {222828, 2, 129},           // NameIndex
        {465760, 0, 1},             // CallBar
        {465760 + 4, 20, 3000},     // BarRec
        {465760 + 4 + 20 * 3000, 6, 129}, // BarStn
    }},
    .stnBitAreaBytes = 13,
    .colBitAreaBytes = 5,
    .sysBitAreaBytes = 10,
    .noOfStns = 128,
    .noOfCols = 40,
    .noOfStnGrp = 10,
    .noOfSlots = 12,
    .noOfRsgm = 32,
    .noOfIpPhones = 64,
    .noOfSipUsers = 64,
    .noOfIcmTenancyGrp = 5,
    .noOfRs232Ports = 3,
    .noOfSysExtCtrl = 6,
    .noOfExecSecPairs = 6,
    .noOfChimeBellPairs = 50,
    .noOfNetNumPlnEntries = 72,
    .noOfNumberingEntries = 258,
    .firstSingleFeatureIndex = 218,
    .sysSpeedBinFirst = 240,
    .sysSpeedBinLast = 299,
    .noOfAuthCodes = 128,
    .noOfLcrDmt = 100,
    .numberingRanges = {{{1, 128}, {129, 143}, {144, 153}, {154, 163}, {164, 187}, {188, 217}}},
    .stationNumberStart = {100, 100, 100, 700, 200, 21, 100, 100},
    .australiaPlan2StationStart = 700,
    .maruloAttendantAlwaysNine = false,
    .expandedCode7Empty = false,
    .stationClasses = 0x3FF,
    .faxSettings = false,
    .coCoXferCptReadable = false,
};

constexpr BuildProfile kOffice{
    .edition = Edition::Office,
    .applicationTitle = "QVT Tovaspire KAZU",
    .modelDigit = '6',
    .editionDigit = '6',
    .hotelTestByte = 19,
    .officeCode = '6',
    .knowsVersion38 = true,
    .modelKind = 3,
    .hotelEdition = false,
    .aboutSystemName = "QVT TovaspireKAZU",
    .panelSystemName = "QVT-KAZU Office",
    .menuFile = "MenuListKAZU.txt",
    .operatorMenuFile = "MenuListCorKAZU.txt",
    .dbImageSize = 497968,
    .sections = {{
        {0xB0, 132, 41},        // Station: 29 records used
        {0x15D8, 198, 17},      // CoLine
        {0x2304, 188, 11},      // StnGroup
        {0x2B1C, 0, 1},         // System
        {0x2E64, 0, 1},         // SysTable
        {0xFB80, 1036, 29},     // ProtStation
        {0x53010, 302, 11},     // BoardOption
        {0x540FC, 0, 1},        // Kestrel
        {0x4F970, 0, 1},        // Net
        {kAbsent, 104, 17},     // CoLine2: start not known
        {0x752AA, 216, 32},     // SipUser
        {0x78EA2, 9, 300},      // MsnTable2
        {0, 0, 1},              // File
        {0x4FA54, 40, 72},    // NetNumPlan
        {0x2E64, 12, 10},      // SlotCfg
        {0x3388, 18, 251},      // LcrLdt: SysTable + 1316
        {0x452E, 22, 100},      // LcrDmt: SysTable + 5834
        {0x5E0E, 28, 1000},     // DidConv: SysTable + 12202
        {0xCB70, 16, 250},      // MsnTbl: SysTable + 40204
        {0xDD04, 10, 10},       // SpdZone: SysTable + 44704
        {0xE5EE, 4, 1000},      // RerouteDid: SysTable + 46986
        {0x6BF9A, 26, 29},      // MobileTbl
        {0x68980, 18, 101},     // IncCli: End_mark, a pad byte, then the entries
        {0x54344, 114, 29},    // ProtStation2
        {0x4F970 + 24, 12, 17},     // NetCoFeat
        {0x5099C, 0, 1},            // NetIdx
        {0x74B30, 174, 11},         // SipBoard
        {0x6AA41, 0, 1},            // IphBlock: inner layout not known
        {kAbsent, 60, 9},           // Novxm: start not known
        {kAbsent, 46, 17},          // IpPhone: start not known
        {0x76DAA, 58, 17},          // IphUser
        {kAbsent, 0, 0},            // NameIndex: none
        {kAbsent, 0, 0},            // CallBar: none
        {kAbsent, 0, 0},            // BarRec: none
        {kAbsent, 0, 0},            // BarStn: none
    }},
    .stnBitAreaBytes = 12,
    .colBitAreaBytes = 5,
    .sysBitAreaBytes = 10,
    .noOfStns = 28,
    .noOfCols = 16,
    .noOfStnGrp = 10,
    .noOfSlots = 10,
    .noOfRsgm = 8,
    .noOfIpPhones = 16,
    .noOfSipUsers = 32,
    .noOfIcmTenancyGrp = 5,
    .noOfRs232Ports = 2,
    .noOfSysExtCtrl = 2,
    .noOfExecSecPairs = 6,
    .noOfChimeBellPairs = 14,
    .noOfNetNumPlnEntries = 72,
    .noOfNumberingEntries = 128,
    .firstSingleFeatureIndex = 95,
    .sysSpeedBinFirst = 2200,
    .sysSpeedBinLast = 2499,
    .noOfAuthCodes = 200,
    .noOfLcrDmt = 100, // its layout holds 100 entries like the other editions
    .numberingRanges = {{{1, 28}, {29, 38}, {39, 46}, {47, 56}, {57, 64}, {65, 94}}},
    .stationNumberStart = {10, 10, 10, 700, 200, 21, 100, 10},
    .australiaPlan2StationStart = 0,
    .maruloAttendantAlwaysNine = true,
    .expandedCode7Empty = false,
    .stationClasses = 0x3FF,
    .faxSettings = true,
    .coCoXferCptReadable = false,
};

constexpr BuildProfile kOldKazu{
    .edition = Edition::OKAZU,
    .applicationTitle = "QVT TovaspireKAZU Hotel",
    .modelDigit = '6',
    .editionDigit = '7',
    .hotelTestByte = 19,
    .officeCode = '6',
    .knowsVersion38 = false,
    .modelKind = 3,
    .hotelEdition = true,
    .aboutSystemName = "QVT TovaspireKAZU",
    .panelSystemName = "QVT-KAZU Hotel",
    .menuFile = "MenuListKAZU.txt",
    .operatorMenuFile = "MenuListCorKAZU.txt",
    .dbImageSize = 461516,
    .sections = {{
        {0xB0, 146, 41},        // Station: 29 records used
        {0x1818, 198, 17},      // CoLine
        {0x2544, 188, 11},      // StnGroup
        {0x2D5C, 0, 1},         // System
        {0x30B8, 0, 1},         // SysTable
        {0x109A4, 676, 29},     // ProtStation
        {0x4D6A8, 302, 11},     // BoardOption
        {0x4E794, 0, 1},        // Kestrel
        {0x450FC, 0, 1},        // Net
        {kAbsent, 0, 0},        // CoLine2: none
        {0x6F0AA, 208, 32},     // SipUser: after its one SIP record
        {kAbsent, 0, 0},        // MsnTable2: none
        {0, 0, 1},              // File
        {0x451E0, 40, 72},    // NetNumPlan
        {0x30B8, 12, 10},      // SlotCfg
        {0x35DC, 18, 251},      // LcrLdt: SysTable + 1316
        {0x4782, 22, 100},      // LcrDmt: SysTable + 5834
        {0x6062, 28, 1000},     // DidConv: SysTable + 12202
        {0xCDC4, 16, 250},      // MsnTbl: SysTable + 40204
        {0xDF58, 10, 10},       // SpdZone: SysTable + 44704
        {0xF412, 4, 1000},      // RerouteDid: SysTable + 50010
        {0x66446, 26, 29},      // MobileTbl
        {kAbsent, 18, 101},     // IncCli: none
        {0x4E9D0, 102, 29},    // ProtStation2
        {0x450FC + 24, 12, 17},     // NetCoFeat
        {0x46128, 0, 1},            // NetIdx
        {0x6EFDC, 0, 1},            // SipBoard: its one SIP record
        {0x64EED, 0, 1},            // IphBlock: inner layout not known
        {kAbsent, 60, 9},           // Novxm: start not known
        {kAbsent, 46, 17},          // IpPhone: start not known
        {kAbsent, 0, 0},            // IphUser: none
        {116744, 2, 29},            // NameIndex
        {295896, 0, 1},             // CallBar
        {295896 + 4, 20, 1000},     // BarRec
        {295896 + 4 + 20 * 1000, 8, 29}, // BarStn (6 used)
    }},
    .stnBitAreaBytes = 12,
    .colBitAreaBytes = 5,
    .sysBitAreaBytes = 10,
    .noOfStns = 28,
    .noOfCols = 16,
    .noOfStnGrp = 10,
    .noOfSlots = 10,
    .noOfRsgm = 8,
    .noOfIpPhones = 16,
    .noOfSipUsers = 32,
    .noOfIcmTenancyGrp = 5,
    .noOfRs232Ports = 2,
    .noOfSysExtCtrl = 2,
    .noOfExecSecPairs = 6,
    .noOfChimeBellPairs = 14,
    .noOfNetNumPlnEntries = 72,
    .noOfNumberingEntries = 128,
    .firstSingleFeatureIndex = 95,
    .sysSpeedBinFirst = 400, // an empty range: only bin 0 is accepted
    .sysSpeedBinLast = 299,
    .noOfAuthCodes = 200,
    .noOfLcrDmt = 100,
    .numberingRanges = {{{1, 28}, {29, 38}, {39, 46}, {47, 56}, {57, 64}, {65, 94}}},
    .stationNumberStart = {10, 10, 10, 700, 200, 21, 100, 10},
    .australiaPlan2StationStart = 700,
    .maruloAttendantAlwaysNine = false,
    .expandedCode7Empty = true,
    .stationClasses = 0x7B, // classes 0, 1, 3, 4, 5 and 6
    .faxSettings = true,
    .coCoXferCptReadable = true,
};

// clang-format on

const BuildProfile* g_active = &kVozu;

} // namespace

const BuildProfile& profileOf(Edition edition) {
    switch (edition) {
    case Edition::VOZU:
        return kVozu;
    case Edition::RIZO:
        return kRizo;
    case Edition::MUZO:
        return kMuzo;
    case Edition::Office:
        return kOffice;
    case Edition::OKAZU:
        return kOldKazu;
    }
    return kVozu;
}

const BuildProfile& activeProfile() { return *g_active; }

void bindProfile(const BuildProfile& profile) { g_active = &profile; }
