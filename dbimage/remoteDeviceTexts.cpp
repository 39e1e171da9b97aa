/*
 * Converts between stored address bytes and their screen texts: MAC bytes to dashed hex, hex text
 * to a word or bytes, a typed MAC mask to a checked MacEntry, four address bytes to dotted form,
 * and the STUN byte to its label. EnterMac builds on HexTextToBytes, which calls HexTextToWord,
 * which calls hexDigit; IsHexText then decides whether an entry is malformed.
 */
#include "remoteDeviceTexts.h"

#include <cctype>
#include <cstdio>

namespace {

// Lower-case letters give -1, so HexTextToWord skips them and IsHexText rejects them; EnterMac
// upper-cases its input first.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::string MacText(std::string_view bytes) {
    uint8_t b[6] = {};
    for (size_t i = 0; i < 6 && i < bytes.size(); ++i)
        b[i] = static_cast<uint8_t>(bytes[i]);
    // Six pairs and five dashes are 17 characters, plus the terminator.
    char text[18];
    std::snprintf(text, sizeof text, "%02X-%02X-%02X-%02X-%02X-%02X", b[0], b[1], b[2], b[3], b[4],
                  b[5]);
    return text;
}

uint16_t HexTextToWord(std::string_view text, int n) {
    uint16_t value = 0;
    // Skipped characters still count toward n: "1G2" with n 3 gives 0x12. A fifth digit wraps,
    // because the cast keeps only the low 16 bits.
    for (int i = 0; i < n && size_t(i) < text.size() && text[size_t(i)] != '\0'; ++i) {
        const int digit = hexDigit(text[size_t(i)]);
        if (digit >= 0) value = static_cast<uint16_t>(value * 16 + digit);
    }
    return value;
}

int HexTextToBytes(std::string_view text, uint8_t* out, int n) {
    for (int i = 0; i < n; ++i) {
        const size_t at = size_t(2 * i);
        // Past the end of the text the empty view decodes to 0, so a short text fills the rest of
        // out with zeros.
        out[i] = static_cast<uint8_t>(
            HexTextToWord(at < text.size() ? text.substr(at, 2) : std::string_view(), 2));
    }
    return n;
}

bool IsHexText(std::string_view text, int length) {
    if (length < 1 || size_t(length) > text.size()) return false;
    for (int i = 0; i < length; ++i)
        if (hexDigit(text[size_t(i)]) < 0) return false;
    return true;
}

MacEntry EnterMac(std::string_view maskText, int self, int count,
                  const std::function<std::string(int)>& macOf) {
    std::string pairs;
    // Takes characters 0-1, 3-4, ... 15-16 and skips the separators; missing characters become
    // blanks, which decoding skips and IsHexText rejects.
    for (size_t at = 0; at < 18; at += 3)
        for (size_t k = at; k < at + 2; ++k)
            pairs += k < maskText.size()
                         ? static_cast<char>(std::toupper(static_cast<unsigned char>(maskText[k])))
                         : ' ';
    uint8_t mac[6];
    HexTextToBytes(pairs, mac, 6);
    MacEntry entry;
    entry.bytes.assign(reinterpret_cast<const char*>(mac), 6);
    if (entry.bytes == std::string(6, '\0')) return entry;
    for (int i = 1; i <= count; ++i)
        if (i != self && macOf(i) == entry.bytes) entry.holders.push_back(i);
    // Duplicate wins over Malformed: a text with stray characters that still decodes to another
    // entry's bytes is reported as a duplicate.
    if (!entry.holders.empty())
        entry.outcome = MacEntry::Duplicate;
    else if (!IsHexText(pairs, 12))
        entry.outcome = MacEntry::Malformed;
    return entry;
}

std::string AddressViewText(std::string_view bytes) {
    if (bytes.size() < 4) return {};
    char text[20];
    std::snprintf(text, sizeof text, "%d.%d.%d.%d ", uint8_t(bytes[0]), uint8_t(bytes[1]),
                  uint8_t(bytes[2]), uint8_t(bytes[3]));
    return text;
}

std::string StunText(uint8_t stun, bool natPatOnly) {
    const bool nat = stun & 1, pat = stun & 2;
    if (natPatOnly) return nat || pat ? "NAT/PAT" : "NONE";
    return nat && pat ? "NAT/PAT" : nat ? "NAT" : pat ? "PAT" : "NONE";
}
