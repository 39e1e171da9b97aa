#pragma once

#include "shell/screenFrame.h"

class StringGrid;

// Digit Modification Table (PGM222): the 100 digit modification entries of least cost routing,
// one grid row each, edited in place. Update writes every accepted cell.
class TF07_03 : public ProgrammingScreen {
public:
    TF07_03();

    void FormCreate();

protected:
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    static QString storedCell(int col, int entry);
    void writeEntry(int entry);

    StringGrid* m_grid; // StringGrid1
};
