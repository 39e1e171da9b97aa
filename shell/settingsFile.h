#pragma once

#include "platform/iniFile.h"

#include <filesystem>

// The program's settings file: its own path with the extension changed to ".INI", in any case
// that is there.
std::filesystem::path settingsFilePath();
// Points the shell at another settings file (tests); an empty path goes back to the program's.
void setSettingsFilePath(const std::filesystem::path& path);

inline IniFile settingsFile() { return IniFile(settingsFilePath()); }

// A settings file that cannot be written is reported as any file write that failed: the text
// ("FileWrite error" in the chosen language), and the report of it in the message log.
QString unsavedSettingsText();
void reportUnsavedSettings();

// Section "Main" holds the options, the language and the launcher's hand-over.
inline const QString kMainSection = QStringLiteral("Main");
