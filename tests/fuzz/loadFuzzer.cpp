// Feeds arbitrary bytes to the DB file loader of one edition as a file, then reads every getter of
// the image model over the loaded image. The loader itself rebuilds the station work table and
// records the LCR table. The edition comes from QVT_FUZZ_EDITION (vozu, rizo, muzo, office, kazu).
//
// Bytes after the edition's image size are loaded like the rest; the harness also takes two of
// them as extra record indexes to read, so that the fuzzer can steer the reads.
//
// Built with QVT_FUZZ_PATCHES, the input is changes to an image the loader loaded from a fixture
// file: a byte choosing the file (low bits) and whether to read the getters at every edge record
// (high bit), then records of a 3-byte offset and a byte. Whole files are megabytes, and moving
// them for every input makes the plain form slow; this form moves none.
#include "dbimage/dbFile.h"
#include "dbimage/dbImage.h"
#include "dbimage/dbReporter.h"
#include "dbimage/stationWorkTable.h"
#include "getters.inc"
#include "tests/fuzz/fuzzEditions.h"
#ifdef QVT_FUZZ_PATCHES
#include "tests/fixtures/images.h"
#include "tests/fixtures/sampleDb.h"
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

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
QuietReporter g_reporter;

// Keeps a value alive, so that the read behind it is made and checked by the sanitizers.
template <class T> void keep(const T& value) { asm volatile("" : : "r"(&value) : "memory"); }

StationId stationIdOf(int row) {
    const auto& table = StationWorkTable();
    if (row >= 0 && static_cast<size_t>(row) < table.size()) return table[size_t(row)].id;
    return StationId{static_cast<uint16_t>(row), 0};
}

// First, last and one-past records of every capacity and far-out indexes.
constexpr int kEdgeRows[] = {-1,  0,   1,   2,   47,  48,  49,  250,
                             251, 399, 400, 401, 599, 600, 601, 1 << 20};

void readEveryGetter(const std::vector<int>& rows, int extra2) {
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

bool bindEdition() {
    const char* name = std::getenv("QVT_FUZZ_EDITION");
    const std::string edition = name ? name : "vozu";
    for (const FuzzEdition& e : kFuzzEditions)
        if (edition == e.name) {
            bindProfile(profileOf(e.edition));
            return true;
        }
    std::fprintf(stderr, "QVT_FUZZ_EDITION: unknown edition %s\n", edition.c_str());
    return false;
}

void writeFileBytes(const uint8_t* data, size_t size) {
    std::ofstream out(g_file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out.flush()) std::abort();
}

// Two record indexes from the bytes after the image, when there are any.
int extraIndex(const DbImage& image, size_t k) {
    const size_t at = static_cast<size_t>(DbImageSize()) + 2 * k;
    return at + 1 < image.size ? int(image.data[at] << 8 | image.data[at + 1]) : 3 + int(k);
}

// Reads every getter at the edge records and at the records given, and at two record indexes
// taken from the input.
void readLoadedImage(std::vector<int> rows) {
    const DbImage& image = dbImage();
    rows.push_back(extraIndex(image, 0));
    rows.push_back(extraIndex(image, 1));
    readEveryGetter(rows, extraIndex(image, 1));
}

std::vector<int> edgeRows() { return {std::begin(kEdgeRows), std::end(kEdgeRows)}; }

[[noreturn]] void imageChanged() {
    std::fprintf(stderr, "reading the getters changed the image\n");
    std::abort();
}

#ifdef QVT_FUZZ_PATCHES
struct Patch {
    size_t at;
    uint8_t old;
};

// The records of every section that the patched bytes fall into, and their neighbours.
std::vector<int> patchedRecords(const std::vector<Patch>& patches) {
    std::vector<int> rows{-1, 0, 1 << 20};
    auto addRow = [&rows](int row) {
        if (std::find(rows.begin(), rows.end(), row) == rows.end()) rows.push_back(row);
    };
    for (int k = 0; k < kSectionCount; ++k) {
        const Section& s = activeProfile().section(static_cast<Sec>(k));
        if (s.offset == kAbsent || s.stride <= 0) continue;
        for (const Patch& p : patches) {
            if (p.at < size_t(s.offset)) continue;
            const size_t record = (p.at - size_t(s.offset)) / size_t(s.stride);
            if (record >= size_t(s.count)) continue;
            for (int row = int(record) - 1; row <= int(record) + 1; ++row)
                addRow(row);
        }
    }
    return rows;
}

// The fixture files as loaded, each with four bytes for the extra indexes.
std::vector<Bytes> g_seeds;
size_t g_seedLoaded = 0;
#endif

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!bindEdition()) std::exit(2);
    const char* shm = "/dev/shm";
    const fs::path dir = fs::is_directory(shm) ? fs::path(shm) : fs::temp_directory_path();
    g_file = dir / ("qvt-fuzz-" + std::to_string(::getpid()) + ".USR");
    std::atexit([] {
        std::error_code ec;
        fs::remove(g_file, ec);
    });
