#pragma once

#include "shell/screenFrame.h"

// CO-TO-CO COS (PGM166): the system's CO-to-CO class of service for day time and for night and
// weekend time, 1 to 9, or to 11 where the loaded file allows the two higher classes.
class TF04_04 : public ProgrammingScreen {
public:
    TF04_04();

    void FormCreate();

protected:
    void refreshSpecial(const FieldBinding& row) override;
    bool writeSpecial(const FieldBinding& row) override;
};
