#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

// A program started as a child process in a folder of its own, on the offscreen platform, with
// its standard output read line by line (its error output is dropped). Every wait on it has a
// time limit, so that a child that hangs fails its benchmark instead of stopping the run, and the
// child is killed when the benchmark program ends first.
class ChildProcess {
public:
    ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                 const std::vector<std::string>& extraEnv, const std::filesystem::path& folder);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Reads until the child writes this line; false when its output ends first or it says nothing
    // for a minute.
    bool waitForLine(const std::string& line);
    // The child's peak resident size so far (VmHWM), in kB; 0 when it cannot be read.
    long peakResidentKb() const;
    // Waits for the child to end on its own; its exit code, or -1 when it did not exit cleanly
    // or was still running after kEndWaitMs (it is then killed).
    int waitForExit();
    // Ends the child (SIGTERM) and reaps it; false when it was still running after kEndWaitMs
    // (it is then killed).
    bool end();

    static constexpr int kEndWaitMs = 10000;

private:
    // Reaps the child once it has ended, killing it after kEndWaitMs; its wait status, or -1 when
    // it had to be killed (or was gone already).
    int reap();

    pid_t m_pid = -1;
    int m_out = -1;
    std::string m_pending;
};

// The five edition programs and the floor program, as built beside the benchmarks.
struct BenchProgram {
    const char* name;
    const char* path;
};
extern const BenchProgram kEditionPrograms[5];
extern const char* const kFloorProgram;

// A folder holding the menu files the programs read at start (their start folder).
std::filesystem::path makeStartFolder(const std::filesystem::path& root);
