#pragma once

#include "shell/screenFrame.h"

class Edit;

// Admin Password (PGM162): the four dial characters the switch asks of an administrator. The
// password echoes as dots and never reaches the log.
class TF04_162 : public ProgrammingScreen {
public:
    TF04_162();

protected:
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    Edit* m_password;
};
