#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A destination of the call routing and DID conversion tables: a kind (a code of value list 5)
// and a 16-bit value whose meaning follows the kind.
enum DestinationKind : uint8_t {
    kDestNone = 0,
    kDestStation = 1,
    kDestHuntGroup = 2,
    kDestDawx = 3,
    kDestDawxDrop = 4,
    kDestSystemSpeed = 5,
    kDestInternalPage = 6,
    kDestExternalPage = 7,
    kDestAllCallPage = 8,
    kDestNetNumber = 9,
    kDestConfRoom = 10,
    kDestStaVmBox = 11,
};

struct Destination {
    uint16_t type = 0;
    uint16_t value = 0;
    bool operator==(const Destination&) const = default;
};

// Where a destination is used: the kinds differ a little between them.
enum class DestinationUse {
    CallRouting, // a customer call routing slot: "Net Number" may reach a local station
    DidRingMode, // a DID ring mode: "DAWX" from 0, "Net Number" only through the plan
    DidReroute,  // the DID reroute record: no page kinds
};

// The list text of a kind; empty for a code the edition's list does not name.
std::string DestinationTypeText(uint16_t type);
// The texts of the edition's kinds in code order ("N/A" .. "STA VM Box").
std::vector<std::string> DestinationTypeTexts();

// Whether a use offers a kind: the edition's list names it, and the DID reroute takes neither
// a page kind nor a conference room.
bool DestinationOffered(uint16_t type, DestinationUse use);

// The outcome of reading a typed destination.
struct DestinationEntry {
    enum Result { Store, Skip, Refused } result = Skip;
    Destination dest;  // what to store
    std::string error; // the refusal's text
};
// Reads the value text of a kind code (a code of list 5, 255 for none) as Update stores it; a
// kind the use does not offer is refused with no error of its own (the kind box's).
DestinationEntry ReadDestination(uint8_t type, std::string_view text, DestinationUse use);

// A stored destination as its value edit shows it and as Update checks it untouched, both from
// one decoding. The text names the stored value exactly: read back for the same kind it stores
// the same bytes (or a station or group that shares the number); check is then Skip, and the
// untouched slot keeps its bytes. Otherwise check refuses it with the kind's error (a kind the
// use does not offer with no error of its own), and the text shows the value as stored where
// reading it back is refused, blank where it would store other bytes. "N/A" keeps whatever value
// is stored beside it and shows none.
struct StoredDestination {
    std::string text;
    DestinationEntry check;
};
StoredDestination DecodeDestination(Destination dest, DestinationUse use);

// The station group whose pilot number the typed text is, looked up strictly: an empty text or
// one of more than four characters names none (0).
int GroupOfPilotText(std::string_view text);

// A stored hunt-group word as every screen shows and checks it: the pilot number text of the
// group the whole word is ("...." for a word that is no group), and that group while its pilot
// text, typed, names it (a group sharing the pilot included); 0 when no text names the word, so
// Update refuses it until it is replaced.
struct HuntGroupWord {
    std::string pilot;
    int group = 0;
};
HuntGroupWord DecodeHuntGroupWord(uint16_t word);

// The lines of the "Range w.r.t Type" legend of the edition.
std::vector<std::string> DestinationLegend(DestinationUse use);

// The DID conversion entry's ring modes (0 day, 1 night, 2 weekend, 3 lunch) and its reroute
// record, as the screens see them: the stored words big-endian behind the accessors' raw values.
Destination didRingMode(int entry, int kind);
void setDidRingMode(int entry, int kind, Destination dest);
Destination didReroute(int entry);
// The type byte and the value; the padded editions' pad byte keeps what it holds.
void setDidReroute(int entry, Destination dest);
