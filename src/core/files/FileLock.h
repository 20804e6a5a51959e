#pragma once

#include <QString>

#ifdef Q_OS_UNIX
#include "core/files/PosixFile.h"
#else
#include <memory>

#include <QLockFile>
#endif

namespace brickyard {

// An advisory lock on a file for one read-change-write at a time: while one
// holds it, another FileLock on the same file waits, a few seconds at most. Programs that take no
// lock are not stopped. Held from construction until the object goes.
//
// Replacing a file puts a new file at its path, so a writer that waited on
// the old one would read what is no longer there; the lock is therefore
// taken again until it holds the file the path leads to.
class FileLock {
public:
    // How long a writer waits for another to finish.
    static constexpr int kWaitMilliseconds = 5000;

    // Waits for the lock on the file the path leads to, at most
    // waitMilliseconds; then throws Error("Another program is using <path>:
    // ..."). Where there is no regular file to lock, nothing is locked
    // (reading it will fail).
    explicit FileLock(const QString& path, int waitMilliseconds = kWaitMilliseconds);
#ifdef Q_OS_UNIX
    // Waits as above for the lock on a regular file the caller has opened
    // (and so knows to be the one it means), and holds the file open; where
    // the file system cannot lock, nothing is locked. The path names the
    // file in the message.
    FileLock(posix::Descriptor file, const QString& path, int waitMilliseconds = kWaitMilliseconds);
#endif
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool isLocked() const;

private:
#ifdef Q_OS_UNIX
    int fd_ = -1;
#else
    // A lock file beside the file, "<name>.lock", removed when released.
    std::unique_ptr<QLockFile> lock_;
#endif
};

} // namespace brickyard
