#pragma once

#include "launcher/launcher.h"
#include "tests/support/processInfo.h"
#include "tests/support/qtPrint.h"

#include <QStringList>
#include <QTemporaryDir>

#include <filesystem>

// A launcher's folder in a temporary place (at a path under it, when given): the launcher's
// program file (never run), its settings file, and the editions' programs installed on demand as
// the test helper that stays alive until killed.
class FakeInstall {
public:
    explicit FakeInstall(const std::string& under = {});
    ~FakeInstall();

    std::filesystem::path root() const { return m_root; }
    // The folder as the settings files hold it (its bytes read as UTF-8).
    QString folder() const { return QString::fromStdString(m_root.string()); }
    std::filesystem::path launcherProgram() const { return m_root / "Launcher"; }
    // Writes section "Main" of the launcher's settings file with these lines.
    void writeLauncherIni(const QStringList& lines);
    // Puts edition i's program in place (the helper that stays alive, or the given one);
    // returns its path.
    std::filesystem::path install(EditionIndex i,
                                  const std::filesystem::path& program = QVT_FAKE_EDITION);
    // The lines of edition i's settings file; empty when there is none.
    QStringList settingsLines(EditionIndex i) const;
    bool hasSettings(EditionIndex i) const;

private:
    QTemporaryDir m_dir;
    std::filesystem::path m_root;
    std::filesystem::path m_previousFolder;
};

// A DB file of a size (sparse, so large sizes cost nothing) whose header bytes 18 and 19 are the
// model and edition codes given.
std::filesystem::path makeDbFile(const std::filesystem::path& path, std::uintmax_t size,
                                 char byte18, char byte19);

// Ends what the launcher started, answering the close question (the helper ends at the close
// request); true when something ran and has ended.
bool endStarted(Launcher& launcher);
// Waits briefly for a program killed from outside to be seen as ended.
bool seenEnded(Launcher& launcher);
