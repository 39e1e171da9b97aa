#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>

class QSocketNotifier;

// A program started as a process of its own. The child is collected only in the step that notes
// its end (the running test, which the event loop also runs when the process ends), so its
// process id cannot pass to an unrelated process while this object still names it: the running
// test and terminate always act on the very process that was started.
class ChildProcess {
public:
    // Starts program, its exact path being what runs (no shell, no search, no arguments), in
    // workingFolder, with this program's environment and none of its open files. Null when no
    // process could be created (missing file or folder, not executable, refused access).
    // With an event loop, the process is collected by the loop as soon as it ends, so an ended
    // program never lingers as a zombie; without one, when it is next asked about.
    static std::unique_ptr<ChildProcess> start(const std::filesystem::path& program,
                                               const std::filesystem::path& workingFolder);

    // Leaves the process running: nothing waits for it or ends it.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t id() const { return m_pid; }
    // True while the process runs; once it is seen to have ended, always false.
    bool running();
    // Ends the process at once, as a hard terminate does (it saves nothing), and collects it.
    // False when it had ended already.
    bool terminate();

private:
    explicit ChildProcess(pid_t pid);
    // Watches for the end of the process from the event loop, where there is one.
    void watchEnd();
    void stopWatching(); // once the process is collected

    pid_t m_pid;
    bool m_ended = false;
    int m_endFd = -1; // readable once the process has ended
    std::unique_ptr<QSocketNotifier> m_endWatch;
};
