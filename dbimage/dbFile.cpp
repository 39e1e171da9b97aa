#include "dbFile.h"

#include "buildProfile.h"
#include "byteOrder.h"
#include "dbImage.h"
#include "dbReporter.h"
#include "lcrTable.h"
#include "stationWorkTable.h"
#include "textCatalogue.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

DbImage g_image;
DbSession g_session;
int g_failWrites = 0;
FileFaults g_faults;

const std::string& slotText(const DbReporter& r, int slot) {
    return catalogueText(r.languageIndex(), slot);
}

// A file descriptor closed on scope exit.
class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }
    bool close() {
        const int fd = m_fd;
        m_fd = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int m_fd;
};

// The file operations of a save, through the faults a test injected.
bool isReadOnly(const fs::path& folder) {
    std::error_code ec;
    for (const fs::path& f : g_faults.readOnly)
        if (fs::equivalent(f, folder.empty() ? fs::path(".") : folder, ec)) return true;
    return false;
}

bool refuseIn(const fs::path& folder) {
    if (!isReadOnly(folder)) return false;
    errno = EROFS;
    return true;
}

// A new file in folder for a save's work, under a short name no file had (made with the file, so
// that nothing a stranger left there is written through); its name goes to path.
int createTemp(const fs::path& folder, const char* tag, fs::path& path) {
    if (refuseIn(folder)) return -1;
    std::string name = (folder / ("." + std::string(tag) + "XXXXXX")).native();
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    // The usual mode of a new file (mkostemp makes it private to the user).
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0644 & ~mask);
    path = name;
    return fd;
}

ssize_t writeSome(int fd, const uint8_t* buf, size_t len) {
    if (g_faults.spaceLeft < 0) return ::write(fd, buf, len);
    if (g_faults.spaceLeft == 0) {
        errno = ENOSPC;
        return -1;
    }
    const ssize_t n = ::write(fd, buf, std::min<size_t>(len, size_t(g_faults.spaceLeft)));
    if (n > 0) g_faults.spaceLeft -= n;
    return n;
}

bool linkFile(const fs::path& from, const fs::path& to) {
    return !refuseIn(to.parent_path()) && ::link(from.c_str(), to.c_str()) == 0;
}

bool renameFile(const fs::path& from, const fs::path& to) {
    if (refuseIn(from.parent_path()) || refuseIn(to.parent_path())) return false;
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
}

void removeFile(const fs::path& path) {
    if (path.empty()) return;
    std::error_code ec;
    if (!refuseIn(path.parent_path())) fs::remove(path, ec);
}

bool makeFolders(const fs::path& folder) {
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return true;
    fs::path existing = folder;
    while (existing.has_relative_path() && !fs::exists(existing, ec))
        existing = existing.parent_path();
    if (refuseIn(existing)) return false;
    fs::create_directories(folder, ec);
    return !ec;
}

bool readAll(int fd, uint8_t* buf, size_t len) {
    while (len > 0) {
        const ssize_t n = ::read(fd, buf, len);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        buf += n;
        len -= static_cast<size_t>(n);
    }
    return true;
}

bool writeAll(int fd, const uint8_t* buf, size_t len) {
    if (g_failWrites > 0) {
        --g_failWrites;
        return false;
    }
    while (len > 0) {
        const ssize_t n = writeSome(fd, buf, len);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        buf += n;
        len -= static_cast<size_t>(n);
    }
    return true;
}

// Writes bytes to a new temporary file in folder, synced to disk; its path, or empty when it could
// not be written whole (nothing is left then).
fs::path writeTempFile(const fs::path& folder, const char* tag, const uint8_t* data, size_t len) {
    fs::path path;
    Fd fd(createTemp(folder, tag, path));
    if (fd.get() < 0) return {};
    const bool ok = writeAll(fd.get(), data, len) && ::fsync(fd.get()) == 0;
    if (fd.close() && ok) return path;
    removeFile(path);
    return {};
}

fs::path copyToTemp(const fs::path& from, const fs::path& folder, const char* tag) {
    std::error_code ec;
    const auto size = fs::file_size(from, ec);
    if (ec) return {};
    Fd in(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0) return {};
    std::unique_ptr<uint8_t[]> buf(new (std::nothrow) uint8_t[size ? size : 1]);
    if (!buf || !readAll(in.get(), buf.get(), size)) return {};
    return writeTempFile(folder, tag, buf.get(), size);
}

// The name without its last extension, as the Windows programs take a file's base name (".USR"
// alone has the base name "").
std::string baseName(const fs::path& file) {
    const std::string name = file.filename().string();
    return name.substr(0, name.rfind('.'));
}

// Where the old bytes of target go: its base name with ".BAK" in backupDir, or, where that names
// the target itself (a kept backup saved over), its whole name with ".BAK", so that they are kept.
fs::path backupOf(const fs::path& target, const fs::path& backupDir) {
    const fs::path backup = backupDir / (baseName(target) + ".BAK");
    std::error_code ec;
    if (!fs::equivalent(backup, target, ec)) return backup;
    return backupDir / (target.filename().string() + ".BAK");
}

