/*
 * Classifies DB files by size and header and lists the ones in a folder. sizeRangeClass maps a
 * byte count to a model through a table of inclusive bands. ClassifyDbFile uses that result and
 * opens the file through readMpHeader only when the size lies in the KAZU band. listDbFiles
 * filters a folder's entries by isDbFileName and records each one's size and its packed DOS time
 * from packedFileTime. Nothing here keeps state between calls.
 */
#include "dbFolder.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct SizeRange {
    std::uintmax_t first;
    std::uintmax_t last;
    DbSizeClass sizeClass;
};

// Sizes in the gaps fall in no band, so ClassifyDbFile reports them unsupported; for example
// 550000 lies between 549999 and 550001, and 950000 lies between 899999 and 1000001.
constexpr SizeRange kSizeRanges[] = {
    {400001, 549999, kClassKazu},
    {550001, 899999, kClassMuzo},
    {1000001, 1999999, kClassRizo},
    {2000001, 3499999, kClassVozu},
};

// Only consulted for files in the KAZU band, where model digit '8' with edition digit '4' marks
// the other model.
bool isOrvaBiju(const MpHeader& h) { return h[kMpModelByte] == '8' && h[kMpEditionByte] == '4'; }

// The time of last writing as the DOS file time the file lists show: seconds / 2 in bits 0-4,
// minutes, hours, day, month and years since 1980 above them.
uint32_t packedFileTime(const std::filesystem::path& path) {
    // Any error reading the time gives 0, and so does a year before 1980, which the seven year
    // bits measured from 1980 cannot hold.
    std::error_code error;
    const auto written = std::filesystem::last_write_time(path, error);
    if (error) return 0;
    const std::time_t t =
        std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(written));
    std::tm local{};
    if (!localtime_r(&t, &local) || local.tm_year < 80) return 0;
    // tm_year counts from 1900 and tm_mon from 0, hence the -80 and +1; 14:37:59 packs as 14<<11 |
    // 37<<5 | 29.
    return uint32_t(local.tm_year - 80) << 25 | uint32_t(local.tm_mon + 1) << 21 |
           uint32_t(local.tm_mday) << 16 | uint32_t(local.tm_hour) << 11 |
           uint32_t(local.tm_min) << 5 | uint32_t(local.tm_sec / 2);
}

} // namespace

std::optional<DbSizeClass> sizeRangeClass(std::uintmax_t size) {
    // The bands do not overlap, so the first match is the only match.
    for (const SizeRange& range : kSizeRanges)
        if (size >= range.first && size <= range.last) return range.sizeClass;
    return std::nullopt;
}

std::optional<MpHeader> readMpHeader(const std::filesystem::path& path) {
    // Non-blocking, so that a named pipe is refused below instead of waiting in open.
    const int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    MpHeader header{};
    // fstat with S_ISREG refuses folders, devices and pipes; a short pread leaves the
    // zero-initialised rest of header untouched, and only a negative result counts as a failure.
    const bool read = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                      ::pread(fd, header.data(), header.size(), kMpHeaderStart) >= 0;
    ::close(fd);
    if (!read) return std::nullopt;
    return header;
}

DbSizeClass ClassifyDbFile(const std::filesystem::path& path, std::uintmax_t size) {
    const std::optional<DbSizeClass> bySize = sizeRangeClass(size);
    // A size outside every band is refused without opening the file.
    if (!bySize) return kClassNotSupported;
    if (*bySize != kClassKazu) return *bySize;
    const auto header = readMpHeader(path);
    // A KAZU-sized file whose header cannot be read is unsupported rather than KAZU.
    if (!header) return kClassNotSupported;
    return isOrvaBiju(*header) ? kClassOrvaBiju : kClassKazu;
}

bool isDbFileName(const std::filesystem::path& name) {
    const std::string text = name.filename().string();
    constexpr std::string_view kExtension = ".USR";
    // The size check keeps text.end() - 4 inside the string; each name character is uppercased
    // before comparing, so "a.usr" matches and "x.US" does not.
    return text.size() >= kExtension.size() &&
           std::equal(
               kExtension.begin(), kExtension.end(), text.end() - kExtension.size(),
               [](char e, char c) { return e == std::toupper(static_cast<unsigned char>(c)); });
}

std::vector<DbFolderEntry> listDbFiles(const std::filesystem::path& folder, ListFolders folders) {
    std::vector<DbFolderEntry> files;
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    // A failed increment ends the loop, so a read error partway through returns the entries
    // gathered so far.
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const std::filesystem::path& path = it->path();
        std::error_code fileError;
        // The name filter runs before any stat call, so other entries cost nothing more.
        if (!isDbFileName(path.filename())) continue;
        if (folders == ListFolders::Yes && std::filesystem::is_directory(path, fileError)) {
            files.push_back({path.filename().string(), 0, packedFileTime(path)});
            continue;
        }
        // is_regular_file follows symbolic links, so a link to a regular file is listed under the
        // link's name.
        if (!std::filesystem::is_regular_file(path, fileError)) continue;
        const std::uintmax_t size = std::filesystem::file_size(path, fileError);
        // An entry whose size cannot be read is left out instead of listed with size 0.
        if (fileError) continue;
        files.push_back({path.filename().string(), size, packedFileTime(path)});
    }
    return files;
}
