#pragma once

#include "shell/screenFrame.h"

class ComboBox;
class Edit;
class ListView;
class Panel;

// Networking CO Line Attribute (PGM322): the networking CO group, OutSend flag, line type,
// gatekeeper use, VoIP signalling and DTMF mode of CO lines. A chosen line shows its values;
// Update writes the controls to every selected line. A right click on the list opens a panel that
// adds a range of lines to the selection.
class TF08_03 : public ProgrammingScreen {
public:
    TF08_03();

    void ListView_CO_LineSelectItem();
    void ListView_CO_LineMouseDown(Qt::MouseButton button);
    void AllCoBtnClick();
    void CloseBtnClick();

protected:
    void fillFixed() override;
    int record() const override { return m_line; }
    bool ReadDbImage() override;
    bool WriteDbImage() override;
    void refreshSpecial(const FieldBinding& row) override;
    bool writeSpecial(const FieldBinding& row) override;
    void showSelection() override { ListView_CO_LineSelectItem(); }

private:
    void followSelection();
    // The controls Refresh empties, as they show no line.
    void showNoLine();
    bool writeDtmfMode();

    ListView* m_lines;
    Edit* m_group;
    ComboBox* m_dtmf;
    Panel* m_selection;
    Edit* m_startCo;
    Edit* m_endCo;
    int m_line = 0; // the line a selection shows or Update writes
};
