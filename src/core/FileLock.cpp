/*
 * Holds an exclusive lock for a path from construction to destruction. Failure to get it throws
 * nothing here, so callers have to ask isLocked. On Unix the lock is an flock on the file itself,
 * dropped by closing the descriptor; elsewhere it is a QLockFile beside it.
 */
#include "core/FileLock.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace brickyard {

#ifdef Q_OS_UNIX

FileLock::FileLock(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    // Each round follows one replacement of the file by another writer.
    for (int round = 0; round < 1000; ++round) {
        // Not blocking: a named pipe would wait for a writer.
        const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            return;
        }
        struct stat locked {};
        int result = ::fstat(fd, &locked);
        if (result != 0 || !S_ISREG(locked.st_mode)) {
            ::close(fd);
            return;
        }
        while ((result = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        // While this waited, a writer may have renamed a new file over the name. A lock on the old
        // inode would not hold off those who open the new one, so device and inode must match, or
        // the next round starts over.
        struct stat now {};
        if (result == 0 && ::stat(name.constData(), &now) == 0 && now.st_dev == locked.st_dev &&
            now.st_ino == locked.st_ino) {
            fd_ = fd;
            return;
        }
        ::close(fd);
        if (result != 0) {
            return;
        }
    }
}

FileLock::~FileLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool FileLock::isLocked() const {
    return fd_ >= 0;
}

#else

FileLock::FileLock(const QString& path) {
    if (!QFile::exists(path)) {
        return;
    }
    auto lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
    if (lock->lock()) {
        lock_ = std::move(lock);
    }
}

FileLock::~FileLock() = default;

bool FileLock::isLocked() const {
    return lock_ != nullptr;
}

#endif

} // namespace brickyard
