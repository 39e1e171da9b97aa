#include "tests/support/processInfo.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <thread>
#include <unistd.h>

std::string commandLineOf(pid_t pid) {
    std::string text;
    for (int i = 0; i < 100 && text.empty(); ++i) {
        if (i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream file("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(file), {});
    }
    return text;
}

namespace {

// The parent of a process as /proc tells it; 0 when there is no such process.
pid_t parentOf(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    std::getline(file, stat);
    // "pid (name) state ppid ...": the name may hold blanks and brackets, so read after the last.
    const auto nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) return 0;
    char state = 0;
    long parent = 0;
    if (std::sscanf(stat.c_str() + nameEnd + 1, " %c %ld", &state, &parent) != 2) return 0;
    return pid_t(parent);
}

} // namespace

bool collectedSoon(pid_t pid) {
    for (int i = 0; i < 1000; ++i) {
        QCoreApplication::processEvents();
        if (parentOf(pid) != getpid()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}