// The bytes of an existing file under a temporary name in folder, until they become its backup;
// the name, or empty. A hard link keeps them without copying, where the link is the user's own to
// rename and remove again (another user's file is copied, as across file systems).
fs::path keepOldBytes(const fs::path& file, const fs::path& folder) {
    if (!makeFolders(folder)) return {};
    struct stat st {};
    const bool own =
        ::stat(file.c_str(), &st) == 0 && (st.st_uid == ::geteuid() || ::geteuid() == 0);
    for (int n = 0; own && n < 100; ++n) {
        const fs::path link =
            folder / (".bak" + std::to_string(::getpid()) + "-" + std::to_string(n) + ".tmp");
        if (linkFile(file, link)) return link;
        if (errno != EEXIST) break;
    }
    return copyToTemp(file, folder, "bak");
}

// The file a target names: where a link points, so that the link stays and the file it names is
// saved; the target itself otherwise (a link to nothing is replaced).
fs::path linkedFile(const fs::path& target) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(target, ec))) return target;
    const fs::path file = fs::canonical(target, ec);
    return ec ? target : file;
}

void arrangeArea(DbImage& image, const Section& s, int records, int bytes) {
    for (int rec = 0; rec < records; ++rec) {
        uint8_t* p = image.bytes(size_t(s.offset) + size_t(rec) * size_t(s.stride), size_t(bytes));
        if (!p) return;
        for (int i = 0; i < bytes; ++i)
            p[i] = ReverseBits(p[i]);
    }
}

// Puts the image in file order for the length of a write and back whatever happens.
class FileOrder {
public:
    FileOrder(DbReporter& reporter, DbImage& image) : m_reporter(reporter), m_image(image) {
        ArrangeAllBitAreas(m_reporter, m_image);
    }
    ~FileOrder() {
        if (!m_released) ArrangeAllBitAreas(m_reporter, m_image);
    }
    FileOrder(const FileOrder&) = delete;
    FileOrder& operator=(const FileOrder&) = delete;
    // The image is freed in file order: arranging it back would be work for nothing.
    void freeImage() {
        m_released = true;
        m_image.free();
    }

private:
    DbReporter& m_reporter;
    DbImage& m_image;
    bool m_released = false;
};

enum class AfterSave { KeepImage, FreeImage };

// Writes the image to a temporary file beside target and, once it is complete and synced, keeps
// the old target's bytes under a temporary name, renames the new file over target, and only then
// makes the kept bytes the backup: a failure at any step leaves target and an earlier backup as
// they were.
bool saveImage(const fs::path& target, const fs::path& backupDir, DbReporter& reporter,
               AfterSave after) {
    if (!g_image.loaded) {
        reporter.logMessage(LogError, slotText(reporter, 40));
        return false;
    }
    const fs::path file = linkedFile(target);
    std::error_code ec;
    const bool replacing = fs::is_regular_file(file, ec);
    const fs::path backup = replacing ? backupOf(target, backupDir) : fs::path();
    FileOrder fileOrder(reporter, g_image);
    const fs::path fresh =
        writeTempFile(file.parent_path(), "new", g_image.data.get(), g_image.size);
    fs::path old =
        fresh.empty() || !replacing ? fs::path() : keepOldBytes(file, backup.parent_path());
    bool saved = !fresh.empty() && (!replacing || !old.empty()) && renameFile(fresh, file);
    if (!saved) {
        removeFile(fresh);
        removeFile(old);
    } else if (replacing) {
        saved = renameFile(old, backup);
        // No backup can take the old bytes: they go back over the new file, so that the save
        // changes nothing; should even that fail, they stay under their temporary name.
        if (!saved && !renameFile(old, file)) old.clear();
        // A rename onto another name of the same file (an earlier backup linked to it) does
        // nothing, and the temporary name would stay.
        if (!old.empty()) removeFile(old);
        if (saved) reporter.logMessage(LogDetail, slotText(reporter, 36));
    }
    if (!saved) {
        reporter.logMessage(LogError, slotText(reporter, 37));
        g_session.DbFileError = true;
        return false;
    }
    reporter.logMessage(0, target.string() + slotText(reporter, 38));
    if (after == AfterSave::FreeImage) fileOrder.freeImage();
    return true;
}

} // namespace

DbImage& dbImage() { return g_image; }
DbSession& dbSession() { return g_session; }
bool DbLoaded() { return g_image.loaded; }

void freeDbImage() { g_image.free(); }

void resetDbSession() {
    freeDbImage();
    g_session = DbSession{};
    g_failWrites = 0;
    g_faults = FileFaults{};
}

bool IsOwnModelHeader() { return IsOwnModelHeader(g_session.MpHeaderCopy); }
bool IsHotelEdition() { return IsHotelEdition(g_session.MpHeaderCopy); }

void holdDbFile(const fs::path& path) {
    // Kept absolute: the exit save writes this file even after the current folder has moved.
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    g_session.CurrentFilePath = (ec ? path : absolute).string();
}

void failNextFileWritesForTesting(int n) { g_failWrites = n; }
void injectFileFaultsForTesting(FileFaults faults) { g_faults = std::move(faults); }

