/*
 * Converts between typed dial text and the switch's 4-bit digit codes in two containers: the
 * four-code NumberCode in a 16-bit word, and the packed DigitString in a byte buffer. codeOfChar
 * and charOfCode are the one character mapping for both digit sets, so packing and unpacking
 * agree. NumberCode helpers work nibble by nibble through nibble(); DigitString helpers go through
 * get_digit_string_digit and set_digit_string_digit. A 0 code ends text in both directions, and
 * kNoNumber marks a failed conversion throughout.
 */
#include "digitCodec.h"

#include "stationWorkTable.h"

#include <algorithm>

namespace {

// The two sets share codes 1 to 0xC and 0xF, and differ only at 0xD and 0xE.
enum class DigitSet { Number, Pause };

// The code of one character; 0 when the character is not in the set.
uint8_t codeOfChar(char c, DigitSet set) {
    // '1'-'9' map to themselves, which keeps 0 free as the terminator and moves '0' to 0xA.
    if (c >= '1' && c <= '9') return static_cast<uint8_t>(c - '0');
    switch (c) {
    case '0':
        return 0xA;
    case '*':
        return 0xB;
    case '#':
        return 0xC;
    case 'F':
        return 0xF;
    case 'D':
        // In the pause set 'D' moves up to 0xE to make room for 'P' at 0xD, and 'E' has no code.
        return set == DigitSet::Number ? 0xD : 0xE;
    case 'E':
        return set == DigitSet::Number ? 0xE : 0;
    case 'P':
        return set == DigitSet::Pause ? 0xD : 0;
    default:
        return 0;
    }
}

char charOfCode(uint8_t code, DigitSet set) {
    // Index 0 is 'Z', which number_code_to_text prints for an empty inner nibble. Masking keeps
    // every index within the 16 entries.
    constexpr char kNumber[] = "Z1234567890*#DEF";
    constexpr char kPause[] = "Z1234567890*#PDF";
    return (set == DigitSet::Number ? kNumber : kPause)[code & 0xF];
}

int packDigits(std::string_view text, std::span<uint8_t> out, int n, DigitSet set) {
    // n is capped at two digits per byte; a 3-byte buffer caps it at 6.
    n = std::min(n, static_cast<int>(out.size()) * 2);
    if (n <= 0) return 0;
    // Clearing first leaves a 0 code after the last packed digit, which ends the text for
    // unpackDigits. For an odd n it also clears the spare low nibble.
    std::fill_n(out.begin(), (n + 1) / 2, uint8_t{0});
    int i = 0;
    for (; i < n && i < static_cast<int>(text.size()); ++i) {
        const uint8_t code = codeOfChar(text[i], set);
        // "12X4" stores 2 digits and returns 2.
        if (code == 0) break;
        set_digit_string_digit(out, i, code);
    }
    return i;
}

std::string unpackDigits(std::span<const uint8_t> digits, int n, DigitSet set) {
    std::string text;
    for (int i = 0; i < n; ++i) {
        const uint8_t code = get_digit_string_digit(digits, i);
        if (code == 0) break;
        text += charOfCode(code, set);
    }
    return text;
}

bool isDecimal(char c) { return c >= '0' && c <= '9'; }
bool isDial(char c) { return isDecimal(c) || c == '*' || c == '#'; }
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

uint8_t nibble(uint16_t code, int k) { return static_cast<uint8_t>((code >> (4 * k)) & 0xF); }

} // namespace

uint16_t text_to_number_code(std::string_view text) {
    uint16_t result = 0;
    // A NUL ends the text early. Codes shift in from the right: "501" gives 0x5, then 0x5A, then
    // 0x5A1.
    for (size_t i = 0; i < 4 && i < text.size() && text[i] != '\0'; ++i) {
        const uint8_t code = codeOfChar(text[i], DigitSet::Number);
        // One character without a code rejects the whole text, not just that digit.
        if (code == 0) return kNoNumber;
        result = static_cast<uint16_t>(result << 4 | code);
    }
    return result;
}

std::string number_code_to_text(uint16_t code) {
    if (code == 0) return "....";
    int k = 3;
    // Leading empty nibbles are skipped; the loop ends because code is nonzero. Inner empty
    // nibbles still print, as 'Z'.
    while (nibble(code, k) == 0)
        --k;
    std::string text;
    for (; k >= 0; --k)
        text += charOfCode(nibble(code, k), DigitSet::Number);
    return text;
}

int text_to_digit_string(std::string_view text, std::span<uint8_t> out, int n) {
    return packDigits(text, out, n, DigitSet::Number);
}

int text_to_pause_digit_string(std::string_view text, std::span<uint8_t> out, int n) {
    return packDigits(text, out, n, DigitSet::Pause);
}

