#pragma once

#include "shell/membershipGrid.h"

// Conference Page Zone (PGM119): each station's membership of the five conference pages, toggled
// cell by cell or checked over a range of ports.
class TF02_07 : public MembershipScreen {
public:
    TF02_07();

    void ClearZoneGrid() { grids().clearMarks(); }
    // The first row whose number is text; 99999 when none.
    int FindZoneRow(const QString& text) { return grids().findRow(0, text); }
};
