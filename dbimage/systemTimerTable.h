#pragma once

#include "buildProfile.h"
#include "field.h"

#include <span>

// One row of the system timer screen: a timer or counter of the system record with the range an
// installer may enter and the range Refresh shows.
struct SystemTimer {
    const char* name;
    const char* unit; // empty for a counter
    int min;          // what Update accepts
    int max;
    int digits;   // the most digits a typed value may have
    int shownMin; // a stored value outside shownMin..shownMax shows an empty cell
    int shownMax;
    int (*get)();
    void (*set)(int);
    const Field* field; // where the edition keeps it; a field it lacks is neither shown nor written
};

// The rows of an edition's system timer screen, in screen order (row 1 first).
std::span<const SystemTimer> SystemTimerTable(Edition edition);
inline std::span<const SystemTimer> SystemTimerTable() { return SystemTimerTable(activeEdition()); }
