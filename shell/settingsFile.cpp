#include "shell/settingsFile.h"

#include "platform/system.h"

namespace {
std::filesystem::path g_override;
} // namespace

std::filesystem::path settingsFilePath() {
    if (!g_override.empty()) return g_override;
    return std::filesystem::path(programPath()).replace_extension(".INI");
}

void setSettingsFilePath(const std::filesystem::path& path) { g_override = path; }
