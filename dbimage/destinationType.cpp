/*
 * Translates destinations of the call routing and DID conversion tables between their stored form
 * (a kind code plus a 16-bit value) and the text a screen shows and accepts. ReadDestination turns
 * typed text into a DestinationEntry, picking a reader by kind, with per-edition ranges from
 * rangesOf for the numbered kinds. DecodeDestination turns a stored destination into text with
 * valueText, then feeds that text back through ReadDestination, so what is shown and what is
 * checked agree. activeEdition() is read on each call, so ranges, the all-call coding and the
 * legend follow the edition current at that moment. The ring mode and reroute accessors reorder
 * raw table bytes into big-endian words.
 */
#include "dbimage/destinationType.h"

#include "dbimage/buildProfile.h"
#include "dbimage/digitCodec.h"
#include "dbimage/netDssCode.h"
#include "dbimage/stationGroup.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemTables.h"
#include "dbimage/validators.h"
#include "dbimage/valueLists.h"

#include <optional>

namespace {

// The value list of destination kinds; DestinationTypeText expects row k of it to carry code k.
constexpr int kDestinationList = 5;

struct Range {
    int min;
    int max;
};

// The value ranges of the editions that differ from the full one.
struct EditionRanges {
    Range speed;
    Range internalPage;
    Range externalPage;
    Range allCallPage;
};

// The default case holds the full edition's ranges, and three editions narrow them; Office, for
// example, allows System Speed 2000-2499 and only External Page zone 1.
EditionRanges rangesOf(Edition edition) {
    switch (edition) {
    case Edition::MUZO:
        return {{200, 299}, {1, 10}, {1, 3}, {1, 3}};
    case Edition::Office:
        return {{2000, 2499}, {1, 5}, {1, 1}, {1, 2}};
    case Edition::OKAZU:
        return {{200, 299}, {1, 5}, {1, 1}, {1, 2}};
    default:
        return {{200, 799}, {1, 30}, {1, 3}, {1, 3}};
    }
}

// The KAZU editions store the second all-call zone as 3.
bool allCallTwoIsThree() {
    // ReadDestination stores typed "2" as 3, and valueText shows a stored 3 as "2". These editions
    // range All Call Page 1-2, so typed "3" is refused.
    return activeEdition() == Edition::Office || activeEdition() == Edition::OKAZU;
}

struct KindRule {
    Range range;
    const char* error;
};

// Gives the range and refusal text of each numbered kind. The other kinds get nullopt because
// ReadDestination reads them in their own branches. DAWX alone depends on the use: a DID ring mode
// accepts 0, the other uses start at 1.
std::optional<KindRule> numberRule(uint16_t type, DestinationUse use) {
    const EditionRanges r = rangesOf(activeEdition());
    switch (type) {
    case kDestDawx:
        return KindRule{{use == DestinationUse::DidRingMode ? 0 : 1, 70}, "DAWX range error"};
    case kDestDawxDrop:
        return KindRule{{1, 70}, "DAWX Drop range error"};
    case kDestSystemSpeed:
        return KindRule{r.speed, "Speed range error"};
    case kDestInternalPage:
        return KindRule{r.internalPage, "Internal Page range error"};
    case kDestExternalPage:
        return KindRule{r.externalPage, "External Page range error"};
    case kDestAllCallPage:
        return KindRule{r.allCallPage, "All Page range error"};
    case kDestConfRoom:
        return KindRule{{1, 9}, "CONF Room range error"};
    default:
        return std::nullopt;
    }
}

bool isPageKind(uint16_t type) { return type >= kDestInternalPage && type <= kDestAllCallPage; }

// The empty number code converts to the "...." placeholder, which is shown as blank instead.
std::string shownNumber(uint16_t code) {
    std::string text = number_code_to_text(code);
    return text.starts_with('.') ? std::string() : text;
}

DestinationEntry refused(const char* error) { return {DestinationEntry::Refused, {}, error}; }
DestinationEntry stored(uint16_t type, uint16_t value) {
    return {DestinationEntry::Store, {type, value}, {}};
}

// In call routing, a text that names a port becomes a Station destination if that port is a
// station and is refused otherwise; it does not fall back to a Net DSS code. Any other text must
// give a nonzero Net DSS code, stored as kDestNetNumber.
DestinationEntry readNetNumber(std::string_view text, DestinationUse use) {
    constexpr const char* kNetError = "Net Number error";
    if (use == DestinationUse::CallRouting) {
        if (const uint16_t port = PortOfNetDssText(text); port != 0)
            return IsStationPort(port) ? stored(kDestStation, port) : refused(kNetError);
    }
    const uint16_t code = NetDssCodeOfText(text);
    return code != 0 ? stored(kDestNetNumber, code) : refused(kNetError);
}

// A range with one value prints as "External Page ( 1 )", a wider one as "Internal Page ( 1 - 5
// )".
std::string rangeText(const char* name, Range r) {
    if (r.min == r.max) return std::string(name) + " ( " + std::to_string(r.min) + " )";
    return std::string(name) + " ( " + std::to_string(r.min) + " - " + std::to_string(r.max) + " )";
}

} // namespace

