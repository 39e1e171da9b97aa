#pragma once

#include "shell/screenFrame.h"

class StringGrid;

// Preset Call Forward (PGM121): one row per port, found again by its station number, with the
// station or station group's pilot number its calls are forwarded to.
class TF02_09 : public ProgrammingScreen {
public:
    TF02_09();

    // Empties the value column.
    void ClearGrid();

protected:
    void fillFixed() override;
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    void writeRow(int row, bool heldBefore);

    StringGrid* m_grid;
    ShownCells m_shown;
};
