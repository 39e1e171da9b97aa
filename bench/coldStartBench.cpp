// Cold start of each edition program until its main window has first been painted (offscreen),
// beside a plain Qt program with one MDI window waiting for its own first paint (the floor), both
// started in each repetition. Each child says "painted" on its standard output
// (QVT_QUIT_AFTER_PAINT) and quits; the clock stops at that line, so teardown is not counted.
#include "bench/benchArgs.h"
#include "bench/childProcess.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace {

// The folder the programs start in, with the menu files; removed when the benchmark ends. Its
// root is never destroyed, so that the removal at exit can still read it.
const std::filesystem::path& startFolder() {
    static const auto* root = new std::filesystem::path(
        std::filesystem::temp_directory_path() / ("qvtColdStart" + std::to_string(::getpid())));
    static const std::filesystem::path folder = [] {
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(*root, ignored);
        });
        return makeStartFolder(*root);
    }();
    return folder;
}

// Starts a program and returns the seconds until it said it painted; negative when it failed.
double secondsToPaint(const char* program) {
    const auto start = std::chrono::steady_clock::now();
    ChildProcess child(program, {}, {"QVT_QUIT_AFTER_PAINT=1"}, startFolder());
    if (!child.waitForLine("painted")) return -1;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return child.waitForExit() == 0 ? seconds : -1;
}

// Each repetition starts the floor and the edition one after the other (in turn which first), so
// that both meet the same load of the machine; the ratio is taken within the pair.
void ColdStart(benchmark::State& state) {
    const BenchProgram& program = kEditionPrograms[state.range(0)];
    static int turn = 0;
    double ours = 0, floor = 0;
    for (auto _ : state) {
        const bool floorFirst = turn++ % 2 == 0;
        if (floorFirst) floor = secondsToPaint(kFloorProgram);
        ours = secondsToPaint(program.path);
        if (!floorFirst) floor = secondsToPaint(kFloorProgram);
        if (ours < 0 || floor < 0) {
            state.SkipWithError("a program did not paint and quit cleanly");
            break;
        }
        state.SetIterationTime(ours);
    }
    state.counters["floor_ms"] = floor * 1000;
    state.counters["ratio"] = floor > 0 ? ours / floor : 0;
    state.SetLabel(std::string(program.name) + " ratio goal=1.5x");
}

} // namespace

BENCHMARK(ColdStart)->DenseRange(0, 4)->UseManualTime()->Iterations(1)->Unit(
    benchmark::kMillisecond);

// Eleven starts of each: a start is noisier than the work the other benchmarks time.
int main(int argc, char** argv) { return runBenchmarks(argc, argv, 11); }
