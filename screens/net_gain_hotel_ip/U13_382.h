#pragma once

#include "shell/screenFrame.h"

// NOVX/IP Phone Attribute (PGM382): how voice reaches every remote gateway and IP phone, where
// their tones are made, their codec and three call options; one system-wide record.
class TF13_382 : public ProgrammingScreen {
public:
    TF13_382();

protected:
    void refreshSpecial(const FieldBinding& row) override;
    bool writeSpecial(const FieldBinding& row) override;
};
