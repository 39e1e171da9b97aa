#pragma once

// The step-back check, shared by the properties that run it: a value changed and put back before
// Update is no change.
#include "tests/sweep/sweepHarness.h"
#include "tests/sweep/userChanges.h"

#include <QPointer>
#include <QStringList>

#include <string>

// On a window just opened on its record, one to three controls are given other values (another
// item of the same list, the toggled box, another text) and a few lists are stepped with the
// arrow keys past the items below or above theirs, and everything is put back as it showed
// before; then Update. The screen must show again what it showed, and Update must log what the
// untouched Update logged (untouched, its log) and leave its bytes (untouchedBytes). The window
// is closed at the end.
struct PutBack {
    bool tried = false;   // values were changed and put back, and Update judged
    std::string made;     // what was changed and put back, a line each
    std::string problems; // empty when the check holds
};
PutBack changeAndPutBack(TestShell& shell, QPointer<ProgrammingScreen>& screen, const SweepCase& c,
                         Rng& rng, const TextPool& pool, UpdateResult untouched,
                         const Bytes& untouchedBytes, const QStringList& untouchedLog);
