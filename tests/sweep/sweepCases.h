#pragma once

#include "dbimage/buildProfile.h"

#include <ostream>
#include <string>
#include <vector>

class ProgrammingScreen;
class TestShell;

// One screen of one edition.
struct SweepCase {
    Edition edition;
    int code;
};

void PrintTo(const SweepCase& c, std::ostream* out);
// "VOZU_102": a test name's part.
std::string caseName(const SweepCase& c);

// Every registered screen with a form in an edition's screen table, edition by edition.
std::vector<SweepCase> sweepCases();

// Opens the screen of a code in the shell as the menu tree opens it; nullptr when no window of
// its form opened.
ProgrammingScreen* openScreenByMenu(TestShell& shell, int code);
