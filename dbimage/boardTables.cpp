/*
 * Holds each edition's board and port tables and answers look-ups against the set that the active
 * edition selects. tables() picks one BoardTables bundle from activeEdition() on every call, and
 * each public function scans the chosen span from the front, returning the first matching row or a
 * fixed fallback. Board codes map to slot board ids, default port counts and names, and port list
 * positions map to stored ids and names. In the KAZU editions, where several board codes share
 * slot id 208, the reverse mapping comes from slot 7's voice-unit count.
 */
#include "boardTables.h"

#include "buildProfile.h"
#include "systemTables.h"

#include <string_view>

namespace {

// clang-format off
constexpr BoardTypeRow kBoardTypes[] = {
    {11, 1, 12},   {12, 2, 24},   {13, 16, 6},   {14, 17, 12},  {19, 19, 12},  {21, 20, 24},
    {15, 45, 8},   {18, 4, 12},   {31, 112, 30}, {32, 113, 8},  {33, 64, 4},   {34, 65, 8},
    {45, 66, 8},   {35, 80, 4},   {36, 81, 4},   {38, 73, 4},   {37, 72, 4},   {46, 75, 8},
    {47, 76, 8},   {39, 74, 3},   {51, 114, 8},  {61, 208, 4},  {71, 224, 0},  {41, 96, 4},
    {40, 115, 30}, {49, 67, 4},   {63, 229, 16},
};
// MUZO adds types 42, 44 and 43 (slot ids 118, 117 and 116) after HUNX; every other row matches
// kBoardTypes.
constexpr BoardTypeRow kMuzoBoardTypes[] = {
    {11, 1, 12},   {12, 2, 24},   {13, 16, 6},   {14, 17, 12},  {19, 19, 12},  {21, 20, 24},
    {15, 45, 8},   {18, 4, 12},   {31, 112, 30}, {32, 113, 8},  {42, 118, 30}, {44, 117, 4},
    {43, 116, 8},  {33, 64, 4},   {34, 65, 8},   {45, 66, 8},   {35, 80, 4},   {36, 81, 4},
    {38, 73, 4},   {37, 72, 4},   {46, 75, 8},   {47, 76, 8},   {39, 74, 3},   {51, 114, 8},
    {61, 208, 4},  {71, 224, 0},  {41, 96, 4},   {40, 115, 30}, {49, 67, 4},   {63, 229, 16},
};
// Types 61, 62, 64 and 65 all store slot id 208, so the table alone cannot turn 208 back into one
// of them.
constexpr BoardTypeRow kOfficeBoardTypes[] = {
    {11, 1, 4},    {12, 2, 8},    {13, 16, 4},   {14, 17, 8},   {17, 7, 8},    {15, 45, 8},
    {31, 112, 30}, {32, 113, 8},  {42, 118, 30}, {44, 117, 4},  {43, 116, 8},  {49, 64, 2},
    {34, 65, 4},   {45, 66, 8},   {35, 80, 4},   {36, 81, 4},   {38, 73, 4},   {37, 72, 4},
    {46, 75, 8},   {47, 76, 8},   {39, 74, 3},   {52, 119, 4},  {53, 114, 2},  {61, 208, 3},
    {62, 208, 2},  {64, 208, 4},  {65, 208, 3},  {71, 224, 0},  {41, 96, 4},   {40, 115, 30},
    {33, 67, 2},   {54, 120, 4},
};
// Matches kOfficeBoardTypes except that type 65 defaults to 4 ports rather than 3.
constexpr BoardTypeRow kOldKazuBoardTypes[] = { // DAWXE-VEDXE with four ports
    {11, 1, 4},    {12, 2, 8},    {13, 16, 4},   {14, 17, 8},   {17, 7, 8},    {15, 45, 8},
    {31, 112, 30}, {32, 113, 8},  {42, 118, 30}, {44, 117, 4},  {43, 116, 8},  {49, 64, 2},
    {34, 65, 4},   {45, 66, 8},   {35, 80, 4},   {36, 81, 4},   {38, 73, 4},   {37, 72, 4},
    {46, 75, 8},   {47, 76, 8},   {39, 74, 3},   {52, 119, 4},  {53, 114, 2},  {61, 208, 3},
    {62, 208, 2},  {64, 208, 4},  {65, 208, 4},  {71, 224, 0},  {41, 96, 4},   {40, 115, 30},
    {33, 67, 2},   {54, 120, 4},
};

// Type 45 appears twice; only its first row is ever returned.
constexpr BoardNameRow kBoardNames[] = {
    {11, "KOLX12"}, {12, "KOLX24"}, {13, "PANX6"},  {14, "PANX12"}, {15, "FAVX"},   {18, "MOZX"},
    {31, "GOTX"},   {32, "HUNX"},   {33, "JAFX4"},  {34, "JAFX8"},  {35, "WELX"},   {36, "ZOKX"},
    {37, "BEMX"},   {38, "QAVX"},   {39, "AC15"},   {40, "SOVX"},   {51, "YARX"},   {61, "DAWX"},
    {71, "OBLX"},   {41, "TEGX"},   {45, "NIMX8"},  {45, "NIMX8"},  {46, "LUBX"},   {47, "QAVX8"},
    {49, "NIMX4"},  {19, "RUPX"},   {21, "RUPX12E"}, {63, "CIPX"},  {0, "EMPTY"},
};
// Types 43 and 44 share "NHUNX", so BoardTypeOfName("NHUNX") returns 43, the earlier row.
constexpr BoardNameRow kMuzoBoardNames[] = {
    {11, "KOLX12"}, {12, "KOLX24"}, {13, "PANX6"},  {14, "PANX12"}, {15, "FAVX"},   {18, "MOZX"},
    {31, "GOTX"},   {32, "HUNX"},   {42, "NGOTX"},  {43, "NHUNX"},  {44, "NHUNX"},  {33, "JAFX4"},
    {34, "JAFX8"},  {35, "WELX"},   {36, "ZOKX"},   {37, "BEMX"},   {38, "QAVX"},   {39, "AC15"},
    {40, "SOVX"},   {51, "YARX"},   {61, "DAWX"},   {71, "OBLX"},   {41, "TEGX"},   {45, "NIMX8"},
    {45, "NIMX8"},  {46, "LUBX"},   {47, "QAVX8"},  {49, "NIMX4"},  {19, "RUPX"},   {21, "RUPX12E"},
    {63, "CIPX"},   {0, "EMPTY"},
};
// Type 45 reads "JAFX4" here, while BoardTypeOfName("JAFX4") returns 34 because that row comes
// first.
constexpr BoardNameRow kOfficeBoardNames[] = {
    {17, "HYBRID"}, {11, "KOLX4"},  {12, "KOLX8"},  {13, "PANX4"},  {14, "PANX8"},  {15, "FAVX"},
    {18, "MOZX"},   {31, "GOTX"},   {32, "HUNX"},   {42, "GOTX"},   {43, "NHUNX"},  {44, "NHUNX"},
    {62, "VEDX"},   {49, "JAFX2"},  {34, "JAFX4"},  {35, "WELX"},   {36, "ZOKX"},   {37, "BEMX"},
    {38, "QAVX"},   {39, "AC15"},   {40, "SOVX"},   {52, "YARX2"},  {53, "YARX"},   {61, "DAWX"},
    {62, "VEDX"},   {64, "DAWXE"},  {65, "VEDXE"},  {71, "OBLX"},   {41, "TEGX"},   {45, "JAFX4"},
    {45, "NIMX8"},  {46, "LUBX"},   {47, "QAVX8"},  {33, "JAFX2"},  {19, "RUPX"},   {21, "RUPX12E"},
    {54, "MEKX"},   {0, "EMPTY"},
};
constexpr BoardNameRow kOldKazuBoardNames[] = { // 42 is "NGOTX"
    {17, "HYBRID"}, {11, "KOLX4"},  {12, "KOLX8"},  {13, "PANX4"},  {14, "PANX8"},  {15, "FAVX"},
    {18, "MOZX"},   {31, "GOTX"},   {32, "HUNX"},   {42, "NGOTX"},  {43, "NHUNX"},  {44, "NHUNX"},
    {62, "VEDX"},   {49, "JAFX2"},  {34, "JAFX4"},  {35, "WELX"},   {36, "ZOKX"},   {37, "BEMX"},
    {38, "QAVX"},   {39, "AC15"},   {40, "SOVX"},   {52, "YARX2"},  {53, "YARX"},   {61, "DAWX"},
    {62, "VEDX"},   {64, "DAWXE"},  {65, "VEDXE"},  {71, "OBLX"},   {41, "TEGX"},   {45, "JAFX4"},
    {45, "NIMX8"},  {46, "LUBX"},   {47, "QAVX8"},  {33, "JAFX2"},  {19, "RUPX"},   {21, "RUPX12E"},
    {54, "MEKX"},   {0, "EMPTY"},
};

// COM2 has id 4, the id tables() gives VOZU for an unknown number. The {0, 0, ""} rows make
// CommPortName(0) return "" and CommPortIdOfNumber(0) return 0, while id 0 still finds COM1 first.
constexpr CommPortRow kCommPorts[] = {
    {1, 0, "COM1"},       {2, 4, "COM2"},        {3, 1, "COM3 - PELX"}, {4, 2, "COM4 - OBLX"},
    {5, 3, "COM5 - OBLX"}, {6, 6, "TELNET1"},    {7, 7, "TELNET2"},     {8, 8, "TELNET3"},
    {9, 5, "ISDN"},       {10, 9, "NET_TOVASP"}, {11, 10, "NET_KORVEL"}, {12, 11, "NET_CTI"},
    {13, 12, "NET_REMOTE"}, {0, 0, ""},          {0, 0, ""},            {0, 0, ""},
};
constexpr CommPortRow kMuzoCommPorts[] = {
    {1, 0, "COM1"},       {2, 1, "COM2"},        {3, 2, "COM3-PELX"},   {4, 4, "TELNET1"},
    {5, 5, "TELNET2"},    {6, 6, "TELNET3"},     {7, 3, "ISDN"},        {8, 7, "NET_TOVASP"},
    {9, 8, "NET_KORVEL"}, {10, 9, "NET_CTI"},    {11, 10, "NET_REMOTE"},
};
// Shared by the Office and older KAZU editions; COM1's id 0 is also their fallback for an unknown
// number.
constexpr CommPortRow kKazuCommPorts[] = {
    {1, 0, "COM1"},       {2, 1, "COM2-PELX"},   {3, 3, "TELNET1"},     {4, 4, "TELNET2"},
    {5, 5, "TELNET3"},    {6, 2, "ISDN"},        {7, 6, "NET_TOVASP"},  {8, 7, "NET_KORVEL"},
    {9, 8, "NET_CTI"},    {10, 9, "NET_REMOTE"},
};

// Index 0 is "N/A", so BaudRateName indexes by the code itself: code 5 gives "19200".
constexpr const char* kBaudRates[] = {"N/A", "1200", "2400", "4800", "9600", "19200", "38400",
                                      "57600"};
// clang-format on

struct BoardTables {
    // Each span views one of the static constexpr arrays above, so the spans stay valid after
    // tables() returns.
    std::span<const BoardTypeRow> types;
    std::span<const BoardNameRow> names;
    std::span<const CommPortRow> ports;
    CommPortId unknownPortId; // CommPortIdOfNumber of a number not in the table
    bool dawxByVoiceUnits;    // several board types share the DAWX id
};

// RIZO and VOZU both take the default case and share the VOZU bundle.
const BoardTables& tables() {
    static constexpr BoardTables vozu{kBoardTypes, kBoardNames, kCommPorts, 4, false};
    static constexpr BoardTables muzo{kMuzoBoardTypes, kMuzoBoardNames, kMuzoCommPorts, 0, false};
    static constexpr BoardTables office{kOfficeBoardTypes, kOfficeBoardNames, kKazuCommPorts, 0,
                                        true};
    static constexpr BoardTables oldKazu{kOldKazuBoardTypes, kOldKazuBoardNames, kKazuCommPorts, 0,
                                         true};
    switch (activeEdition()) {
    case Edition::MUZO:
        return muzo;
    case Edition::Office:
        return office;
    case Edition::OKAZU:
        return oldKazu;
    default:
        return vozu;
    }
}

// The KAZU editions tell their voice-mail boards apart by the voice units of slot 7.
constexpr int kVoiceMailSlot = 7;

// Slot 7's voice-unit count picks the type: 4 gives 64, 3 gives 61, 2 gives 62, and any other
// count gives 255, the same value an unknown id returns. The count comes from slot 7 whichever
// slot holds the id.
BoardType dawxTypeOfVoiceUnits() {
    switch (get_tbl_slot_hebx_devices(kVoiceMailSlot)) {
    case 4:
        return 64; // DAWXE
    case 3:
        return 61; // DAWX
    case 2:
        return 62; // VEDX
    default:
        return 255;
    }
}

} // namespace

