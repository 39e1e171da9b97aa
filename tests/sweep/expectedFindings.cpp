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
    // Station COS Assignment: kept, every station of a new file holds 0 and the switch reads it as 1
    {Property::FaithfulNames, 204, "StringGrid", "a stored class of service 0 shows \"1\"; given back after another class it stores 1", kR},
    // PLA Priority Setting: kept, every choice keeps the four call types different, so an order
    // stored with one type twice cannot be given back
    {Property::FaithfulNames, 410, "ComboBox_Priority3", "a stored order holds one call type twice; the type given back to one list swaps with the other list that shows it, so that priority changes too", kR},
    // Long items in boxes whose rows leave no room for a wider box beside their captions
    {Property::ShownWhole, 302, "ComboBox_CallingNumberingPlanId", "\"NATIONAL STANDARD\" needs a wider box than its caption leaves", kAllEditions},
    {Property::ShownWhole, 302, "ComboBox_CalledNumberingPlanId", "\"NATIONAL STANDARD\" needs a wider box than its caption leaves", kAllEditions},
    {Property::ShownWhole, 302, "ComboBox_EtsCd", "\"Call Deflection(1)\" needs a wider box than the next captions leave", kV | kR | kM | kO},
    {Property::ShownWhole, 701, "ComboBox_sysLcrAccessMode", "the longest access mode needs a wider box than its panel's caption leaves", kAllEditions},
    {Property::ShownWhole, 13383, "c1", "the longest nation names need a wider box than the rows' captions leave", kAllEditions},
    // SIP Attributes II: kept, its rows need more height than the designed client area gives
    {Property::ShownWhole, 1402, "down", "the designed client area leaves the rows less height than they need, so the Bin No row squeezes its up-down", kAllEditions},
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
    case Property::ShownWhole:
        return "shown whole";
    case Property::StoredLeftOver:
        return "stored left over";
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
