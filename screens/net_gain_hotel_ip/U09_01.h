#pragma once

#include "shell/tegxBoardScreen.h"

// TEGX IP Setting/GK Attributes (PGM340/341): the network, voice, gatekeeper and H.323 settings
// of the TEGX board in the slot the slot box names. The screen opens empty; Refresh fills it for
// a slot holding a TEGX board, and Update writes each field on its own into that slot. The KAZU
// editions ignore the box and always use slot 9.
class TF09_01 : public TegxBoardScreen {
public:
    TF09_01();

protected:
    void fillFixed() override;
    void refreshSpecial(const FieldBinding& row) override;
    bool writeSpecial(const FieldBinding& row) override;
};
