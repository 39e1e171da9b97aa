#pragma once

#include <QByteArray>
#include <QString>

#include <filesystem>

class IniFile;

// What the launcher reads from its own settings file (section "Main"), texts as written. The
// version and date it hands to a started program are kept as the file's bytes, so that a text in
// a Windows code page reaches that program's file unchanged; the listed folder is the bytes of its
// name.
struct LauncherSettings {
    QByteArray pcVersion;
    QString ipqvtVersion;
    QString qvtkazuVersion;
    QString orvabijuVersion;
    std::filesystem::path directory; // the folder the file manager lists
    QByteArray releaseDate;
};

// Reads the launcher's settings file; an absent "Directory" is the launcher's folder, an empty
// one its "Data" folder in whatever case the install spelt it; any other value is kept as set.
LauncherSettings ReadLauncherIni(const IniFile& ini, const std::filesystem::path& launcherFolder);
// Saves the listed folder, without leading and trailing blanks, as "Directory"; false when the
// file could not be written.
bool SaveLauncherDirectory(IniFile& ini, const std::filesystem::path& folder);
// A folder's name without leading and trailing blanks, as the file manager lists and saves it.
std::filesystem::path withoutBlanks(const std::filesystem::path& folder);

// The captions the settings fill.
QString pcVersionCaption(const LauncherSettings& s);
QString mpVersion1Caption(const LauncherSettings& s);
QString mpVersion2Caption(const LauncherSettings& s);
QString mpVersion3Caption(const LauncherSettings& s);

// The hand-over into a started program's settings file: a DB file to load at its start, and the
// launcher's folder and version texts, paths as their bytes. False when the file's hand-over could
// not be written whole (the file cannot be saved, or the path holds a line break); the program
// then loads no file.
bool writeFileHandOver(IniFile& programIni, const std::filesystem::path& dbFile);
void cancelFileHandOver(IniFile& programIni);
// False when a key could not be written.
bool writeStartKeys(IniFile& programIni, const std::filesystem::path& launcherFolder,
                    const LauncherSettings& s);

// What the launcher says when a settings file cannot be written, as the program does.
extern const char* const kFileWriteErrorMessage;
