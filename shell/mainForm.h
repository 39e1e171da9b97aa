#pragma once

#include "dbimage/dbReporter.h"
#include "platform/form.h"
#include "platform/views.h"
#include "shell/messageLog.h"

#include <QList>

#include <filesystem>
#include <memory>

class CloseRequest;
class ComboBox;
class Edit;
class Label;
class ListBox;
class MenuItem;
class PageControl;
class Panel;
class PopupMenu;
class RichLog;
class Splitter;
class TabSheet;
class ToolBar;
class ToolButton;
class TreeView;

// The catalogue slot of "Data file is not loaded" in both languages.
constexpr int kNotLoadedSlot = 42;

// The main window: the MDI parent of every programming screen, with the tool bars and menus, the
// menu tree and search pages, the panels of the loaded file, the message log and the status
// panel. It holds the program-wide state the other windows read.
class TmainForm : public Form {
public:
    TmainForm();
    ~TmainForm() override;

    // Program-wide state (the DB file's own state is dbSession()'s).
    int LanguageIndex = 0;            // 0 English, 1 Korean: the catalogue block of every caption
    uint8_t ModelKind = 0;            // the build's model: 0 MUZO, 1 RIZO, 2 VOZU, 3 KAZU
    std::filesystem::path StartupDir; // the current folder at creation: exit backups go below it

    // The client area holding the screens.
    MdiArea* clientArea() const { return m_clientArea; }
    // How the image model reports: the log, the status panel and message boxes.
    DbReporter& reporter();
    // The text of a catalogue slot in the chosen language.
    QString catalogue(int slot) const;

    void LogScreenMessage(int level, const QString& text) { m_log.LogScreenMessage(level, text); }
    void SetLogColour(int level) { m_log.SetLogColour(level); }

    // Handlers.
    void FormCreate();
    void FormShow();
    void FormClose(CloseAction& action);
    void LoadFile_Click() { LoadDbFile(QStringLiteral("-")); }
    void SaveFile_Click() { SaveDbFile(); }
    void OptionsBtnClick();
    void Exit1Click() { closeForm(); }
    void ExitBtnClick() { closeForm(); }
    void About1Click();
    void ViewStatusArea1Click();
    void Splitter1Moved();
    void ClearHistory1Click() { m_log.ClearHistory(); }
    void SavetoFile1Click();
    void CloseAllChildWindow1Click();
    void ShowSafGainMenuItem();
    void DBFileListBtnClick();
    // The desktop menu: its slot captions refreshed on every drop-down, Save Current Desktop,
    // and the ten slots' restore (d1Click .. d10Click) and delete (del1Click .. del10Click).
    void desktopPopupMenuPopup();
    void SaveCurrentDesktop1Click();
    void desktopClick(int slot);
    void deleteDesktopClick(int slot);
    // The menu tree and the "Search" page.
    void TreeView1DblClick();
    void Edit1Change();
    void ListBox1DblClick();
    void ListBox1KeyDown(int& key);
    void PGMNoEditKeyDown(int& key);

    // A close request from outside. The launcher's marked request (its Exit) runs Exit as the
    // user's own does, unless a dialog or menu waits for the user, and is answered with what
    // became of it. A plain SIGTERM (a kill, the session's end) ends the program asking nothing:
    // the image is saved to its file only when the auto-save option is on.
    void closeRequested(const CloseRequest& request);

    // Loads a DB file; "-" asks for it with the open dialog, any other text names it. Shows what
    // its header says.
    bool LoadDbFile(const QString& path);
    // The same for a file named by the file system's bytes (a file listed or handed over).
    bool loadFileAt(const std::filesystem::path& path);
    // "Save File": asks for a name and writes the image there, the old file kept as ".BAK"; the
    // exit save then goes to that file.
    bool SaveDbFile();

    // Whether the titles take their hotel form (the Options window's hotel-edition flag).
    bool hotelTitles() const;

    // Components the other windows and the tests address.
    ToolBar* ToolBar1;
    ToolBar* ToolBar2;
    ToolBar* ToolBar3;
    ToolBar* ToolBar4;
    PageControl* PageControl1;
    TreeView* TreeView1;
    Edit* PGMNoEdit;
    Edit* Edit1;
    ListBox* ListBox1;
    Splitter* Splitter1;
    Splitter* InfoSplitter;
    Panel* Panel_KEVX;
    Panel* Panel_system;
    Edit* Edit_Nation;
    Edit* Edit_SiteName;
    Panel* PCVer_Panel;
    Panel* Date_Panel;
    ComboBox* cmb_nation;
    RichLog* InfoMemo;
    Panel* StatusPanel;
    Label* VersionLabel;
    MenuItem* ViewStatusArea1;

private:
    class Reporter;

    void buildToolBars(QLayout* page);
    QWidget* buildFilePanel();
    QWidget* buildMenuPages();
    QWidget* buildLogPanel();
    void setCatalogueCaptions();
    // Closes every screen but the DB File List, saying so, before a load or a save.
    void closeScreensForFile();
    // The panels, labels and title of the file just loaded.
    void showLoadedFile(const std::filesystem::path& path);
    bool loadAndShow(const std::filesystem::path& path);
    MenuItem* desktopItem(int slot) const;
    // Stores the open windows as the default desktop at exit, when the options ask for it.
    void storeDefaultDesktop();
    // Rebuilds the menu tree from the menu file in the launcher's folder (or the folder the
    // program started in); the operator network's own file when operatorFile is set.
    void reloadMenuTree(bool operatorFile);
    // Writes the image to the file the program holds at exit, or frees it when the user says No;
    // false keeps the program open with its image (the question escaped, or the save failed).
    bool saveAtExit();

    MdiArea* m_clientArea;
    QList<int> m_logSizes; // the work area's and the log's heights while the log is hidden
    MessageLog m_log;
    // The current folder at creation. The menu files lie there, not in a folder of DB files
    // that Set Directory makes the start-up folder.
    std::filesystem::path m_menuFolder;
    std::unique_ptr<Reporter> m_reporter;
};

// The one main window of the program; null while there is none.
extern TmainForm* mainForm;

// The main window's nation and site name boxes, set by a screen that changed them.
void ShowNationName(const QString& name);
void ShowSiteName(const QString& name);
