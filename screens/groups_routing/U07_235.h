#pragma once

#include "shell/screenFrame.h"

class StringGrid;

// Tie Routing Table (PGM235): 30 routes of up to six CO lines, one grid row per route. Update
// writes every accepted cell and reports each refused one by its route.
class TF07_235 : public ProgrammingScreen {
public:
    TF07_235();

protected:
    void fillFixed() override;
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    StringGrid* m_grid; // StringGrid1
};
