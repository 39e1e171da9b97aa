#pragma once

#include "shell/screenFrame.h"
#include "shell/shownValues.h"

#include <functional>

class StringGrid;

// Preset Call Forward (PGM121): one row per port with the station or station group's pilot
// number its calls are forwarded to; a row whose number names no station takes no input.
class TF02_09 : public ProgrammingScreen {
public:
    TF02_09();

    // Empties the value column.
    void ClearGrid();

protected:
    void fillFixed() override;
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    // Writes the forwards Refresh shows into the value column of grid.
    void fillValues(StringGrid* grid);
    int writeRow(int row, const std::function<bool(int)>& heldElsewhere);

    StringGrid* m_grid;
    ShownValues m_shown;
};
