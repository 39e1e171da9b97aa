#pragma once

#include <QString>

#include <optional>
#include <string>

// A short text field the switch keeps in upper case (the SMDR currency unit, the SMS password):
// letters, digits, '.', ',', ':' and blanks, followed by zero bytes up to the field's width. Its
// box shows the stored characters up to the first zero byte.

// The bytes a field of width bytes stores for a typed text: the text in upper case followed by
// zero bytes; an empty text stores width zero bytes. Nothing for a longer text or one with another
// character.
std::optional<std::string> UpperCaseFieldBytes(const QString& text, int width);

// Whether the text the box shows for the stored bytes (StoredText) stores them again. A lower-case
// letter, another character or a byte after the first zero is a value the box cannot name.
bool NamesUpperCaseField(const std::string& stored);
