#pragma once

#include "shell/screenFrame.h"

#include <utility>

class ComboBox;
class Edit;
class UpDown;

// TAX Rate/Fee for Part Time (PGM307/308): the five tax rates, each a whole percent and its
// hundredths, and one part-time fee bin at a time, chosen with an up-down: its hour range and
// its percentage.
class TF12_307 : public ProgrammingScreen {
public:
    TF12_307();

    void UpDown1Click();

protected:
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    // The part-time fee bin Edit_Board_Index names.
    int shownBin() const;
    // The items the two hour lists show for a bin's stored range: -1 where an hour has none.
    std::pair<int, int> hourItemsOf(int bin) const;
    void showPartTimeBin();
    // Edit_Tax1 to Edit_Tax10, found by name.
    Edit* taxEdit(int number) const;

    Edit* m_boardIndex; // Edit_Board_Index
    UpDown* m_upDown;   // UpDown1
    ComboBox* m_start;  // ComboBox_Start_Time
    ComboBox* m_end;    // ComboBox_End_Time
    Edit* m_percent;    // Edit_Bin
};
