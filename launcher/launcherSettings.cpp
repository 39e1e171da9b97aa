#include "launcher/launcherSettings.h"

#include "dbimage/dbFile.h"
#include "platform/iniFile.h"

namespace {
const QString kMain = QStringLiteral("Main");
}

LauncherSettings ReadLauncherIni(const IniFile& ini, const QString& launcherFolder) {
    LauncherSettings s;
    s.pcVersion = ini.readString(kMain, QStringLiteral("PC_Version"), QString());
    s.ipqvtVersion = ini.readString(kMain, QStringLiteral("IPQVT_Version"), QString());
    s.qvtkazuVersion = ini.readString(kMain, QStringLiteral("QVTKAZU_Version"), QString());
    s.orvabijuVersion = ini.readString(kMain, QStringLiteral("ORVABIJU_Version"), QString());
    s.directory = ini.readString(kMain, QStringLiteral("Directory"), launcherFolder);
    if (s.directory.isEmpty())
        s.directory =
            QString::fromStdString(dataFolderUnder(launcherFolder.toStdString(), "Data").string());
    s.releaseDate = ini.readString(kMain, QStringLiteral("Release_Date"), QString());
    return s;
}

void SaveLauncherDirectory(IniFile& ini, const QString& folder) {
    ini.writeString(kMain, QStringLiteral("Directory"), folder.trimmed());
}

QString pcVersionCaption(const LauncherSettings& s) {
    return QStringLiteral("(Ver. ") + s.pcVersion + QStringLiteral(")");
}

QString mpVersion1Caption(const LauncherSettings& s) {
    return QStringLiteral("(QVT-MUZO/RIZO/RIZOX:") + s.ipqvtVersion + QStringLiteral(",");
}

QString mpVersion2Caption(const LauncherSettings& s) {
    return QStringLiteral("QVT-KAZU: ") + s.qvtkazuVersion;
}

QString mpVersion3Caption(const LauncherSettings& s) {
    return QStringLiteral("ORVA BIJU: ") + s.orvabijuVersion + QStringLiteral(")");
}

bool writeFileHandOver(IniFile& programIni, const QString& dbFile) {
    if (!programIni.writeInteger(kMain, QStringLiteral("launcherfileload"), 1)) return false;
    if (programIni.writeString(kMain, QStringLiteral("launcherfile"), dbFile)) return true;
    // The program must not load whatever file the key named before.
    cancelFileHandOver(programIni);
    return false;
}

void cancelFileHandOver(IniFile& programIni) {
    programIni.writeInteger(kMain, QStringLiteral("launcherfileload"), 0);
}

void writeStartKeys(IniFile& programIni, const QString& launcherFolder, const LauncherSettings& s) {
    programIni.writeString(kMain, QStringLiteral("launcherpath"), launcherFolder);
    programIni.writeString(kMain, QStringLiteral("PC_Version"), s.pcVersion);
    programIni.writeString(kMain, QStringLiteral("Release_Date"), s.releaseDate);
}
