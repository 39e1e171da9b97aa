#pragma once

#include "shell/screenFrame.h"

class StringGrid;

// Local Code Table (PGM204): the 16 local codes, bins 1 to 16, one grid row each. Update writes
// every accepted code and reports each refused one by its bin.
class TF07_204 : public ProgrammingScreen {
public:
    TF07_204();

    void FormCreate();

protected:
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    StringGrid* m_grid; // StringGrid1
};
