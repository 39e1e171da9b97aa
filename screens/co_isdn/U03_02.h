#pragma once

#include "shell/screenFrame.h"

class Edit;
class ListView;
class UpDown;

// CO Attribute (PGM141/142/143/146): every programmed attribute of one CO line on three pages.
// Refresh shows the line typed in Edit_CONumber, Update writes the controls to the line that box
// names, and All Update writes them to every CO line dragged into the list below.
class TF03_02 : public ProgrammingScreen {
public:
    TF03_02();

    void Edit_CONumberKeyDown(int& key);
    void UpDown1Click();
    void Button1Click(); // All Update
    void Button2Click(); // Clear

    // Writes every control to a CO line 1..NO_OF_COLS, logging each refused field.
    bool WriteDbImage(int line);
    // Lists a CO line for All Update once.
    void AddCoNumber(int line);

protected:
    int record() const override { return m_line; }
    bool ReadDbImage() override;
    bool WriteDbImage() override;
    void refreshSpecial(const FieldBinding& row) override;
    bool writeSpecial(const FieldBinding& row) override;

private:
    bool keepEmptied(const FieldBinding& row);
    bool storedOffered(const FieldBinding& row) const;

    Edit* m_coNumber;
    UpDown* m_upDown;
    ListView* m_targets;
    int m_line = 1; // the line Refresh shows or Update writes
    bool m_allUpdate = false;
};
