#pragma once

#include "shell/screenFrame.h"
#include "shell/shownWord.h"

#include <memory>
#include <vector>

class ComboBox;
class GridDropDown;
class StringGrid;

// External Control Contact (PGM168): the function of each external control contact and, for an
// LBC contact, the station it belongs to, in a grid with a drop-down over the type cells.
class TF04_06 : public ProgrammingScreen {
public:
    TF04_06();
    ~TF04_06() override;

    void FormCreate();
    void StringGrid1SelectCell(int col, int row, bool& canSelect);

protected:
    void fillFixed() override;
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    bool writeLbc(int contact, int row);

    StringGrid* m_grid;
    ComboBox* m_types; // ComboBox5
    std::unique_ptr<GridDropDown> m_dropDown;
    // Each contact's station as Refresh filled its row.
    std::vector<ShownWord> m_shown;
};
