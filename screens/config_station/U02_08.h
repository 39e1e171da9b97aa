#pragma once

#include "shell/screenFrame.h"
#include "shell/shownValues.h"

class StringGrid;

// ICM Tenancy Group (PGM120): one row per ICM tenancy group with its attendant station and, in a
// column per group, " V" for the groups its stations may reach.
class TF02_08 : public ProgrammingScreen {
public:
    TF02_08();

    void StringGridClick();
    void StringGridDblClick();
    // Empties the attendant and group columns.
    void ClearGrid();

protected:
    void fillFixed() override;
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    void fillCells(StringGrid* grid);
    void showAttendant(StringGrid* grid, int group);
    void writeAttendant(int group);

    StringGrid* m_grid;
    ShownValues m_shown;
};
