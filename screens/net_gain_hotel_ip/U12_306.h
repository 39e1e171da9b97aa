#pragma once

#include "shell/screenFrame.h"

#include <memory>

class ComboBox;
class GridDropDown;
class StringGrid;

// Bar Product Names (PGM306): the 100 bar items, each a name and the tax rate bin that applies
// to it; a tax bin cell is chosen from a drop-down list laid over it.
class TF12_306 : public ProgrammingScreen {
public:
    TF12_306();
    ~TF12_306() override;

    void StringGrid1SelectCell(int col, int row, bool& canSelect);

protected:
    void fillFixed() override;
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    // The cells Refresh shows for the image now.
    void fillCells(StringGrid* grid) const;

    StringGrid* m_grid;                    // StringGrid1
    ComboBox* m_taxList;                   // ComboBox_BinNoTax
    std::unique_ptr<GridDropDown> m_taxes; // the list over the tax bin cells
};
