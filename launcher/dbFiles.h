#pragma once

#include "dbimage/dbHeader.h"
#include "launcher/editions.h"

#include <cstdint>
#include <filesystem>
#include <optional>

// The model a DB file's size (and, for the KAZU size, its header) suggests; the number is its
// icon in the file manager.
enum DbSizeClass : int {
    kClassMuzo = 0,
    kClassRizo = 1,
    kClassVozu = 2,
    kClassKazu = 3,
    kClassOrvaBiju = 4,
    kClassNotSupported = 5,
};

// Header bytes 16..31 of a regular file, opened read-only; bytes past its end read as zero.
// Nothing when it cannot be opened or is not a regular file.
std::optional<MpHeader> readMpHeader(const std::filesystem::path& path);

// The class of the file at path of the given size; the header is read only for the KAZU size.
DbSizeClass ClassifyDbFile(const std::filesystem::path& path, std::uintmax_t size);

// The edition that opens a file of a class with this header; nothing when none does.
std::optional<EditionIndex> editionOfDbFile(DbSizeClass sizeClass, const MpHeader& header);
