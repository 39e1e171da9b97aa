#pragma once

#include "shell/screenFrame.h"

#include <array>
#include <utility>

class ComboBox;
class Edit;
class Label;
class StringGrid;

// Leading Digit Table (PGM221): the 250 entries of the sorted LCR leading digit table in a
// read-only grid, and an entry panel below it whose "Update" writes one entry through the
// table's own operations (insert at the sorted place, delete). The tool bar's Update is hidden.
class TF07_02 : public ProgrammingScreen {
public:
    TF07_02();

    // Copies grid row r into the entry panel.
    void ShowLeadingDigitEntry(int row);
    // The panel's "Update": checks the panel and writes its entry.
    void Button1Click();

protected:
    bool ReadDbImage() override;

private:
    std::pair<int, int> rowChoices(int row) const;
    // Stops the panel: "Idx<n>" and the error text after the caption and PGM text.
    void refuseEntry(QWidget* control, int entry, const QString& error);

    StringGrid* m_grid;         // StringGrid1
    Label* m_index;             // Label_Index
    ComboBox* m_type;           // ComboBox_Type
    Edit* m_digits;             // Edit_CD
    std::array<Edit*, 9> m_dmt; // Edit_D11..Edit_D33, day zone by day zone
    ComboBox* m_password;       // ComboBox_Password
};
