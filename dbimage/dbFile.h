#pragma once

#include "dbHeader.h"

#include <filesystem>
#include <string>
#include <vector>

class DbReporter;
struct DbImage;

// What the program knows of the DB file last accepted.
struct DbSession {
    std::string CurrentFilePath = "..."; // the file loaded last, or saved to by "Save File"
    MpHeader MpHeaderCopy{};
    int DbVersion = 0;
    bool OldDbReadOnly = false;
    int DbRevisionLevel = 0;
    bool DbFileError = false;
};

DbSession& dbSession();
bool DbLoaded();

// Frees the image and forgets the file: the state at program start.
void resetDbSession();
void freeDbImage();

// Header tests on the copy of the file last accepted.
bool IsOwnModelHeader();
bool IsHotelEdition();

// From now on the exit save writes this file (CurrentFilePath).
void holdDbFile(const std::filesystem::path& path);

// Reads a whole DB file into a new image and arranges it for editing. A refused or unreadable
// file leaves the previous image and session as they were.
bool loadDbFile(const std::filesystem::path& path, DbReporter& reporter);

// Writes the image to target: to a new file beside it first, and only once that is complete does
// an existing target's old content become its ".BAK" in backupDir (replacing an older backup; a
// target that is itself that backup keeps its old bytes under its whole name with ".BAK"). The
// target name always holds a complete file, and on any failure the old file and an earlier backup
// stay as they were.
bool saveDbFile(const std::filesystem::path& target, const std::filesystem::path& backupDir,
                DbReporter& reporter);

// "Save File": the backup goes beside the target.
bool saveDbFileAs(const std::filesystem::path& target, DbReporter& reporter);
// Exit save: to CurrentFilePath, with the backup in the "data" folder under startupDir; the image
// is freed once it is written (a failed save keeps it, in editing order).
bool saveDbFileAtExit(const std::filesystem::path& startupDir, DbReporter& reporter);

// The file (or folder) of a name under parent in any case that is there, the given spelling first
// (Windows users never saw a difference); parent / spelling when there is none.
std::filesystem::path entryUnder(const std::filesystem::path& parent, const std::string& spelling,
                                 bool folder);
// The DB files' folder under parent, which the program spells "data" (the launcher "Data").
inline std::filesystem::path dataFolderUnder(const std::filesystem::path& parent,
                                             const std::string& spelling = "data") {
    return entryUnder(parent, spelling, true);
}
// A program's settings file: its path with the extension ".INI", in any case that is there.
inline std::filesystem::path settingsFileOf(const std::filesystem::path& program) {
    return entryUnder(program.parent_path(), program.stem().string() + ".INI", false);
}

// Bit areas: 0 stations, 1 CO lines, 2 system; any other area does nothing.
void ArrangeBitAreas(DbReporter& reporter, DbImage& image, int area);
void ArrangeAllBitAreas(DbReporter& reporter, DbImage& image);

// Fault injection for tests: the next n file writes of a save fail.
void failNextFileWritesForTesting(int n);

// Faults of the file system a save meets, for tests (a test runs as any user, root too).
struct FileFaults {
    // Folders in which nothing can be created, linked, renamed or removed, as on a read-only
    // mount; a missing folder cannot be made under them either.
    std::vector<std::filesystem::path> readOnly;
    // Bytes the file system still takes before writes fail as on a full disk; -1: no limit.
    long long spaceLeft = -1;
};
// Holds until the next call or resetDbSession.
void injectFileFaultsForTesting(FileFaults faults);
