#pragma once

// Findings of the sweep's properties that wait for a screen to be mended: the property passes
// over the field an entry names (and says so with QVT_SWEEP_VERBOSE). One list for every
// property, in expectedFindings.cpp: an entry is removed once its screen is mended. A run at the
// default settings that meets no finding an entry names reports the entry as stale, in the
// editions the entry says the default settings meet it.
#include "shell/screenTable.h"

#include <QString>

#include <initializer_list>

enum class Property {
    FaithfulNames,   // a control's text stores the bytes it was shown for
    RefusalCleared,  // a field refused untouched clears by emptying it or choosing "none"
    RefusalLeftOver, // after a refused Update, an untouched one writes nothing
    AnotherWindow,   // renumbering and board changes elsewhere leave an untouched Update idle
    ShownWhole,      // a closed combo box shows its longest item whole
    StoredLeftOver,  // after "Update OK", an untouched Update writes nothing more
    AcceptedRefused, // after "Update OK", an untouched Update ends "Update OK" too
    StoredValue,     // every stored value: kept untouched, its text stores it on another record
};

const char* propertyName(Property property);

struct ExpectedFinding {
    Property property;
    int code;          // the screen code the menu tree opens
    const char* field; // a control, a grid's column "Grid[col]", a grid, or "*": any field
    const char* reason;
    EditionSet editions = kAllEditions;
    // The editions where the default seed and rounds meet it; others meet it in longer runs only.
    EditionSet metByDefault = kAllEditions;
};

// The entry that expects a finding of the property on a field of a screen in the active edition;
// nullptr when none does. A field is a control's name or a grid cell's "Grid[col,row]".
// The entry is noted as met.
const ExpectedFinding* expectedFinding(Property property, int code, const QString& field);

// Whether a field name an entry lists names the field: the same name, the grid of a cell, or
// "Grid[col]" for the cells "Grid[col,row]"; "*" names every field.
bool namesField(const char* listed, const QString& field);

// After a screen's rounds: in a run at the default seed and rounds (none of the property's own
// variables, its rounds and every-n-th knobs, set), each entry of the property on the screen in
// the active edition that no finding met is a failure, so that a stale entry is seen. The
// screen's notes are then cleared.
void reportStaleEntries(Property property, int code, std::initializer_list<const char*> variables);
