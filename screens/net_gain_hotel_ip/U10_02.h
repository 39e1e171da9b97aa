#pragma once

#include "shell/toneScreen.h"

// System Tone Frequence (PGM420): the two frequencies (T1, T2) of the dial, ring back, busy,
// error and dummy dial tones, each chosen from its side of the tone frequency table.
class TF10_02 : public ToneFrequencyScreen {
public:
    TF10_02();
};
