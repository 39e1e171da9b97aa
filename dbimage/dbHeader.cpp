/*
 * Reads meaning out of the 16 MP header bytes: whether they match the active build profile's model
 * and edition, whether they mark a hotel edition, which DB version and revision level they name,
 * and which window title prefix fits a model kind. Every test indexes an MpHeader, so file offsets
 * are turned into indexes by subtracting kMpHeaderStart.
 */
#include "dbHeader.h"

#include "buildProfile.h"

const char* const kOldVersionMessage = "This is the DB file of old version. For proper action and "
                                       "editing, please use the old Tovaspire version.";

namespace {

// File offsets 22, 24 and 25 become indexes 6, 8 and 9.
constexpr int kSeriesByte = 22 - kMpHeaderStart;
constexpr int kVersionByte = 24 - kMpHeaderStart;
constexpr int kRevisionByte = 25 - kMpHeaderStart;

// Model digit '6' with edition digit '8' picks the IP title for model kind 6.
bool isOrvaBijuIp(const MpHeader& h) { return h[kMpModelByte] == '6' && h[kMpEditionByte] == '8'; }

} // namespace

bool IsOwnModelHeader(const MpHeader& header) {
    const BuildProfile& p = activeProfile();
    return header[kMpModelByte] == uint8_t(p.modelDigit) &&
           header[kMpEditionByte] == uint8_t(p.editionDigit);
}

bool IsHotelEdition(const MpHeader& header) {
    const BuildProfile& p = activeProfile();
    // Any byte other than the profile's office code counts as hotel, including a zero byte.
    return header[p.hotelTestByte - kMpHeaderStart] != uint8_t(p.officeCode);
}

DbVersionInfo DetectDbVersion(const MpHeader& header, int previousVersion) {
    const uint8_t series = header[kSeriesByte];
    // Another series keeps the caller's version with level 0 and stays read-only.
    if (series != 'C' && series != '3') return {previousVersion, 0, true};
    switch (header[kVersionByte]) {
    case '8':
        // Without knowsVersion38 a '8' falls through to the revision test, so version byte '8'
        // with revision 'B' gives {30, 2, true}.
        if (activeProfile().knowsVersion38) return {38, 2, false};
        break;
    case '6':
        return {36, 2, false};
    case '5':
        return {35, 2, false};
    default:
        break;
    }
    const uint8_t revision = header[kRevisionByte];
    // Only uppercase letters count: 'A' gives 1, 'B' to 'Z' give 2, and anything else, lowercase
    // included, gives 0.
    const int level = revision == 'A' ? 1 : (revision > 'A' && revision <= 'Z') ? 2 : 0;
    return {30, level, true};
}

std::string headerText(const uint8_t* field) {
    std::string text;
    // Stops at 16 bytes even when no NUL is found.
    for (int i = 0; i < 16 && field[i] != 0; ++i)
        text.push_back(static_cast<char>(field[i]));
    return text;
}

std::optional<std::string> loadTitlePrefix(int modelKind, bool hotel, const MpHeader& header) {
    switch (modelKind) {
    case 0:
        return hotel ? "QVT-MUZO Hotel Offline Admin . [" : "QVT-MUZO Offline Admin. [";
    case 1:
        return hotel ? "QVT-RIZO Hotel Offline Admin . [" : "QVT-RIZO Offline Admin. [";
    case 2:
        return hotel ? "QVT-RIZOX Hotel Offline Admin . [" : "QVT-RIZOX Offline Admin. [";
    case 3:
    // Kinds 3 and 5 share the KAZU title after a load; saveTitlePrefix gives kind 5 its own.
    case 5:
        return hotel ? "QVT-KAZU Hotel Offline Admin. [" : "QVT-KAZU Offline Admin. [";
    case 4:
        return "ORVA BIJU Offline Admin. [";
    case 6:
        return isOrvaBijuIp(header) ? "ORVA BIJU IP [" : "ipQVT-KOZU Offline Admin. [";
    default:
        return std::nullopt;
    }
}

std::optional<std::string> saveTitlePrefix(int modelKind, bool hotel, const MpHeader& header) {
    if (modelKind == 5) return "QVT-KEZU Offline Admin. [";
    if (modelKind == 6 && isOrvaBijuIp(header)) return "ORVA BIJU IP Offline Admin. [";
    // Only kind 5 and the IP case of kind 6 differ from the load titles.
    return loadTitlePrefix(modelKind, hotel, header);
}
