#pragma once

#include "shell/screenFrame.h"

// Print Port Selection (PGM175): the port of each print and terminal function, chosen from the
// ports of the edition that the function may use.
class TF04_175 : public ProgrammingScreen {
public:
    TF04_175();

protected:
    void fillFixed() override;
    bool ReadDbImage() override;
    bool WriteDbImage() override;
};
