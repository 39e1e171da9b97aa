#pragma once

#include "shell/screenFrame.h"

#include <QPoint>

class CheckBox;
class ComboBox;
class Edit;
class ListView;
class Panel;

// SOVX line Attribute (PGM187): the SOVX digit types, CLI digits, CO type and S-block flag of CO
// lines; Update writes the controls to every line selected in the list.
class TF04_187 : public ProgrammingScreen {
public:
    TF04_187();

    void ListView_CO_LineSelectItem();
    void ListView_CO_LineMouseDown(Qt::MouseButton button);
    void AllCoBtnClick();
    void CloseBtnClick();

protected:
    void fillFixed() override;
    bool ReadDbImage() override;
    bool WriteDbImage() override;
    void showSelection() override { ListView_CO_LineSelectItem(); }

private:
    void enableForSelection();

    ListView* m_lines;
    ComboBox* m_inType;
    ComboBox* m_outType;
    Edit* m_cliDigits;
    ComboBox* m_coType;
    CheckBox* m_sblock;
    Panel* m_selection;
    Edit* m_startCo;
    Edit* m_endCo;
};
