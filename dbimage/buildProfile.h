#pragma once

#include <array>
#include <cstdint>

// The five editions of the administration program, in the column order of every field table.
enum class Edition : uint8_t { VOZU, RIZO, MUZO, Office, OKAZU };
constexpr int kEditionCount = 5;

// Sections of the image that the program reads or writes.
enum class Sec : uint8_t {
    Station,     // PGM_STN_STR, NO_OF_STNS+1 records
    CoLine,      // PGM_COL_STR, NO_OF_COLS+1 records
    StnGroup,    // PGM_STN_GRP_STR, NO_OF_STN_GRP+1 records
    System,      // PGM_SYS_STR with PGM_VOIP_STR and PGM_CID_STR after it
    SysTable,    // PGM_SYS_TABLE_STR
    ProtStation, // PROT_STN_STR, NO_OF_STNS+1 records
    BoardOption, // PGM_BRD_OPTION_STR, NO_OF_SLOTS+1 records
    Kestrel,     // PGM_KESTREL_STR, in-room and chime-bell block
    Net,         // PGM_NET_STR
    CoLine2,     // __prot_pgm_col_2_data
    SipUser,     // __prot_sip_usr_data
    MsnTable2,   // MSN table II: the six prefix dial tables, entry i of table t in record 50t + i
    File,        // the whole image from byte 0: absolute offsets
    NetNumPlan,  // Net_num_pln_tbl inside PGM_NET_STR, 72 plan entries
    SlotCfg,     // Slot_cfg at the start of PGM_SYS_TABLE_STR, slot n in record n-1
    // System and extension tables whose entries the padded editions lengthen.
    LcrLdt,       // Lcr_ldt: entries 0-249 and the work entry 250
    LcrDmt,       // Lcr_dmt: 100 entries
    DidConv,      // Did_conv_table: 1000 entries
    MsnTbl,       // Msn_tbl: 250 entries
    SpdZone,      // Spd_zone_table: 10 zones
    RerouteDid,   // REROUTE_DID_TBL_STR: 1000 entries
    MobileTbl,    // Mobile_tbl: one entry per port 0..NO_OF_STNS
    IncCli,       // iclid_tbl of __prot_inc_clid_table: the work entry 0 and entries 1-100
    ProtStation2, // __prot_call_stn_2_data, NO_OF_STNS+1 records
    NetCoFeat,    // Net_co_feat inside PGM_NET_STR, one entry per CO line 0..NO_OF_COLS
    NetIdx,       // __prot_net_idx, the wildcard index over the networking plan
    SipBoard,     // __prot_sip_brd_data, one per slot 0..NO_OF_SLOTS (older KAZU: one record)
    IphBlock,     // __prot_pgm_iphone_data
    Novxm,        // Novxm records of __prot_pgm_iphone_data, gateway r in record r
    IpPhone,      // Ip_phone records of __prot_pgm_iphone_data, IP phone p in record p
    IphUser,      // __prot_pgm_iphone_user_data, IP phone p in record p
    // Hotel blocks the switch keeps; the office edition has none.
    NameIndex, // __prot_call_stn_name_index: NO_OF_STNS+1 words, the named ports by name
    CallBar,   // __prot_call_bar: Bar_free_rec and Bar_free_recs
    BarRec,    // Bar_rec of __prot_call_bar, one per bar charge record up to its capacity
    BarStn,    // Stn of __prot_call_bar, right after Bar_rec: one entry per port 0..NO_OF_STNS
    Count,
};
constexpr int kSectionCount = static_cast<int>(Sec::Count);

constexpr int32_t kAbsent = -1;

// Where a section lies in one edition's image; offset kAbsent when the edition has none.
struct Section {
    int32_t offset = kAbsent;
    int32_t stride = 0; // record size; 0 for a single block
    int32_t count = 1;  // records in the section
};

// Numbering indexes first..last of one range of the numbering table.
struct IndexRange {
    int first;
    int last;
};

// Everything that differs between editions, bound once by each executable's entry.
struct BuildProfile {
    Edition edition;
    const char* applicationTitle;

    // Header: accepted model and edition digits (bytes 18, 19) and the edition test.
    char modelDigit;
    char editionDigit;
    int hotelTestByte;   // header byte that tells hotel from office
    char officeCode;     // its office value: IsHotelEdition is false only for it
    bool knowsVersion38; // the older KAZU build reads '8' as a 3.0 file
    uint8_t modelKind;   // 0 MUZO, 1 RIZO, 2 VOZU, 3 KAZU
    bool hotelEdition;   // the Options window's hotel flag after a load
    const char* aboutSystemName;
    const char* panelSystemName;
    const char* menuFile;
    const char* operatorMenuFile;

    int32_t dbImageSize;
    std::array<Section, kSectionCount> sections;

    // Leading bytes of each record held bit-reversed.
    int stnBitAreaBytes;
    int colBitAreaBytes;
    int sysBitAreaBytes;

    // Capacities.
    int noOfStns;
    int noOfCols;
    int noOfStnGrp;
    int noOfSlots;
    int noOfRsgm;
    int noOfIpPhones;
    int noOfSipUsers;
    int noOfIcmTenancyGrp;
    int noOfRs232Ports;
    int noOfSysExtCtrl;
    int noOfExecSecPairs;
    int noOfChimeBellPairs;
    int noOfNetNumPlnEntries;
    int noOfNumberingEntries;
    int firstSingleFeatureIndex;
    int sysSpeedBinFirst;
    int sysSpeedBinLast;
    int noOfAuthCodes;
    int noOfLcrDmt;

    // Numbering table: stations, page zones, call parks, group pilots, CO groups and the codes
    // of feature 139; the single feature codes follow up to noOfNumberingEntries - 1.
    std::array<IndexRange, 6> numberingRanges;
    // First default station number of each numbering-plan type 0..7.
    std::array<uint16_t, 8> stationNumberStart;
    uint16_t australiaPlan2StationStart; // 0: no own defaults for nation 0x61FF, plan type 2
    bool maruloAttendantAlwaysNine;      // nation 0xB27F: attendant call 9 in every plan type
    bool expandedCode7Empty;             // the seventh expanded feature code defaults to none
    uint16_t stationClasses;             // bit c set: device class c passes IsStationId

    // Settings only the KAZU editions carry: the screens show them where these are set.
    bool faxSettings;         // the FAX timers and the Auto FAX CO setting
    bool coCoXferCptReadable; // "CO-CO Xfer CPT Detect" has a getter

    const Section& section(Sec s) const { return sections[static_cast<int>(s)]; }
};

const BuildProfile& profileOf(Edition edition);

// The profile of this executable. Bound once at entry; tests rebind it per case.
const BuildProfile& activeProfile();
void bindProfile(const BuildProfile& profile);

inline Edition activeEdition() { return activeProfile().edition; }

// Capacity names as the switch spells them.
inline int NO_OF_STNS() { return activeProfile().noOfStns; }
inline int NO_OF_COLS() { return activeProfile().noOfCols; }
inline int NO_OF_STN_GRP() { return activeProfile().noOfStnGrp; }
inline int NO_OF_SLOTS() { return activeProfile().noOfSlots; }
inline int32_t DbImageSize() { return activeProfile().dbImageSize; }

// A constant that differs by edition, written in the column order of the field tables.
template <class T> struct PerEdition {
    std::array<T, kEditionCount> value;
    T operator()() const { return value[static_cast<int>(activeEdition())]; }
};
