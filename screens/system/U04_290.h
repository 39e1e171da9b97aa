#pragma once

#include "shell/screenFrame.h"

// SMS Setting (PGM290/291): the SMS board's IP address, gateway, subnet mask and server address,
// its login password and the SMS centre's number and CLI. Update writes every field in one pass
// and goes on after a refused one.
class TF04_290 : public ProgrammingScreen {
public:
    TF04_290();

protected:
    void refreshSpecial(const FieldBinding& row) override;
    bool writeSpecial(const FieldBinding& row) override;

private:
    bool writeAddress(const FieldBinding& row);
    bool writePassword(const FieldBinding& row);
    bool writeCentreNumber(const FieldBinding& row);
};