std::string digit_string_to_text(std::span<const uint8_t> digits, int n) {
    return unpackDigits(digits, n, DigitSet::Number);
}

std::string pause_digit_string_to_text(std::span<const uint8_t> digits, int n) {
    return unpackDigits(digits, n, DigitSet::Pause);
}

uint16_t decimal_to_number_code(uint16_t value) {
    // A value of 0 never enters the loop and yields code 0, the empty number.
    if (value == kNoNumber) return kNoNumber;
    uint16_t code = 0;
    for (int shift = 0; value != 0; value /= 10, shift += 4) {
        const int digit = value % 10;
        code = static_cast<uint16_t>(code | (digit == 0 ? 0xA : digit) << shift);
    }
    return code;
}

uint16_t number_code_to_decimal(uint16_t code) {
    uint32_t value = 0;
    // Reads from the lowest nibble with a decimal scale: 0x5A1 gives 1 + 0*10 + 5*100 = 501.
    for (uint32_t scale = 1; code != 0; code >>= 4, scale *= 10) {
        const uint8_t n = code & 0xF;
        if (n == 0 || n > 0xA) return kNoNumber;
        value += (n == 0xA ? 0 : n) * scale;
    }
    return static_cast<uint16_t>(value);
}

uint16_t number_code_to_bcd(uint16_t code) {
    for (int k = 0; k < 4; ++k)
        if (nibble(code, k) == 0xA) code = static_cast<uint16_t>(code & ~(0xF << (4 * k)));
    return code;
}

int get_number_code_digit(uint16_t code, int k) { return k < 0 || k > 3 ? -1 : nibble(code, k); }

uint16_t set_number_code_digit(uint16_t code, uint8_t v, int k) {
    if (k < 0 || k > 3) return code;
    const int shift = 4 * k;
    return static_cast<uint16_t>((code & ~(0xF << shift)) | (v & 0xF) << shift);
}

int compare_number_codes(uint16_t a, uint16_t b) {
    for (int k = 3; k >= 0; --k) {
        // '0' counts as 0, like an empty position, so "05" (0xA5) and "5" (0x05) compare equal.
        const int da = nibble(a, k) == 0xA ? 0 : nibble(a, k);
        const int db = nibble(b, k) == 0xA ? 0 : nibble(b, k);
        if (da != db) return da - db;
    }
    return 0;
}

uint16_t next_number_code(uint16_t code) {
    if (code == 0) return 1;
    // The digits at the end count on as decimal; whatever stands ahead of them ('*', '#') stays.
    int digits = 0;
    // Counts the run of digit codes 1 to 0xA from the lowest nibble; an empty nibble or '*' ends
    // it.
    while (digits < 4 && nibble(code, digits) >= 1 && nibble(code, digits) <= 0xA)
        ++digits;
    // A code that ends in '*', '#', D-F or an empty position has no next number.
    if (digits == 0) return kNoNumber;
    for (int k = 0; k < digits; ++k) {
        const uint8_t n = nibble(code, k);
        // The first digit from the right that is not 9 goes up by one ('0' becomes 1), and the
        // carry stops there.
        if (n != 9) return set_number_code_digit(code, n == 0xA ? 1 : uint8_t(n + 1), k);
        code = set_number_code_digit(code, 0xA, k);
    }
    // Every digit was a 9 and now reads '0': a leading '1' goes ahead of them ("*99" gives
    // "*100"), unless four places are full ("9999" gives "0000", "*999" gives "*000").
    if (nibble(code, 3) != 0) return code;
    // Trace of "*99" (0xB99): after the loop the code is 0xBAA, ahead is 0xB, low is 0xAA, and the
    // result is 0xB1AA, "*100".
    const int shift = 4 * digits;
    const uint16_t ahead = static_cast<uint16_t>(code >> shift);
    const uint16_t low = static_cast<uint16_t>(code & ((1u << shift) - 1));
    return static_cast<uint16_t>(ahead << (shift + 4) | 1u << shift | low);
}

uint8_t get_digit_string_digit(std::span<const uint8_t> digits, int i) {
    // A position beyond the buffer reads 0, which also ends any text scan there.
    if (i < 0 || static_cast<size_t>(i / 2) >= digits.size()) return 0;
    const uint8_t byte = digits[i / 2];
    return i % 2 == 0 ? byte >> 4 : byte & 0xF;
}

void set_digit_string_digit(std::span<uint8_t> digits, int i, uint8_t v) {
    if (i < 0 || static_cast<size_t>(i / 2) >= digits.size()) return;
    uint8_t& byte = digits[i / 2];
    // Even positions use the high nibble: setting digit 0 of byte 0x00 to 5 gives 0x50.
    byte = i % 2 == 0 ? static_cast<uint8_t>((byte & 0x0F) | (v & 0xF) << 4)
                      : static_cast<uint8_t>((byte & 0xF0) | (v & 0xF));
}

