#include "platform/system.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

int windowsLanguageId(const QLocale& locale) {
    switch (locale.language()) {
    case QLocale::Korean:
        return kLangKorean;
    case QLocale::Japanese:
        return kLangJapanese;
    case QLocale::English:
        return locale.territory() == QLocale::UnitedStates ? kLangEnglishUs : kLangOther;
    default:
        return kLangOther;
    }
}

int systemLanguageId() { return windowsLanguageId(QLocale::system()); }

std::filesystem::path currentFolder() { return QDir::currentPath().toStdString(); }

bool setCurrentFolder(const std::filesystem::path& folder) {
    return QDir::setCurrent(QString::fromStdString(folder.string()));
}

std::filesystem::path programPath() {
    return QCoreApplication::applicationFilePath().toStdString();
}

QFont hangulFont(int pointSize) {
    QFont font;
    for (const QString& family : QFontDatabase::families(QFontDatabase::Korean)) {
        if (family.startsWith(QStringLiteral("Noto Sans CJK KR"))) {
            font.setFamily(family);
            break;
        }
    }
    font.setPointSize(pointSize);
    return font;
}
