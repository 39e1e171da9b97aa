#include "shell/upperCaseField.h"

#include "dbimage/digitCodec.h"
#include "shell/screenFrame.h"

#include <QByteArray>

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

bool NamesUpperCaseField(const std::string& stored) {
    return UpperCaseFieldBytes(StoredText(stored), int(stored.size())) == stored;
}
