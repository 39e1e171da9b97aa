#pragma once

#include "shell/screenFrame.h"

// NET Basic Attribute (PGM320): networking on or off, its system-wide flags, the signalling
// method and the retry count.
class TF08_01 : public ProgrammingScreen {
public:
    TF08_01();

protected:
    bool ReadDbImage() override;
};
