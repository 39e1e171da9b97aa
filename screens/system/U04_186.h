#pragma once

#include "shell/screenFrame.h"

// SOVX System Attribute (PGM186): the R2 signalling timers, metering, line status, calling
// category, CLI digits, the R2 prompts and the DCO gain of the SOVX boards, all in the system
// record.
class TF04_186 : public ProgrammingScreen {
public:
    TF04_186();
};
