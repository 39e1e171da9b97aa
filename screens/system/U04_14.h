#pragma once

#include "shell/screenFrame.h"

// System Time & Date Setting: date and time controls tied to no field. Refresh fills nothing and
// logs nothing; Update stays disabled.
class TF04_14 : public ProgrammingScreen {
public:
    TF04_14();

protected:
    bool ReadDbImage() override { return false; }
    bool WriteDbImage() override { return true; }
};