int GroupOfPilotText(std::string_view text) {
    int group = -1;
    // A text longer than four characters is rejected outright instead of being cut to the four
    // digits text_to_number_code would read.
    if (text.empty() || text.size() > 4) return 0;
    return FindGroupByPilot(text_to_number_code(text), &group) ? group : 0;
}

HuntGroupWord DecodeHuntGroupWord(uint16_t word) {
    // The whole word counts: a word of 256 or more names no group, whatever its low byte.
    HuntGroupWord decoded;
    // A word that is no group converts code 0 and so shows "....".
    decoded.pilot = number_code_to_text(IsGroupNumber(word) ? GetGroupPilotNumber(word) : 0);
    // group takes the stored word itself, not the looked-up group. This happens once the pilot
    // text finds any group, so a pilot that another group shares still keeps this word.
    if (IsGroupNumber(word) && GroupOfPilotText(decoded.pilot) > 0) decoded.group = word;
    return decoded;
}

std::string DestinationTypeText(uint16_t type) {
    const auto rows = ValueList(kDestinationList);
    // A kind counts as listed only when a row exists at its code's index, carries that code and
    // has a label.
    if (type >= rows.size() || rows[type].code != type || rows[type].label.empty()) return {};
    return std::string(rows[type].label);
}

std::vector<std::string> DestinationTypeTexts() {
    std::vector<std::string> texts;
    // Stops at the first code with no text, so a kind listed after a gap is left out.
    for (uint16_t type = 0;; ++type) {
        std::string text = DestinationTypeText(type);
        if (text.empty()) return texts;
        texts.push_back(std::move(text));
    }
}

bool DestinationOffered(uint16_t type, DestinationUse use) {
    if (DestinationTypeText(type).empty()) return false;
    return use != DestinationUse::DidReroute || !(isPageKind(type) || type == kDestConfRoom);
}

namespace {

// The text a value reads as for its kind, before it is checked against what it names.
std::string valueText(Destination dest) {
    // Stations and VM boxes show the logical number of their stored port. A hunt group word that
    // is no group, and a missing Net DSS code, both show blank.
    switch (dest.type) {
    case kDestStation:
    case kDestStaVmBox:
        return shownNumber(get_stn_logical_no(dest.value));
    case kDestHuntGroup: {
        const HuntGroupWord group = DecodeHuntGroupWord(dest.value);
        return group.pilot.starts_with('.') ? std::string() : group.pilot;
    }
    case kDestNetNumber:
        return dest.value == kNoNumber ? std::string() : NetDssCodeText(dest.value);
    case kDestAllCallPage:
        // Any value other than the remapped 3 shows as plain decimal.
        return std::to_string(allCallTwoIsThree() && dest.value == 3 ? 2 : dest.value);
    default:
        return std::to_string(dest.value);
    }
}

// A station or a group is named by its number: a look-up that finds another port or group
// sharing it names the stored one all the same.
bool namedByNumber(uint16_t type) {
    return type == kDestStation || type == kDestStaVmBox || type == kDestHuntGroup;
}

} // namespace

StoredDestination DecodeDestination(Destination dest, DestinationUse use) {
    // A kind the use does not offer shows nothing and gets an empty error, leaving the kind box to
    // report it.
    if (!DestinationOffered(dest.type, use)) return {{}, refused("")};
    // N/A gives blank text and a Skip check, so the value stored beside it is never examined.
    if (dest.type == kDestNone) return {};
    const std::string text = valueText(dest);
    const DestinationEntry read = ReadDestination(uint8_t(dest.type), text, use);
    // The text still shows the stored value alongside the refusal.
    if (read.result == DestinationEntry::Refused) return {text, read};
    // The check passes (Skip) on an exact byte match. It also passes for a station or group when
    // the number look-up landed on another port or group of the same kind.
    if (read.dest == dest || (read.dest.type == dest.type && namedByNumber(dest.type)))
        return {text, {}};
    // The text would store another value: none names this one.
    return {{}, ReadDestination(uint8_t(dest.type), {}, use)};
}

