#include "platform/process.h"

#include <QAbstractEventDispatcher>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Spawn attributes and file actions, released on every path.
struct SpawnSetup {
    posix_spawnattr_t attr;
    posix_spawn_file_actions_t actions;
    SpawnSetup() {
        posix_spawnattr_init(&attr);
        posix_spawn_file_actions_init(&actions);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attr);
    }
};

// A descriptor of the process that becomes readable when it ends (close-on-exec); -1 where the
// system has none.
int openProcessFd(pid_t pid) {
#ifdef SYS_pidfd_open
    return int(syscall(SYS_pidfd_open, pid, 0));
#else
    (void)pid;
    return -1;
#endif
}

} // namespace

std::unique_ptr<ChildProcess> ChildProcess::start(const std::filesystem::path& program,
                                                  const std::filesystem::path& workingFolder) {
    SpawnSetup setup;
    // A session of its own: the program lives on when the starter's terminal goes away.
    posix_spawnattr_setflags(&setup.attr, POSIX_SPAWN_SETSID);
    if (!workingFolder.empty())
        posix_spawn_file_actions_addchdir_np(&setup.actions, workingFolder.c_str());
    posix_spawn_file_actions_addclosefrom_np(&setup.actions, 3);

    std::string path = program.string();
    char* argv[] = {path.data(), nullptr};
    pid_t pid = 0;
    // posix_spawn (not posix_spawnp): the path is taken as it stands, never searched or split.
    if (posix_spawn(&pid, path.c_str(), &setup.actions, &setup.attr, argv, environ) != 0)
        return nullptr;
    std::unique_ptr<ChildProcess> process(new ChildProcess(pid));
    process->watchEnd();
    return process;
}

ChildProcess::ChildProcess(pid_t pid) : m_pid(pid) {}

ChildProcess::~ChildProcess() {
    m_endWatch.reset();
    if (m_endFd >= 0) ::close(m_endFd);
}

void ChildProcess::watchEnd() {
    if (!QAbstractEventDispatcher::instance()) return;
    m_endFd = openProcessFd(m_pid);
    if (m_endFd < 0) return;
    m_endWatch = std::make_unique<QSocketNotifier>(m_endFd, QSocketNotifier::Read);
    // Asking collects the ended process, and notes the end in the same step.
    QObject::connect(m_endWatch.get(), &QSocketNotifier::activated, m_endWatch.get(),
                     [this] { running(); });
}

void ChildProcess::stopWatching() {
    if (m_endWatch) m_endWatch->setEnabled(false);
}

bool ChildProcess::running() {
    if (m_ended) return false;
    int status = 0;
    pid_t result;
    do {
        result = waitpid(m_pid, &status, WNOHANG);
    } while (result < 0 && errno == EINTR);
    // 0: still running. The pid: it ended and is collected now. -1: it can no longer be asked
    // about (collected elsewhere), which counts as ended.
    if (result != 0) {
        m_ended = true;
        stopWatching();
    }
    return !m_ended;
}

bool ChildProcess::terminate() {
    if (!running()) return false;
    // The pid is still ours (not yet collected), so the signal reaches the right process.
    kill(m_pid, SIGKILL);
    int status = 0;
    while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
    }
    m_ended = true;
    stopWatching();
    return true;
}
