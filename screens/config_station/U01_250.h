#pragma once

#include "shell/screenFrame.h"

// Hot Desk Attribute (PGM250): how many hot-desk agents there are, which ports they occupy, and
// after how many hours they are logged out. An empty field keeps what is stored.
class TF01_250 : public ProgrammingScreen {
public:
    TF01_250();

    void FormCreate();

protected:
    void refreshSpecial(const FieldBinding& row) override;
    bool writeSpecial(const FieldBinding& row) override;
};
