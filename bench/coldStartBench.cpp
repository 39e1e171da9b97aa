// Cold start of each edition program until its main window has first been painted (offscreen),
// beside a plain Qt program with one MDI window waiting for its own first paint (the floor). Each
// child says "painted" on its standard output (QVT_QUIT_AFTER_PAINT) and quits; the clock stops
// at that line, so the program's teardown is not counted.
#include "bench/childProcess.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace {

const std::filesystem::path& startFolder() {
    static const std::filesystem::path folder = [] {
        const auto root =
            std::filesystem::temp_directory_path() / ("qvtColdStart" + std::to_string(::getpid()));
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(startFolder().parent_path(), ignored);
        });
        return makeStartFolder(root);
    }();
    return folder;
}

void startUntilPainted(benchmark::State& state, const char* program) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ChildProcess child(program, {}, {"QVT_QUIT_AFTER_PAINT=1"}, startFolder());
        if (!child.waitForLine("painted")) {
            state.SkipWithError("the program ended before it painted");
            break;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (child.waitForExit() != 0) {
            state.SkipWithError("the program did not quit cleanly");
            break;
        }
    }
}

void ColdStartFloor(benchmark::State& state) { startUntilPainted(state, kFloorProgram); }

void ColdStart(benchmark::State& state) {
    const BenchProgram& program = kEditionPrograms[state.range(0)];
    state.SetLabel(std::string(program.name) + " floor=ColdStartFloor goal=1.5x");
    startUntilPainted(state, program.path);
}

} // namespace

BENCHMARK(ColdStartFloor)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(11)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ColdStart)->DenseRange(0, 4)->UseManualTime()->Iterations(1)->Repetitions(11)->Unit(
    benchmark::kMillisecond);

BENCHMARK_MAIN();
