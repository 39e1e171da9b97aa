#pragma once

#include "launcher/editions.h"
#include "launcher/launcherSettings.h"

#include <QString>

#include <filesystem>
#include <memory>
#include <optional>

class ChildProcess;

// What the launcher knows for its lifetime: its folder, its settings and the one program it
// started last. Starting an edition goes through here, from the main window and the file manager.
class Launcher {
public:
    // programFile: the launcher's own program file (its folder and settings file follow from it).
    explicit Launcher(std::filesystem::path programFile);
    ~Launcher();

    // Takes the launcher's folder from its program file and reads its settings file.
    void readSettings();
    const QString& folder() const { return m_folder; }
    const LauncherSettings& settings() const { return m_settings; }
    QString settingsFile() const;
    // The file manager's listed folder changed: keeps it and saves it as "Directory".
    void saveDirectory(const QString& folder);

    QString EditionProgramPath(EditionIndex i) const { return ::EditionProgramPath(m_folder, i); }

    // Starts edition i unless the program started last still runs. With a DB file, the program
    // is told to load it at its start. The keys are written only when the start goes ahead.
    void StartEdition(EditionIndex i, const std::optional<QString>& dbFile = std::nullopt);

    // Whether the program started last still runs.
    bool startedProgramRuns();
    // The close question: true when the launcher may close (nothing runs, or the user agreed to
    // end the running program, which is then terminated).
    bool FormCloseQuery();

    // The id of the program started last; 0 when none is remembered.
    long rememberedProcessId() const;

private:
    std::filesystem::path m_programFile;
    QString m_folder;
    LauncherSettings m_settings;
    std::unique_ptr<ChildProcess> m_started;
};

extern const char* const kAlreadyRunningMessage;
extern const char* const kExitWhileRunningQuestion;
