#pragma once

#include "shell/gainMatrix.h"

// NOVX Rx Gain Control (PGM390/392/394/396): the receive gains of the NOVX keysets, single-line
// phones and loop CO lines and of the IP phones, towards sixteen destinations, steps 0..63. Old
// files are edited too. An edition without the NOVX gains shows the grid disabled.
class TF13_390 : public GainMatrixScreen {
public:
    TF13_390();
};
