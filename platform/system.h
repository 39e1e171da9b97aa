#pragma once

#include <QFont>
#include <QLocale>

#include <filesystem>
#include <system_error>

// The Windows language ids the program tests for the system's default language.
enum WindowsLanguage : int {
    kLangEnglishUs = 1033,
    kLangKorean = 1042,
    kLangJapanese = 1041,
    kLangOther = 0,
};

// 1042 for Korean, 1033 for English of the United States, 1041 for Japanese, 0 for any other.
int windowsLanguageId(const QLocale& locale);
int systemLanguageId();

// The process's current folder, and the running program's own file, as the file system names them.
std::filesystem::path currentFolder();
bool setCurrentFolder(const std::filesystem::path& folder);
std::filesystem::path programPath();

// Gives a file (or folder) a new name in one step that never replaces what stands under that name:
// the error is file_exists then, and no_such_file_or_directory when from is gone.
std::error_code renameWithoutReplacing(const std::filesystem::path& from,
                                       const std::filesystem::path& to);

// The font for Korean captions: an installed CJK face with Hangul (Noto Sans CJK KR when
// present), else the default font, which falls back to such a face for Hangul.
QFont hangulFont(int pointSize);
