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
    // Flex Button Assignment
    {Property::FaithfulNames, 203, "StringGrid", "a feature code the table does not list shows \"Empty\"; choosing it back clears the key", kK | kV},
    {Property::AnotherWindow, 203, "*", "the button grid finds its station again by the number shown", kR | kV},
    // Station Attributes
    {Property::AnotherWindow, 202, "*", "the station is found again by the number Refresh showed, so a renumbered one's values go to another port", kAllEditions},
    // Station COS Assignment
    {Property::FaithfulNames, 204, "StringGrid", "a stored class of service 0 or above the range shows \"1\", which stores 1", kAllEditions},
    {Property::AnotherWindow, 204, "*", "a row is found again by the number it shows, so a renumbered station's row is dropped", kV},
    // CO Group Access, Internal Page Zone, Conference Page Zone: the membership grid
    {Property::AnotherWindow, 205, "*", "a membership row is found again by the number it shows, so a renumbered station's row is dropped", kM | kO | kR | kV},
    {Property::AnotherWindow, 206, "*", "a membership row is found again by the number it shows, so a renumbered station's row is dropped", kK | kO | kR | kV},
    {Property::AnotherWindow, 207, "*", "a membership row is found again by the number it shows, so a renumbered station's row is dropped", kM | kK | kO | kV},
    // Preset Call Forward
    {Property::AnotherWindow, 209, "*", "a row is found again by the number it shows, so a renumbered station's row is dropped", kR},
    // SMDR Account Group
    {Property::AnotherWindow, 211, "*", "a row is found again by the number it shows, so a renumbered station's row is dropped", kM | kK | kO | kR},
    // PLA Priority Setting
    {Property::FaithfulNames, 410, "ComboBox_Priority3", "an item's text names another stored value than the one it was shown for", kR},
    // RS232 Port Setting
    {Property::FaithfulNames, 411, "StringGrid1", "a stored speed the list has no item for shows \"N/A\", which stores another value", kV},
    // Customer Call Routing Table
    {Property::FaithfulNames, 709, "Edit_1", "a hunt group word of 256 or more shows the group its low byte names", kAllEditions},
    // System Speed Zone Table
    {Property::AnotherWindow, 712, "*", "the zone's stations are found again by their old numbers and written to other ports", kK | kR},
    // Voice Mail Dialing Table
    {Property::FaithfulNames, 714, "StringGrid1", "a stored 13- or 14-digit prefix or suffix shows cut to 12 digits", kK | kR | kV},
    // Configuration
    {Property::AnotherWindow, 1102, "*", "a refused Update after another window renumbered a station still writes the port settings", kM},
    // Modem
    {Property::FaithfulNames, 4170, "Radio_Co", "a stored kind neither button names shows both unchecked; the button given back writes other bytes", kR | kV},
    {Property::FaithfulNames, 4170, "Radio_Sta", "a stored kind neither button names shows both unchecked; the button given back writes other bytes", kM | kO},
    // Attribute of Room Rate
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

// Whether an entry's field names the field: the same name, the grid of a cell, the cell's column.
bool names(const char* listed, const QString& field) {
    const QString entry = QString::fromLatin1(listed);
    if (entry == QLatin1String("*") || entry == field) return true;
    const QString control = field.section(QLatin1Char('['), 0, 0);
    if (entry == control) return true;
    // "Grid[3]" names the cells "Grid[3,row]".
    return entry.endsWith(QLatin1Char(']')) &&
           field.startsWith(entry.chopped(1) + QLatin1Char(','));
}

} // namespace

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
    }
    return "";
}

const ExpectedFinding* expectedFinding(Property property, int code, const QString& field) {
    const auto at =
        std::find_if(kExpected.begin(), kExpected.end(), [&](const ExpectedFinding& entry) {
            return entry.property == property && entry.code == code &&
                   inEditions(entry.editions, activeEdition()) && names(entry.field, field);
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
        if (!met().erase({i, activeEdition()}) && full)
            ADD_FAILURE() << editionName(activeEdition()) << " screen " << code << ": the expected "
                          << propertyName(property) << " finding on " << entry.field << " ("
                          << entry.reason << ") no longer occurs; remove it from "
                          << "tests/sweep/expectedFindings.cpp";
    }
}
