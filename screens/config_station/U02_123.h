#pragma once

#include "shell/screenFrame.h"

#include <QPoint>

class ComboBox;
class Edit;
class Label;
class ListView;
class Panel;

// CTI Station Attribute (PGM123): every port with its station number, CTI mode and CTI baud
// rate; Update sets the chosen mode and baud rate on every selected port. A right click on the
// list opens a panel that adds a range of stations to the selection.
class TF02_123 : public ProgrammingScreen {
public:
    TF02_123();

    void ListViewSelectItem();
    void ListViewMouseDown(Qt::MouseButton button, QPoint pos);
    // "All STA": the range from the first port's number to the last port's.
    void Button1Click();
    // "OK" of the range panel (the tool bar's Close keeps the frame's handler).
    void CloseBtnClick();

protected:
    void fillFixed() override;
    bool ReadDbImage() override;
    bool WriteDbImage() override;
    void showSelection() override;

private:
    void showChoices();

    ListView* m_list;
    Label* m_number;  // Info1
    ComboBox* m_mode; // Info2
    ComboBox* m_baud; // Info3
    Panel* m_range;   // Panel7
    Edit* m_start;
    Edit* m_end;
};
