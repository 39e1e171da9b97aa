#pragma once

#include "shell/screenFrame.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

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
    // What Refresh filled a slot's row with: the slot's board then, and the row's two cells.
    struct FilledRow {
        uint8_t board = 0;
        QString crc;
        QString distance;
    };

    StringGrid* m_grid;
    std::vector<FilledRow> m_filled;
    std::unique_ptr<GridDropDown> m_crcEditor;      // ComboBox1 over column 1
    std::unique_ptr<GridDropDown> m_distanceEditor; // ComboBox2 over column 2
};
