#pragma once

#include "shell/screenFrame.h"

struct CellStyle;
class StringGrid;

// System Timers (PGM180-182): every system timer and counter of the edition in one grid with
// its accepted range; only the values can be edited.
class TF04_16 : public ProgrammingScreen {
public:
    TF04_16();

    void FormCreate();
    void StringGrid_TimerDrawCell(int col, int row, CellStyle& style);
    void StringGrid_TimerSelectCell(int col, int row, bool& canSelect);

protected:
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    void showStoredValue(int row);

    StringGrid* m_grid;
};