std::span<const BoardTypeRow> BoardTypeTable() { return tables().types; }
std::span<const BoardNameRow> BoardNameTable() { return tables().names; }
std::span<const CommPortRow> CommPortTable() { return tables().ports; }

// Type 0 and any unlisted type such as 99 both stop at the closing {0, "EMPTY"} row, so the final
// return is reached only if a table lacks that row.
const char* BoardTypeName(BoardType type) {
    for (const BoardNameRow& row : BoardNameTable())
        if (row.type == type || row.type == 0) return row.name;
    return "EMPTY";
}

// The comparison goes through string_view, so case must match exactly; "EMPTY" matches the closing
// row and returns 0, the same as an unknown name.
BoardType BoardTypeOfName(std::string_view name) {
    for (const BoardNameRow& row : BoardNameTable())
        if (row.name == name) return row.type;
    return 0;
}

const char* BaudRateName(BaudCode code) {
    return code >= 1 && code <= 7 ? kBaudRates[code] : "N/A";
}

const char* CommPortName(uint16_t number) {
    for (const CommPortRow& row : CommPortTable())
        if (row.number == number) return row.name;
    return "";
}

// Number 99, for example, gives 4 in VOZU and 0 in the MUZO and KAZU editions, taken from
// unknownPortId.
CommPortId CommPortIdOfNumber(uint16_t number) {
    for (const CommPortRow& row : CommPortTable())
        if (row.number == number) return row.id;
    return tables().unknownPortId;
}

// VOZU id 9 gives number 10 ("NET_TOVASP"); an id that no row holds gives 2.
CommPortNumber CommPortNumberOfId(CommPortId id) {
    for (const CommPortRow& row : CommPortTable())
        if (row.id == id) return row.number;
    return 2;
}

// OBLX (type 71) reads 0 ports, which is distinct from the 255 returned for a type that the table
// lacks.
uint8_t BoardPortCount(BoardType type) {
    for (const BoardTypeRow& row : BoardTypeTable())
        if (row.type == type) return row.ports;
    return 255;
}

// Only the Office and older KAZU bundles set dawxByVoiceUnits; elsewhere id 208 finds type 61 in
// the table.
BoardType BoardTypeOfSlotBoardId(SlotBoardId id) {
    if (id == kDawxBoardId && tables().dawxByVoiceUnits) return dawxTypeOfVoiceUnits();
    for (const BoardTypeRow& row : BoardTypeTable())
        if (row.id == id) return row.type;
    return 255;
}

SlotBoardId SlotBoardIdOfBoardType(BoardType type) {
    for (const BoardTypeRow& row : BoardTypeTable())
        if (row.type == type) return row.id;
    return 255;
}
