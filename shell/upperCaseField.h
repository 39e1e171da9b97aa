#pragma once

#include <QString>

#include <optional>
#include <string>

// A short text field the switch keeps in upper case (the SMDR currency unit, the SMS password):
// letters, digits, '.', ',', ':' and blanks, followed by zero bytes up to the field's width. Its
// box shows the stored characters up to the first zero byte (StoredText).

// The bytes Update stores from the field's box: those of its text (in upper case, zero-padded;
// an empty text stores zero bytes), or the stored ones while the box is untouched and its text
// stores them again. Nothing, a refusal, for a text the field cannot take and for an untouched box
// over bytes its text does not name (lower case, another character, a byte after the first zero),
// until the box is emptied or replaced.
std::optional<std::string> UpperCaseFieldUpdate(const QString& text, bool untouched,
                                                const std::string& stored);
