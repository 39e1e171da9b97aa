#pragma once

#include "shell/screenFrame.h"

class StringGrid;

// STA <-> IP For CTI (PGM126): every port with its station number and the IP address of its CTI
// link. Only the editions whose station record holds the address show and store it; the others
// keep the address column disabled and empty.
class TF02_12 : public ProgrammingScreen {
public:
    TF02_12();

    void FormCreate();
    void StringGridSelectCell(int col, int row, bool& canSelect);
    // Empties the number and address columns.
    void ClearGrid();

protected:
    void fillFixed() override;
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    StringGrid* m_grid;
};
