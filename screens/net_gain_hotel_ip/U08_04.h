#pragma once

#include "shell/screenFrame.h"

// CAS / VPN CO Group ASG (PGM323): the plan entry used for CAS, the VPN CO group and the CAS
// prefix. No menu item opens it any more; a saved desktop still does, empty until a Refresh.
class TF08_04 : public ProgrammingScreen {
public:
    TF08_04();

protected:
    bool WriteDbImage() override;
    void refreshSpecial(const FieldBinding& row) override;
    bool writeSpecial(const FieldBinding& row) override;

private:
    bool m_prefixRefused = false;
};
