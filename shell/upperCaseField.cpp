#include "shell/upperCaseField.h"

#include "dbimage/digitCodec.h"
#include "shell/screenFrame.h"

#include <QByteArray>

namespace {

// The bytes a field of width bytes stores for a typed text; nothing for a longer text or one with
// a character the field does not take.
std::optional<std::string> UpperCaseFieldBytes(const QString& text, int width) {
    if (text.size() > width) return std::nullopt;
    const QByteArray chars = text.toLatin1();
    // Latin-1 turns a character it cannot hold into '?', which the set refuses.
    if (!chars.isEmpty() && !is_alnum_or_in_set(chars.data(), int(chars.size()), ".,: ", 4))
        return std::nullopt;
    std::string bytes = chars.toUpper().toStdString();
    bytes.resize(size_t(width), '\0');
    return bytes;
}

} // namespace

std::optional<std::string> UpperCaseFieldUpdate(const QString& text, bool untouched,
                                                const std::string& stored) {
    const int width = int(stored.size());
    if (!untouched) return UpperCaseFieldBytes(text, width);
    if (UpperCaseFieldBytes(StoredText(stored), width) == stored) return stored;
    return std::nullopt;
}
