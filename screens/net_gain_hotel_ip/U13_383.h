#pragma once

#include "shell/screenFrame.h"

class ComboBox;
class Edit;
class MaskEdit;
class PageControl;
class Panel;
class UpDown;

// NOVX Attribute (PGM383/384): one remote gateway at a time, its MAC address beside what the
// switch learned of it (page I), and its options (page II), which a range tool copies to a run of
// gateways.
class TF13_383 : public ProgrammingScreen {
public:
    TF13_383();

    void FormCreate();
    void UpDown1Click();
    void Button1Click();
    void Button3Click();
    void CP_btn_rangeupdateClick();

    // Validates the page II controls and writes them into gateway n.
    void WriteNovxOptions(int n);

protected:
    int record() const override { return m_target; }
    bool ReadDbImage() override;
    bool WriteDbImage() override;
    void refreshSpecial(const FieldBinding& row) override;
    bool writeSpecial(const FieldBinding& row) override;

private:
    int shownNovx() const;
    void followContact(int contact);
    bool writeMohPort(const FieldBinding& row);
    void showKeptMohPorts(int first, int last);
    bool writeContact(int contact);
    bool writeNation();

    Edit* m_index;
    UpDown* m_upDown;
    MaskEdit* m_mac;
    PageControl* m_pages;
    Panel* m_rangeTool;
    int m_target = 1; // the gateway the bound fields address
};
