#pragma once

#include "shell/screenFrame.h"

// AUTO Attendant DAWX ANNC Assignment (PGM165): the automatic attendant switched on or off and
// the DAWX announcement it plays, 0 to 70.
class TF04_03 : public ProgrammingScreen {
public:
    TF04_03();

protected:
    void refreshSpecial(const FieldBinding& row) override;
    bool writeSpecial(const FieldBinding& row) override;
};
