#pragma once

#include "shell/screenFrame.h"

class ComboBox;
class Edit;
class StringGrid;

// Station COS Assignment (PGM116): every numbered station with its day and night class of
// service in an editable grid, and a tool that sets both on a range of ports at once.
class TF02_04 : public ProgrammingScreen {
public:
    TF02_04();

    // Writes the chosen COS to every port from the station "Start" names to the one "End" names
    // at once, then shows the image again.
    void RangeUpdateClick();

protected:
    void fillFixed() override;
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    StringGrid* m_grid;
    Edit* m_start; // Edit_Stn1
    Edit* m_end;   // Edit_Stn2
    ComboBox* m_day;
    ComboBox* m_night;
};
