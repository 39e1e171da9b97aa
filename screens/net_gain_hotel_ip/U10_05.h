#pragma once

#include "shell/screenFrame.h"

// ACNR Tone Frequence (PGM423): the ON and OFF cadence values (0..255) of the ring back, busy,
// error and S-Dial tones.
class TF10_05 : public ProgrammingScreen {
public:
    TF10_05();
};
