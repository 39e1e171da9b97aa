// The main of the benchmarks that need widgets: the application runs on the offscreen platform.
#include "bench/benchArgs.h"
#include "platform/dispatch.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    return runBenchmarks(argc, argv);
}
