#pragma once

#include "launcher/editions.h"
#include "launcher/launcherSettings.h"
#include "platform/closeRequest.h"

#include <QElapsedTimer>
#include <QString>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class ChildProcess;
class QTimer;

// What the launcher knows for its lifetime: its folder, its settings and the one program it
// started last. Starting an edition goes through here, from the main window and the file manager.
class Launcher {
public:
    // programFile: the launcher's own program file (its folder and settings file follow from it).
    explicit Launcher(std::filesystem::path programFile);
    ~Launcher();

    // Takes the launcher's folder from its program file and reads its settings file.
    void readSettings();
    const std::filesystem::path& folder() const { return m_folder; }
    const LauncherSettings& settings() const { return m_settings; }
    std::filesystem::path settingsFile() const;
    // The file manager's listed folder changed: keeps it and saves it as "Directory"; a file that
    // cannot be written says so.
    void saveDirectory(const std::filesystem::path& folder);

    std::filesystem::path EditionProgramPath(EditionIndex i) const {
        return ::EditionProgramPath(m_folder, i);
    }

    // Starts edition i unless the program started last still runs. With a DB file, the program
    // is told to load it at its start: the hand-over is written first, so that a start refused as
    // running leaves it for the program's next start; a file whose hand-over cannot be written is
    // reported and nothing starts. The start keys are written only when the start goes ahead.
    void StartEdition(EditionIndex i,
                      const std::optional<std::filesystem::path>& dbFile = std::nullopt);

    // Whether the program started last still runs.
    bool startedProgramRuns();
    // The close question: true when the launcher may close now, as nothing runs. While the
    // program started last runs, asks; Yes asks that program to close as its own Exit does (it
    // may offer to save, and its user may keep it open) and the launcher waits: the handler of
    // onStartedProgramClosed runs once the program has ended, or has been ended for giving no
    // answer within kCloseAnswerWaitMs. While the launcher waits, a close does nothing.
    bool FormCloseQuery();
    void onStartedProgramClosed(std::function<void()> handler) { m_onClosed = std::move(handler); }
    // Whether the started program was asked to close and has neither ended nor stayed yet.
    bool closingStartedProgram() const { return m_closing != Closing::No; }

    // The id of the program started last; 0 when none is remembered.
    long rememberedProcessId() const;

private:
    enum class Closing { No, Asked, Answered };
    void askStartedProgramToClose();
    void closeAnswered(pid_t from, CloseAnswer answer);
    // Notes the end of the program asked to close, and ends one that gave no answer in time.
    void watchClosing();
    void stopClosing();

    std::filesystem::path m_programFile;
    std::filesystem::path m_folder;
    LauncherSettings m_settings;
    std::unique_ptr<ChildProcess> m_started;
    Closing m_closing = Closing::No;
    std::unique_ptr<QTimer> m_closeWatch;
    std::unique_ptr<CloseAnswerWatch> m_closeAnswers;
    QElapsedTimer m_asked;
    std::function<void()> m_onClosed;
};

// How long a program asked to close has to answer before it is ended.
constexpr int kCloseAnswerWaitMs = 5000;

extern const char* const kAlreadyRunningMessage;
extern const char* const kExitWhileRunningQuestion;
extern const char* const kFileOpenFailedMessage;
