#pragma once

#include "shell/screenFrame.h"

#include <memory>

class GridDropDown;
class StringGrid;

// Mobile Extension (PGM236): every port's mobile extension in one grid row: enabled, the CO
// group and number the mobile is reached through, the CLI sent and three on/off options, chosen
// in the cell from "ON"/"OFF". Update writes every port.
class TF07_236 : public ProgrammingScreen {
public:
    TF07_236();
    ~TF07_236() override;

    void StringGrid1SelectCell(int col, int row, bool& canSelect);

protected:
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    // The cells Refresh shows for the image now.
    static void fillCells(StringGrid* grid);
    void writeCoGroup(int port);
    void writeDigits(int port, int col);

    StringGrid* m_grid;
    std::unique_ptr<GridDropDown> m_switch; // ComboBox1 over the on/off cells
};
