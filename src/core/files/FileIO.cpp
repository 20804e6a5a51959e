#include "core/files/FileIO.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/Error.h"
#include "core/Text.h"
#include "core/files/FileLimits.h"

#include "core/files/WriteJournal.h"

#ifdef Q_OS_UNIX
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/files/PosixFile.h"
#ifdef Q_OS_LINUX
#include <sys/xattr.h>
#endif
#else
#include <QDateTime>
#include <QSaveFile>
#endif

namespace brickyard {
namespace {

Error CannotOpen(const QString& path) {
    return Error(QCoreApplication::translate("brickyard::Errors", "Cannot open file %1")
                     .arg(DisplayPath(path)));
}

Error CannotCreate(const QString& path) {
    return Error(QCoreApplication::translate("brickyard::Errors", "Cannot create file %1")
                     .arg(DisplayPath(path)));
}

Error CannotWrite(const QString& path, const QString& reason) {
    return Error(QCoreApplication::translate("brickyard::Errors", "Cannot write file %1: %2")
                     .arg(DisplayPath(path), reason));
}

Error NotARegularFile(const QString& path) {
    return CannotWrite(
        path, QCoreApplication::translate("brickyard::Errors", "it is not a regular file"));
}

Error TooLarge(const QString& path, qint64 size, qint64 maxBytes) {
    // In one step: a path may hold "%2".
    return Error(QCoreApplication::translate("brickyard::Errors",
                                             "File %1 is too large (%2 bytes, at most %3)")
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

using posix::Descriptor;
using posix::StampFrom;
using posix::SystemReason;

// The hidden name of a temporary file, followed by the writer's process id.
const QByteArray kTemporaryPrefix = QByteArrayLiteral(".brickyard-");
// How much is written between two steps a test may stop the process at.
constexpr std::size_t kPieceBytes = std::size_t{1} << 20;

Error Replaced(const QString& path) {
    return CannotWrite(
        path, QCoreApplication::translate("brickyard::Errors",
                                          "another file has taken its place since it was read"));
}

// Who may read the file written: as the old file allowed (a new one, as
// the umask allows), or only the user.
enum class Access { AsBefore, OwnerOnly };

// A file in a folder removed when this goes, unless kept.
class RemovedUnlessKept {
public:
    RemovedUnlessKept(int folder, QByteArray name) : folder_(folder), name_(std::move(name)) {}
    ~RemovedUnlessKept() { remove(); }
    RemovedUnlessKept(const RemovedUnlessKept&) = delete;
    RemovedUnlessKept& operator=(const RemovedUnlessKept&) = delete;

    void keep() { name_.clear(); }
    void remove() {
        if (!name_.isEmpty()) {
            ::unlinkat(folder_, name_.constData(), 0);
            name_.clear();
        }
    }

private:
    int folder_;
    QByteArray name_;
};

// Copies every extended attribute of `from` (the access control list is
// one) to `to`; false when one cannot be read or set.
bool CopyExtendedAttributes(int from, int to) {
#ifdef Q_OS_LINUX
    ssize_t size = ::flistxattr(from, nullptr, 0);
    if (size < 0) {
        return errno == ENOTSUP;
    }
    QByteArray names(size, '\0');
    size = size == 0 ? 0 : ::flistxattr(from, names.data(), static_cast<std::size_t>(names.size()));
    if (size < 0) {
        return false;
    }
    names.truncate(size);
    for (const QByteArray& name : names.split('\0')) {
        if (name.isEmpty()) {
            continue;
        }
        const ssize_t length = ::fgetxattr(from, name.constData(), nullptr, 0);
        QByteArray value(std::max<ssize_t>(length, 0), '\0');
        if (length < 0 ||
            ::fgetxattr(from, name.constData(), value.data(), static_cast<std::size_t>(length)) !=
                length ||
            ::fsetxattr(to, name.constData(), value.constData(),
                        static_cast<std::size_t>(value.size()), 0) != 0) {
            return false;
        }
    }
    return true;
#else
    Q_UNUSED(from)
    Q_UNUSED(to)
    return true;
#endif
}

// Gives the new file the old one's owner, group, extended attributes and
// mode bits; false where the system does not allow it (a user may not give
// a file away, nor set a group they are not in, nor most attributes outside
// the user's namespace). The mode is given again after the last write, which
// clears the set-user-ID and set-group-ID bits.
bool TakeAttributes(int fd, int oldFd, const struct stat& old) {
    struct stat now {};
    if (oldFd < 0 || ::fstat(fd, &now) != 0) {
        return false;
    }
    // Owner first: changing it clears the set-user-ID and set-group-ID bits.
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
        ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        return false;
    }
    if (!CopyExtendedAttributes(oldFd, fd) || ::fchmod(fd, old.st_mode & 07777) != 0 ||
        ::fstat(fd, &now) != 0) {
        return false;
    }
    return now.st_uid == old.st_uid && now.st_gid == old.st_gid &&
           (now.st_mode & 07777) == (old.st_mode & 07777);
}

// Writes the bytes in pieces, letting a test stop the process between two.
bool WriteInPieces(int fd, std::span<const std::uint8_t> bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const std::size_t piece = std::min(kPieceBytes, bytes.size() - done);
        if (!posix::WriteAllAt(fd, bytes.subspan(done, piece), done)) {
            return false;
        }
        done += piece;
        RunWriteStepHook(WriteStep::PartWritten, done);
    }
    return true;
}

// What is to be written, where and how.
struct Request {
    QString path;
    std::span<const std::uint8_t> bytes;
    // The file that was read, which alone may be replaced; none when any may.
    const FileStamp* readAs;
    Access access;
};

// Where a write goes: the folder the target lies in, and its name there.
struct Target {
    Descriptor folder;
    QByteArray name;
};

// The file open for a write in place, checked to be the file found at the
// target before (`old`), made private first for a private file. `status` is
// its stat then.
Descriptor OpenInPlace(const Request& request, const Target& target, const struct stat& old,
                       struct stat& status) {
    const QString& path = request.path;
    Descriptor fd(::openat(target.folder.get(), target.name.constData(),
                           O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd.isOpen()) {
        if (errno == ELOOP) {
            throw Replaced(path);
        }
        throw CannotWrite(path, SystemReason());
    }
    if (::fstat(fd.get(), &status) != 0) {
        throw CannotWrite(path, SystemReason());
    }
    if (!S_ISREG(status.st_mode)) {
        throw NotARegularFile(path);
    }
    if (!posix::SameInode(status, old)) {
        throw Replaced(path);
    }
    ResolveInterruptedWrite(status, path);
    if (request.access == Access::OwnerOnly && (status.st_mode & 077) != 0 &&
        ::fchmod(fd.get(), status.st_mode & 07700) != 0) {
        throw CannotWrite(path, SystemReason());
    }
    if (::fstat(fd.get(), &status) != 0) {
        throw CannotWrite(path, SystemReason());
    }
    return fd;
}

// The bytes over the open file, each step said in the journal first: room
// for a longer file, the pieces, the new length.
void WriteJournalledSteps(WriteJournal& journal, int fd, const Request& request,
                          const struct stat& status) {
    const std::span<const std::uint8_t> bytes = request.bytes;
    const auto size = static_cast<off_t>(bytes.size());
#ifdef Q_OS_LINUX
    // Room for the longer file first, so a full disk fails it before the
    // bytes change. Not every file system can reserve room.
    if (size > status.st_size && !journal.step(0, bytes.size(), [&] {
            return ::fallocate(fd, 0, 0, size) == 0 || errno == EOPNOTSUPP || errno == ENOSYS;
        })) {
        throw CannotWrite(request.path, SystemReason());
    }
#else
    Q_UNUSED(status)
#endif
    // In pieces, each a step of the journal, letting a test stop the
    // process between two.
    for (std::size_t done = 0; done < bytes.size();) {
        const std::size_t piece = std::min(kPieceBytes, bytes.size() - done);
        const std::uint64_t reached =
            std::max<std::uint64_t>(journal.progress().largestSize, done + piece);
        if (!journal.step(done + piece, reached, [&] {
                return posix::WriteAllAt(fd, bytes.subspan(done, piece), done);
            })) {
            throw CannotWrite(request.path, SystemReason());
        }
        done += piece;
        RunWriteStepHook(WriteStep::PartWritten, done);
    }
    if (!journal.step(bytes.size(), bytes.size(), [&] { return ::ftruncate(fd, size) == 0; }) ||
        ::fsync(fd) != 0) {
        throw CannotWrite(request.path, SystemReason());
    }
}

// Writes the bytes over the file itself, which keeps its inode, links,
// owner, mode (the group's and others' permissions taken first for a private
// file) and attributes; the old bytes are journalled meanwhile.
FileStamp WriteInPlace(const Request& request, const Target& target, const struct stat& old) {
    struct stat status {};
    Descriptor fd = OpenInPlace(request, target, old, status);
    {
        WriteJournal journal(fd.get(), status, request.path, request.bytes);
        WriteJournalledSteps(journal, fd.get(), request, status);
        RunWriteStepHook(WriteStep::Written);
        // The owner's writing cleared the set-user-ID and set-group-ID bits;
        // one who is not the owner cannot set them again, as the system means.
        struct stat now {};
        if (::fstat(fd.get(), &now) == 0 && (now.st_mode & 07777) != (status.st_mode & 07777)) {
            ::fchmod(fd.get(), status.st_mode & 07777);
        }
        journal.finish();
    }
    RunWriteStepHook(WriteStep::Finished);
    if (::fstat(fd.get(), &status) != 0 || !fd.close()) {
        throw CannotWrite(request.path, SystemReason());
    }
    return StampFrom(status);
}

// The folder the file the path leads to lies in, open, and its name there.
// The user's links are followed here, once; from here on everything happens
// in that folder, following no link again.
Target OpenTarget(const QString& path) {
    if (path.isEmpty()) {
        throw CannotCreate(path);
    }
    const QFileInfo file(LinkTarget(path));
#ifdef O_PATH
    constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
    constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif
    Target target{Descriptor(::open(QFile::encodeName(file.path()).constData(), kFolderFlags)),
                  QFile::encodeName(file.fileName())};
    if (target.name.isEmpty() || !target.folder.isOpen()) {
        throw CannotCreate(path);
    }
    return target;
}

// Whether a file stands at the target (`old` its stat), one that may be
// written over: a regular file, the one that was read when that is asked,
// put right first when a write in place over it was stopped, and writable.
bool FindOldFile(const Request& request, const Target& target, struct stat& old) {
    const QString& path = request.path;
    if (::fstatat(target.folder.get(), target.name.constData(), &old, AT_SYMLINK_NOFOLLOW) != 0) {
        return false;
    }
    if (S_ISLNK(old.st_mode)) {
        // A link that leads nowhere, or one planted since it was followed.
        throw CannotWrite(path, qt_error_string(ELOOP));
    }
    if (S_ISDIR(old.st_mode)) {
        throw CannotCreate(path);
    }
    if (!S_ISREG(old.st_mode)) {
        throw NotARegularFile(path);
    }
    if (request.readAs != nullptr && !request.readAs->sameFile(StampFrom(old))) {
        throw Replaced(path);
    }
    // A write in place that was stopped is put right (or waited for) first:
    // its journal would otherwise outlive the file it is for.
    ResolveInterruptedWrite(old, path);
    if (::faccessat(target.folder.get(), target.name.constData(), W_OK, 0) != 0) {
        throw CannotWrite(path, SystemReason());
    }
    return true;
}

// The old file open for reading its attributes, checked to be the one found;
// not open when it cannot be opened.
Descriptor OpenOldFile(const Request& request, const Target& target, const struct stat& old) {
    Descriptor oldFd(::openat(target.folder.get(), target.name.constData(),
                              O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat opened {};
    if (oldFd.isOpen() && (::fstat(oldFd.get(), &opened) != 0 || !posix::SameInode(opened, old))) {
        throw Replaced(request.path);
    }
    return oldFd;
}

// Puts the temporary file, whole and synced, in the target's place. Only
// the file that was read is replaced; whatever else stands there, a link
// planted since among them, is replaced, never followed.
FileStamp ReplaceWithTemporary(const Request& request, const Target& target, Descriptor& fd,
                               RemovedUnlessKept& temporary, const QByteArray& temporaryName,
                               const struct stat* old) {
    struct stat now {};
    if (request.readAs != nullptr && old != nullptr &&
        ::fstatat(target.folder.get(), target.name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
        !posix::SameInode(now, *old)) {
        throw Replaced(request.path);
    }
    struct stat written {};
    if (::renameat(target.folder.get(), temporaryName.constData(), target.folder.get(),
                   target.name.constData()) != 0) {
        throw CannotWrite(request.path, SystemReason());
    }
    temporary.keep();
    RunWriteStepHook(WriteStep::Finished);
    if (::fstat(fd.get(), &written) != 0 || !fd.close()) {
        throw CannotWrite(request.path, SystemReason());
    }
    return StampFrom(written);
}

// Writes through a temporary file renamed over the target, which `old`, when
// given, is the stat of; in place after all where the folder cannot hold a
// temporary file or the old file's attributes cannot be given to a new one.
FileStamp WriteThroughTemporary(const Request& request, const Target& target,
                                const struct stat* old) {
    const Descriptor oldFd = old != nullptr ? OpenOldFile(request, target, *old) : Descriptor();
    posix::RemoveDeadWritersFiles(target.folder.get(), kTemporaryPrefix);
    QByteArray temporaryName;
    // A private file is the user's alone from its first moment; any other
    // takes the old file's attributes.
    const bool takesAttributes = old != nullptr && request.access == Access::AsBefore;
    Descriptor fd(posix::CreateOwnFile(target.folder.get(), kTemporaryPrefix, temporaryName,
                                       request.access == Access::OwnerOnly ? 0600 : 0666));
    if (!fd.isOpen()) {
        // The folder may not be written, but the file may.
        if (old != nullptr) {
            return WriteInPlace(request, target, *old);
        }
        throw CannotCreate(request.path);
    }
    RemovedUnlessKept temporary(target.folder.get(), temporaryName);
    RunWriteStepHook(WriteStep::TemporaryCreated);
    if (takesAttributes && !TakeAttributes(fd.get(), oldFd.get(), *old)) {
        fd.close();
        temporary.remove();
        return WriteInPlace(request, target, *old);
    }
    if (!WriteInPieces(fd.get(), request.bytes) || ::fsync(fd.get()) != 0 ||
        (takesAttributes && ::fchmod(fd.get(), old->st_mode & 07777) != 0)) {
        throw CannotWrite(request.path, SystemReason());
    }
    RunWriteStepHook(WriteStep::Written);
    return ReplaceWithTemporary(request, target, fd, temporary, temporaryName, old);
}

FileStamp WriteFile(const Request& request) {
    const Target target = OpenTarget(request.path);
    struct stat old {};
    if (!FindOldFile(request, target, old)) {
        return WriteThroughTemporary(request, target, nullptr);
    }
    // A new file would take the place of one name only.
    if (old.st_nlink > 1) {
        return WriteInPlace(request, target, old);
    }
    return WriteThroughTemporary(request, target, &old);
}

#endif

} // namespace

void RefuseOverwritingInput(const QString& output, const QStringList& inputs) {
    for (const QString& input : inputs) {
        if (SameFile(output, input)) {
            throw Error(QCoreApplication::translate("brickyard::Errors",
                                                    "Cannot write file %1: it is the input file %2")
                            .arg(DisplayPath(output), DisplayPath(input)));
        }
    }
}

void OpenForReading(QFile& file, const QString& path, qint64 maxBytes) {
    // Only a plain file has an end: opening a named pipe waits for a writer,
    // and a device such as /dev/zero never ends.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        throw CannotOpen(path);
    }
    const QIODevice::OpenMode mode = QIODevice::ReadOnly | QIODevice::Unbuffered;
#ifdef Q_OS_UNIX
    Descriptor fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!fd.isOpen() || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        throw CannotOpen(path);
    }
    // Before a byte is read: putting it right changes the bytes.
    ResolveInterruptedWrite(status, path);
    if (!file.open(fd.get(), mode, QFileDevice::AutoCloseHandle)) {
        throw CannotOpen(path);
    }
    fd.release();
#else
    file.setFileName(path);
    if (!file.open(mode)) {
        throw CannotOpen(path);
    }
#endif
    const qint64 size = file.size();
    if (size > maxBytes) {
        throw TooLarge(path, size, maxBytes);
    }
}

ByteArray ReadFileRange(QFile& file, const QString& path, qint64 first, qint64 count) {
    ByteArray bytes(static_cast<std::size_t>(count));
    if (!file.seek(first) ||
        (count > 0 && file.read(reinterpret_cast<char*>(bytes.data()), count) != count)) {
        throw CannotOpen(path);
    }
    return bytes;
}

FileStamp StampOfOpenFile(const QFile& file, const QString& path) {
#ifdef Q_OS_UNIX
    struct stat status {};
    if (::fstat(file.handle(), &status) != 0) {
        throw CannotOpen(path);
    }
    return StampFrom(status);
#else
    Q_UNUSED(file)
    return StampOf(path).value_or(FileStamp{});
#endif
}

ByteArray ReadWholeFile(const QString& path, qint64 maxBytes, FileStamp* stamp) {
    QFile file;
    OpenForReading(file, path, maxBytes);
    const qint64 size = file.size();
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
    if (stamp != nullptr) {
        *stamp = StampOfOpenFile(file, path);
    }
    return bytes;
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
    return WriteFile({path, bytes, nullptr, Access::AsBefore});
}

FileStamp WriteWholeFile(const QString& path, std::span<const std::uint8_t> bytes,
                         const FileStamp& readAs) {
    return WriteFile({path, bytes, &readAs, Access::AsBefore});
}

FileStamp WriteWholePrivateFile(const QString& path, std::span<const std::uint8_t> bytes) {
    return WriteFile({path, bytes, nullptr, Access::OwnerOnly});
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
            reason = QCoreApplication::translate(
                "brickyard::Errors", "not all of it could be written (is the disk full?)");
        }
        file.cancelWriting();
        throw CannotWrite(path, reason);
    }
    return StampOf(path).value_or(FileStamp{});
}

FileStamp WriteWholePrivateFile(const QString& path, std::span<const std::uint8_t> bytes) {
    // The user's own folders are private to them by their access lists.
    return WriteWholeFile(path, bytes);
}

FileStamp WriteWholeFile(const QString& path, std::span<const std::uint8_t> bytes,
                         const FileStamp& readAs) {
    const std::optional<FileStamp> now = StampOf(path);
    if (now && !now->sameFile(readAs)) {
        throw CannotWrite(
            path, QCoreApplication::translate(
                      "brickyard::Errors", "another file has taken its place since it was read"));
    }
    return WriteWholeFile(path, bytes);
}

#endif

} // namespace brickyard
