#include "tests/support/processInfo.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

std::string commandLineOf(pid_t pid) {
    std::string text;
    for (int i = 0; i < 100 && text.empty(); ++i) {
        if (i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream file("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(file), {});
    }
    return text;
}
