#pragma once

#include "shell/screenFrame.h"

#include <array>
#include <memory>

class CheckBox;
class ComboBox;
class GridDropDown;
class StringGrid;
struct CellStyle;

// ISDN System Attributes (PGM203), in the two KAZU editions only: the four TEI settings as check
// boxes over the first value cell, the hold/retrieve service type and the B-channel selection as
// drop-downs, and twelve supplementary-service access codes edited in the grid.
class TF06_04 : public ProgrammingScreen {
public:
    TF06_04();
    ~TF06_04() override;

    void StringGrid1SelectCell(int col, int row, bool& canSelect);
    void StringGrid1DrawCell(int col, int row, CellStyle& style);

protected:
    void fillFixed() override;
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    // Writes the values Refresh shows into the value column of grid.
    void fillValues(StringGrid* grid) const;
    // Stores the choice of a drop-down row; a cell that names no item leaves the field.
    void writeChoice(int list, int row, void (*set)(uint8_t));
    // Checks a code row and stores it unless it shows the stored code; false when refused.
    bool writeCode(int row);

    StringGrid* m_grid;
    std::array<CheckBox*, 4> m_tei{};
    ComboBox* m_serviceTypes; // ComboBox2
    ComboBox* m_bChannels;    // ComboBox3
    std::unique_ptr<GridDropDown> m_serviceDropDown;
    std::unique_ptr<GridDropDown> m_bChannelDropDown;
};
