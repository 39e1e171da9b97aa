#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>

// A program started as a process of its own. The child is not waited for until it is seen to have
// ended, so its process id cannot pass to an unrelated process while this object still names it:
// the running test and terminate always act on the very process that was started.
class ChildProcess {
public:
    // Starts program, its exact path being what runs (no shell, no search, no arguments), in
    // workingFolder, with this program's environment and none of its open files. Null when no
    // process could be created (missing file or folder, not executable, refused access).
    static std::unique_ptr<ChildProcess> start(const std::filesystem::path& program,
                                               const std::filesystem::path& workingFolder);

    // Leaves the process running: nothing waits for it or ends it.
    ~ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t id() const { return m_pid; }
    // True while the process runs; once it is seen to have ended, always false.
    bool running();
    // Ends the process at once, as a hard terminate does (it saves nothing), and collects it.
    // False when it had ended already.
    bool terminate();

private:
    explicit ChildProcess(pid_t pid) : m_pid(pid) {}

    pid_t m_pid;
    bool m_ended = false;
};
