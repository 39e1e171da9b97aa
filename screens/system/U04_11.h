#pragma once

#include "shell/screenFrame.h"

#include <array>
#include <memory>

struct CellStyle;
class ComboBox;
class GridDropDown;
class StringGrid;

// RS232 Port Setting (PGM174): one grid row per serial port of the edition with its baud rate,
// CTS/RTS flow control, page break and lines per page, edited in place through drop-downs laid
// over the cells and a typed lines-per-page column.
class TF04_11 : public ProgrammingScreen {
public:
    TF04_11();
    ~TF04_11() override;

    void StringGrid1SelectCell(int col, int row, bool& canSelect);
    void StringGrid1DrawCell(int col, int row, CellStyle& style);
    // Fills the baud drop-down with the rates the port of a row offers.
    void FillBaudList(int row);

protected:
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    void hideDropDowns();

    StringGrid* m_grid;
    ComboBox* m_baud;
    // Over the baud, CTS/RTS and page break columns.
    std::array<std::unique_ptr<GridDropDown>, 3> m_dropDowns;
};