DestinationEntry ReadDestination(uint8_t type, std::string_view text, DestinationUse use) {
    // Checked before the switch, so even N/A is refused where the use lacks it.
    if (!DestinationOffered(type, use)) return refused("");
    switch (type) {
    case kDestNone:
        return stored(kDestNone, 0);
    case kDestStation:
    case kDestStaVmBox: {
        uint16_t port = 0;
        if (!FindPortByNumberText(text, &port)) return refused("Station Number error");
        return stored(type, port);
    }
    case kDestHuntGroup: {
        const int group = GroupOfPilotText(text);
        return group > 0 ? stored(type, uint16_t(group)) : refused("Hunt Group error");
    }
    case kDestNetNumber:
        return readNetNumber(text, use);
    default: {
        // Kinds reaching here are the numbered ones that numberRule covers. Example in Office: All
        // Call Page "2" passes the range 1-2 and stores 3, while "0" is refused with "All Page
        // range error".
        const KindRule rule = *numberRule(type, use);
        const std::optional<int> n = WholeNumber(text);
        if (!n || *n < rule.range.min || *n > rule.range.max) return refused(rule.error);
        const bool asThree = type == kDestAllCallPage && *n == 2 && allCallTwoIsThree();
        return stored(type, uint16_t(asThree ? 3 : *n));
    }
    }
}

// Lists the kinds in code order from Station on, using the edition's ranges. Every use but call
// routing shows DAWX from 0.
std::vector<std::string> DestinationLegend(DestinationUse use) {
    const EditionRanges r = rangesOf(activeEdition());
    const bool did = use != DestinationUse::CallRouting;
    std::vector<std::string> lines = {
        "Station ( Station Number )",
        "Hunt Group ( Hunt Group Number )",
        did ? "DAWX ( 0 - 70 )" : "DAWX ( 1 - 70 )",
        "DAWX Drop ( 1 - 70 )",
        // no blank before the closing parenthesis, as the switch's own tool shows it
        "System Speed ( " + std::to_string(r.speed.min) + " - " + std::to_string(r.speed.max) + ")",
        rangeText("Internal Page", r.internalPage),
        rangeText("External Page", r.externalPage),
        rangeText("All Call Page", r.allCallPage),
        "Net Number",
        "CONF ROOM ( 1 - 9 )",
    };
    // The VM box line appears only when the edition's list names kind 11; its casing depends on
    // the use.
    if (!DestinationTypeText(kDestStaVmBox).empty())
        lines.push_back(did ? "STA VM Box" : "STA VM BOX");
    return lines;
}

// The accessors hand the stored bytes over as a little-endian value: byte 0 lowest.
Destination didRingMode(int entry, int kind) {
    // Stored bytes 00 01 00 2A arrive as m 0x2A000100. Each byte pair is swapped, giving type 1
    // and value 0x002A.
    const uint32_t m = get_tbl_did_conv_ring_mode(entry, kind);
    return {uint16_t((m & 0xFF) << 8 | (m >> 8 & 0xFF)),
            uint16_t((m >> 16 & 0xFF) << 8 | (m >> 24 & 0xFF))};
}

void setDidRingMode(int entry, int kind, Destination dest) {
    // Inverse of didRingMode: type 1 and value 0x002A build m 0x2A000100, stored as bytes 00 01 00
    // 2A.
    const uint32_t m = uint32_t(dest.type >> 8) | uint32_t(dest.type & 0xFF) << 8 |
                       uint32_t(dest.value >> 8) << 16 | uint32_t(dest.value & 0xFF) << 24;
    set_tbl_did_conv_ring_mode(entry, kind, m);
}

namespace {
// A four-byte record has a pad byte after the type, which moves the value from bytes 1-2 to bytes
// 2-3.
bool rerouteIsPadded() { return lengthOf(tblRerouteDid) == 4; }
} // namespace

Destination didReroute(int entry) {
    const uint32_t m = get_tbl_reroute_did(entry);
    const int at = rerouteIsPadded() ? 16 : 8;
    // The type is a single byte; the value's high byte comes first in storage.
    return {uint16_t(m & 0xFF), uint16_t((m >> at & 0xFF) << 8 | (m >> (at + 8) & 0xFF))};
}

void setDidReroute(int entry, Destination dest) {
    const uint32_t type = dest.type & 0xFF;
    const uint32_t value = uint32_t(dest.value >> 8) | uint32_t(dest.value & 0xFF) << 8;
    // The current record is read first so its pad byte is written back unchanged.
    if (rerouteIsPadded())
        set_tbl_reroute_did(entry, type | (get_tbl_reroute_did(entry) & 0xFF00) | value << 16);
    else
        set_tbl_reroute_did(entry, type | value << 8);
}
