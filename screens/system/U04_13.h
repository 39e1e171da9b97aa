#pragma once

#include "shell/screenFrame.h"

// SMDR Attributes (PGM177): how the switch saves and prints its call records, which calls it
// records, long-distance recognition, hidden digits, call cost and the I-SMDR interface. Update
// writes every control in one pass and goes on after a refused value.
class TF04_13 : public ProgrammingScreen {
public:
    TF04_13();

protected:
    void fillFixed() override;
    void refreshSpecial(const FieldBinding& row) override;
    bool writeSpecial(const FieldBinding& row) override;

private:
    bool writeCurrency(const FieldBinding& row);
    bool writeCost(const FieldBinding& row);
    bool writeLdCode(const FieldBinding& row);
};
