#pragma once

#include "shell/screenFrame.h"

class StringGrid;

// SMDR Account Group (PGM124): one row per port with the SMDR account group its calls are counted
// in; a row whose number names no station takes no input.
class TF02_11 : public ProgrammingScreen {
public:
    TF02_11();

    void FormCreate();
    void StringGridSetEditText(int col, int row, const QString& text);
    // Empties the group and hidden columns.
    void ClearGrid();

protected:
    void fillFixed() override;
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    // Writes the groups Refresh shows into the group column of grid.
    void fillGroups(StringGrid* grid) const;
    static QString groupText(int port);
    void writeRow(int port, int row);

    StringGrid* m_grid;
};
