#pragma once

#include "shell/listedStations.h"
#include "shell/screenFrame.h"

// ISDN Attributes (PGM200): eight system-wide settings of the ISDN lines (advice of charge, the
// CO ATD and internal access codes, CLI printing, the site's area and prefix codes, DID names and
// the PC application station). Update writes every accepted field and reports each refused one.
class TF06_01 : public ProgrammingScreen {
public:
    TF06_01();

protected:
    void fillFixed() override;
    void refreshSpecial(const FieldBinding& row) override;
    bool writeSpecial(const FieldBinding& row) override;

private:
    bool writePcStation(const FieldBinding& row);

    ShownStation m_pcStation; // what Refresh showed in Edit_PCStation
};