bool loadDbFile(const fs::path& path, DbReporter& reporter) {
    g_session.DbFileError = false;

    // Opened for reading and writing, as the file being edited is, so that a file the program
    // could not write back is refused here. Non-blocking, so that a named pipe or device is
    // refused below instead of waiting in open; reads of a regular file ignore the flag.
    Fd fd(::open(path.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat st {};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        reporter.logMessage(LogError, slotText(reporter, 29));
        reporter.logMessage(LogError,
                            "Abnormal file operation was happened. Close program and re-run.");
        g_session.DbFileError = true;
        return false;
    }
    const size_t size = static_cast<size_t>(st.st_size);

    // A file too short to hold the model code is invalid; one that names another model is of
    // another system whatever its size; one of the build's model shorter than the image is
    // invalid too, as it would let the accessors run past its end.
    MpHeader header{};
    constexpr size_t kModelCodeEnd = kMpHeaderStart + kMpEditionByte + 1;
    if (size < kModelCodeEnd || ::pread(fd.get(), header.data(), header.size(), kMpHeaderStart) <
                                    static_cast<ssize_t>(kModelCodeEnd - kMpHeaderStart)) {
        reporter.messageBox("This is the Invalid DB file");
        return false;
    }
    if (!IsOwnModelHeader(header)) {
        reporter.messageBox("This is the DB file of another QVT System");
        return false;
    }
    if (size < static_cast<size_t>(DbImageSize())) {
        reporter.messageBox("This is the Invalid DB file");
        return false;
    }
    const DbVersionInfo version = DetectDbVersion(header, g_session.DbVersion);
    if (version.oldReadOnly) reporter.messageBox(kOldVersionMessage);
    reporter.logMessage(0, slotText(reporter, 30) + path.string() + "].");

    std::unique_ptr<uint8_t[]> data(new (std::nothrow) uint8_t[size]);
    if (!data || !readAll(fd.get(), data.get(), size)) {
        reporter.logMessage(LogError, slotText(reporter, 32));
        g_session.DbFileError = true;
        return false;
    }
    fd.close();

    if (g_image.loaded) {
        freeDbImage();
        reporter.logMessage(LogDetail, slotText(reporter, 31));
    }
    g_image.data = std::move(data);
    g_image.size = size;
    g_image.loaded = true;
    holdDbFile(path);
    g_session.MpHeaderCopy = header;
    g_session.DbVersion = version.version;
    g_session.DbRevisionLevel = version.revisionLevel;
    g_session.OldDbReadOnly = version.oldReadOnly;
    reporter.logMessage(0, slotText(reporter, 33));

    ArrangeAllBitAreas(reporter, g_image);
    ResetStationWorkTable();
    init_tbl_lcr_ldt();
    return true;
}

bool saveDbFile(const fs::path& target, const fs::path& backupDir, DbReporter& reporter) {
    return saveImage(target, backupDir, reporter, AfterSave::KeepImage);
}

bool saveDbFileAs(const fs::path& target, DbReporter& reporter) {
    return saveDbFile(target, target.parent_path(), reporter);
}

bool saveDbFileAtExit(const fs::path& startupDir, DbReporter& reporter) {
    return saveImage(g_session.CurrentFilePath, dataFolderUnder(startupDir), reporter,
                     AfterSave::FreeImage);
}

fs::path entryUnder(const fs::path& parent, const std::string& spelling, bool folder) {
    auto sameName = [&](const std::string& name) {
        return std::equal(
            name.begin(), name.end(), spelling.begin(), spelling.end(),
            [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
    };
    auto isKind = [folder](const fs::path& path, std::error_code& ec) {
        return folder ? fs::is_directory(path, ec) : fs::is_regular_file(path, ec);
    };
    std::error_code ec;
    if (isKind(parent / spelling, ec)) return parent / spelling;
    fs::directory_iterator it(parent.empty() ? fs::path(".") : parent, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec))
        if (std::error_code typeError;
            sameName(it->path().filename().string()) && isKind(it->path(), typeError))
            return parent / it->path().filename();
    return parent / spelling;
}

void ArrangeBitAreas(DbReporter& reporter, DbImage& image, int area) {
    const BuildProfile& p = activeProfile();
    switch (area) {
    case 0:
        arrangeArea(image, p.section(Sec::Station), p.noOfStns + 1, p.stnBitAreaBytes);
        reporter.logLine(LogWindow, "[Message] __prot_pgm_stn_data bit area is arranged.");
        break;
    case 1:
        arrangeArea(image, p.section(Sec::CoLine), p.noOfCols + 1, p.colBitAreaBytes);
        reporter.logLine(LogWindow, "[Message] __prot_pgm_col_data bit area is arranged.");
        break;
    case 2:
        arrangeArea(image, p.section(Sec::System), 1, p.sysBitAreaBytes);
        reporter.logLine(LogWindow, "[Message] __prot_pgm_sys_data bit area is arranged.");
        break;
    default:
        break;
    }
}

void ArrangeAllBitAreas(DbReporter& reporter, DbImage& image) {
    for (int area = 0; area < 3; ++area)
        ArrangeBitAreas(reporter, image, area);
}
