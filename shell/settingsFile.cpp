/*
 * A test override held in g_override wins over the path derived from the program's own path. The
 * unsaved-settings text uses the main window's language, or language index 0 before that window
 * exists.
 */
#include "shell/settingsFile.h"

#include "dbimage/dbFile.h"
#include "dbimage/textCatalogue.h"
#include "platform/system.h"
#include "shell/mainForm.h"
#include "shell/messageLog.h"

namespace {
std::filesystem::path g_override;
} // namespace

std::filesystem::path settingsFilePath() {
    if (!g_override.empty()) return g_override;
    return settingsFileOf(programPath());
}

void setSettingsFilePath(const std::filesystem::path& path) { g_override = path; }

QString unsavedSettingsText() {
    return QString::fromStdString(catalogueText(mainForm ? mainForm->LanguageIndex : 0, 37));
}

void reportUnsavedSettings() { LogScreenMessage(LogError, unsavedSettingsText()); }
