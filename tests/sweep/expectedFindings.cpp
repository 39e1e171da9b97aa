#include "tests/sweep/expectedFindings.h"

#include "dbimage/buildProfile.h"

#include <algorithm>
#include <vector>

namespace {

// clang-format off
const std::vector<ExpectedFinding> kExpected = {
};
// clang-format on

// Whether an entry's field names the field: the same name, the grid of a cell, the cell's column.
bool names(const char* listed, const QString& field) {
    const QString entry = QString::fromLatin1(listed);
    if (entry == QLatin1String("*") || entry == field) return true;
    const QString control = field.section(QLatin1Char('['), 0, 0);
    if (entry == control) return true;
    // "Grid[3]" names the cells "Grid[3,row]".
    return entry.endsWith(QLatin1Char(']')) && field.startsWith(entry.chopped(1) + QLatin1Char(','));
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
    const auto at = std::find_if(kExpected.begin(), kExpected.end(),
                                 [&](const ExpectedFinding& entry) {
                                     return entry.property == property && entry.code == code &&
                                            inEditions(entry.editions, activeEdition()) &&
                                            names(entry.field, field);
                                 });
    return at == kExpected.end() ? nullptr : &*at;
}
