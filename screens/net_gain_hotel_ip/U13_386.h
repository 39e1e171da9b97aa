#pragma once

#include "shell/screenFrame.h"

class Edit;
class MaskEdit;
class UpDown;

// IP Phone Attribute (PGM386): one IP phone at a time, its MAC address, CTI address, options and
// login identity beside what the switch learned of it.
class TF13_386 : public ProgrammingScreen {
public:
    TF13_386();

    void FormCreate();
    void UpDown1Click();

protected:
    int record() const override { return m_phone; }
    bool ReadDbImage() override;
    bool WriteDbImage() override;
    void refreshSpecial(const FieldBinding& row) override;
    bool writeSpecial(const FieldBinding& row) override;

private:
    bool writeLogin(const FieldBinding& row);

    Edit* m_index;
    UpDown* m_upDown;
    MaskEdit* m_mac;
    int m_phone = 1; // the phone Refresh showed and Update writes
};
