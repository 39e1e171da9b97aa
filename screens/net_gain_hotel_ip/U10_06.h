#pragma once

#include "shell/screenFrame.h"

class StringGrid;

// Other Gain Table (PGM412-418/424): the PANX gains from short and long ACO, the ACO gains from
// the PANX kinds and DKT, the SMS receive and transmit gains and the KOLX gains from short and
// long ACO, steps 0..63. Only the KAZU editions write the DCO/R2 pair, which the others show in
// a hidden panel; the office edition has no SMS gains and the older KAZU edition no SMS panel.
class TF10_06 : public ProgrammingScreen {
public:
    TF10_06();

protected:
    void refreshSpecial(const FieldBinding& row) override;
    bool writeSpecial(const FieldBinding& row) override;

private:
    bool writeDcoPair(const FieldBinding& row);

    StringGrid* m_panx;
    StringGrid* m_izmx;
};
