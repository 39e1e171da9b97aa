/*
 * Starts a program with fork and execve, reads its standard output through a pipe, reads its peak
 * memory from /proc and reaps it with a bounded wait. The constructor builds the whole environment
 * and argv before forking. waitForLine keeps any unfinished line in m_pending for its next call.
 * reap alone waits, kills on timeout, closes the pipe and sets m_pid to -1, so a later end,
 * waitForExit or destructor call returns at once.
 */
#include "bench/childProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <thread>

extern char** environ;

const BenchProgram kEditionPrograms[5] = {
    {"VOZU", QVT_PROGRAM_VOZU},     {"RIZO", QVT_PROGRAM_RIZO}, {"MUZO", QVT_PROGRAM_MUZO},
    {"Office", QVT_PROGRAM_OFFICE}, {"KAZU", QVT_PROGRAM_KAZU},
};
const char* const kFloorProgram = QVT_PROGRAM_FLOOR;

ChildProcess::ChildProcess(const std::filesystem::path& program,
                           const std::vector<std::string>& args,
                           const std::vector<std::string>& extraEnv,
                           const std::filesystem::path& folder) {
    // Everything the child needs is made before the fork.
    std::vector<std::string> env{"QT_QPA_PLATFORM=offscreen"};
    // Any inherited QT_QPA_PLATFORM entry is dropped, so the offscreen one put first is the only
    // one; extraEnv entries follow the inherited ones.
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0) env.emplace_back(*e);
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string path = program.string();
    std::vector<std::string> argStore{path};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argStore)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string dir = folder.string();

    int pipeFds[2];
    // O_CLOEXEC keeps both pipe ends out of the new program; only the dup2 copy on stdout, which
    // does not carry the flag, survives execve.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    // Taken before the fork so the child can see whether its parent died before PR_SET_PDEATHSIG
    // took effect.
    const pid_t parent = ::getpid();
    m_pid = ::fork();
    if (m_pid < 0) throw std::runtime_error("fork failed");
    if (m_pid == 0) {
        // A benchmark program ended from outside (a time limit) takes its child with it.
        if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent) ::_exit(127);
        ::dup2(pipeFds[1], STDOUT_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) ::dup2(null, STDERR_FILENO);
        // A failed chdir or execve exits 127, which waitForExit reports as that exit code.
        if (::chdir(dir.c_str()) != 0) ::_exit(127);
        ::execve(path.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    m_out = pipeFds[0];
}

ChildProcess::~ChildProcess() { end(); }

bool ChildProcess::waitForLine(const std::string& line) {
    for (;;) {
        // Only whole lines are compared; lines before the match are dropped, and a partial tail
        // waits for the next read.
        for (size_t eol; (eol = m_pending.find('\n')) != std::string::npos;) {
            const std::string got = m_pending.substr(0, eol);
            m_pending.erase(0, eol + 1);
            if (got == line) return true;
        }
        // A child that says nothing for a minute counts as failed.
        pollfd ready{m_out, POLLIN, 0};
        // 60000 ms is the minute: poll gives 0 on timeout and -1 on error.
        if (::poll(&ready, 1, 60000) <= 0) return false;
        char buffer[256];
        const ssize_t n = ::read(m_out, buffer, sizeof buffer);
        // 0 means the child closed its output, usually by ending.
        if (n <= 0) return false;
        m_pending.append(buffer, size_t(n));
    }
}

long ChildProcess::peakResidentKb() const {
    std::ifstream status("/proc/" + std::to_string(m_pid) + "/status");
    // Each line reads as key then value, e.g. "VmHWM: 12345 kB" gives 12345; other keys skip the
    // rest of their line.
    for (std::string key; status >> key;) {
        if (key == "VmHWM:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

int ChildProcess::reap() {
    if (m_pid < 0) return -1;
    int status = -1;
    // Checked every 5 ms, so about 2000 tries within kEndWaitMs.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(kEndWaitMs);
    pid_t got;
    while ((got = ::waitpid(m_pid, &status, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (got == 0) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        status = -1;
    } else if (got < 0) {
        status = -1;
    }
    m_pid = -1;
    if (m_out >= 0) ::close(m_out);
    m_out = -1;
    return status;
}

int ChildProcess::waitForExit() {
    const int status = reap();
    // A child ended by a signal has no exit code and gives -1.
    return status >= 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool ChildProcess::end() {
    if (m_pid < 0) return true;
    ::kill(m_pid, SIGTERM);
    // A child that dies of the SIGTERM still has a status of 0 or more, so this counts as true.
    return reap() >= 0;
}

std::filesystem::path makeStartFolder(const std::filesystem::path& root) {
    const auto folder = root / "start";
    std::filesystem::create_directories(folder);
    for (const char* menu :
         {"MenuList.txt", "MenuListCor.txt", "MenuListKAZU.txt", "MenuListCorKAZU.txt"})
        std::filesystem::copy_file(std::filesystem::path(QVT_MENU_DIR) / menu, folder / menu,
                                   std::filesystem::copy_options::overwrite_existing);
    return folder;
}
