#pragma once

#include "dbimage/buildProfile.h"
#include "tests/fixtures/images.h"
#include "tests/fixtures/session.h"
#include "tests/support/scriptedDialogs.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <functional>

class TAboutBox;
class TmainForm;
class ToptionForm;

// The path of a menu file the program ships ("MenuList.txt").
std::filesystem::path menuFileSource(const std::string& name);

// The program's three windows of one edition, created as the program entry creates them, over a
// settings file (section "Main" holding the given lines) and a current folder of their own that
// holds the edition's menu files. The main window is shown. Settings may add sections after
// "Main"; script tells the dialogs the start-up will show.
class TestShell {
public:
    explicit TestShell(Edition edition = Edition::VOZU, const std::string& settings = {},
                       const std::function<void(ScriptedDialogs&)>& script = {});
    ~TestShell();
    TestShell(const TestShell&) = delete;
    TestShell& operator=(const TestShell&) = delete;

    const std::filesystem::path& dir() const { return m_dir.path(); }
    // Writes a DB file of the edition into the folder and returns its path.
    QString putFile(const std::string& name, const Bytes& bytes) const;

    // The message log's lines and their colours.
    QStringList logLines() const;
    QColor logColour(int line) const;
    // The log lines from the first that begins with "[Message] " + text.
    QStringList logFrom(const QString& text) const;

    // Answers the dialogs a test expects and fails it on any other.
    ScriptedDialogs dialogs;
    TmainForm* main = nullptr;
    TAboutBox* about = nullptr;
    ToptionForm* options = nullptr;

private:
    ScopedEdition m_edition;
    TempDir m_dir;
    std::filesystem::path m_previousFolder;
};

// The navy, red, gray, purple and black of the log levels.
inline const QColor kNavy(0, 0, 128);
inline const QColor kRed(255, 0, 0);
inline const QColor kGray(128, 128, 128);
inline const QColor kPurple(128, 0, 128);
inline const QColor kBlack(0, 0, 0);
