// A stand-in for an edition's program in the tests: it stays alive until it is killed. With
// "--hold NAME" it first takes the single-instance mark of that name and prints "held" or
// "refused".
#include "platform/singleInstance.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>

int main(int argc, char** argv) {
    std::unique_ptr<SingleInstanceGuard> guard;
    if (argc == 3 && std::strcmp(argv[1], "--hold") == 0) {
        guard = std::make_unique<SingleInstanceGuard>(QString::fromLocal8Bit(argv[2]));
        std::puts(guard->acquired() ? "held" : "refused");
        std::fflush(stdout);
    }
    for (;;)
        pause();
}
