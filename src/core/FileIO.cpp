#include "core/FileIO.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include "core/Error.h"
#include "core/FileLimits.h"

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QDateTime>
#include <QSaveFile>
#endif

namespace brickyard {
namespace {

Error CannotOpen(const QString& path) {
    return Error(QStringLiteral("Cannot open file %1").arg(DisplayPath(path)));
}

Error CannotCreate(const QString& path) {
    return Error(QStringLiteral("Cannot create file %1").arg(DisplayPath(path)));
}

Error CannotWrite(const QString& path, const QString& reason) {
    return Error(QStringLiteral("Cannot write file %1: %2").arg(DisplayPath(path), reason));
}

Error NotARegularFile(const QString& path) {
    return CannotWrite(path, QStringLiteral("it is not a regular file"));
}

Error TooLarge(const QString& path, qint64 size, qint64 maxBytes) {
    // In one step: a path may hold "%2".
    return Error(QStringLiteral("File %1 is too large (%2 bytes, at most %3)")
                     .arg(DisplayPath(path), QString::number(size), QString::number(maxBytes)));
}

// The file a path leads to: symbolic links followed as far as they go, also
// to a file that does not exist yet (which writing then creates).
QString LinkTarget(const QString& path) {
    QFileInfo info(path);
    for (int depth = 0; depth < 64 && info.isSymLink(); ++depth) {
        info.setFile(info.symLinkTarget());
    }
    return info.filePath();
}

#ifdef Q_OS_UNIX

QString SystemReason() {
    return qt_error_string(errno);
}

FileStamp StampFrom(const struct stat& status) {
#ifdef Q_OS_DARWIN
    const timespec& modified = status.st_mtimespec;
#else
    const timespec& modified = status.st_mtim;
#endif
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
            static_cast<qint64>(status.st_size),
            static_cast<qint64>(modified.tv_sec) * 1'000'000'000 +
                static_cast<qint64>(modified.tv_nsec)};
}

// An open file descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }
    // Closes now, reporting whether the last of the data went out well.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// A file removed when this goes, unless kept.
class RemovedUnlessKept {
public:
    explicit RemovedUnlessKept(QByteArray name) : name_(std::move(name)) {}
    ~RemovedUnlessKept() {
        if (!name_.isEmpty()) {
            ::unlink(name_.constData());
        }
    }
    RemovedUnlessKept(const RemovedUnlessKept&) = delete;
    RemovedUnlessKept& operator=(const RemovedUnlessKept&) = delete;

    void keep() { name_.clear(); }
    // Removes it now.
    void remove() {
        ::unlink(name_.constData());
        name_.clear();
    }

private:
    QByteArray name_;
};

// Writes all the bytes from the start of the file. errno tells why not.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (n == 0) {
                errno = EIO;
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A new empty file with a short random name in the folder, open for
// writing; -1 with errno when none can be made. The name is short so that a
// target whose own name is near the system's limit still leaves room.
int CreateTemporary(const QByteArray& folder, QByteArray& name) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folder + "/.brickyard-";
        for (int i = 0; i < 8; ++i) {
            name += kLetters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof kLetters) -
                                                                 1)];
        }
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// Gives the new file the old one's owner, group and mode bits; false where
// the system does not allow it (a user may not give a file away, nor set a
// group they are not in).
bool TakeAttributes(int fd, const struct stat& old) {
    struct stat now {};
    if (::fstat(fd, &now) != 0) {
        return false;
    }
    // Owner first: changing it clears the set-user-ID and set-group-ID bits.
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
        ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        return false;
    }
    if (::fchmod(fd, old.st_mode & 07777) != 0 || ::fstat(fd, &now) != 0) {
        return false;
    }
    return now.st_uid == old.st_uid && now.st_gid == old.st_gid &&
           (now.st_mode & 07777) == (old.st_mode & 07777);
}

// Writes the bytes over the file itself, which keeps its inode, links,
// owner and mode.
FileStamp WriteInPlace(const QString& path, const QByteArray& target,
                       std::span<const std::uint8_t> bytes) {
    Descriptor fd(::open(target.constData(), O_WRONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.isOpen()) {
        throw CannotWrite(path, SystemReason());
    }
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0) {
        throw CannotWrite(path, SystemReason());
    }
    if (!S_ISREG(status.st_mode)) {
        throw NotARegularFile(path);
    }
    const auto size = static_cast<off_t>(bytes.size());
#ifdef Q_OS_LINUX
    // Room for the longer file first, so a full disk fails it before the
    // file changes. Not every file system can reserve room.
    if (size > status.st_size && ::fallocate(fd.get(), 0, 0, size) != 0 && errno != EOPNOTSUPP &&
        errno != ENOSYS) {
        throw CannotWrite(path, SystemReason());
    }
#endif
    if (!WriteAll(fd.get(), bytes) || ::ftruncate(fd.get(), size) != 0 || ::fsync(fd.get()) != 0 ||
        ::fstat(fd.get(), &status) != 0 || !fd.close()) {
        throw CannotWrite(path, SystemReason());
    }
    return StampFrom(status);
}

#endif

} // namespace

QString DisplayPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

