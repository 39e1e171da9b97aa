#pragma once

#include "shell/screenFrame.h"

class Button;
class CheckBox;
class ComboBox;
class Edit;
class Panel;
class StringGrid;

// WAZX Setting (PGM185): the caller-ID unit's CO line of every index, its serial port and its
// four flags; a range panel fills a run of indexes with consecutive CO lines.
class TF04_185 : public ProgrammingScreen {
public:
    TF04_185();

    void FormCreate();
    void InitBtnClick();
    void CoRangeBtnClick();
    void Button1Click();
    void Button2Click();
    void StringGrid_CoSelectCell(int col, int row, bool& canSelect);

protected:
    void fillFixed() override;
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    void writePort();
    void clearCoColumn();

    CheckBox* m_usage;
    ComboBox* m_nameDisplay;
    ComboBox* m_port;
    CheckBox* m_usageII;
    CheckBox* m_fastCid;
    StringGrid* m_grid;
    Panel* m_range;
    Edit* m_startIndex = nullptr; // none in the older KAZU edition
    Edit* m_startCo;
    Edit* m_endCo;
};
