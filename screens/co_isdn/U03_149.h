#pragma once

#include "shell/screenFrame.h"

#include <memory>

class ComboBox;
class GridDropDown;
class StringGrid;

// AC15 CO Line Attributes (PGM149): delay dial and preset pause timer of every CO line in one
// grid; Update writes the whole grid back, refusing each bad timer on its own line.
class TF03_149 : public ProgrammingScreen {
public:
    TF03_149();
    ~TF03_149() override;

    void StringGrid1SelectCell(int col, int row, bool& canSelect);

protected:
    void fillFixed() override;
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    StringGrid* m_grid;
    ComboBox* m_delayDial; // ComboBox1, the editor of column 1
    // Remembers the cell it serves; the editor's change and exit (ComboBox1Change,
    // ComboBox1Exit) copy its text into that cell.
    std::unique_ptr<GridDropDown> m_editor;
};
