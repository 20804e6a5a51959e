/*
 * Holds an exclusive lock on a file while a FileLock lives, waiting at most the given time for
 * another holder. On Unix it is a flock on the open file itself, kept through fd_; elsewhere a
 * QLockFile beside the file, kept in lock_. A wait that runs out throws, while a file that is
 * missing or cannot be locked leaves the object unlocked, which isLocked reports.
 */
#include "core/files/FileLock.h"

#include <QCoreApplication>
#include <QFile>

#include "core/Error.h"
#include "core/Text.h"

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/files/PosixFile.h"
#endif

namespace brickyard {

namespace {

Error HeldElsewhere(const QString& path, int waitMilliseconds) {
    return Error(
        QCoreApplication::translate("brickyard::Errors",
                                    "Another program is using %1: it held the file for %2 seconds "
                                    "without finishing. Try again when it is done.")
            .arg(DisplayPath(path))
            .arg(waitMilliseconds / 1000.0));
}

} // namespace

#ifdef Q_OS_UNIX

FileLock::FileLock(const QString& path, int waitMilliseconds) {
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
        if (!posix::LockWithin(fd, waitMilliseconds)) {
            // Read before close, which may change errno. Only a lock held by another throws; other
            // locking failures leave the object unlocked.
            const bool held = errno == EWOULDBLOCK;
            ::close(fd);
            if (held) {
                throw HeldElsewhere(path, waitMilliseconds);
            }
            return;
        }
        // While this waited, a rename may have put a new file at the path. The lock then sits on
        // the old file, so the path is opened again.
        struct stat now {};
        if (::stat(name.constData(), &now) == 0 && now.st_dev == locked.st_dev &&
            now.st_ino == locked.st_ino) {
            fd_ = fd;
            return;
        }
        ::close(fd);
    }
}

FileLock::FileLock(posix::Descriptor file, const QString& path, int waitMilliseconds) {
    if (posix::LockWithin(file.get(), waitMilliseconds)) {
        // Given up only once locked; otherwise the parameter still owns the descriptor and closes
        // it, also when the constructor throws.
        fd_ = file.release();
    } else if (errno == EWOULDBLOCK) {
        throw HeldElsewhere(path, waitMilliseconds);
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

FileLock::FileLock(const QString& path, int waitMilliseconds) {
    if (!QFile::exists(path)) {
        return;
    }
    auto lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
    // Failures other than a lock held elsewhere, such as a folder that may not be written, leave
    // lock_ null.
    if (lock->tryLock(waitMilliseconds)) {
        lock_ = std::move(lock);
    } else if (lock->error() == QLockFile::LockFailedError) {
        throw HeldElsewhere(path, waitMilliseconds);
    }
}

FileLock::~FileLock() = default;

bool FileLock::isLocked() const {
    return lock_ != nullptr;
}

#endif

} // namespace brickyard
