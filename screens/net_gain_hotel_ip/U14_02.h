#pragma once

#include "shell/screenFrame.h"

class Edit;
class UpDown;

// SIP Attributes II: one SIP user ("bin") at a time: its user ID, authentication name and
// password, contact number, registration, usage and station. Each step of the bin up-down
// refreshes the screen before and after it moves.
class TF14_02 : public ProgrammingScreen {
public:
    TF14_02();

    void UpDown1Changing() { RefreshBtnClick(); }
    void UpDown1Click() { RefreshBtnClick(); }

protected:
    void fillFixed() override;
    int record() const override { return m_user; }
    bool ReadDbImage() override;
    bool WriteDbImage() override;
    void refreshSpecial(const FieldBinding& row) override;
    bool writeSpecial(const FieldBinding& row) override;

private:
    UpDown* m_upDown;
    int m_user = 1;
};
