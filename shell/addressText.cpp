/*
 * Converts IPv4 addresses between the image's four raw bytes and dotted-decimal text, and checks
 * typed text in full before it yields any byte.
 */
#include "shell/addressText.h"

#include <QStringList>

#include <cstdint>

namespace {

constexpr int kParts = 4;
constexpr int kMostPartDigits = 3;
constexpr int kHighestPart = 255;

} // namespace

QString AddressText(const std::string& octets) {
    // Bytes after the fourth are ignored. Each byte reads as unsigned, so 0xC0 shows as 192, not
    // -64.
    if (octets.size() < 4) return {};
    const auto part = [&](size_t i) { return uint8_t(octets[i]); };
    return QStringLiteral("%1.%2.%3.%4").arg(part(0)).arg(part(1)).arg(part(2)).arg(part(3));
}

std::optional<std::string> TypedAddress(const QString& text) {
    // Blanks around the address are no second word.
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() != kParts) return std::nullopt;
    std::string octets;
    for (const QString& part : parts) {
        if (part.isEmpty() || part.size() > kMostPartDigits) return std::nullopt;
        int value = 0;
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
            // At most three digits keep the value below 1000, so it cannot overflow. "256" becomes
            // 256 and is refused below, while "010" reads as 10.
            value = value * 10 + (c.unicode() - '0');
        }
        if (value > kHighestPart) return std::nullopt;
        octets += char(value);
    }
    return octets;
}
