#pragma once

#include "platform/form.h"

#include <QString>

#include <filesystem>

class CheckBox;
class ComboBox;
class Edit;
class GroupBox;
class Label;
class SpeedButton;
class ToolButton;

// The Options window: a plain window hidden until the Options button shows it. It edits the
// options of section "Main" of the settings file and keeps copies of them that the main window's
// load and exit read. Its creation performs the start-up load: the DB file the launcher handed
// over, else the default file with the default desktop.
class ToptionForm : public Form {
public:
    ToptionForm();
    ~ToptionForm() override;

    // Copies of the settings, as the last Refresh read them or Update wrote them.
    bool hotelEdition = false;     // "Hotel": selects the hotel window titles; set again by a load
    bool arrangement = true;       // "Arrangement": the "Memory Arrangement" box, nothing more
    bool restoreWindow = false;    // "restorewindow": the default desktop at start and exit
    bool defaultFileLoad = false;  // "defaultfileload": load "defaultfile" at start
    bool autoSave = false;         // "autosave": save the image to its file at exit without asking
    int language = 0;              // "language": 0 the system's, 1 Korean, 2 English
    bool launcherFileLoad = false; // "launcherfileload": the launcher handed a file over
    std::filesystem::path launcherFile; // "launcherfile": that file

    ToolButton* RefreshBtn;
    ToolButton* UpdateBtn;
    ToolButton* CloseBtn;
    ComboBox* c1; // hidden: the system type
    ComboBox* c2; // office or hotel
    CheckBox* c3;
    CheckBox* c4;
    CheckBox* c5;
    CheckBox* c6;
    ComboBox* c7; // language
    Edit* defaultFileEdit;
    SpeedButton* SpeedButton1;
    GroupBox* GroupBox1;

    void FormCreate();
    void FormShow() { Refresh(); }
    void RefreshBtnClick() { Refresh(); }
    void UpdateBtnClick() { Update(); }
    void CloseBtnClick() { hideForm(); }
    // "...": chooses the default DB file.
    void SpeedButton1Click();

    // Reads every option into the controls and the copies, and shows the versions and the
    // system's names in the main window's title, its version panel and the About box.
    void Refresh();
    // Writes the controls to the settings file; the titles stay as they are.
    void Update();

    // The default file the edit names: the one read from the settings while its text shows it.
    std::filesystem::path defaultFile() const;

private:
    // The launcher's hand-over, else the default file and the default desktop.
    void startupLoad();

    std::filesystem::path m_defaultFile; // "defaultfile" as the settings hold it
};

// The one Options window of the program; null while there is none.
extern ToptionForm* optionForm;
