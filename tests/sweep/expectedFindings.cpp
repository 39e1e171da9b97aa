#include "tests/sweep/expectedFindings.h"

#include "dbimage/buildProfile.h"
#include "tests/fixtures/session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

namespace {

constexpr EditionSet kV = editionBit(Edition::VOZU);
constexpr EditionSet kR = editionBit(Edition::RIZO);
constexpr EditionSet kM = editionBit(Edition::MUZO);
constexpr EditionSet kO = editionBit(Edition::Office);
constexpr EditionSet kK = editionBit(Edition::OKAZU);

// clang-format off
const std::vector<ExpectedFinding> kExpected = {
    // Station ID: kept, a type name stands for a family of types (as the list's Type column
    // shows them); a type given back after another type is the family's base type, and a name
    // shown where the edition offers no such item is refused when given back
    {Property::FaithfulNames, 201, "Info2", "a stored type of a family (0x51 \"ISDN Phone\") given back after another type stores the family's first type (0x50); \"KETSET\" or \"IP Phone\" where the edition has no such item is refused given back", kAllEditions, 0},
    // Station COS Assignment: kept, every station of a new file holds 0 and the switch reads it as 1
    {Property::FaithfulNames, 204, "StringGrid", "a stored class of service 0 shows \"1\"; given back after another class it stores 1", kAllEditions, kR},
    // PLA Priority Setting: kept, every choice keeps the four call types different, so an order
    // stored with one type twice cannot be given back
    {Property::FaithfulNames, 410, "ComboBox_Priority3", "a stored order holds one call type twice; the type given back to one list swaps with the other list that shows it, so that priority changes too", kR},
    // Executive / Secretary Table: kept, a pair in no use keeps whatever grade it holds (a new
    // table's grade 0 too), while a grade typed must be one of the grades
    {Property::FaithfulNames, 710, "StringGrid1[5]", "a pair with neither station keeps an out-of-range grade untouched; typed back, the grade is refused", kAllEditions, 0},
    // TAX Rate/Fee for Part Time: the property's limit, "N/A" chosen in one hour list unsets the
    // bin, and the Update shows "N/A" in the other list too, so one hour alone given back is
    // refused
    {Property::FaithfulNames, 12307, "ComboBox_End_Time", "an hour given back after \"N/A\" is refused while the other hour, which the Update set to \"N/A\", is not given back with it", kAllEditions, 0},
    // Station ID: kept, as for the faithful names above: a stored type of a family given on
    // another station stores the family's first type
    {Property::StoredValue, 201, "Info2", "a type of a family (0x4A \"SLT(DTMF)\", 0x24 \"ICM BOX\") given on another record stores the family's first type (0x40, 0x20)", kAllEditions, 0},
    // Configuration: mended by the work on issue 88's board names (branch i88-values); the site
    // name with it
    {Property::StoredValue, 1102, "StringGrid_Slot[1]", "two board ids of one name (116 and 117 \"NHUNX\" in MUZO, 112 and 118 \"GOTX\" in the office edition): the name given on another slot stores the first id", kAllEditions, 0},
    {Property::StoredValue, 1102, "c2", "a site name that fills its 24 bytes shows whole and the untouched Update accepts it, but 23 characters are typed back", kAllEditions, kV | kM | kO | kK},
    // Station Group Data: still met after the work on issue 87 and issue 88's SMDI port landed;
    // waits for its own mend
    {Property::StoredValue, 501, "*", "a queue or announcement timer above 999 shows whole in a three-digit edit and the untouched Update accepts it", kAllEditions, kV | kR | kK},
    // Hotel Station Attribute: mended by issue 88's single-screen cases (branch i88-checks)
    {Property::StoredValue, 12301, "*", "an untouched Update of a console's room writes the station's byte 134 bit 5", kAllEditions, 0},
};
// clang-format on

// The entries met, each with the edition it was met in.
std::set<std::pair<size_t, Edition>>& met() {
    static std::set<std::pair<size_t, Edition>> entries;
    return entries;
}

bool unset(const char* variable) {
    const char* value = std::getenv(variable);
    return !value || !*value;
}

} // namespace

bool namesField(const char* listed, const QString& field) {
    const QString entry = QString::fromLatin1(listed);
    if (entry == QLatin1String("*") || entry == field) return true;
    const QString control = field.section(QLatin1Char('['), 0, 0);
    if (entry == control) return true;
    return entry.endsWith(QLatin1Char(']')) &&
           field.startsWith(entry.chopped(1) + QLatin1Char(','));
}

const char* propertyName(Property property) {
    switch (property) {
    case Property::FaithfulNames:
        return "faithful names";
    case Property::RefusalCleared:
        return "refusal cleared";
    case Property::RefusalLeftOver:
        return "refusal left over";
    case Property::AnotherWindow:
        return "another window";
    case Property::ShownWhole:
        return "shown whole";
    case Property::StoredLeftOver:
        return "stored left over";
    case Property::AcceptedRefused:
        return "accepted refused";
    case Property::StoredValue:
        return "stored value";
    }
    return "";
}

const ExpectedFinding* expectedFinding(Property property, int code, const QString& field) {
    const auto at =
        std::find_if(kExpected.begin(), kExpected.end(), [&](const ExpectedFinding& entry) {
            return entry.property == property && entry.code == code &&
                   inEditions(entry.editions, activeEdition()) && namesField(entry.field, field);
        });
    if (at == kExpected.end()) return nullptr;
    met().insert({size_t(at - kExpected.begin()), activeEdition()});
    return &*at;
}

void reportStaleEntries(Property property, int code, std::initializer_list<const char*> variables) {
    const bool full = unset("QVT_SWEEP_ROUND") && unset("QVT_SWEEP_SEED") &&
                      std::all_of(variables.begin(), variables.end(), unset);
    for (size_t i = 0; i < kExpected.size(); ++i) {
        const ExpectedFinding& entry = kExpected[i];
        if (entry.property != property || entry.code != code ||
            !inEditions(entry.editions, activeEdition()))
            continue;
        const bool wasMet = met().erase({i, activeEdition()}) > 0;
        if (!wasMet && full && inEditions(entry.metByDefault, activeEdition()))
            ADD_FAILURE() << editionName(activeEdition()) << " screen " << code << ": the expected "
                          << propertyName(property) << " finding on " << entry.field << " ("
                          << entry.reason << ") no longer occurs; remove it from "
                          << "tests/sweep/expectedFindings.cpp";
    }
}
