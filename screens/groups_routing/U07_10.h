#pragma once

#include "shell/screenFrame.h"

#include <cstdint>
#include <memory>
#include <vector>

class GridDropDown;
class StringGrid;

// Executive / Secretary Table (PGM229): one row per pair with the executive's and the
// secretary's station numbers, the "CO Call To Sec" and "Call Exec If Sec DND" switches chosen in
// a drop-down over their cells, and the executive's grade. Update reports each refused field and
// goes on with the next.
class TF07_10 : public ProgrammingScreen {
public:
    TF07_10();
    ~TF07_10() override;

    void StringGrid1SelectCell(int col, int row, bool& canSelect);

protected:
    void fillFixed() override;
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    // The cells Refresh shows for the image now.
    static void fillCells(StringGrid* grid);
    uint16_t cellPort(int col, int row, uint16_t stored) const;
    bool pairUntouched(int row) const;
    bool cellShowsStored(int col, int row) const;
    std::vector<bool> repeatedPairs() const;
    void checkStoredPair(int row, bool repeated);
    void writePair(int row, bool repeated);
    void writeGrade(int row);
    void writeSwitch(int row, int col, uint8_t (*get)(int), void (*set)(int, uint8_t),
                     const char* error);

    StringGrid* m_grid;                       // StringGrid1
    std::unique_ptr<GridDropDown> m_switches; // ComboBox1
};
