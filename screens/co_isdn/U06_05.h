#pragma once

#include "shell/screenFrame.h"

#include <memory>
#include <vector>

class ComboBox;
class GridDropDown;
class StringGrid;

// Prefix Code Dial Table (PGM205): one of six tables of 50 dial prefixes, chosen in a combo box,
// each entry a prefix, a minimum and a maximum digit count, the sending-complete flag and the
// called-number type and numbering plan, the last three chosen in drop-downs laid over their
// cells. Update checks every cell of the table shown, reports each refused one and writes the
// others; it is enabled for old-version files too.
class TF06_05 : public ProgrammingScreen {
public:
    TF06_05();
    ~TF06_05() override;

    void ComboBox_IndexChange();
    void StringGrid1SelectCell(int col, int row, bool& canSelect);

protected:
    void fillFixed() override;
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    bool prefixKept(int table, int entry) const;
    std::vector<bool> repeatedPrefixes(int table) const;
    void writePrefix(int table, int entry, bool repeated);
    void writeDigitCount(int table, int entry, int col);
    void writeSendingComplete(int table, int entry);
    void writeCode(int table, int entry, int col);
    void refuseEntry(int entry, int col, const char* error);

    ComboBox* m_index;  // ComboBox_Index
    StringGrid* m_grid; // StringGrid1
    // ComboBox1, ComboBox_Type and ComboBox_Plan over the columns 4 to 6.
    std::unique_ptr<GridDropDown> m_dropDowns[3];
};