ByteArray ReadWholeFile(const QString& path, qint64 maxBytes) {
    QFile file(path);
    // Only a plain file has an end: opening a named pipe waits for a writer,
    // and a device such as /dev/zero never ends.
    if (path.isEmpty() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        throw CannotOpen(path);
    }
    const qint64 size = file.size();
    if (size > maxBytes) {
        throw TooLarge(path, size, maxBytes);
    }
    ByteArray bytes(static_cast<std::size_t>(size));
    qint64 total = size == 0 ? 0 : file.read(reinterpret_cast<char*>(bytes.data()), size);
    // A file that grows while it is read is read on, within the limit.
    constexpr qint64 kChunk = 4096;
    std::uint8_t more[kChunk];
    qint64 got = 0;
    while (total == static_cast<qint64>(bytes.size()) &&
           (got = file.read(reinterpret_cast<char*>(more), kChunk)) > 0) {
        total += got;
        if (total > maxBytes) {
            throw TooLarge(path, total, maxBytes);
        }
        bytes.insert(bytes.end(), more, more + got);
    }
    if (total < 0 || got < 0 || file.error() != QFileDevice::NoError) {
        throw CannotOpen(path);
    }
    bytes.resize(static_cast<std::size_t>(total));
    return bytes;
}

ByteArray ReadWholeFile(const QString& path) {
    return ReadWholeFile(path, kMaxImageBytes);
}

QString ReadWholeTextFile(const QString& path, qint64 maxBytes) {
    const ByteArray bytes = ReadWholeFile(path, maxBytes);
    return QString::fromUtf8(reinterpret_cast<const char*>(bytes.data()),
                             static_cast<qsizetype>(bytes.size()));
}

#ifdef Q_OS_UNIX

std::optional<FileStamp> StampOf(const QString& path) {
    struct stat status {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return std::nullopt;
    }
    return StampFrom(status);
}

bool SameFile(const QString& a, const QString& b) {
    const std::optional<FileStamp> first = StampOf(a);
    const std::optional<FileStamp> second = StampOf(b);
    return first && second && first->device == second->device && first->inode == second->inode;
}

FileStamp WriteWholeFile(const QString& path, std::span<const std::uint8_t> bytes) {
    if (path.isEmpty()) {
        throw CannotCreate(path);
    }
    const QString targetPath = LinkTarget(path);
    const QByteArray target = QFile::encodeName(targetPath);
    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (!exists && errno == ELOOP) {
        throw CannotWrite(path, SystemReason());
    }
    if (exists) {
        if (S_ISDIR(old.st_mode)) {
            throw CannotCreate(path);
        }
        if (!S_ISREG(old.st_mode)) {
            throw NotARegularFile(path);
        }
        if (::access(target.constData(), W_OK) != 0) {
            throw CannotWrite(path, SystemReason());
        }
        // A new file would take the place of one name only.
        if (old.st_nlink > 1) {
            return WriteInPlace(path, target, bytes);
        }
    }
    QByteArray temporaryName;
    Descriptor fd(CreateTemporary(QFile::encodeName(QFileInfo(targetPath).path()), temporaryName));
    if (!fd.isOpen()) {
        // The folder may not be written, but the file may.
        if (exists) {
            return WriteInPlace(path, target, bytes);
        }
        throw CannotCreate(path);
    }
    RemovedUnlessKept temporary(temporaryName);
    if (exists && !TakeAttributes(fd.get(), old)) {
        fd.close();
        temporary.remove();
        return WriteInPlace(path, target, bytes);
    }
    struct stat written {};
    if (!WriteAll(fd.get(), bytes) || ::fsync(fd.get()) != 0 || ::fstat(fd.get(), &written) != 0 ||
        !fd.close() || ::rename(temporaryName.constData(), target.constData()) != 0) {
        throw CannotWrite(path, SystemReason());
    }
    temporary.keep();
    return StampFrom(written);
}

#else

std::optional<FileStamp> StampOf(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        return std::nullopt;
    }
    return FileStamp{0, 0, info.size(), info.lastModified().toMSecsSinceEpoch() * 1'000'000};
}

bool SameFile(const QString& a, const QString& b) {
    const QString first = QFileInfo(a).canonicalFilePath();
    return !first.isEmpty() &&
           first.compare(QFileInfo(b).canonicalFilePath(), Qt::CaseInsensitive) == 0;
}

FileStamp WriteWholeFile(const QString& path, std::span<const std::uint8_t> bytes) {
    const QFileInfo existing(LinkTarget(path));
    if (path.isEmpty() || existing.isDir()) {
        throw CannotCreate(path);
    }
    if (existing.exists() && !existing.isFile()) {
        throw NotARegularFile(path);
    }
    QSaveFile file(path);
    // Written in place where the folder cannot hold a temporary file.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) {
        throw CannotCreate(path);
    }
    const auto size = static_cast<qint64>(bytes.size());
    const qint64 written =
        size == 0 ? 0 : file.write(reinterpret_cast<const char*>(bytes.data()), size);
    // Flushed here, not by commit: commit drops a failure of its own flush
    // (a disk that fills up) and would put a cut-off file in place.
    if (written != size || !file.flush() || !file.commit()) {
        QString reason = file.errorString();
        if (reason.isEmpty() || reason == QStringLiteral("Unknown error")) {
            reason = QStringLiteral("not all of it could be written (is the disk full?)");
        }
        file.cancelWriting();
        throw CannotWrite(path, reason);
    }
    return StampOf(path).value_or(FileStamp{});
}

#endif

} // namespace brickyard
