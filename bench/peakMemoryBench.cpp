// Peak resident memory (VmHWM) of the VOZU program with the sample DB file loaded and ten screens
// open, beside a plain Qt program with one MDI window plus the size of the image (the floor).
// Both run as child processes on the offscreen platform and are read once fully painted.
#include "bench/benchArgs.h"
#include "bench/childProcess.h"
#include "dbimage/buildProfile.h"
#include "tests/fixtures/sampleDb.h"
#include "tests/fixtures/session.h"

#include <benchmark/benchmark.h>

namespace {

void PeakMemoryTenScreens(benchmark::State& state) {
    TempDir dir;
    const auto folder = makeStartFolder(dir.path());
    const auto file = dir / "SAMPLE_VOZU.USR";
    writeSampleDbFile(Edition::VOZU, file);
    const double imageKb = profileOf(Edition::VOZU).dbImageSize / 1024.0;
    double ours = 0, floor = 0;
    for (auto _ : state) {
        ChildProcess program(QVT_PROGRAM_TEN_SCREENS, {file.string()}, {}, folder);
        ChildProcess plain(kFloorProgram, {}, {}, folder);
        if (!program.waitForLine("ready") || !plain.waitForLine("painted")) {
            state.SkipWithError("a child ended before it was ready");
            break;
        }
        ours = double(program.peakResidentKb());
        floor = double(plain.peakResidentKb()) + imageKb;
        // The program holds a loaded file: a SIGTERM must still end it, asking nothing.
        if (!program.end() || !plain.end()) {
            state.SkipWithError("a child did not end on SIGTERM");
            break;
        }
    }
    state.counters["ours_kB"] = ours;
    state.counters["floor_kB"] = floor;
    state.counters["ratio"] = floor > 0 ? ours / floor : 0;
    state.SetLabel("ratio goal=1.5x");
}

} // namespace

BENCHMARK(PeakMemoryTenScreens)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
