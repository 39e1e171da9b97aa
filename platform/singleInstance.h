#pragma once

#include <QString>

#include <filesystem>

// A named mark that one process of the user's session holds at a time: a lock on a file in the
// user's runtime folder. The system lets go of the lock when its holder ends in any way, so a
// program that crashed cannot leave the mark stuck.
class SingleInstanceGuard {
public:
    explicit SingleInstanceGuard(const QString& name);
    // Releases the mark when this guard holds it.
    ~SingleInstanceGuard();
    SingleInstanceGuard(const SingleInstanceGuard&) = delete;
    SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

    // False when another guard of the same name holds the mark. A lock file that cannot be made
    // at all blocks nobody: the program runs unguarded rather than not at all.
    bool acquired() const { return m_acquired; }

    // The lock file of a name.
    static std::filesystem::path lockFileOf(const QString& name);

private:
    int m_fd = -1;
    bool m_acquired = false;
};
