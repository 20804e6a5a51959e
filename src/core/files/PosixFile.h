#pragma once

// Small pieces of POSIX file handling shared by the writer and its journal.

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <cstdint>
#include <span>
#include <utility>

#include <QByteArray>
#include <QString>

#include "core/files/FileIO.h"

#include <sys/stat.h>
#include <unistd.h>

namespace brickyard::posix {

// An open file descriptor, closed when it goes.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }
    // Gives the descriptor up without closing it.
    int release() { return std::exchange(fd_, -1); }
    // Closes now, reporting whether the last of the data went out well.
    bool close() {
        const int fd = std::exchange(fd_, -1);
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_ = -1;
};

// The system's words for errno.
QString SystemReason();

// Writes all the bytes at the offset. errno tells why not.
bool WriteAllAt(int fd, std::span<const std::uint8_t> bytes, std::uint64_t offset);

// Reads exactly the file's first `size` bytes into `bytes`; false with errno
// when the file is shorter or cannot be read.
bool ReadAllAt(int fd, std::span<std::uint8_t> bytes);

// Waits for an exclusive flock on the open file at most `milliseconds`;
// false when another holder kept it that long (or errno for other failures).
bool LockWithin(int fd, int milliseconds);

// The stamp of the file fstat or stat described.
FileStamp StampFrom(const struct stat& status);

// Whether both describe one file.
inline bool SameInode(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The process id a name of the form prefix + "<id>-..." carries; 0 for any
// other name.
pid_t WriterOf(const char* name, const QByteArray& prefix);

// A name of the writer's own: prefix + "<process id>-<random>".
QByteArray OwnName(const QByteArray& prefix);

// Removes the hidden files a writer that died left in the folder: names
// beginning with `prefix` followed by the process id of a process that no
// longer runs, owned by this user, and not locked (a live writer holds a lock
// on its own from the moment it makes it).
void RemoveDeadWritersFiles(int folderFd, const QByteArray& prefix);

// A new empty file in the folder named prefix + "<process id>-<random>",
// open for reading and writing and locked, with the mode bits the umask
// leaves of `mode`; -1 with errno when none can be made.
int CreateOwnFile(int folderFd, const QByteArray& prefix, QByteArray& name, mode_t mode = 0666);

} // namespace brickyard::posix

#endif
