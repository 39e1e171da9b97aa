#include "shell/addressText.h"

#include "dbimage/digitCodec.h"

#include <array>
#include <cstdint>

namespace {

// "255.255.255.255"
constexpr qsizetype kLongestAddress = 15;

} // namespace

QString AddressText(const std::string& octets) {
    if (octets.size() < 4) return {};
    const auto part = [&](size_t i) { return uint8_t(octets[i]); };
    return QStringLiteral("%1.%2.%3.%4").arg(part(0)).arg(part(1)).arg(part(2)).arg(part(3));
}

std::optional<std::string> TypedAddress(const QString& text) {
    if (text.size() > kLongestAddress) return std::nullopt;
    // Parsed into a scratch buffer: a text refused after some parts leaves nothing behind.
    std::array<uint8_t, 4> octets{};
    if (!parse_ipv4(text.toStdString(), octets)) return std::nullopt;
    return std::string(octets.begin(), octets.end());
}
