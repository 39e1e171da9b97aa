#pragma once

#include "shell/screenFrame.h"

// IP Setting (PGM108): the switch's IP name, its server, CLI and gateway addresses, its subnet
// mask and whether it uses PPP. Each field is checked and written on its own.
class TF01_108 : public ProgrammingScreen {
public:
    TF01_108();

protected:
    void fillFixed() override;
    void refreshSpecial(const FieldBinding& row) override;
    bool writeSpecial(const FieldBinding& row) override;
};
