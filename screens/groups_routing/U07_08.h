#pragma once

#include "shell/screenFrame.h"

#include <vector>

class StringGrid;

// Authorization Code Table (PGM227): one code per grid row, in the store the system's
// "5 Dgt Auth Code Usage" flag selects (fixed 5-character codes, or codes of 3 to 11 digits).
// Codes up to the station count show their station's day and night COS; the further codes of the
// KAZU editions carry their own, edited here. Update reports each refused field and goes on.
class TF07_08 : public ProgrammingScreen {
public:
    TF07_08();

    void StringGrid1SelectCell(int col, int row, bool& canSelect);

protected:
    void fillFixed() override;
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    // The cells Refresh shows for the image now.
    static void fillCells(StringGrid* grid);
    std::vector<bool> repeatedCodes() const;
    // The code of a row that passed the length and repeat tests.
    void writeCode(int row, bool fiveDigits);
    void writeOwnCos(int code);

    StringGrid* m_grid; // StringGrid1
};
