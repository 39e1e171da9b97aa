#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Dial digits as the switch stores them, one 4-bit code each: '1'..'9' as 1..9, '0' as 0xA,
// '*' 0xB, '#' 0xC and 'D', 'E', 'F' as 0xD..0xF; in the pause set of dialling strings 0xD is
// 'P' (pause), 0xE 'D' and 0xF 'F'. Code 0 is no digit.
//
// A NumberCode holds up to four codes right-aligned in 16 bits; 0 is the empty number and
// 0xFFFF no valid number. A DigitString packs the codes two to a byte, high nibble first, and
// ends at a 0 code unless it fills its field.

constexpr uint16_t kNoNumber = 0xFFFF;
// The codes of '0', '*' and '#'.
constexpr uint8_t kZeroDigit = 0xA;
constexpr uint8_t kStarDigit = 0xB;
constexpr uint8_t kPoundDigit = 0xC;

// At most the first four characters; 0 for an empty text, 0xFFFF for a character that is no digit.
uint16_t text_to_number_code(std::string_view text);
// The digits without leading empty nibbles ('Z' for an inner one); "...." for the empty number.
std::string number_code_to_text(uint16_t code);

// Packs up to n characters after clearing (n + 1) / 2 bytes; stops at the first character
// outside the set. Returns the digits stored. The buffer bounds n.
int text_to_digit_string(std::string_view text, std::span<uint8_t> out, int n);
int text_to_pause_digit_string(std::string_view text, std::span<uint8_t> out, int n);
// The text of up to n digits, ending at a 0 code.
std::string digit_string_to_text(std::span<const uint8_t> digits, int n);
std::string pause_digit_string_to_text(std::span<const uint8_t> digits, int n);

// 0..9999 with one code per decimal digit (501 gives 0x5A1); 0xFFFF stays 0xFFFF.
uint16_t decimal_to_number_code(uint16_t value);
// The inverse; 0xFFFF for an inner empty nibble or a code of '*', '#' or D-F.
uint16_t number_code_to_decimal(uint16_t code);
// Every '0' nibble (0xA) becomes 0, so codes of digits compare as numbers.
uint16_t number_code_to_bcd(uint16_t code);

// Nibble k, 0 the lowest; -1 when k > 3.
int get_number_code_digit(uint16_t code, int k);
// Nibble k := v; the code unchanged when k > 3.
uint16_t set_number_code_digit(uint16_t code, uint8_t v, int k);
// Digit by digit from the highest, an empty position equal to '0': the first difference a - b.
int compare_number_codes(uint16_t a, uint16_t b);
// The next number: the digits at the end count on as decimal behind any '*' or '#' ahead of
// them ("19" gives "20", "*509" gives "*510", "*99" gives "*100"); four full places wrap ("9999"
// gives "0000", "*999" gives "*000"). A code ending in no digit (0xFFFF too) has none: 0xFFFF.
uint16_t next_number_code(uint16_t code);
constexpr uint16_t get_empty_number_code() { return 0; }

// Digit i of a DigitString: the high nibble of byte i/2 for an even i, the low one for an odd
// i; 0 beyond the buffer.
uint8_t get_digit_string_digit(std::span<const uint8_t> digits, int i);
// Digit i := the low four bits of v, keeping the other nibble; nothing beyond the buffer.
void set_digit_string_digit(std::span<uint8_t> digits, int i, uint8_t v);
// The first position below n whose digit is v; n when none (v 0 gives the length).
int find_digit_string_digit(std::span<const uint8_t> digits, int n, uint8_t v);
// By raw codes over n digits: 0 equal, 1 when b's first differing digit is smaller, else 2.
int compare_digit_strings(std::span<const uint8_t> a, std::span<const uint8_t> b, int n);
// As above, but a code '*' to F in b matches any digit of a, and b ending first gives 1 unless
// a ends there too.
int compare_digit_strings_wild(std::span<const uint8_t> a, std::span<const uint8_t> b, int n);

// Up to n decimal digits, ending at the end of the text; 0xFFFF for another character or a
// value above 65535.
uint16_t parse_decimal_text(int n, std::string_view text);
// '0'..'9' for 0..9, 255 otherwise; and back.
uint8_t digit_to_char(int value);
uint8_t char_to_digit(char c);

// Character tests over length characters of a text that may be missing (null).
// Digits, '*' and '#'; 1 for length 0, 0 for a missing text or a negative length.
int is_dial_chars(const char* text, int length);
// Digits only; 0 for a missing text or a length below 1.
int is_digit_chars(const char* text, int length);
// Letters, digits and the characters of the set; 0 for a missing text or a length below 1.
int is_alnum_or_in_set(const char* text, int length, const char* set, int setLength);

// The first blank-delimited word as a dotted IPv4 address of 7 to 15 characters: exactly four
// decimal parts of at most three digits and at most 255. Each part is written to out as it is
// read, first part first; 1 when accepted, else 0 (out may then be partly written).
int parse_ipv4(std::string_view text, std::span<uint8_t, 4> out);

// True when the port's cached StationType is an ICM box or FUDX (32..63).
bool is_stn_icmbox_or_fudx(int port);

// A DigitString kept in a std::string (as the byte-field accessors return it).
inline std::span<const uint8_t> digitBytes(const std::string& bytes) {
    return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
}
