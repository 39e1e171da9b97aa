#pragma once

#include "shell/screenFrame.h"

class Edit;
class ListBox;

// Copy DSS Button (PGM125): copies the 48 flexible buttons of one station onto another station
// or onto every station of an ICM tenancy group. Opened by its form name only; it has no
// Refresh, so Update is enabled from the start unless the file is an old version.
class TF02_125 : public ProgrammingScreen {
public:
    TF02_125();

protected:
    void fillFixed() override;
    bool ReadDbImage() override { return false; }
    bool WriteDbImage() override;

private:
    Edit* m_from;        // Edit_Stn
    Edit* m_destination; // Edit_Dest_Stn
    ListBox* m_target;   // ListBox1
};
