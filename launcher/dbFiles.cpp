#include "launcher/dbFiles.h"

#include <fstream>

namespace {

// Header bytes 18 and 19: the model and edition digits.
constexpr int kModelByte = 18 - kMpHeaderStart;
constexpr int kEditionByte = 19 - kMpHeaderStart;

struct SizeRange {
    std::uintmax_t first;
    std::uintmax_t last;
    DbSizeClass sizeClass;
};

// Both bounds belong to the range; the KAZU range may also be ORVA BIJU by its header.
constexpr SizeRange kSizeRanges[] = {
    {400001, 549999, kClassKazu},
    {550001, 899999, kClassMuzo},
    {1000001, 1999999, kClassRizo},
    {2000001, 3499999, kClassVozu},
};

struct EditionChoice {
    DbSizeClass sizeClass;
    int byte; // header byte tested
    char value;
    EditionIndex edition;
};

// clang-format off
constexpr EditionChoice kEditionChoices[] = {
    {kClassKazu, kEditionByte, '6', 0},
    {kClassKazu, kEditionByte, '7', 1},
    {kClassMuzo, kEditionByte, '0', 2},
    {kClassMuzo, kEditionByte, '2', 3},
    {kClassRizo, kModelByte,   '3', 4},
    {kClassRizo, kModelByte,   '8', 5},
    {kClassVozu, kEditionByte, '0', 6},
    {kClassVozu, kEditionByte, '2', 7},
};
// clang-format on

constexpr EditionIndex kOrvaBijuEdition = 8;

bool isOrvaBiju(const MpHeader& h) { return h[kModelByte] == '8' && h[kEditionByte] == '4'; }

} // namespace

std::optional<MpHeader> readMpHeader(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    MpHeader header{};
    file.seekg(kMpHeaderStart);
    if (file) file.read(reinterpret_cast<char*>(header.data()), std::streamsize(header.size()));
    return header;
}

DbSizeClass ClassifyDbFile(const std::filesystem::path& path, std::uintmax_t size) {
    for (const SizeRange& range : kSizeRanges) {
        if (size < range.first || size > range.last) continue;
        if (range.sizeClass != kClassKazu) return range.sizeClass;
        const auto header = readMpHeader(path);
        if (!header) return kClassNotSupported;
        return isOrvaBiju(*header) ? kClassOrvaBiju : kClassKazu;
    }
    return kClassNotSupported;
}

std::optional<EditionIndex> editionOfDbFile(DbSizeClass sizeClass, const MpHeader& header) {
    if (sizeClass == kClassOrvaBiju) return kOrvaBijuEdition;
    for (const EditionChoice& choice : kEditionChoices)
        if (choice.sizeClass == sizeClass && header[size_t(choice.byte)] == uint8_t(choice.value))
            return choice.edition;
    return std::nullopt;
}
