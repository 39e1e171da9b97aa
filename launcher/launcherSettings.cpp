/*
 * Reads and writes the launcher's own settings file and the settings files of the programs it
 * starts, all under the section Main, and builds the version captions from what was read.
 * ReadLauncherIni fills the LauncherSettings that the other functions take. Before a start,
 * writeFileHandOver, cancelFileHandOver and writeStartKeys copy the DB file, the launcher's folder
 * and the version bytes into the started program's file.
 */
#include "launcher/launcherSettings.h"

#include "dbimage/dbFile.h"
#include "platform/fileName.h"
#include "platform/iniFile.h"

const char* const kFileWriteErrorMessage = "FileWrite error";

namespace {
const QString kMain = QStringLiteral("Main");
}

LauncherSettings ReadLauncherIni(const IniFile& ini, const std::filesystem::path& launcherFolder) {
    LauncherSettings s;
    s.pcVersion = ini.readBytes(kMain, QStringLiteral("PC_Version"), QByteArray());
    s.ipqvtVersion = ini.readString(kMain, QStringLiteral("IPQVT_Version"), QString());
    s.qvtkazuVersion = ini.readString(kMain, QStringLiteral("QVTKAZU_Version"), QString());
    s.orvabijuVersion = ini.readString(kMain, QStringLiteral("ORVABIJU_Version"), QString());
    // The launcher's folder is the default, so an absent key yields it. An empty value comes back
    // as an empty path and falls through to the Data folder below.
    s.directory =
        pathOfBytes(ini.readBytes(kMain, QStringLiteral("Directory"), pathBytes(launcherFolder)));
    if (s.directory.empty()) s.directory = dataFolderUnder(launcherFolder, "Data");
    s.releaseDate = ini.readBytes(kMain, QStringLiteral("Release_Date"), QByteArray());
    return s;
}

bool SaveLauncherDirectory(IniFile& ini, const std::filesystem::path& folder) {
    return ini.writeBytes(kMain, QStringLiteral("Directory"), pathBytes(withoutBlanks(folder)));
}

std::filesystem::path withoutBlanks(const std::filesystem::path& folder) {
    // Trims the name's bytes rather than decoded characters, so only leading and trailing ASCII
    // whitespace is cut, whatever the encoding of the rest: "  /data/x " becomes "/data/x".
    return pathOfBytes(pathBytes(folder).trimmed());
}

QString pcVersionCaption(const LauncherSettings& s) {
    return QStringLiteral("(Ver. ") + settingText(s.pcVersion) + QStringLiteral(")");
}

QString mpVersion1Caption(const LauncherSettings& s) {
    // This caption opens a parenthesis and ends with a comma, and the third one closes it, so the
    // three read as one bracketed list.
    return QStringLiteral("(QVT-MUZO/RIZO/RIZOX:") + s.ipqvtVersion + QStringLiteral(",");
}

QString mpVersion2Caption(const LauncherSettings& s) {
    return QStringLiteral("QVT-KAZU: ") + s.qvtkazuVersion;
}

QString mpVersion3Caption(const LauncherSettings& s) {
    return QStringLiteral("ORVA BIJU: ") + s.orvabijuVersion + QStringLiteral(")");
}

bool writeFileHandOver(IniFile& programIni, const std::filesystem::path& dbFile) {
    // The flag is written before the path, so a failed flag write returns before any path is
    // written, and a failed path write clears the flag that was just set.
    if (!programIni.writeInteger(kMain, QStringLiteral("launcherfileload"), 1)) return false;
    if (programIni.writeBytes(kMain, QStringLiteral("launcherfile"), pathBytes(dbFile)))
        return true;
    // The program must not load whatever file the key named before.
    cancelFileHandOver(programIni);
    return false;
}

void cancelFileHandOver(IniFile& programIni) {
    // Only the flag is reset; an old path may stay in the file, but with the flag at 0 no file is
    // loaded.
    programIni.writeInteger(kMain, QStringLiteral("launcherfileload"), 0);
}

bool writeStartKeys(IniFile& programIni, const std::filesystem::path& launcherFolder,
                    const LauncherSettings& s) {
    // Each key is tried, so that one that cannot be written leaves the others up to date.
    bool written =
        programIni.writeBytes(kMain, QStringLiteral("launcherpath"), pathBytes(launcherFolder));
    // Each write sits before the && so it still runs after an earlier failure; written ends true
    // only when all three writes succeeded.
    written = programIni.writeBytes(kMain, QStringLiteral("PC_Version"), s.pcVersion) && written;
    written =
        programIni.writeBytes(kMain, QStringLiteral("Release_Date"), s.releaseDate) && written;
    return written;
}
