// Starting a program as a process of its own, the running test and terminate.
#include "platform/process.h"
#include "platform/system.h"
#include "tests/support/processInfo.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Waits (briefly) for a process that is ending anyway; false when it still runs.
bool endsSoon(ChildProcess& process) {
    for (int i = 0; i < 500 && process.running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return !process.running();
}

TEST(ChildProcess, RunsTheExactPathWithoutArgumentsInItsFolderAndEndsOnTerminate) {
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString();
    fs::create_directories(root / "ORVA BIJU");
    fs::create_directories(root / "work");
    const fs::path program = root / "ORVA BIJU" / "Offline Admin"; // blanks stay in one path
    fs::create_symlink(QVT_FAKE_EDITION, program);
    const int leaked = ::open(program.c_str(), O_RDONLY); // an open file without close-on-exec

    auto process = ChildProcess::start(program, root / "work");
    ::close(leaked);
    ASSERT_TRUE(process);
    EXPECT_TRUE(process->running());
    EXPECT_EQ(commandLineOf(process->id()), program.string() + '\0');
    EXPECT_EQ(fs::read_symlink("/proc/" + std::to_string(process->id()) + "/cwd"), root / "work");
    // The loader opens and closes the program's libraries while it starts, so a descriptor of
    // that number may come and go; the inherited one would stay.
    const fs::path inherited =
        "/proc/" + std::to_string(process->id()) + "/fd/" + std::to_string(leaked);
    bool gone = false;
    for (int i = 0; i < 500 && !(gone = !fs::exists(inherited)); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(gone);

    EXPECT_TRUE(process->terminate());
    EXPECT_FALSE(process->running());
    EXPECT_FALSE(process->terminate());
}

TEST(ChildProcess, AProgramThatEndedIsNotRunning) {
    auto process = ChildProcess::start("/bin/true", currentFolder());
    ASSERT_TRUE(process);
    EXPECT_TRUE(endsSoon(*process));
    EXPECT_FALSE(process->running()); // stays ended, whatever now has its id
    EXPECT_FALSE(process->terminate());
}

TEST(ChildProcess, WhatCannotRunStartsNothing) {
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString();
    std::ofstream(root / "plain.txt") << "text";
    fs::create_symlink(QVT_FAKE_EDITION, root / "prog");
    struct Case {
        fs::path program;
        fs::path folder;
    };
    const Case cases[] = {
        {root / "missing", root},
        {root, root},                             // a folder
        {root / "plain.txt", root},               // not executable
        {root / "prog; touch " / "made", root},   // no shell splits the path
        {root / "prog", root / "no such folder"}, // the working folder must exist
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program.string() + " in " + c.folder.string());
        auto process = ChildProcess::start(c.program, c.folder);
        EXPECT_FALSE(process);
        if (process) process->terminate();
    }
    EXPECT_FALSE(fs::exists(root / "made"));
}

} // namespace
