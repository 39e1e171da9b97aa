#pragma once

#include "shell/gainMatrix.h"

// ALL Rx Gain Control (PGM400-411): the receive gains from each kind of port or tone source
// (rows) to each destination (columns) as one matrix of steps 0..63; pairs without a gain show
// "/". The KAZU editions hide their reserved ("Resv") columns.
class TF10_01 : public GainMatrixScreen {
public:
    TF10_01();

protected:
    bool ReadDbImage() override;
};
