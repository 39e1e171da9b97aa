#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

class DbReporter;

// Kinds of ValidateDigitInput.
enum DigitInputKind : int { kAnyChars = 0, kDigitsOnly = 1, kDialDigits = 2 };

// 1 when the text fits maxLength and its kind; else logs at level 1 the label, a space and the
// reason ("Digit range error", or the catalogue's "Digit Error") and returns 0.
int ValidateDigitInput(DbReporter& reporter, std::string_view text, int maxLength, int kind,
                       std::string_view label);

// A typed whole number: decimal digits only, judged by its value, so leading zeros do not
// count against its nine digits at most; nothing for any other text, an empty one included.
std::optional<int> WholeNumber(std::string_view text);

// Not empty, and every character a digit (IsDialText: a digit, '*' or '#').
int IsDigitText(std::string_view text);
int IsDialText(std::string_view text);
// Over length characters of a buffer that may be missing; see is_digit_chars, is_dial_chars.
int IsDigitBuffer(const char* chars, int length);
int IsDialBuffer(const char* chars, int length);
// Digits and the allowed characters; 0 for a missing buffer or a length below 1.
int IsDigitsOrInSet(const char* chars, int length, const char* allowed, int allowedLength);
bool IsDigitChar(char c);
int IsFlagSet(uint8_t byte);
bool IsGroupNumber(int n);

// 1 and the highest port whose station number is the code (written when port is given); 0 and
// nothing written when none is. The empty number and 0xFFFF name no station.
int FindPortByNumber(uint16_t code, uint16_t* port = nullptr);
// The same for a typed number; an empty text or one of more than four characters names none.
int FindPortByNumberText(std::string_view text, uint16_t* port = nullptr);

// 0 when port sec is already reached from port exec through the executive/secretary pairs (the
// pair exec/sec would close a loop or repeat a pair), else 1.
int CheckExecSecLoop(uint16_t exec, uint16_t sec);
