#include "platform/singleInstance.h"

#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

std::filesystem::path SingleInstanceGuard::lockFileOf(const QString& name) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    // The name becomes one file name: separators cannot lead it elsewhere.
    QString file = name;
    file.replace(QLatin1Char('/'), QLatin1Char('_'));
    return std::filesystem::path(folder.toStdString()) / (file.toStdString() + ".lock");
}

SingleInstanceGuard::SingleInstanceGuard(const QString& name) {
    const std::filesystem::path path = lockFileOf(name);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        m_acquired = true;
        return;
    }
    int result;
    do {
        result = flock(fd, LOCK_EX | LOCK_NB);
    } while (result < 0 && errno == EINTR);
    if (result < 0) {
        ::close(fd);
        return;
    }
    m_fd = fd;
    m_acquired = true;
}

SingleInstanceGuard::~SingleInstanceGuard() {
    // The file stays: removing it could let a second holder lock a new file while a third still
    // holds the old one.
    if (m_fd >= 0) ::close(m_fd);
}
