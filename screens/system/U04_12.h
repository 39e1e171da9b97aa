#pragma once

#include "shell/screenFrame.h"

// Pulse Dial Ratio (PGM176): the make/break ratio of pulse dialling, one of three.
class TF04_12 : public ProgrammingScreen {
public:
    TF04_12();
};
