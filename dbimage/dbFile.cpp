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

int createFile(const fs::path& path) {
    if (refuseIn(path.parent_path())) return -1;
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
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

// Writes bytes to a new file at path, synced to disk.
bool writeNewFile(const fs::path& path, const uint8_t* data, size_t len) {
    Fd fd(createFile(path));
    if (fd.get() < 0) return false;
    const bool ok = writeAll(fd.get(), data, len) && ::fsync(fd.get()) == 0;
    return fd.close() && ok;
}

bool copyFileSynced(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    const auto size = fs::file_size(from, ec);
    if (ec) return false;
    Fd in(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0) return false;
    std::unique_ptr<uint8_t[]> buf(new (std::nothrow) uint8_t[size ? size : 1]);
    if (!buf || !readAll(in.get(), buf.get(), size)) return false;
    return writeNewFile(to, buf.get(), size);
}

// A short name in folder for a file a save makes on its way, so it fits wherever the target's
// name fits; the process id keeps two programs saving into one folder apart.
fs::path siblingTemp(const fs::path& folder, const char* tag) {
    return folder / ("." + std::string(tag) + std::to_string(::getpid()) + ".tmp");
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

// Keeps the bytes of an existing file as backup, replacing an older backup of that name.
bool makeBackup(const fs::path& file, const fs::path& backup) {
    if (!makeFolders(backup.parent_path())) return false;
    const fs::path tmp = siblingTemp(backup.parent_path(), "bak");
    removeFile(tmp);
    // A hard link keeps the old bytes without copying them; across file systems copy instead.
    if (!linkFile(file, tmp) && !copyFileSynced(file, tmp)) {
        removeFile(tmp);
        return false;
    }
    const bool renamed = renameFile(tmp, backup);
    // A rename onto another name of the same file (the backup left by a failed save) does
    // nothing, and the temporary name would stay.
    removeFile(tmp);
    return renamed;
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
// the old target's bytes as its backup and renames the new file over target: a failure at any
// step leaves target and an earlier backup as they were.
bool saveImage(const fs::path& target, const fs::path& backupDir, DbReporter& reporter,
               AfterSave after) {
    if (!g_image.loaded) {
        reporter.logMessage(LogError, slotText(reporter, 40));
        return false;
    }
    std::error_code ec;
    const bool replacing = fs::is_regular_file(target, ec);
    const fs::path tmp = siblingTemp(target.parent_path(), "new");
    FileOrder fileOrder(reporter, g_image);
    bool saved = writeNewFile(tmp, g_image.data.get(), g_image.size);
    if (saved && replacing) {
        saved = makeBackup(target, backupOf(target, backupDir));
        if (saved) reporter.logMessage(LogDetail, slotText(reporter, 36));
    }
    if (!saved || !renameFile(tmp, target)) {
        removeFile(tmp);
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
