// Feeds arbitrary bytes to the DB file loader of one edition as a file, then reads every getter of
// the image model over the loaded image. The loader itself rebuilds the station work table and
// records the LCR table. The edition comes from QVT_FUZZ_EDITION (vozu, rizo, muzo, office, kazu).
//
// Bytes after the edition's image size are loaded like the rest; the harness also takes two of
// them as extra record indexes to read, so that the fuzzer can steer the reads.
#include "dbimage/dbFile.h"
#include "dbimage/dbImage.h"
#include "dbimage/dbReporter.h"
#include "dbimage/stationWorkTable.h"
#include "getters.inc"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class QuietReporter : public DbReporter {
public:
    void logMessage(int, const std::string& text) override { m_chars += text.size(); }
    void logLine(int, const std::string& line) override { m_chars += line.size(); }
    void messageBox(const std::string& text) override { m_chars += text.size(); }
    int languageIndex() const override { return 0; }

private:
    size_t m_chars = 0;
};

fs::path g_file;

// Keeps a value alive, so that the read behind it is made and checked by the sanitizers.
template <class T> void keep(const T& value) { asm volatile("" : : "r"(&value) : "memory"); }

StationId stationIdOf(int row) {
    const auto& table = StationWorkTable();
    if (row >= 0 && static_cast<size_t>(row) < table.size()) return table[size_t(row)].id;
    return StationId{static_cast<uint16_t>(row), 0};
}

void readEveryGetter(int extra1, int extra2) {
    // First, last and one-past records of every capacity, far-out indexes and two of the input's.
    const int rows[] = {-1,  0,   1,   2,   47,  48,  49,      250,    251,
                        399, 400, 401, 599, 600, 601, 1 << 20, extra1, extra2};
    const int inner[] = {-1, 0, 1, 7, extra2};
#define READ_(f) keep(f());
#define READ_I(f)                                                                                  \
    for (int a : rows)                                                                             \
        keep(f(a));
#define READ_II(f)                                                                                 \
    for (int a : rows)                                                                             \
        for (int b : inner)                                                                        \
            keep(f(a, b));
#define READ_III(f)                                                                                \
    for (int a : rows)                                                                             \
        for (int b : inner)                                                                        \
            for (int c : inner)                                                                    \
                keep(f(a, b, c));
#define READ_D(f)                                                                                  \
    for (int a : rows)                                                                             \
        keep(f(stationIdOf(a)));
#define READ_DI(f)                                                                                 \
    for (int a : rows)                                                                             \
        for (int b : inner)                                                                        \
            keep(f(stationIdOf(a), b));
#include "getters.inc"
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("QVT_FUZZ_EDITION");
    const std::string edition = name ? name : "vozu";
    const struct {
        const char* name;
        Edition edition;
    } editions[] = {{"vozu", Edition::VOZU},
                    {"rizo", Edition::RIZO},
                    {"muzo", Edition::MUZO},
                    {"office", Edition::Office},
                    {"kazu", Edition::OKAZU}};
    bool bound = false;
    for (const auto& e : editions)
        if (edition == e.name) {
            bindProfile(profileOf(e.edition));
            bound = true;
        }
    if (!bound) {
        std::fprintf(stderr, "QVT_FUZZ_EDITION: unknown edition %s\n", edition.c_str());
        std::exit(2);
    }
    const char* shm = "/dev/shm";
    const fs::path dir = fs::is_directory(shm) ? fs::path(shm) : fs::temp_directory_path();
    g_file = dir / ("qvt-fuzz-" + std::to_string(::getpid()) + ".USR");
    std::atexit([] {
        std::error_code ec;
        fs::remove(g_file, ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream out(g_file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out.flush()) std::abort();
    }
    resetDbSession();
    QuietReporter reporter;
    if (!loadDbFile(g_file, reporter)) return 0;

    const size_t imageSize = static_cast<size_t>(DbImageSize());
    auto tailWord = [&](size_t k) {
        const size_t at = imageSize + 2 * k;
        return at + 1 < size ? int(data[at] << 8 | data[at + 1]) : 3 + int(k);
    };
    readEveryGetter(tailWord(0), tailWord(1));

    // Reading changes nothing, and the bit areas arrange back to the file's own bytes.
    DbImage& image = dbImage();
    ArrangeAllBitAreas(reporter, image);
    if (image.size != size || std::memcmp(image.data.get(), data, size) != 0) {
        std::fprintf(stderr, "the image differs from the file after reading every getter\n");
        std::abort();
    }
    resetDbSession();
    return 0;
}
