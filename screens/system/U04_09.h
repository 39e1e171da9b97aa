#pragma once

#include "shell/screenFrame.h"

// PBX Access Code (PGM172): the four PBX access codes of the system, each of at most two dial
// characters.
class TF04_09 : public ProgrammingScreen {
public:
    TF04_09();

protected:
    void refreshSpecial(const FieldBinding& row) override;
    bool writeSpecial(const FieldBinding& row) override;
};
