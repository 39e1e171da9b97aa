#include "launcher/launcher.h"

#include "dbimage/dbFile.h"
#include "platform/dialogs.h"
#include "platform/iniFile.h"
#include "platform/process.h"
#include "platform/system.h"

#include <QTimer>

#include <unistd.h>

const char* const kAlreadyRunningMessage =
    "The Tovaspire of other system is already executed. Please terminate the Other Tovaspire!";
const char* const kExitWhileRunningQuestion =
    "The Tovaspire of some QVT-System is actived. Can you exit?";
const char* const kFileOpenFailedMessage = "The File Open is terminated by another problem";

namespace {

// A program that can be started: an executable regular file. Checked before anything is written,
// so that no hand-over waits in a folder whose program is not there.
bool isStartable(const std::filesystem::path& program) {
    std::error_code error;
    return std::filesystem::is_regular_file(program, error) && access(program.c_str(), X_OK) == 0;
}

} // namespace

Launcher::Launcher(std::filesystem::path programFile) : m_programFile(std::move(programFile)) {}

Launcher::~Launcher() = default;

void Launcher::readSettings() {
    m_folder = m_programFile.parent_path();
    m_settings = ReadLauncherIni(IniFile(settingsFile()), m_folder);
}

std::filesystem::path Launcher::settingsFile() const { return settingsFileOf(m_programFile); }

void Launcher::saveDirectory(const std::filesystem::path& folder) {
    m_settings.directory = withoutBlanks(folder);
    IniFile ini(settingsFile());
    if (!SaveLauncherDirectory(ini, folder))
        dialogs().messageBox(QString::fromLatin1(kFileWriteErrorMessage));
}

bool Launcher::startedProgramRuns() { return m_started && m_started->running(); }

void Launcher::StartEdition(EditionIndex i, const std::optional<std::filesystem::path>& dbFile) {
    const std::filesystem::path program = EditionProgramPath(i);
    const bool startable = isStartable(program);
    IniFile ini(settingsFileOf(program));
    // Started without its hand-over, the program would open without the file or with another.
    if (dbFile && startable && !writeFileHandOver(ini, *dbFile)) {
        dialogs().messageBox(QString::fromLatin1(kFileOpenFailedMessage));
        return;
    }
    if (startedProgramRuns()) {
        dialogs().messageBox(QString::fromLatin1(kAlreadyRunningMessage));
        return;
    }
    std::unique_ptr<ChildProcess> started;
    if (startable) {
        if (!writeStartKeys(ini, m_folder, m_settings))
            dialogs().messageBox(QString::fromLatin1(kFileWriteErrorMessage));
        started = ChildProcess::start(program, currentFolder());
        // A start that failed after all must not leave the file waiting for the next start.
        if (!started && dbFile) cancelFileHandOver(ini);
    }
    m_started = std::move(started);
    if (!m_started && i >= 0 && i < kLauncherEditions)
        dialogs().messageBox(QString::fromLatin1(editionEntry(i).notInstalled));
}

bool Launcher::FormCloseQuery() {
    if (!startedProgramRuns()) return true;
    if (closingStartedProgram()) return false;
    if (!dialogs().confirm(QString::fromLatin1(kExitWhileRunningQuestion))) return false;
    askStartedProgramToClose();
    return false;
}

void Launcher::askStartedProgramToClose() {
    m_closeAnswers = std::make_unique<CloseAnswerWatch>(
        [this](pid_t from, CloseAnswer answer) { closeAnswered(from, answer); });
    if (!m_closeWatch) {
        m_closeWatch = std::make_unique<QTimer>();
        m_closeWatch->setInterval(50);
        QObject::connect(m_closeWatch.get(), &QTimer::timeout, [this] { watchClosing(); });
    }
    // A request that cannot be sent goes unanswered, and the program is ended in time.
    requestClose(m_started->id());
    m_closing = Closing::Asked;
    m_asked.start();
    m_closeWatch->start();
}

void Launcher::closeAnswered(pid_t from, CloseAnswer answer) {
    if (!closingStartedProgram() || !m_started || from != m_started->id()) return;
    if (answer == CloseAnswer::Closing)
        m_closing = Closing::Answered; // its user answers its exit question: no time limit
    else
        stopClosing(); // it stays, and so does the launcher
}

void Launcher::watchClosing() {
    if (m_started->running()) {
        if (m_closing != Closing::Asked || m_asked.elapsed() < kCloseAnswerWaitMs) return;
        m_started->terminate(); // no answer: it cannot close by itself
    }
    stopClosing();
    if (m_onClosed) m_onClosed();
}

void Launcher::stopClosing() {
    m_closing = Closing::No;
    m_closeWatch->stop();
    m_closeAnswers.reset();
}

long Launcher::rememberedProcessId() const { return m_started ? long(m_started->id()) : 0; }
