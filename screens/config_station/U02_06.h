#pragma once

#include "shell/membershipGrid.h"

// Internal Page Zone (PGM118): each station's membership of the internal page zones, five zones
// to a tab, toggled cell by cell or checked over a range of ports.
class TF02_06 : public MembershipScreen {
public:
    TF02_06();

    void ClearZoneGrids() { grids().clearMarks(); }
    // The first row of grid k (from 1) whose number is text; 99999 when none.
    int FindZoneRow(int k, const QString& text) { return grids().findRow(k - 1, text); }
};
