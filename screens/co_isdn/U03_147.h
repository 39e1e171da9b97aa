#pragma once

#include "shell/screenFrame.h"

class Edit;
class StringGrid;

// CO MSN Mapping Table (PGM147): the ten MSN table indexes a CO line answers to. Refresh shows the
// line typed in Edit_CoNumber; Update writes the index column to the line that edit names; All
// Update writes it to every line of a range, also before a Refresh and on old-version files.
class TF03_147 : public ProgrammingScreen {
public:
    TF03_147();

    void Button_AllupdateClick();

protected:
    void fillFixed() override;
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    // Writes the index column to the places of one CO line; false when an index names an empty
    // MSN entry, which stops the writing.
    bool writePlaces(int line, bool checkKept);

    Edit* m_coNumber; // Edit_CoNumber
    Edit* m_coStart;  // Edit_Co_Start
    Edit* m_coEnd;    // Edit_Co_End
    StringGrid* m_grid;
};
