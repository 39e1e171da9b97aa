#pragma once

#include "shell/toneScreen.h"

// Distinct Ring Frequency (PGM422): the two frequencies (T1, T2) of each of the four distinct CO
// rings, each chosen from its side of the tone frequency table.
class TF10_04 : public ToneFrequencyScreen {
public:
    TF10_04();
};
