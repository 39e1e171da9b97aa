#pragma once

#include "platform/form.h"

class Button;
class Panel;

// The About box: a fixed dialog naming the program, the model and the versions. It has no logic
// of its own; its texts are set from outside.
class TAboutBox : public Form {
public:
    TAboutBox();
    ~TAboutBox() override;

    Panel* systemnamePanel;
    Panel* Panel600_1; // program version
    Panel* Panel600_2; // supported MP version
    Panel* OfficePanel;
    Button* OKButton;
};

// The one About box of the program; null while there is none.
extern TAboutBox* AboutBox;
