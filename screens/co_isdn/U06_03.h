#pragma once

#include "shell/screenFrame.h"

class MaskEdit;
class StringGrid;

// MSN Table (PGM202): the 250 MSN entries, one grid row each from entry 0: the CO line range
// (typed through a masked edit laid over its cell), the flexible DID table index, the sub number
// and the MSN digits. Update checks every cell, reports each refused one and writes the others.
class TF06_03 : public ProgrammingScreen {
public:
    TF06_03();

    void StringGrid1SelectCell(int col, int row, bool& canSelect);
    void MaskEdit1Change();
    void MaskEdit1Exit();

protected:
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    void writeRange(int entry);
    void writeNumberCell(int entry, int col);
    void writeMsnNumber(int entry);
    void refuseEntry(int entry, int col, const QString& error);

    StringGrid* m_grid; // StringGrid1
    MaskEdit* m_mask;   // MaskEdit1
    int m_maskCol = -1; // the cell under the masked edit
    int m_maskRow = -1;
    bool m_placing = false; // the masked edit takes the cell's text, which is no user's change
};
