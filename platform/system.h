#pragma once

#include <QFont>
#include <QLocale>

#include <filesystem>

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

std::filesystem::path currentFolder();
bool setCurrentFolder(const std::filesystem::path& folder);
// The running program's own file.
std::filesystem::path programPath();

// The font for Korean captions: an installed CJK face with Hangul (Noto Sans CJK KR when
// present), else the default font, which falls back to such a face for Hangul.
QFont hangulFont(int pointSize);
