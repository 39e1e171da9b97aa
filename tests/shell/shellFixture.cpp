/*
 * Builds the program's real windows for a test in a temporary folder. The constructor runs the
 * dialog script, writes the settings file, moves the current folder, copies the edition's menu
 * files, and only then creates the three windows and shows the main one. The destructor undoes
 * these steps in reverse. The log helpers read the main window's InfoMemo line by line.
 */
#include "tests/shell/shellFixture.h"

#include "platform/richLog.h"
#include "platform/system.h"
#include "shell/aboutBox.h"
#include "shell/mainForm.h"
#include "shell/optionForm.h"
#include "shell/settingsFile.h"

#include <QCoreApplication>

#include <fstream>

std::filesystem::path menuFileSource(const std::string& name) {
    // The menu files the program ships, in the source tree.
    return std::filesystem::path(QVT_MENU_SOURCE_DIR) / name;
}

TestShell::TestShell(Edition edition, const std::string& settings,
                     const std::function<void(ScriptedDialogs&)>& script)
    : m_edition(edition), m_previousFolder(currentFolder()) {
    // The script runs first so that dialogs shown while the windows are created are already
    // expected.
    if (script) script(dialogs);
    const std::filesystem::path ini = m_dir / "program.INI";
    // The settings text follows the "[Main]" header directly, so any further sections it holds
    // come after Main.
    std::ofstream(ini) << "[Main]\r\n" << settings;
    setSettingsFilePath(ini);
    setCurrentFolder(m_dir.path());
    const BuildProfile& profile = profileOf(edition);
    for (const char* menu : {profile.menuFile, profile.operatorMenuFile})
        std::filesystem::copy_file(menuFileSource(menu), m_dir / menu);
    // The windows are created only after the settings path, folder and menu files are in place,
    // because start-up reads them.
    main = createForm<TmainForm>(nullptr);
    about = createForm<TAboutBox>(nullptr);
    options = createForm<ToptionForm>(nullptr);
    main->showForm();
}

TestShell::~TestShell() {
    delete options;
    delete about;
    delete main;
    // Deletes queued with deleteLater run here, while the folder and settings still belong to this
    // shell.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setCurrentFolder(m_previousFolder);
    setSettingsFilePath({});
}

QString TestShell::putFile(const std::string& name, const Bytes& bytes) const {
    const std::filesystem::path path = m_dir / name;
    writeFile(path, bytes);
    return QString::fromStdString(path.string());
}

QStringList TestShell::logLines() const {
    QStringList lines;
    for (int i = 0; i < main->InfoMemo->lineCount(); ++i)
        lines << main->InfoMemo->line(i);
    return lines;
}

QColor TestShell::logColour(int line) const { return main->InfoMemo->lineColor(line); }

QStringList TestShell::logFrom(const QString& text) const {
    const QStringList lines = logLines();
    // Returns the matching line and every line after it; gives an empty list when no line matches.
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith(QStringLiteral("[Message] ") + text)) return lines.mid(i);
    return {};
}
