#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

constexpr int kHeaderSize = 176;

// Header bytes 16..31 of a DB file: the switch's MP version text with its code bytes.
using MpHeader = std::array<uint8_t, 16>;
constexpr int kMpHeaderStart = 16;
// Header bytes 18 and 19 in an MpHeader: the model and edition digits.
constexpr int kMpModelByte = 18 - kMpHeaderStart;
constexpr int kMpEditionByte = 19 - kMpHeaderStart;

// What a file's header says of its version.
struct DbVersionInfo {
    int version;       // 38, 36, 35 or 30
    int revisionLevel; // DbRevisionLevel
    bool oldReadOnly;  // OldDbReadOnly: screens keep Update disabled
};

bool IsOwnModelHeader(const MpHeader& header);
bool IsHotelEdition(const MpHeader& header);
// A file of another series keeps previousVersion.
DbVersionInfo DetectDbVersion(const MpHeader& header, int previousVersion);

extern const char* const kOldVersionMessage;

// A 16-byte header text up to its first NUL.
std::string headerText(const uint8_t* field);

// Window title prefixes after a load and after a save; nothing when the title stays as it is.
std::optional<std::string> loadTitlePrefix(int modelKind, bool hotel, const MpHeader& header);
std::optional<std::string> saveTitlePrefix(int modelKind, bool hotel, const MpHeader& header);