#ifdef QVT_FUZZ_PATCHES
    const Edition edition = activeEdition();
    writeSampleDbFile(edition, g_file);
    for (Bytes file : {makeImage(edition), randomImage(edition, 1),
                       randomImage(edition, 2, {'C', '0', 'A'}), readFile(g_file)}) {
        file.resize(file.size() + 4);
        writeFileBytes(file.data(), file.size());
        if (!loadDbFile(g_file, g_reporter)) std::abort();
        g_seeds.emplace_back(dbImage().data.get(), dbImage().data.get() + dbImage().size);
    }
    g_seedLoaded = g_seeds.size() - 1;
#endif
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
#ifdef QVT_FUZZ_PATCHES
    // The image of the seed file, changed by the patches, is what a load of such a file gives.
    if (size == 0) return 0;
    DbImage& image = dbImage();
    const size_t seed = data[0] % g_seeds.size();
    if (seed != g_seedLoaded) {
        std::memcpy(image.data.get(), g_seeds[seed].data(), image.size);
        g_seedLoaded = seed;
    }
    std::vector<Patch> patches;
    for (size_t k = 1; k + 4 <= size; k += 4) {
        const size_t at =
            (size_t(data[k]) << 16 | size_t(data[k + 1]) << 8 | data[k + 2]) % image.size;
        patches.push_back({at, image.data[at]});
        image.data[at] = data[k + 3];
    }
    std::vector<uint8_t> patched;
    for (const Patch& p : patches)
        patched.push_back(image.data[p.at]);
    RebuildStationWorkTable();
    init_tbl_lcr_ldt();
    // Getters of records no patch touched mostly read what they read in the seed: read the
    // records the patches fall into, and the edge records too when the input's first byte asks
    // (its high bit) or has no patches.
    readLoadedImage(patches.empty() || (data[0] & 0x80) ? edgeRows() : patchedRecords(patches));
    for (size_t k = 0; k < patches.size(); ++k)
        if (image.data[patches[k].at] != patched[k]) imageChanged();
    for (size_t k = patches.size(); k-- > 0;)
        image.data[patches[k].at] = patches[k].old;
    if (std::memcmp(image.data.get(), g_seeds[seed].data(), image.size) != 0) imageChanged();
#else
    writeFileBytes(data, size);
    resetDbSession();
    if (!loadDbFile(g_file, g_reporter)) return 0;
    readLoadedImage(edgeRows());
    // Reading changes nothing, and the bit areas arrange back to the file's own bytes.
    DbImage& image = dbImage();
    ArrangeAllBitAreas(g_reporter, image);
    if (image.size != size || std::memcmp(image.data.get(), data, size) != 0) imageChanged();
    resetDbSession();
#endif
    return 0;
}
