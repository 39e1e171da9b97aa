#pragma once

#include <QByteArray>
#include <QString>

#include <filesystem>

// A settings file with the plain INI rules of the class library's settings object: sections and
// keys are matched without regard to case, values are kept as written (a backslash is an
// ordinary character; surrounding blanks and one pair of matching quotes are dropped on reading),
// a missing key or a bad number gives the default. Each call reads the file afresh, as another
// program may have written it; each write changes only its own line and saves atomically (in place
// where only the file, not its folder, may be written), keeping every other section, key, comment
// and their order. The file is named by its path's bytes.
class IniFile {
public:
    explicit IniFile(std::filesystem::path path);

    const std::filesystem::path& fileName() const { return m_path; }

    QString readString(const QString& section, const QString& key,
                       const QString& defaultValue) const;
    // The value's bytes as the file holds them, for a value carried into another file unchanged.
    QByteArray readBytes(const QString& section, const QString& key,
                         const QByteArray& defaultValue) const;
    // Decimal, or hexadecimal after "0x" or "$"; anything else gives the default.
    int readInteger(const QString& section, const QString& key, int defaultValue) const;
    // Read as an integer: non-zero is true.
    bool readBool(const QString& section, const QString& key, bool defaultValue) const;

    // Writes return false when the file could not be saved, or when a name or the value holds a
    // line break, which no line of the file can keep (the file is then left as it was).
    bool writeString(const QString& section, const QString& key, const QString& value);
    bool writeBytes(const QString& section, const QString& key, const QByteArray& value);
    bool writeInteger(const QString& section, const QString& key, int value);
    bool writeBool(const QString& section, const QString& key, bool value);

    // What a value written now reads back as (surrounding blanks and a pair of quotes dropped).
    static QString readBack(const QString& value);

private:
    std::filesystem::path m_path;
};

// A value's text: UTF-8 where its bytes are UTF-8, else one character per byte, as a file written
// in a Windows code page holds it (nothing is turned into a replacement character).
QString settingText(const QByteArray& bytes);
