#pragma once

#include "platform/iniFile.h"

#include <filesystem>

// The program's settings file: its own path with the extension changed to ".INI".
std::filesystem::path settingsFilePath();
// Points the shell at another settings file (tests); an empty path goes back to the program's.
void setSettingsFilePath(const std::filesystem::path& path);

inline IniFile settingsFile() { return IniFile(settingsFilePath()); }

// Section "Main" holds the options, the language and the launcher's hand-over.
inline const QString kMainSection = QStringLiteral("Main");
