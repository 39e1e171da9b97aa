#pragma once

#include "shell/screenFrame.h"

#include <memory>

class ComboBox;
class GridDropDown;
class StringGrid;

// Board Attributes (PGM155): per slot, the R2 CRC check of a SOVX board and the distance
// coefficient of a line board, edited through drop-downs over the grid's cells.
class TF11_155 : public ProgrammingScreen {
public:
    TF11_155();
    ~TF11_155() override;

    void StringGrid1SelectCell(int col, int row, bool& canSelect);

protected:
    void fillFixed() override;
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    StringGrid* m_grid;
    std::unique_ptr<GridDropDown> m_crcEditor;      // ComboBox1 over column 1
    std::unique_ptr<GridDropDown> m_distanceEditor; // ComboBox2 over column 2
};
