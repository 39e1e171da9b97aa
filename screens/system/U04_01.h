#pragma once

#include "shell/screenFrame.h"

// System Attribute (PGM160/161/163): the switch-wide flags and small values of the system record
// on three pages. Update writes every control in one pass and goes on after a refused value.
class TF04_01 : public ProgrammingScreen {
public:
    TF04_01();

protected:
    void fillFixed() override;
    void refreshSpecial(const FieldBinding& row) override;
};
