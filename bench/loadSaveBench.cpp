// Load + arrange + save of each edition's full-size image (filled with seeded random bytes),
// beside a plain read and durable write of the same bytes (the floor). Wall and CPU time both
// count: the disk's sync dominates the first and hides our own work, which the second shows.
#include "bench/benchArgs.h"
#include "dbimage/dbFile.h"
#include "dbimage/dbReporter.h"
#include "tests/fixtures/images.h"
#include "tests/fixtures/session.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>

namespace {

class QuietReporter : public DbReporter {
public:
    void logMessage(int, const std::string&) override {}
    void logLine(int, const std::string&) override {}
    void messageBox(const std::string&) override {}
    int languageIndex() const override { return 0; }
};

void LoadArrangeSave(benchmark::State& state) {
    const auto edition = static_cast<Edition>(state.range(0));
    ScopedEdition scoped(edition);
    TempDir dir;
    const auto path = dir / "SITE.USR";
    writeFile(path, randomImage(edition, 42));
    QuietReporter reporter;
    for (auto _ : state) {
        if (!loadDbFile(path, reporter) || !saveDbFileAs(path, reporter))
            state.SkipWithError("load or save failed");
    }
    state.SetLabel(std::string(editionName(edition)) + " floor=PlainReadWrite/" +
                   std::to_string(state.range(0)) + " goal=1.5x");
    state.SetBytesProcessed(state.iterations() * DbImageSize());
}

// Read the file whole, then write the bytes to a new file and sync it. The copy is removed first:
// a save that keeps the old file until the new one is whole writes a new file, and on disk a new
// file's sync costs more than a rewrite's (its inode and folder entry go out as well).
void PlainReadWrite(benchmark::State& state) {
    const auto edition = static_cast<Edition>(state.range(0));
    TempDir dir;
    const auto path = dir / "SITE.USR";
    const auto copy = dir / "COPY.USR";
    writeFile(path, randomImage(edition, 42));
    const auto size = static_cast<size_t>(profileOf(edition).dbImageSize);
    for (auto _ : state) {
        Bytes bytes(size);
        const int in = ::open(path.c_str(), O_RDONLY);
        bool ok = in >= 0 && ::read(in, bytes.data(), size) == ssize_t(size);
        if (in >= 0) ::close(in);
        ::unlink(copy.c_str());
        const int out = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ok = ok && out >= 0 && ::write(out, bytes.data(), size) == ssize_t(size) &&
             ::fsync(out) == 0;
        if (out >= 0) ::close(out);
        if (!ok) state.SkipWithError("read or write failed");
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetLabel(editionName(edition));
    state.SetBytesProcessed(state.iterations() * int64_t(size));
}

} // namespace

// Timed by the wall clock (the file's sync included); the CPU time is reported beside it.
BENCHMARK(LoadArrangeSave)
    ->DenseRange(0, kEditionCount - 1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PlainReadWrite)
    ->DenseRange(0, kEditionCount - 1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
