#pragma once

#include "shell/screenFrame.h"
#include "shell/shownWord.h"

class Edit;
class RadioButton;

// Modem (PGM170): the station or CO line the switch's modem is associated with, kept in one word
// whose bit 15 tells a CO line from a station port.
class TF04_170 : public ProgrammingScreen {
public:
    TF04_170();

    void Radio_StaClick();
    void Radio_CoClick();

protected:
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    void enableChosenEdit();
    bool writeStation();
    bool writeCoLine();

    RadioButton* m_sta;
    RadioButton* m_co;
    Edit* m_staEdit;
    Edit* m_coEdit;
    // The stored kind's edit as Refresh filled it.
    ShownWord m_shown;
};
