#pragma once

#include "shell/screenFrame.h"

class ComboBox;
class Edit;

// Weekly Time Table (PGM233): the times a day of the week starts day, night and weekend ring
// mode, and its lunch times, of the main attendant's table (index 0) or of an attendant group's.
// Choosing a table index shows it; Update stops at the first time it refuses.
class TF07_13 : public ProgrammingScreen {
public:
    TF07_13();

    void FormCreate();
    void ComboBox_GrpChange() { RefreshBtnClick(); }

protected:
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    // The edit of field k (0..4) of day d (0 Monday .. 6 Sunday).
    Edit* timeEdit(int day, int field) const;

    ComboBox* m_table;
};
