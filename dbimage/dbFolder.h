#pragma once

#include "dbHeader.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The model a DB file's size (and, in the KAZU size range, its header) names. The numbers are the
// model kinds of the editions and the icons of the file lists.
enum DbSizeClass : int {
    kClassMuzo = 0,
    kClassRizo = 1,
    kClassVozu = 2,
    kClassKazu = 3,
    kClassOrvaBiju = 4,
    kClassNotSupported = 5,
};

// The model of a file size alone: the four size ranges, both bounds included; nothing outside.
std::optional<DbSizeClass> sizeRangeClass(std::uintmax_t size);

// Header bytes 16..31 of a regular file, opened for reading and writing as a DB file is; bytes
// past its end read as zero. Nothing when it cannot be opened so or is not a regular file.
std::optional<MpHeader> readMpHeader(const std::filesystem::path& path);

// The class of the file at path of the given size; the header is read only in the KAZU range,
// where it tells an ORVA BIJU file from a KAZU one.
DbSizeClass ClassifyDbFile(const std::filesystem::path& path, std::uintmax_t size);

// A DB file's name: ending in ".USR" in any case (".USR" alone included).
bool isDbFileName(const std::filesystem::path& name);

// One DB file of a folder: its name (the file system's bytes), its size and its time of last
// writing as a packed DOS date and time (local time). A folder has the size 0.
struct DbFolderEntry {
    std::string name;
    std::uintmax_t size = 0;
    uint32_t time = 0;
};

// The regular files of a folder with a DB file's name, with folders of such a name too when asked,
// in the order the file system gives them; nothing for a folder that cannot be read.
enum class ListFolders { No, Yes };
std::vector<DbFolderEntry> listDbFiles(const std::filesystem::path& folder,
                                       ListFolders folders = ListFolders::No);
