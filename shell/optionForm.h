#pragma once

#include "platform/form.h"

class ToolButton;

// The Options window: a plain window hidden until the Options button shows it. It keeps copies
// of the options of section "Main" that the main window's load and exit read.
class ToptionForm : public Form {
public:
    ToptionForm();
    ~ToptionForm() override;

    // Copies of the settings (read when the window is created).
    bool hotelEdition = false;  // "Hotel": selects the hotel window titles; set again by a load
    bool restoreWindow = false; // "restorewindow": store the open windows as the default desktop
    bool autoSave = false;      // "autosave": save the image to its file at exit without asking

    ToolButton* RefreshBtn;
    ToolButton* UpdateBtn;
    ToolButton* CloseBtn;

    void FormCreate();
    void CloseBtnClick() { hideForm(); }
};

// The one Options window of the program; null while there is none.
extern ToptionForm* optionForm;
