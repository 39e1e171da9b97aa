#pragma once

#include "dbimage/dbFolder.h"
#include "launcher/editions.h"

#include <optional>

// The edition that opens a file of a class with this header; nothing when none does.
std::optional<EditionIndex> editionOfDbFile(DbSizeClass sizeClass, const MpHeader& header);
