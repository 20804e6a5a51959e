/*
 * Keeps the files of one folder, found level by level below a user data folder, and lists, reads,
 * makes, renames and locks them by name. On Unix the constructor walks down to the folder and
 * keeps its descriptor, and later calls resolve names against it, so renaming a folder above does
 * not send them elsewhere. The other branch builds full paths and looks at what stands there
 * before it acts. A folder opened for reading may be absent, which fileNames and read answer with
 * nothing; create, setAside and lock count on one opened for writing.
 */
#include "core/history/StoreFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/Error.h"
#include "core/Text.h"
#include "core/files/FileIO.h"
#include "core/files/PrivateFolder.h"

#ifdef Q_OS_UNIX
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace brickyard {
namespace {

// Goes after the whole name, extension included: "a.bin" becomes "a.bin.damaged", which fileNames
// still lists.
const QString kSetAsideSuffix = QStringLiteral(".damaged");

Error NotARegularFile(const QString& path) {
    return Error(QCoreApplication::translate("brickyard::Errors", "%1 is not a regular file")
                     .arg(DisplayPath(path)));
}

Error NotAFolder(const QString& path) {
    return Error(QCoreApplication::translate("brickyard::Errors", "%1 is not a folder")
                     .arg(DisplayPath(path)));
}

Error CannotCreateFolder(const QString& path) {
    return Error(QCoreApplication::translate("brickyard::Errors", "cannot create folder %1")
                     .arg(DisplayPath(path)));
}

// Both values go into one arg call, which fills the places in a single pass: a path that itself
// holds "%2" stays as it is, where chained calls would replace it.
Error CannotWrite(const QString& path, const QString& reason) {
    return Error(QCoreApplication::translate("brickyard::Errors", "cannot write %1: %2")
                     .arg(DisplayPath(path), reason));
}

Error TooLarge(const QString& path, qint64 size, qint64 maxBytes) {
    return Error(QCoreApplication::translate("brickyard::Errors",
                                             "File %1 is too large (%2 bytes, at most %3)")
                     .arg(DisplayPath(path), QString::number(size), QString::number(maxBytes)));
}

#ifdef Q_OS_UNIX

using posix::Descriptor;

Error CannotOpen(const QString& path) {
    return Error(QCoreApplication::translate("brickyard::Errors", "Cannot open file %1")
                     .arg(DisplayPath(path)));
}

// Flags every open of the store's files carries: a link is not followed, a
// named pipe or a device is not waited on nor made the terminal.
constexpr int kNoSurprises = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// Whether an open that follows no link failed because of what stands at
// the name: a link (ELOOP; EMLINK on FreeBSD), a folder, a socket.
bool StandsInTheWay(int error) {
    return error == ELOOP || error == EMLINK || error == EISDIR || error == ENXIO;
}

#endif

} // namespace

#ifdef Q_OS_UNIX

StoreFolder::StoreFolder(const QString& parent, const QString& own, Use use)
    : path_(parent + u'/' + own) {
    // A user data folder made here is the user's alone from the start; one
    // that exists keeps the mode its owner gave it.
    if (use == Use::Write && !QFileInfo::exists(parent) && !MakePrivateFolder(parent)) {
        throw CannotCreateFolder(parent);
    }
    // Without O_NOFOLLOW, unlike the levels below: a parent that is a link opens as the folder it
    // points to.
    Descriptor folder(
        ::open(QFile::encodeName(parent).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen()) {
        // Leaves fd_ closed, the state that fileNames and read take for an empty folder.
        if (use == Use::Read && errno == ENOENT) {
            return;
        }
        throw errno == ENOTDIR ? NotAFolder(parent) : CannotCreateFolder(parent);
    }
    QString at = parent;
    // Each name is resolved in the folder opened the round before: for "a/b", "a" is opened in the
    // parent and "b" in that "a". A link put at any of these levels therefore makes the open fail
    // instead of leading the walk away.
    for (const QString& name : own.split(u'/')) {
        at += u'/' + name;
        const QByteArray encoded = QFile::encodeName(name);
        // EEXIST is no failure, as the folder may be there already or another process may just
        // have made it; the open below finds out whether it is a folder at all.
        if (use == Use::Write && ::mkdirat(folder.get(), encoded.constData(), 0700) != 0 &&
            errno != EEXIST) {
            throw CannotCreateFolder(at);
        }
        Descriptor next(::openat(folder.get(), encoded.constData(),
                                 O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next.isOpen()) {
            if (use == Use::Read && errno == ENOENT) {
                return;
            }
            // Systems differ in which of these they give for a link opened with both O_DIRECTORY
            // and O_NOFOLLOW.
            if (errno == ENOTDIR || errno == ELOOP || errno == EMLINK) {
                throw NotAFolder(at);
            }
            throw CannotCreateFolder(at);
        }
        // An earlier version made them open to all.
        struct stat status {};
        if (use == Use::Write && ::fstat(next.get(), &status) == 0 &&
            (status.st_mode & 07777) != 0700) {
            ::fchmod(next.get(), 0700);
        }
        folder = std::move(next);
    }
    fd_ = std::move(folder);
}

QStringList StoreFolder::fileNames() const {
    QStringList names;
    if (!fd_.isOpen()) {
        return names;
    }
    // A descriptor of its own: reading the entries moves its offset.
    const int listFd = ::openat(fd_.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Once fdopendir succeeds the stream owns listFd and closedir closes it; when it fails, listFd
    // is still to be closed here.
    DIR* entries = listFd < 0 ? nullptr : ::fdopendir(listFd);
    if (entries == nullptr) {
        if (listFd >= 0) {
            ::close(listFd);
        }
        return names;
    }
    while (const dirent* entry = ::readdir(entries)) {
        struct stat status {};
        // Some file systems do not report the type of an entry; only then is it asked for by name,
        // without following a link.
        if (entry->d_type == DT_REG ||
            (entry->d_type == DT_UNKNOWN &&
             ::fstatat(fd_.get(), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
             S_ISREG(status.st_mode))) {
            names.append(QFile::decodeName(entry->d_name));
        }
    }
    ::closedir(entries);
    return names;
}

std::optional<ByteArray> StoreFolder::read(const QString& name, qint64 maxBytes) const {
    if (!fd_.isOpen()) {
        return std::nullopt;
    }
    const QString path = filePath(name);
    const Descriptor file(
        ::openat(fd_.get(), QFile::encodeName(name).constData(), O_RDONLY | kNoSurprises));
    if (!file.isOpen()) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        throw StandsInTheWay(errno) ? NotARegularFile(path) : CannotOpen(path);
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        throw CannotOpen(path);
    }
    // A folder or a named pipe can be opened for reading without an error, so the kind is asked of
    // the open descriptor, which is also the one read below.
    if (!S_ISREG(status.st_mode)) {
        throw NotARegularFile(path);
    }
    // Checked before the buffer is allocated, so maxBytes bounds the memory too. A file of exactly
    // maxBytes passes, and an empty one gives an empty array, not nullopt.
    if (status.st_size > maxBytes) {
        throw TooLarge(path, status.st_size, maxBytes);
    }
    ByteArray bytes(static_cast<std::size_t>(status.st_size));
    if (!posix::ReadAllAt(file.get(), bytes)) {
        throw CannotOpen(path);
    }
    return bytes;
}

void StoreFolder::create(const QString& name, std::span<const std::uint8_t> bytes) const {
    const QByteArray encoded = QFile::encodeName(name);
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | kNoSurprises;
    Descriptor file(::openat(fd_.get(), encoded.constData(), kFlags, 0600));
    // O_EXCL refuses any existing name, even a link. The name is cleared and tried once more,
    // again with O_EXCL, so a file that appears in between is not written to. A folder is not
    // unlinked, and the call fails.
    if (!file.isOpen() && errno == EEXIST && ::unlinkat(fd_.get(), encoded.constData(), 0) == 0) {
        file = Descriptor(::openat(fd_.get(), encoded.constData(), kFlags, 0600));
    }
    if (!file.isOpen()) {
        throw CannotWrite(filePath(name), posix::SystemReason());
    }
    // The result of close counts as well: some file systems report a failed write only then.
    if (!posix::WriteAllAt(file.get(), bytes, 0) || !file.close()) {
        // Taken before the cleanup, whose calls may overwrite errno.
        const QString reason = posix::SystemReason();
        file.close();
        ::unlinkat(fd_.get(), encoded.constData(), 0);
        throw CannotWrite(filePath(name), reason);
    }
}

void StoreFolder::remove(const QString& name) const {
    ::unlinkat(fd_.get(), QFile::encodeName(name).constData(), 0);
}

bool StoreFolder::setAside(const QString& name) const {
    // An earlier file is unlinked first because a folder cannot be renamed onto a file.
    const QByteArray aside = QFile::encodeName(name + kSetAsideSuffix);
    ::unlinkat(fd_.get(), aside.constData(), 0);
    return ::renameat(fd_.get(), QFile::encodeName(name).constData(), fd_.get(),
                      aside.constData()) == 0;
}

void StoreFolder::lock(const QString& name) {
    const QString path = filePath(name);
    const QByteArray encoded = QFile::encodeName(name);
    // Made by another writer between the two opens: the first finds it then.
    for (int round = 0; round < 3; ++round) {
        Descriptor file(::openat(fd_.get(), encoded.constData(), O_RDONLY | kNoSurprises));
        if (!file.isOpen() && errno == ENOENT) {
            file = Descriptor(::openat(fd_.get(), encoded.constData(),
                                       O_RDONLY | O_CREAT | O_EXCL | kNoSurprises, 0600));
        }
        if (!file.isOpen()) {
            // Only the exclusive open gives EEXIST: the name was taken after the first open missed
            // it, so the next round opens that file.
            if (errno == EEXIST) {
                continue;
            }
            throw StandsInTheWay(errno)
                ? NotARegularFile(path)
                : Error(QCoreApplication::translate("brickyard::Errors", "cannot create %1: %2")
                            .arg(DisplayPath(path), posix::SystemReason()));
        }
        struct stat status {};
        if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
            throw NotARegularFile(path);
        }
        // Hands over the descriptor just checked, so the file locked is the one found to be
        // regular.
        lock_.emplace(std::move(file), path);
        return;
    }
    // Reached when in all three rounds the name was absent at the first open and taken at the
    // second.
    throw NotARegularFile(path);
}

#else

StoreFolder::StoreFolder(const QString& parent, const QString& own, Use use)
    : path_(parent + u'/' + own) {
    QString at = parent;
    for (const QString& name : own.split(u'/')) {
        at += u'/' + name;
        const QFileInfo info(at);
        // exists() looks through a link and is false for one that leads nowhere, so links are
        // tested for separately. An absent level passes.
        if (info.isSymLink() || (info.exists() && !info.isDir())) {
            throw NotAFolder(at);
        }
    }
    if (use == Use::Write && !QDir().mkpath(path_)) {
        throw CannotCreateFolder(path_);
    }
}

QStringList StoreFolder::fileNames() const {
    // Hidden and System add files that Files alone would leave out; an absent folder gives an
    // empty list.
    return QDir(path_).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
}

std::optional<ByteArray> StoreFolder::read(const QString& name, qint64 maxBytes) const {
    const QString path = filePath(name);
    const QFileInfo info(path);
    // A link that leads nowhere must not count as absent: it goes on to be refused below.
    if (!info.exists() && !info.isSymLink()) {
        return std::nullopt;
    }
    if (info.isSymLink() || !info.isFile()) {
        throw NotARegularFile(path);
    }
    if (info.size() > maxBytes) {
        throw TooLarge(path, info.size(), maxBytes);
    }
    return ReadWholeFile(path, maxBytes);
}

void StoreFolder::create(const QString& name, std::span<const std::uint8_t> bytes) const {
    const QString path = filePath(name);
    // NewOnly fails on an existing file, so the name is cleared first.
    QFile::remove(path);
    QFile file(path);
    const auto size = static_cast<qint64>(bytes.size());
    // An empty span may have a null pointer, so nothing is written for it. The flush brings a
    // write error out here, since close returns no result.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        (size > 0 && file.write(reinterpret_cast<const char*>(bytes.data()), size) != size) ||
        !file.flush()) {
        // Read before close, which clears the error.
        const QString reason = file.errorString();
        file.close();
        QFile::remove(path);
        throw CannotWrite(path, reason);
    }
    file.close();
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void StoreFolder::remove(const QString& name) const {
    QFile::remove(filePath(name));
}

bool StoreFolder::setAside(const QString& name) const {
    const QString aside = filePath(name + kSetAsideSuffix);
    // The rename fails when its new name is taken, so an earlier file goes first.
    QFile::remove(aside);
    return QDir().rename(filePath(name), aside);
}

void StoreFolder::lock(const QString& name) {
    const QString path = filePath(name);
    const QFileInfo info(path);
    if (info.isSymLink() || (info.exists() && !info.isFile())) {
        throw NotARegularFile(path);
    }
    QFile file(path);
    // Append makes a missing file and, unlike plain WriteOnly, does not cut an existing one to
    // nothing.
    if (!file.open(QIODevice::Append)) {
        throw Error(QCoreApplication::translate("brickyard::Errors", "cannot create %1: %2")
                        .arg(DisplayPath(path), file.errorString()));
    }
    file.close();
    lock_.emplace(path);
}

#endif

// Members go in reverse order of declaration, so the lock is let go before the folder's
// descriptor.
StoreFolder::~StoreFolder() = default;

} // namespace brickyard
