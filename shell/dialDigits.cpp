/*
 * Converts dial-digit fields between their stored packed bytes and the text a control shows, using
 * the digit codec, and spots a blank display over stored digits.
 */
#include "shell/dialDigits.h"

#include "dbimage/digitCodec.h"

#include <cstdint>

QString DialDigitsText(const std::string& stored, DialDigitField field) {
    // Twice the byte count lets the text reach every nibble the field holds, so a 4-byte field
    // reads up to 8 characters even where field.digits is smaller.
    return QString::fromStdString(digit_string_to_text(digitBytes(stored), field.bytes * 2));
}

std::string DialDigitsBytes(const QString& text, DialDigitField field) {
    std::string bytes(size_t(field.bytes), '\0');
    text_to_digit_string(text.toStdString(),
                         {reinterpret_cast<uint8_t*>(bytes.data()), bytes.size()}, field.digits);
    return bytes;
}

bool ShownBlankOverDigits(const QString& shown, const std::string& stored) {
    return shown.isEmpty() && stored.find_first_not_of('\0') != std::string::npos;
}
