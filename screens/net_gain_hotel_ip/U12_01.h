#pragma once

#include "shell/screenFrame.h"

class ComboBox;
class Edit;

// Hotel Attributes (PGM300): the bath alarm and base timers, three switches and the names of the
// ten payment methods, one name at a time by its bin.
class TF12_01 : public ProgrammingScreen {
public:
    TF12_01();

    void ComboBox_Payment_IdxClick();

protected:
    void fillFixed() override;
    void refreshSpecial(const FieldBinding& row) override;
    bool writeSpecial(const FieldBinding& row) override;

private:
    ComboBox* m_paymentIdx; // ComboBox_Payment_Idx
    Edit* m_payBinName;     // Edit_PayBin_Name
};
