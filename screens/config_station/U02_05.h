#pragma once

#include "shell/membershipGrid.h"

// CO Group Access (PGM117): which CO groups each station may seize, as a matrix of ports by CO
// groups, eight groups to a tab, toggled cell by cell or checked over a range of ports.
class TF02_05 : public MembershipScreen {
public:
    TF02_05();

    // The first row of tab k's grid (from 1) whose number is text; 99999 when none.
    int FindRowOfCoGroupStation(int k, const QString& text) { return grids().findRow(k - 1, text); }
};
