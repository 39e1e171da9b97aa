#pragma once

#include "shell/tegxBoardScreen.h"

// SIP Attributes I: the SIP proxy, DNS servers, domain, transport and protocol options of the
// TEGX board in the slot the slot box names. The screen opens empty; Refresh fills it for a slot
// holding a TEGX board and Update writes each field on its own into that slot. The office edition
// always uses slot 9; the older KAZU edition keeps one SIP record for the switch.
class TF14_01 : public TegxBoardScreen {
public:
    TF14_01();

protected:
    void fillFixed() override;
    void refreshSpecial(const FieldBinding& row) override;
    bool writeSpecial(const FieldBinding& row) override;
};
