#pragma once

// Findings of the sweep's properties that wait for a screen to be mended: the property passes
// over the field an entry names (and says so with QVT_SWEEP_VERBOSE). One list for every
// property, in expectedFindings.cpp: an entry is removed once its screen is mended.
#include "shell/screenTable.h"

#include <QString>

enum class Property {
    FaithfulNames,    // a control's text stores the bytes it was shown for
    RefusalCleared,   // a field refused untouched clears by emptying it or choosing "none"
    RefusalLeftOver,  // after a refused Update, an untouched one writes nothing
    AnotherWindow,    // renumbering and board changes elsewhere leave an untouched Update idle
};

const char* propertyName(Property property);

struct ExpectedFinding {
    Property property;
    int code;          // the screen code the menu tree opens
    const char* field; // a control, a grid's column "Grid[col]", a grid, or "*": any field
    const char* reason;
    EditionSet editions = kAllEditions;
};

// The entry that expects a finding of the property on a field of a screen in the active edition;
// nullptr when none does. A field is a control's name or a grid cell's "Grid[col,row]".
const ExpectedFinding* expectedFinding(Property property, int code, const QString& field);
