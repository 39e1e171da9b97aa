#pragma once

#include "dbimage/buildProfile.h"

#include <QString>

#include <cstdint>
#include <span>

// A set of editions, one bit per Edition.
using EditionSet = uint8_t;
constexpr EditionSet editionBit(Edition edition) {
    return static_cast<EditionSet>(1u << static_cast<int>(edition));
}
constexpr EditionSet kHotelBuilds =
    editionBit(Edition::VOZU) | editionBit(Edition::RIZO) | editionBit(Edition::MUZO);
constexpr EditionSet kOffice = editionBit(Edition::Office);
constexpr EditionSet kOlderKazu = editionBit(Edition::OKAZU);
constexpr EditionSet kKazuBuilds = kOffice | kOlderKazu;
constexpr EditionSet kAllEditions = kHotelBuilds | kKazuBuilds;
constexpr bool inEditions(EditionSet set, Edition edition) { return set & editionBit(edition); }

// Short names of edition sets for the editions column of the screen, menu and PGM tables.
namespace editionColumns {
constexpr EditionSet All = kAllEditions;
constexpr EditionSet H = kHotelBuilds;
constexpr EditionSet HO = kHotelBuilds | kOffice; // the older KAZU build lacks them
constexpr EditionSet HK = kHotelBuilds | kOlderKazu;
constexpr EditionSet KZ = kKazuBuilds;
constexpr EditionSet OF = kOffice;
} // namespace editionColumns

// One screen code of an edition: the form it opens, whether the opener runs its Refresh, and the
// editions that carry it. A row without a form only shows a message. The form holds its own
// design caption, which a window keeps where no menu node names it.
struct ScreenRow {
    int code;
    const char* formName; // nullptr: the code shows kNotUsedMessage and opens nothing
    bool refresh;         // OpenScreenByCode runs the screen's Refresh after opening it
    EditionSet editions;
};

// A gate of OpenScreenByCode over a range of codes. Rules are tested in their order; the first
// that refuses shows its message.
struct GateRule {
    int first;
    int last;
    int minVersion; // the lowest DbVersion that passes; 0: the hotel-edition test
    const char* message;
    EditionSet editions; // where the rule applies
};

inline const QString kHotelOnlyMessage = QStringLiteral("This feature is only for Hotel Version");
inline const QString kNotUsedMessage = QStringLiteral("This feautre isn't used from 2.2Aa version");

std::span<const ScreenRow> screenTable();
std::span<const GateRule> gateRules();

// The row of a code in the active edition; nullptr when it has none.
const ScreenRow* screenRowOf(int code);
const ScreenRow* screenRowOf(int code, Edition edition);

// The ScreenCode of a form name "Fgg_nn": the group in decimal followed by the screen number
// ("F02_04" 204, "F01_102" 1102, "F12_301" 12301); 0 for a name of another shape.
int ScreenCodeOfFormName(const QString& formName);
