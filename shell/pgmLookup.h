#pragma once

#include "shell/screenTable.h"

#include <QString>

#include <span>

class Edit;

// One row of the PGM number look-up: a PGM number and the form that edits it, in the editions
// whose table holds the row.
struct PgmFormRow {
    int pgm;
    const char* form;
    EditionSet editions;
};

// Every row of every edition's table; an edition's PgmFormTable is the rows holding it.
std::span<const PgmFormRow> pgmFormRows();
// The number of rows of an edition's table.
int pgmFormTableSize(Edition edition);

// The form name of a PGM number in the active edition; "x" when none.
QString FormNameOfPgm(int pgm);

// Enter in the PGM-number box: looks the typed number up and opens its screen with the caption
// the menu tree gives it, then empties the box. Refusals are message boxes.
void PgmNumberEntered(Edit* box);
