#pragma once

#include "shell/screenFrame.h"
#include "shell/shownValues.h"

#include <QPoint>

#include <memory>
#include <set>

class ComboBox;
class GridDropDown;
class StringGrid;

// Hot/Warm Line (PGM122): one row per port with the kind of its hot/warm line destination, chosen
// from a drop-down laid over the grid, and the destination (a flexible button, CO line, CO group
// or station). A station number dragged from a list view onto a row's kind makes it a station
// line. A row whose number names no station takes no input.
class TF02_10 : public ProgrammingScreen {
public:
    TF02_10();

    void FormCreate();
    void StringGridSelectCell(int col, int row, bool& canSelect);
    void StringGridDragDrop(QObject* source, QPoint pos);
    // Empties the kind, value and hidden columns.
    void ClearGrid();

protected:
    void fillFixed() override;
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    // Writes the lines Refresh shows into the kind and value columns of grid.
    void fillLines(StringGrid* grid);
    void fillLine(StringGrid* grid, int port);
    // The kind of a kind text; none for a text that is no item.
    int kindOf(const QString& text) const;
    // Writes a row into its port; false when it was refused or names no kind.
    bool writeRow(int port, int row);

    StringGrid* m_grid;
    ComboBox* m_kinds; // ComboBox1
    std::unique_ptr<GridDropDown> m_dropDown;
    ShownValues m_shown;
    // The rows whose kind the user chose "No Selection" for since Refresh, also over a line it
    // showed so: such a row stores no line.
    std::set<int> m_noneChosen;
};
