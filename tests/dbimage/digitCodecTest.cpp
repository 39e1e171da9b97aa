/*
 * Checks the codecs that turn dial text into 16-bit number codes and into packed digit strings,
 * along with the decimal, BCD, comparison, IPv4 and character helpers beside them. A number code
 * holds one character per nibble, with '0' as 0xA, '*' as 0xB, '#' as 0xC and 0 as an empty
 * position. Most tests are tables of cases, each run through one call and checked against the
 * expected value, with SCOPED_TRACE naming the failing row. The last test needs a loaded image: it
 * writes a station type and rebuilds the station work table before reading the query.
 */
#include "dbimage/digitCodec.h"
#include "dbimage/stationRecord.h"
#include "dbimage/stationWorkTable.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/session.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

TEST(DigitCodec, TextToNumberCode) {
    struct Case {
        const char* text;
        uint16_t code;
    };
    // Text longer than four characters keeps its first four ("12345" gives 0x1234). D, E and F
    // keep their own nibble values. A character outside the set, such as 'a', 'P', a space or a
    // lower-case 'd', turns the whole result into 0xFFFF.
    const Case cases[] = {
        {"12a", 0xFFFF}, {"", 0},       {"12345", 0x1234}, {"0", 0xA},    {"*#DE", 0xBCDE},
        {"501", 0x5A1},  {"P", 0xFFFF}, {"1 2", 0xFFFF},   {"d", 0xFFFF}, {"F", 0xF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(text_to_number_code(c.text), c.code);
    }
}

TEST(DigitCodec, NumberCodeToText) {
    struct Case {
        uint16_t code;
        const char* text;
    };
    // Leading empty nibbles are dropped and an inner one shows as 'Z': 0x1021 gives "1Z21" and
    // 0x0D0E gives "DZE". An all-empty code shows as four dots.
    const Case cases[] = {
        {0x1021, "1Z21"}, {0, "...."},     {0xFFFF, "FFFF"}, {0xBCA, "*#0"},
        {0x5A1, "501"},   {0x0D0E, "DZE"}, {0x7, "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(number_code_to_text(c.code), c.text);
    }
}

TEST(DigitCodec, PacksDigitStringsInBothSetsAndClearsOnlyTheirBytes) {
    struct Case {
        const char* text;
        int n;
        bool pause;
        int stored;
        std::array<uint8_t, 4> bytes; // the buffer starts as 0xEE everywhere
        const char* back;
    };
    // n is the digit count. "1X3" with n 5 stops at 'X' after one digit, yet it zeroes all three
    // bytes that five digits span and leaves the fourth at 0xEE. In the pause set, 'P' packs as
    // 0xD and 'D' as 0xE ("P1D" gives 0xD1, 0xE0), so 'E' ends a pause string and 'P' ends a plain
    // one. Decoding with the same n gives back only the stored digits.
    const Case cases[] = {
        {"12#", 2, false, 2, {0x12, 0xEE, 0xEE, 0xEE}, "12"},
        {"1X3", 5, false, 1, {0x10, 0x00, 0x00, 0xEE}, "1"},
        {"0*#DEF", 6, false, 6, {0xAB, 0xCD, 0xEF, 0xEE}, "0*#DEF"},
        {"P1D", 4, true, 3, {0xD1, 0xE0, 0xEE, 0xEE}, "P1D"},
        {"1E2", 4, true, 1, {0x10, 0x00, 0xEE, 0xEE}, "1"},
        {"1P2", 4, false, 1, {0x10, 0x00, 0xEE, 0xEE}, "1"},
        {"123456789", 20, false, 8, {0x12, 0x34, 0x56, 0x78}, "12345678"}, // the buffer bounds n
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::array<uint8_t, 4> buffer;
        buffer.fill(0xEE);
        // The result is the count of digits stored before the first refused character or the end
        // of the n digits.
        const int stored = c.pause ? text_to_pause_digit_string(c.text, buffer, c.n)
                                   : text_to_digit_string(c.text, buffer, c.n);
        EXPECT_EQ(stored, c.stored);
        EXPECT_EQ(buffer, c.bytes);
        EXPECT_EQ(c.pause ? pause_digit_string_to_text(buffer, c.n)
                          : digit_string_to_text(buffer, c.n),
                  c.back);
    }
}

TEST(DigitCodec, DecimalAndBcdForms) {
    struct Case {
        uint16_t decimal;
        uint16_t code;
    };
    // Decimal zeros become 0xA nibbles and back again: 501 is 0x5A1 and 1000 is 0x1AAA. 0 and
    // 0xFFFF map to themselves in both directions.
    const Case roundTrips[] = {{501, 0x5A1},     {1000, 0x1AAA}, {0, 0},
                               {0xFFFF, 0xFFFF}, {9, 9},         {105, 0x1A5}};
    for (const Case& c : roundTrips) {
        SCOPED_TRACE(c.decimal);
        EXPECT_EQ(decimal_to_number_code(c.decimal), c.code);
        EXPECT_EQ(number_code_to_decimal(c.code), c.decimal);
    }
    EXPECT_EQ(number_code_to_decimal(0x1005), 0xFFFF) << "an inner empty nibble";
    EXPECT_EQ(number_code_to_decimal(0xB5), 0xFFFF) << "a star";
    // The BCD form turns each 0xA nibble into 0 and leaves '*' and '#' nibbles as they are, so
    // 0x1AA5 gives 0x1005.
    EXPECT_EQ(number_code_to_bcd(0x1AA5), 0x1005);
    EXPECT_EQ(number_code_to_bcd(0xBCA), 0xBC0);
}

TEST(DigitCodec, NumberCodeDigitsAndComparison) {
    // Digit 0 is the lowest nibble and digit 3 the highest. Position 4 is outside the code, so the
    // getter answers -1 and the setter returns the code unchanged.
    EXPECT_EQ(get_number_code_digit(0x1234, 0), 4);
    EXPECT_EQ(get_number_code_digit(0x1234, 3), 1);
    EXPECT_EQ(get_number_code_digit(0x1234, 4), -1);
    EXPECT_EQ(set_number_code_digit(0x1234, 0xB, 1), 0x12B4);
    EXPECT_EQ(set_number_code_digit(0x1234, 0xB, 4), 0x1234);

    EXPECT_EQ(compare_number_codes(0x1A, 0x10), 0) << "'0' and an empty position are equal";
    // Codes are compared from the highest nibble down. Here the result is the difference of the
    // first unequal digits: 2 - 5 = -3, and 2 - 1 = 1 for 0x200 against 0x1AA.
    EXPECT_EQ(compare_number_codes(0x12, 0x15), -3);
    EXPECT_EQ(compare_number_codes(0x200, 0x1AA), 1);
    EXPECT_EQ(compare_number_codes(0x5A1, 0x5A1), 0);
}

TEST(DigitCodec, NextNumberCodeCarriesLikeDecimal) {
    struct Case {
        uint16_t code, next;
    };
    // A '*' or '#' ahead of the digits stays ("*509" gives "*510", "*9" gives "*10"); a code
    // ending in no digit has no next number.
    const Case cases[] = {
        {0x15, 0x16},     {0x19, 0x2A},     {0x1A, 0x11},   {0x9, 0x1A},      {0x999, 0x1AAA},
        {0x1A9, 0x11A},   {0x9999, 0xAAAA}, {0, 0x1},       {0xFFFF, 0xFFFF}, {0xB5A1, 0xB5A2},
        {0xB5A9, 0xB51A}, {0xB599, 0xB6AA}, {0xCA9, 0xC1A}, {0xB9, 0xB1A},    {0xB99, 0xB1AA},
        {0xB999, 0xBAAA}, {0xC1, 0xC2},     {0x1B, 0xFFFF}, {0x5D, 0xFFFF},   {0x1F, 0xFFFF},
    };
    // 0xA nibbles count as 0 when carrying, so 0x19 ("19") becomes 0x2A ("20") and 0x1A9 ("109")
    // becomes 0x11A ("110"). A carry out of four digits wraps "9999" to "0000", and a carry that
    // reaches a leading '*' stops there ("*999" to "*000"). An all-empty code gives 0x1, and
    // 0xFFFF stays as it is.
    for (const Case& c : cases) {
        SCOPED_TRACE(number_code_to_text(c.code));
        EXPECT_EQ(next_number_code(c.code), c.next);
    }
}

TEST(DigitCodec, DigitStringNibblesAndComparisons) {
    // A digit string runs from the high nibble of byte 0, so digit 0 is 1 and digit 2 is the 0xB
    // in byte 1. Positions beyond the buffer read as 0.
    std::array<uint8_t, 3> digits{0x12, 0xB0, 0x00};
    EXPECT_EQ(get_digit_string_digit(digits, 0), 1);
    EXPECT_EQ(get_digit_string_digit(digits, 2), 0xB);
    EXPECT_EQ(get_digit_string_digit(digits, 9), 0) << "beyond the buffer";
    // Only the low nibble of the value is stored: 0x1C puts 0xC into digit 3, which makes byte 1
    // 0xBC.
    set_digit_string_digit(digits, 3, 0x1C);
    EXPECT_EQ(digits[1], 0xBC);
    set_digit_string_digit(digits, 6, 5); // beyond the buffer: nothing
    // The search returns the first position within n digits that holds the nibble, or n itself
    // when none does. After the digits 1, 2, B and C, the empty nibble first appears at position
    // 4.
    EXPECT_EQ(find_digit_string_digit(digits, 6, 0xB), 2);
    EXPECT_EQ(find_digit_string_digit(digits, 6, 0), 4) << "v 0 gives the length";
    EXPECT_EQ(find_digit_string_digit(digits, 3, 7), 3);

    struct Case {
        std::array<uint8_t, 2> a, b;
        int n;
        int plain, wild;
    };
    // Both compares give 0 for equal strings, 1 when b is smaller or ends first, and 2 when b is
    // larger. Only the wild one lets '*' (0xB) in b equal any digit; the plain one sees 0xB above
    // 2 and answers 2. With n 0 nothing is compared.
    const Case cases[] = {
        {{0x12, 0x30}, {0x12, 0x30}, 4, 0, 0},
        {{0x12, 0x30}, {0x12, 0x20}, 4, 1, 1}, // b smaller
        {{0x12, 0x30}, {0x12, 0x40}, 4, 2, 2},
        {{0x12, 0x30}, {0x1B, 0x30}, 4, 2, 0}, // '*' in b matches any digit
        {{0x12, 0x30}, {0x12, 0x00}, 4, 1, 1}, // b ended first
        {{0x12, 0x00}, {0x12, 0x00}, 4, 0, 0},
        {{0x12, 0x30}, {0x45, 0x60}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(compare_digit_strings(c.a, c.b, c.n), c.plain);
        EXPECT_EQ(compare_digit_strings_wild(c.a, c.b, c.n), c.wild);
    }
}

TEST(DigitCodec, DecimalTextAndCharacterTests) {
    // The first argument caps how many characters are read, so "123" with 2 gives 12. A value over
    // 65535 or a non-digit gives 0xFFFF, while empty text gives 0. digit_to_char and char_to_digit
    // answer 255 outside 0-9.
    EXPECT_EQ(parse_decimal_text(5, "65535"), 65535);
    EXPECT_EQ(parse_decimal_text(5, "65536"), 0xFFFF) << "no wrap above 65535";
    EXPECT_EQ(parse_decimal_text(6, "100000"), 0xFFFF);
    EXPECT_EQ(parse_decimal_text(2, "123"), 12);
    EXPECT_EQ(parse_decimal_text(3, "1a"), 0xFFFF);
    EXPECT_EQ(parse_decimal_text(3, ""), 0);
    EXPECT_EQ(digit_to_char(7), '7');
    EXPECT_EQ(digit_to_char(10), 255);
    EXPECT_EQ(char_to_digit('3'), 3);
    EXPECT_EQ(char_to_digit('*'), 255);

    // A zero length passes is_dial_chars for non-null text but fails is_digit_chars. A null
    // pointer or a negative length fails. is_alnum_or_in_set refuses '-' unless the extra set
    // holds it.
    EXPECT_EQ(is_dial_chars("*9#", 3), 1);
    EXPECT_EQ(is_dial_chars("x", 0), 1);
    EXPECT_EQ(is_dial_chars(nullptr, 0), 0);
    EXPECT_EQ(is_dial_chars("1", -1), 0);
    EXPECT_EQ(is_digit_chars("123", 3), 1);
    EXPECT_EQ(is_digit_chars("12a", 3), 0);
    EXPECT_EQ(is_digit_chars("12a", 2), 1);
    EXPECT_EQ(is_digit_chars("", 0), 0);
    EXPECT_EQ(is_alnum_or_in_set("ab-1", 4, "-_", 2), 1);
    EXPECT_EQ(is_alnum_or_in_set("ab-1", 4, nullptr, 0), 0);
    EXPECT_EQ(is_alnum_or_in_set("ab.1", 4, "-", 1), 0);
}

TEST(DigitCodec, ParseIpv4) {
    struct Case {
        const char* text;
        int result;
        std::array<uint8_t, 4> bytes; // the buffer starts as 0xEE
    };
    // Spaces before the address are skipped, and text after the address and a space is ignored.
    // "1.2.3" writes no byte, while a later bad part such as "256" or "x" leaves the parts already
    // parsed written.
    const Case cases[] = {
        {"192.168.0.1", 1, {0xC0, 0xA8, 0x00, 0x01}},
        {"  10.0.0.1 and more", 1, {10, 0, 0, 1}},
        {"01.2.3.4", 1, {1, 2, 3, 4}},
        {"010.2.3.4", 1, {10, 2, 3, 4}}, // decimal, not octal
        {"1.2.3", 0, {0xEE, 0xEE, 0xEE, 0xEE}},
        {"1.2.3.256", 0, {1, 2, 3, 0xEE}},
        {"1.2.3.4.5", 0, {1, 2, 3, 4}},
        {"1.2.3.4.300", 0, {1, 2, 3, 4}}, // a fifth part is refused
        {"1.2.3.4.", 0, {1, 2, 3, 4}},
        {"1.2.3.1000", 0, {1, 2, 3, 0xEE}},
        {"1.2.3.x", 0, {1, 2, 3, 0xEE}},
        {"100.200.100.2000", 0, {0xEE, 0xEE, 0xEE, 0xEE}}, // 16 characters: not read at all
        {"", 0, {0xEE, 0xEE, 0xEE, 0xEE}},
    };
    // Both editions must give the same result and bytes for every case.
    for (Edition edition : {Edition::VOZU, Edition::OKAZU}) {
        ScopedEdition scoped(edition);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(editionName(edition)) + " " + c.text);
            std::array<uint8_t, 4> out;
            out.fill(0xEE);
            EXPECT_EQ(parse_ipv4(c.text, out), c.result);
            EXPECT_EQ(out, c.bytes);
        }
    }
}

TEST(DigitCodec, IcmBoxOrFudxByCachedStationType) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    // Types 32 through 63 answer true, and their neighbours 31 and 64 answer false.
    const std::pair<uint8_t, bool> cases[] = {
        {31, false}, {32, true}, {48, true}, {63, true}, {64, false}};
    for (const auto& [type, expected] : cases) {
        // The query uses the cached type, so each type change is followed by
        // RebuildStationWorkTable before it is checked.
        set_stn_type(5, type);
        RebuildStationWorkTable();
        EXPECT_EQ(is_stn_icmbox_or_fudx(5), expected) << int(type);
    }
    EXPECT_FALSE(is_stn_icmbox_or_fudx(601)) << "row 0 for a value that is no port";
}
