#include "platform/fileName.h"

#include "platform/views.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool writeAll(int fd, const QByteArray& bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

} // namespace

QString shownName(const std::filesystem::path& path) { return shownText(path.native()); }

QString shownText(const std::string& bytes) {
    QString text = QString::fromUtf8(bytes);
    for (QChar& c : text) {
        if (c.unicode() < 0x20)
            c = QChar(0x2400 + c.unicode());
        else if (c.unicode() == 0x7F)
            c = QChar(0x2421);
    }
    return text;
}

std::filesystem::path typedPath(const QString& text) {
    return QFile::encodeName(text).toStdString();
}

std::filesystem::path typedPath(const QString& text, const std::filesystem::path& known) {
    // The longest leading part of the known path whose text begins the typed one.
    std::filesystem::path part = known;
    for (; !part.empty(); part = part.parent_path()) {
        const QString shown = shownName(part);
        if (text == shown) return part;
        const bool separated = shown.endsWith(QLatin1Char('/'));
        if (text.startsWith(shown + (separated ? QString() : QStringLiteral("/"))))
            return part / typedPath(text.mid(shown.size() + (separated ? 0 : 1)));
        if (part == part.parent_path()) break;
    }
    return typedPath(text);
}

QByteArray pathBytes(const std::filesystem::path& path) {
    return QByteArray::fromStdString(path.native());
}

std::filesystem::path pathOfBytes(const QByteArray& bytes) { return bytes.toStdString(); }

int addFileRow(ListView* list, const std::filesystem::path& name, const QStringList& subItems,
               int imageIndex) {
    const int row = list->addItem(shownName(name), subItems, imageIndex);
    list->setItemData(row, pathBytes(name));
    return row;
}

std::filesystem::path fileRowName(const ListView* list, int row) {
    return pathOfBytes(list->itemData(row).toByteArray());
}

bool saveFileBytes(const std::filesystem::path& path, const QByteArray& bytes) {
    // A file reached through a link is written where the link points.
    std::error_code error;
    const bool linked = std::filesystem::is_symlink(std::filesystem::symlink_status(path, error));
    const std::filesystem::path target = linked ? std::filesystem::canonical(path, error) : path;
    if (linked && error) return false;
    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    // A file the user may not write is refused, as its own writing would be, even where its
    // folder would let a new file take its place.
    if (existed && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return false;
    std::string name = (target.parent_path() / ".newXXXXXX").native();
    if (target.parent_path().empty()) name = ".newXXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        if (!existed || (errno != EACCES && errno != EPERM)) return false;
        const int direct = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
        if (direct < 0) return false;
        // The room for the new text is taken before the old text is touched: a file that cannot
        // grow (a full disk, the file-size limit) keeps its old text whole.
        const bool written =
            (bytes.isEmpty() || ::posix_fallocate(direct, 0, off_t(bytes.size())) == 0) &&
            writeAll(direct, bytes) && ::ftruncate(direct, off_t(bytes.size())) == 0 &&
            ::fsync(direct) == 0;
        return ::close(direct) == 0 && written;
    }
    const bool written = ::fchmod(fd, existed ? old.st_mode & 07777 : 0644) == 0 &&
                         writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (::close(fd) == 0 && written && ::rename(name.c_str(), target.c_str()) == 0) return true;
    ::unlink(name.c_str());
    return false;
}
