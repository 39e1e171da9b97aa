#pragma once

#include <QString>

#include <string>

// A field of dial digits (digits, '*' and '#') packed two to a byte: its width in bytes and the
// most characters a typed text may hold.
struct DialDigitField {
    int bytes;
    int digits;
};

// What a control shows of a stored field: its digits up to the first empty one, as far as its
// bytes reach, also where they are more than a text may hold: such a value is refused until it is
// replaced, never cut to the shown length.
QString DialDigitsText(const std::string& stored, DialDigitField field);
// The field's bytes for a text of dial digits: the digits packed, every other byte zero.
std::string DialDigitsBytes(const QString& text, DialDigitField field);
// A field shown blank over stored digits: its first digit is empty (a zero nibble) while a later
// byte is not. No text names such a value: Update refuses it until the user empties or replaces it.
bool ShownBlankOverDigits(const QString& shown, const std::string& stored);
