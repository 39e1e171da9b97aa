// Writes the load fuzzer's seed files of every edition from the fixture builder: under the given
// folder, one folder per edition named as QVT_FUZZ_EDITION names it, and beside them
// "<edition>.max_len", the largest input the fuzzer should try there.
#include "dbimage/buildProfile.h"
#include "tests/fixtures/images.h"
#include "tests/fixtures/sampleDb.h"
#include "tests/fuzz/fuzzEditions.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: makeFuzzCorpus FOLDER\n");
        return 2;
    }
    const fs::path root = argv[1];
    for (const FuzzEdition& e : kFuzzEditions) {
        const fs::path dir = root / e.name;
        fs::create_directories(dir);
        const size_t size = static_cast<size_t>(profileOf(e.edition).dbImageSize);
        writeFile(dir / "blank", makeImage(e.edition));
        writeFile(dir / "random1", randomImage(e.edition, 1));
        writeFile(dir / "random2", randomImage(e.edition, 2));
        writeFile(dir / "old", makeImage(e.edition, {'C', '0', 'B'}));
        writeFile(dir / "series", makeImage(e.edition, {'X', '8', 'A'}));
        writeFile(dir / "header", makeImage(e.edition, {}, 176));
        Bytes tail = randomImage(e.edition, 3);
        tail.insert(tail.end(), {0x01, 0x2C, 0x00, 0xFA}); // extra indexes 300 and 250
        writeFile(dir / "tail", tail);
        writeSampleDbFile(e.edition, dir / "sample");
        std::ofstream(root / (std::string(e.name) + ".max_len")) << size + 8 << '\n';
    }
    return 0;
}
