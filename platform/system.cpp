/*
 * Maps the system locale to a language code, wraps the file system's current-folder and
 * program-path calls so failures come back as values, renames a file without replacing the target,
 * and picks a Korean font.
 */
#include "platform/system.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

// Only Korean, Japanese and United States English get their own code; every other language,
// English of other territories included, gets kLangOther.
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

// The file system's calls: Qt's take the names through a text.
std::filesystem::path currentFolder() {
    std::error_code error;
    return std::filesystem::current_path(error);
}

bool setCurrentFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::current_path(folder, error);
    return !error;
}

// When /proc/self/exe cannot be read, the path comes from Qt, encoded as a local file name.
std::filesystem::path programPath() {
    std::error_code error;
    const std::filesystem::path own = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) return own;
    return QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
}

std::error_code renameWithoutReplacing(const std::filesystem::path& from,
                                       const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    // EINVAL or ENOSYS means the kernel or file system lacks RENAME_NOREPLACE, so the link
    // fallback runs; any other error, EEXIST included, is returned.
    if (errno != EINVAL && errno != ENOSYS) return {errno, std::generic_category()};
    // A file system that cannot rename so: a second link, which fails where the name is taken,
    // then the old name goes.
    if (::link(from.c_str(), to.c_str()) != 0) return {errno, std::generic_category()};
    // If the old name cannot go, the new link is removed so the file keeps only its old name.
    if (::unlink(from.c_str()) != 0) {
        const std::error_code error(errno, std::generic_category());
        ::unlink(to.c_str());
        return error;
    }
    return {};
}

// Keeps the default family unless an installed Korean family starts with the Noto name; the first
// match wins.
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
