/*
 * Holds the table of the nine editions, indexed by EditionIndex 0..8. Each entry gives its list
 * item and icon, link panel, caption, model folder, program and not-installed message. listEntry
 * also serves the File Manager and Option items. EditionProgramPath joins the launcher folder, the
 * model folder and the program name. Editions that share a model folder, such as the two KAZU
 * entries, are told apart by their program.
 */
#include "launcher/editions.h"

#include "dbimage/dbFile.h"

namespace {

// clang-format off
//  list item (icon)          link panel         link caption                                  folder       program                 not installed
const EditionEntry kEditions[kLauncherEditions] = {
    {{"QVT-KAZU", 0},         "PanelKAZU",       "Offline Admin for QVT-KAZU System",          "QVT-KAZU",  "OfflineQVTAdmin",      "The TovaspireKAZU isn't installed."},
    {{"QVT-KAZU Hotel", 0},   "PanelKAZUHotel",  "Offline Admin for QVT-KAZU Hotel System",    "QVT-KAZU",  "TovaspireKAZU_Hotel",  "The TovaspireKAZU Hotel isn't installed."},
    {{"QVT-MUZO Office", 1},  "PanelMUZOOffice", "Offline Admin for QVT-MUZO Office System",   "QVT-MUZO",  "OfflineQVTAdmin",      "The TovaspireMUZO Office isn't installed."},
    {{"QVT-MUZO Hotel", 1},   "PanelMUZOHotel",  "Offline Admin for QVT-MUZO Hotel  System",   "QVT-MUZO",  "TovaspireMUZO_Hotel",  "The TovaspireMUZO Hotel isn't installed."},
    {{"QVT-RIZO Office", 2},  "PanelRIZOOffice", "Offline Admin for QVT-RIZO Office System",   "QVT-RIZO",  "OfflineQVTAdmin",      "The TovaspireRIZO Office isn't installed."},
    {{"QVT-RIZO Hotel", 2},   "PanelRIZOHotel",  "Offline Admin for QVT-RIZO Hotel  System",   "QVT-RIZO",  "TovaspireRIZO_Hotel",  "The TovaspireRIZO Hotel isn't installed."},
    {{"QVT-RIZOX Office", 3}, "PanelVOZU",       "Offline Admin for QVT-RIZOX System",         "QVT-VOZU",  "OfflineQVTAdmin",      "The TovaspireVOZU Office isn't installed."},
    {{"QVT-RIZOX Hotel", 3},  "PanelVOZUHotel",  "Offline Admin for QVT-RIZOX Hotel System",   "QVT-VOZU",  "TovaspireVOZU_Hotel",  "The TovaspireVOZU Hotel isn't installed."},
    {{"ORVA BIJU", 0},        "Panel2",          "Offline Admin for ORVA BIJU System",         "ORVA BIJU", "OfflineQVTAdmin",      "The Tovaspire ORVA BIJU isn't installed."},
};
// clang-format on

const ListEntry kFileManager{"File Manager", 4};
const ListEntry kOption{"Option", 6};

} // namespace

const ListEntry& listEntry(int item) {
    // The two extra items are checked first; any other item indexes the table directly without a
    // range check.
    if (item == kFileManagerItem) return kFileManager;
    if (item == kOptionItem) return kOption;
    return kEditions[item].item;
}

// i is not checked here, unlike in EditionProgramPath.
const EditionEntry& editionEntry(EditionIndex i) { return kEditions[i]; }

std::filesystem::path EditionProgramPath(const std::filesystem::path& launcherFolder,
                                         EditionIndex i) {
    // An index outside 0..8 gives an empty path.
    if (i < 0 || i >= kLauncherEditions) return {};
    const EditionEntry& e = kEditions[i];
    // An empty folder leaves the path beginning at the root, as an empty "%s" does.
    const std::filesystem::path folder = launcherFolder.empty() ? "/" : launcherFolder;
    // For example, edition 2 under "/opt/launch" gives the entry "QVT-MUZO" and then
    // "OfflineQVTAdmin" below it.
    return entryUnder(entryUnder(folder, e.modelFolder, true), e.program, false);
}
