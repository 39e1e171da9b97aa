#pragma once

#include "shell/toneScreen.h"

// Differential Ring Frequency (PGM421): the two frequencies (T1, T2) of each of the four
// differential rings, each chosen from its side of the tone frequency table.
class TF10_03 : public ToneFrequencyScreen {
public:
    TF10_03();
};
