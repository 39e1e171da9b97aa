#pragma once

#include "shell/screenFrame.h"

class StringGrid;

// COLP Tables (PGM201): the 50 COLP numbers, one grid row per entry from entry 0. Update writes
// the rows in order; an entry longer than ten characters stops it (the older KAZU edition logs it
// and goes on), an entry with a wrong character is reported and skipped.
class TF06_02 : public ProgrammingScreen {
public:
    TF06_02();

protected:
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    StringGrid* m_grid; // StringGrid1
};
