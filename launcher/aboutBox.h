#pragma once

#include "platform/controls.h"
#include "platform/form.h"

struct LauncherSettings;

// The About box: the product's title and the switch versions the installed programs support.
class TAboutBox : public Form {
public:
    TAboutBox();
    // Fills the three version panels from the launcher's settings.
    void showVersions(const LauncherSettings& s);

    Panel* systemnamePanel;
    Panel* Panel_MPVersion;
    Panel* Panel_MPVersion1;
    Panel* Panel_MPVersion2;
    Panel* Panel_MPVersion3;
    Memo* Memo1;
    Button* OKButton;
};
