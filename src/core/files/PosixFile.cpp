/*
 * Works on open descriptors and on names relative to an open folder, and reports failures through
 * errno. A temporary file's name carries its writer's process id, and the writer holds a flock on
 * it: CreateOwnFile sets up both, and RemoveDeadWritersFiles tests both before it removes a file.
 * Whole reads and writes share one loop that carries on after partial transfers.
 */
#include "core/files/PosixFile.h"

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <ctime>

#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>

namespace brickyard::posix {

QString SystemReason() {
    return qt_error_string(errno);
}

namespace {

// pwrite or pread until every byte is through: interrupted calls are made
// again, and a call that moves nothing counts as an input/output error.
template <typename Transfer>
bool TransferAll(std::size_t size, std::uint64_t offset, Transfer transfer) {
    std::size_t done = 0;
    while (done < size) {
        // One call may move only part: with size 10 and offset 100, after 4 bytes the next call
        // starts at byte 4 of the buffer and 104 of the file.
        const ssize_t n = transfer(done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (n == 0) {
                // A call that returns 0 sets no errno, so callers would otherwise report a stale
                // reason.
                errno = EIO;
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

FileStamp StampFrom(const struct stat& status) {
#ifdef Q_OS_DARWIN
    const timespec& modified = status.st_mtimespec;
    const timespec& changed = status.st_ctimespec;
#else
    const timespec& modified = status.st_mtim;
    const timespec& changed = status.st_ctim;
#endif
    const auto nanoseconds = [](const timespec& time) {
        // Widened before multiplying, so the product is computed in 64 bits: 2 s and 5 ns give
        // 2000000005.
        return static_cast<qint64>(time.tv_sec) * 1'000'000'000 + static_cast<qint64>(time.tv_nsec);
    };
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
            static_cast<qint64>(status.st_size), nanoseconds(modified), nanoseconds(changed)};
}

bool WriteAllAt(int fd, std::span<const std::uint8_t> bytes, std::uint64_t offset) {
    return TransferAll(bytes.size(), offset, [&](std::size_t done, off_t at) {
        return ::pwrite(fd, bytes.data() + done, bytes.size() - done, at);
    });
}

bool ReadAllAt(int fd, std::span<std::uint8_t> bytes) {
    return TransferAll(bytes.size(), 0, [&](std::size_t done, off_t at) {
        return ::pread(fd, bytes.data() + done, bytes.size() - done, at);
    });
}

bool LockWithin(int fd, int milliseconds) {
    constexpr int kStep = 20;
    // Counts the pauses asked for, not the clock. With 50 ms it tries at 0, 20, 40 and 60, then
    // gives up; with 0 it tries once.
    for (int waited = 0;; waited += kStep) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            return true;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            return false;
        }
        if (waited >= milliseconds) {
            // The last try may have ended in EINTR; callers take EWOULDBLOCK alone to mean that
            // another holder kept the lock.
            errno = EWOULDBLOCK;
            return false;
        }
        const timespec pause{0, kStep * 1'000'000L};
        ::nanosleep(&pause, nullptr);
    }
}

pid_t WriterOf(const char* name, const QByteArray& prefix) {
    const QByteArray text(name);
    if (!text.startsWith(prefix)) {
        return 0;
    }
    // With the prefix ".brickyard-", the name ".brickyard-412-a1b2c3" gives 412. A name without a
    // second dash or with no number there gives 0.
    const qsizetype dash = text.indexOf('-', prefix.size());
    bool ok = false;
    const long id = dash < 0 ? 0 : text.mid(prefix.size(), dash - prefix.size()).toLong(&ok);
    return ok && id > 0 ? static_cast<pid_t>(id) : 0;
}

QByteArray OwnName(const QByteArray& prefix) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = prefix + QByteArray::number(::getpid()) + '-';
    for (int i = 0; i < 6; ++i) {
        // The array's size counts the closing null, so one is taken off to draw only from the 36
        // letters and digits.
        name +=
            kLetters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof kLetters) - 1)];
    }
    return name;
}

void RemoveDeadWritersFiles(int folderFd, const QByteArray& prefix) {
    // Opened anew because closedir closes the descriptor it reads from, and the caller's folderFd
    // must stay open.
    const int listFd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0) {
        return;
    }
    DIR* folder = ::fdopendir(listFd);
    if (folder == nullptr) {
        ::close(listFd);
        return;
    }
    while (const dirent* entry = ::readdir(folder)) {
        // Signal 0 sends nothing and only asks whether the process exists. An id of 0 must be
        // skipped first, as kill would take it for the caller's own process group.
        const pid_t writer = WriterOf(entry->d_name, prefix);
        // A process of another user answers EPERM: it is alive.
        if (writer == 0 || writer == ::getpid() || ::kill(writer, 0) == 0 || errno != ESRCH) {
            continue;
        }
        const Descriptor file(
            ::openat(folderFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat status {};
        // The process id alone is not enough: the file must also be a regular one of this user
        // with no other name, and its lock must be free.
        if (!file.isOpen() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
            status.st_uid != ::geteuid() || status.st_nlink != 1 ||
            ::flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
            continue;
        }
        struct stat named {};
        // The name may lead to another file since it was opened; it is removed only while it still
        // names the file locked here.
        if (::fstatat(folderFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            SameInode(status, named)) {
            ::unlinkat(folderFd, entry->d_name, 0);
        }
    }
    ::closedir(folder);
}

int CreateOwnFile(int folderFd, const QByteArray& prefix, QByteArray& name, mode_t mode) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        // O_EXCL refuses a name already taken, so a clash draws a new one. On success `name` holds
        // the name of the file made.
        name = OwnName(prefix);
        const int fd = ::openat(folderFd, name.constData(),
                                O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) {
            // Nobody else has it yet: the lock is granted at once.
            ::flock(fd, LOCK_EX | LOCK_NB);
            return fd;
        }
        if (errno != EEXIST) {
            return -1;
        }
    }
    return -1;
}

} // namespace brickyard::posix

#endif
