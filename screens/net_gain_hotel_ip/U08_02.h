#pragma once

#include "shell/screenFrame.h"

// NET Supplimentary Attribute (PGM321): the transfer mode, the BLF ports, addresses and status
// duration, the transfer fault recall timer and the CO group failed VoIP calls are rerouted to.
class TF08_02 : public ProgrammingScreen {
public:
    TF08_02();

protected:
    void fillFixed() override;
    bool ReadDbImage() override;
    void refreshSpecial(const FieldBinding& row) override;
    bool writeSpecial(const FieldBinding& row) override;
};
