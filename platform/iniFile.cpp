#include "platform/iniFile.h"

#include "platform/dispatch.h"
#include "platform/fileName.h"

#include <QStringDecoder>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The file as lines of raw bytes, without their line ends.
struct IniText {
    std::vector<QByteArray> lines;
    QByteArray lineEnd = "\r\n";
};

// The whole file, read by its name's bytes; empty when it cannot be read.
QByteArray fileBytes(const std::filesystem::path& path) {
    QByteArray bytes;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return bytes;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        char buf[8192];
        for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) != 0;) {
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                bytes.clear();
                break;
            }
            bytes.append(buf, n);
        }
    }
    ::close(fd);
    return bytes;
}

IniText readText(const std::filesystem::path& path) {
    IniText text;
    QByteArray bytes = fileBytes(path);
    if (bytes.isEmpty()) return text;
    if (!bytes.contains("\r\n")) text.lineEnd = "\n";
    bytes.replace("\r\n", "\n");
    if (bytes.endsWith('\n')) bytes.chop(1);
    for (const QByteArray& line : bytes.split('\n'))
        text.lines.push_back(line);
    return text;
}

std::optional<QString> sectionName(const QByteArray& line) {
    const QByteArray t = line.trimmed();
    if (!t.startsWith('[') || !t.contains(']')) return std::nullopt;
    return QString::fromUtf8(t.mid(1, t.indexOf(']') - 1)).trimmed();
}

bool isComment(const QByteArray& line) {
    const QByteArray t = line.trimmed();
    return t.startsWith(';') || t.startsWith('#');
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Where a key stands in the file: the section's header line (-1 when the section is missing),
// the key's line (-1 when missing) and the line after the section's last key.
struct KeyPlace {
    int section = -1;
    int key = -1;
    int insertAt = -1;
};

KeyPlace findKey(const IniText& text, const QString& section, const QString& key) {
    KeyPlace place;
    bool inSection = false;
    for (int i = 0; i < int(text.lines.size()); ++i) {
        const QByteArray& line = text.lines[size_t(i)];
        if (const auto name = sectionName(line)) {
            if (inSection) break; // only the first section of a name counts
            inSection = sameName(*name, section);
            if (inSection) place.section = place.insertAt = i;
            continue;
        }
        if (!inSection || isComment(line)) continue;
        const int eq = int(line.indexOf('='));
        if (eq < 0) {
            if (!line.trimmed().isEmpty()) place.insertAt = i;
            continue;
        }
        place.insertAt = i;
        if (sameName(QString::fromUtf8(line.left(eq)).trimmed(), key)) {
            place.key = i;
            return place;
        }
    }
    return place;
}

QByteArray valueOf(const QByteArray& line) {
    QByteArray value = line.mid(line.indexOf('=') + 1).trimmed();
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value;
}

bool saveText(const std::filesystem::path& path, const IniText& text) {
    QByteArray bytes;
    for (const QByteArray& line : text.lines)
        bytes += line + text.lineEnd;
    return saveFileBytes(path, bytes);
}

// Sets a key's value line, the section and key added where missing, and saves the file.
bool writeLine(const std::filesystem::path& path, const QString& section, const QString& key,
               const QByteArray& value) {

    // A line break would end the line early and start lines of its own: another key, another
    // section. Such a text cannot be kept in this file, so nothing is written.
    for (const QString* part : {&section, &key})
        if (part->contains(QLatin1Char('\n')) || part->contains(QLatin1Char('\r'))) return false;
    if (value.contains('\n') || value.contains('\r')) return false;
    IniText text = readText(path);
    const KeyPlace place = findKey(text, section, key);
    if (place.key >= 0) {
        QByteArray& line = text.lines[size_t(place.key)];
        line = line.left(line.indexOf('=')).trimmed() + '=' + value;
    } else if (place.section >= 0) {
        text.lines.insert(text.lines.begin() + place.insertAt + 1, key.toUtf8() + '=' + value);
    } else {
        if (!text.lines.empty() && !text.lines.back().trimmed().isEmpty())
            text.lines.push_back(QByteArray());
        text.lines.push_back('[' + section.toUtf8() + ']');
        text.lines.push_back(key.toUtf8() + '=' + value);
    }
    return saveText(path, text);
}

} // namespace

IniFile::IniFile(std::filesystem::path path) : m_path(std::move(path)) {}

QString settingText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

QString IniFile::readBack(const QString& value) {
    return settingText(valueOf('=' + value.toUtf8()));
}

QByteArray IniFile::readBytes(const QString& section, const QString& key,
                              const QByteArray& defaultValue) const {
    const IniText text = readText(m_path);
    const KeyPlace place = findKey(text, section, key);
    return place.key < 0 ? defaultValue : valueOf(text.lines[size_t(place.key)]);
}

QString IniFile::readString(const QString& section, const QString& key,
                            const QString& defaultValue) const {
    const IniText text = readText(m_path);
    const KeyPlace place = findKey(text, section, key);
    return place.key < 0 ? defaultValue : settingText(valueOf(text.lines[size_t(place.key)]));
}

int IniFile::readInteger(const QString& section, const QString& key, int defaultValue) const {
    const QString value = readString(section, key, QString());
    return tryStrToInt(value).value_or(defaultValue);
}

bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const {
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    return writeLine(m_path, section, key, value.toUtf8());
}

bool IniFile::writeBytes(const QString& section, const QString& key, const QByteArray& value) {
    // Bytes (a path) read back exactly: a value whose surrounding blanks or quotes the reading
    // would drop goes in a pair of quotes, so that a file name ending in a blank names that file.
    return writeLine(m_path, section, key,
                     valueOf('=' + value) == value ? value : '"' + value + '"');
}

bool IniFile::writeInteger(const QString& section, const QString& key, int value) {
    return writeString(section, key, QString::number(value));
}

bool IniFile::writeBool(const QString& section, const QString& key, bool value) {
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}
