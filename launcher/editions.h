#pragma once

#include <filesystem>

// The launcher's edition number: 0..8 name the editions of the administration program; in the
// main list 9 is the file manager and 10 the option window.
using EditionIndex = int;
constexpr int kLauncherEditions = 9;
constexpr EditionIndex kFileManagerItem = 9;
constexpr EditionIndex kOptionItem = 10;

// One row of the main list.
struct ListEntry {
    const char* caption;
    int icon; // in the main window's icon list
};

// One edition as the launcher offers it and finds it under its own folder.
struct EditionEntry {
    ListEntry item;
    const char* linkPanel;
    const char* linkCaption;
    const char* modelFolder; // under the launcher's folder
    const char* program;     // the program's file name in that folder
    const char* notInstalled;
};

// The eleven items of the main list, editions first.
const ListEntry& listEntry(int item);
constexpr int kListItems = 11;

// Row i of the edition table; i must be 0..8.
const EditionEntry& editionEntry(EditionIndex i);

// The full path of an edition's program under the launcher's folder, its model folder and program
// in whatever letter case the install spelt them (as given when there is none); empty for an
// index outside 0..8.
std::filesystem::path EditionProgramPath(const std::filesystem::path& launcherFolder,
                                         EditionIndex i);
