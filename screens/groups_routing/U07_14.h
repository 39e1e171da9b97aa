#pragma once

#include "shell/screenFrame.h"

class StringGrid;

// Voice Mail Dialing Table (PGM234): the prefix and suffix digits the switch dials to an external
// voice mail in nine situations, one grid row each; the ninth, disconnect, has no suffix.
class TF07_14 : public ProgrammingScreen {
public:
    TF07_14();

    void FormCreate();

protected:
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    // The cells Refresh shows for the image now.
    static void fillCells(StringGrid* grid);
    // Writes the string of one cell of an entry, or reports it.
    void writeDigits(int entry, int col, const char* what);

    StringGrid* m_grid;
};
