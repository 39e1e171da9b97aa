/*
 * Lets the test binary run a registered main instead of its tests when started with "--run-as
 * NAME".
 */
#include "tests/support/childProgram.h"

#include <cstring>
#include <map>
#include <string>

namespace {

const char kRunAs[] = "--run-as";

// A function-local static is built on first use, so registrations from namespace-scope
// initialisers always find the map.
std::map<std::string, ChildMain>& registry() {
    static std::map<std::string, ChildMain> mains;
    return mains;
}

} // namespace

bool registerChildMain(const char* name, ChildMain main) {
    registry()[name] = main;
    return true;
}

QStringList childArguments(const char* name) {
    return {QString::fromLatin1(kRunAs), QString::fromLatin1(name)};
}

bool runChildMain(int argc, char** argv, int& result) {
    if (argc < 3 || std::strcmp(argv[1], kRunAs) != 0) return false;
    const auto found = registry().find(argv[2]);
    if (found == registry().end()) return false;
    // The program sees its own name alone, as when it is started by itself.
    int childArgc = 1;
    // argv is passed unchanged, but a count of 1 exposes only argv[0].
    result = found->second(childArgc, argv);
    return true;
}
