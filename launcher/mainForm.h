#pragma once

#include "launcher/editions.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/views.h"

#include <array>
#include <functional>

class Launcher;
class TdblistForm;
class ToptionForm;
class TAboutBox;

// The launcher's main window: the list of editions with their links, the file manager and the
// option window, and the About and Exit links.
class TmainForm : public Form {
public:
    explicit TmainForm(Launcher& launcher);
    ~TmainForm() override;
    // The windows the main window opens, made after it.
    void setWindows(TdblistForm* dblistForm, ToptionForm* optionForm, TAboutBox* aboutBox);
    // Runs when the main window has closed for good: the program ends there.
    void onClosed(std::function<void()> handler) { m_onClosed = std::move(handler); }

    void FormShow();
    void ListView1DblClick();
    void HelpPanelClick();
    void ExitPanelClick() { closeForm(); }

    Panel* Panel1;
    Label* Label_PCVersion;
    ListView* ListView1;
    std::array<Panel*, kLauncherEditions> linkPanels;
    Panel* HelpPanel;
    Panel* ExitPanel;
    Panel* OptionPanel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Lays each edition's link under its list item's caption.
    void placeLinks();

    Launcher& m_launcher;
    TdblistForm* m_dblistForm = nullptr;
    ToptionForm* m_optionForm = nullptr;
    TAboutBox* m_aboutBox = nullptr;
    std::function<void()> m_onClosed;
};
