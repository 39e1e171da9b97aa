#pragma once

#include "platform/form.h"

class Button;
class Memo;
class Panel;

// The About box: a fixed dialog naming the program, the model and the versions. It has no logic
// of its own: the Options window's Refresh and every load set its texts.
class TAboutBox : public Form {
public:
    TAboutBox();
    ~TAboutBox() override;

    Panel* makerPanel;
    Panel* noticePanel;
    Panel* systemnamePanel;
    Panel* Panel600_1; // program version
    Panel* Panel600_2; // supported MP version
    Panel* OfficePanel;
    Panel* VersionPanel;
    Panel* DatePanel;
    Memo* Memo1;
    Button* OKButton;
};

// The one About box of the program; null while there is none.
extern TAboutBox* AboutBox;