int find_digit_string_digit(std::span<const uint8_t> digits, int n, uint8_t v) {
    for (int i = 0; i < n; ++i)
        if (get_digit_string_digit(digits, i) == v) return i;
    return n;
}

int compare_digit_strings(std::span<const uint8_t> a, std::span<const uint8_t> b, int n) {
    for (int i = 0; i < n; ++i) {
        const uint8_t da = get_digit_string_digit(a, i);
        const uint8_t db = get_digit_string_digit(b, i);
        // Codes compare raw, so '0' (0xA) ranks above '9'.
        if (db != da) return db < da ? 1 : 2;
    }
    return 0;
}

int compare_digit_strings_wild(std::span<const uint8_t> a, std::span<const uint8_t> b, int n) {
    for (int i = 0; i < n; ++i) {
        const uint8_t da = get_digit_string_digit(a, i);
        const uint8_t db = get_digit_string_digit(b, i);
        // An end in b matches only an end in a at the same place; a longer a gives 1.
        if (db == 0) return da != 0 ? 1 : 0;
        if (db > 0xA) continue; // '*' to F match any digit
        if (db != da) return db < da ? 1 : 2;
    }
    return 0;
}

uint16_t parse_decimal_text(int n, std::string_view text) {
    uint32_t value = 0;
    // The 32-bit accumulator lets the check below catch values past 65535 before the cast. An
    // empty text gives 0.
    for (int i = 0; i < n && i < static_cast<int>(text.size()) && text[i] != '\0'; ++i) {
        if (!isDecimal(text[i])) return kNoNumber;
        value = value * 10 + static_cast<uint32_t>(text[i] - '0');
        if (value > 0xFFFF) return kNoNumber;
    }
    return static_cast<uint16_t>(value);
}

uint8_t digit_to_char(int value) {
    return value >= 0 && value <= 9 ? static_cast<uint8_t>('0' + value) : 255;
}

uint8_t char_to_digit(char c) { return isDecimal(c) ? static_cast<uint8_t>(c - '0') : 255; }

int is_dial_chars(const char* text, int length) {
    if (!text || length < 0) return 0;
    // all_of passes an empty range, so length 0 is accepted here while the two tests below reject
    // it.
    return std::all_of(text, text + length, isDial) ? 1 : 0;
}

int is_digit_chars(const char* text, int length) {
    if (!text || length < 1) return 0;
    return std::all_of(text, text + length, isDecimal) ? 1 : 0;
}

int is_alnum_or_in_set(const char* text, int length, const char* set, int setLength) {
    if (!text || length < 1) return 0;
    const std::string_view allowed =
        set && setLength > 0 ? std::string_view(set, static_cast<size_t>(setLength)) : "";
    return std::all_of(text, text + length,
                       [&](char c) {
                           const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
                           return letter || isDecimal(c) || allowed.find(c) != allowed.npos;
                       })
               ? 1
               : 0;
}

int parse_ipv4(std::string_view text, std::span<uint8_t, 4> out) {
    size_t start = 0;
    // Leading blanks are skipped and the word ends at a blank or NUL, so anything after it is
    // ignored.
    while (start < text.size() && isBlank(text[start]))
        ++start;
    size_t end = start;
    while (end < text.size() && text[end] != '\0' && !isBlank(text[end]))
        ++end;
    const std::string_view word = text.substr(start, end - start);
    if (word.size() < 7 || word.size() > 15) return 0;

    int parts = 0;
    int partValue = 0;
    int partDigits = 0;
    // The loop runs one step past the end so the last part is stored the same way as a part that
    // ends at a dot.
    for (size_t i = 0; i <= word.size(); ++i) {
        if (i < word.size() && isDecimal(word[i])) {
            // A fourth digit rejects the part, which keeps partValue at most 999.
            if (++partDigits > 3) return 0;
            partValue = partValue * 10 + (word[i] - '0');
            continue;
        }
        if (i < word.size() && word[i] != '.') return 0;
        if (parts == 4) return 0; // a fifth part
        // A part above 255 ends parsing with fewer than four parts stored, so the result is 0.
        if (partValue > 255) break;
        out[parts++] = static_cast<uint8_t>(partValue);
        partValue = 0;
        partDigits = 0;
    }
    return parts == 4 ? 1 : 0;
}

bool is_stn_icmbox_or_fudx(int port) {
    const uint8_t type = GetStationRef(port).type;
    return type >= 32 && type <= 63;
}
