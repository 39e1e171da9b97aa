#pragma once

#include "shell/screenFrame.h"

class StringGrid;

// Attribute of Call Charge Rate (PGM305): the six call charge rates, each a percentage of the
// call charge and a short name, one grid row per rate.
class TF12_305 : public ProgrammingScreen {
public:
    TF12_305();

protected:
    void fillFixed() override;
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    // The cells Refresh shows for the image now.
    void fillCells(StringGrid* grid) const;

    StringGrid* m_grid; // StringGrid1
};
