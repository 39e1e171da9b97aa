#pragma once

#include "shell/gainMatrix.h"

// NOVX Tx Gain Control (PGM391/393/395/397): the transmit gains of the NOVX keysets, single-line
// phones and loop CO lines and of the IP phones, towards eight destinations, steps 0..63. Old
// files are edited too. An edition without the NOVX gains shows the grid disabled.
class TF13_391 : public GainMatrixScreen {
public:
    TF13_391();
};
