/*
 * Writes a group of files into one folder in two passes: the new files are first written out in a
 * temporary folder inside the target, then renamed to their names one by one, while what stood
 * there is moved into the temporary folder. An Error during the second pass sets off the undoing
 * of the moves already made. On Unix this is done by destructors, so the order in which
 * WriteFileGroup builds its objects matters: MoveIn goes first and puts old files back, then
 * OwnFolder removes the temporary folder, then MadeFolders removes new folders. Elsewhere Qt calls
 * and a lambda do the same work.
 */
#include "core/files/FileGroup.h"

#include <optional>
#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/Error.h"
#include "core/Text.h"
#include "core/files/FileIO.h"
#include "core/files/WriteJournal.h"

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/files/PosixFile.h"
#else
#include <QTemporaryDir>
#endif

namespace brickyard {
namespace {

Error CannotCreateFolder(const QString& folder) {
    return Error(QCoreApplication::translate("brickyard::Errors", "Cannot create folder %1")
                     .arg(DisplayPath(folder)));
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

// The folders at and above `folder` that do not exist yet, innermost first.
QStringList MissingFolders(const QString& folder) {
    // Has to run before the folders are made, since afterwards none is missing. With only /a
    // there, /a/b/c gives /a/b/c and then /a/b. A link that leads nowhere does not count as
    // existing, so it is asked for separately and ends the climb.
    QStringList missing;
    QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    while (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
        missing.append(path);
        const QString parent = QFileInfo(path).path();
        // The root is its own parent; without this stop a missing root would loop for ever.
        if (parent == path) {
            break;
        }
        path = parent;
    }
    return missing;
}

// The folders made for a group, removed again (those still empty) unless
// kept.
class MadeFolders {
public:
    explicit MadeFolders(QStringList innermostFirst) : folders_(std::move(innermostFirst)) {}
    // Relies on the innermost folder coming first, as a parent is not empty while its child
    // stands. QDir::rmdir refuses a folder with something in it, so files put there meanwhile
    // survive.
    ~MadeFolders() {
        for (const QString& folder : folders_) {
            QDir().rmdir(folder);
        }
    }
    MadeFolders(const MadeFolders&) = delete;
    MadeFolders& operator=(const MadeFolders&) = delete;

    // Must be called on each way out that succeeds, or the destructor tries to remove the new
    // folders.
    void keep() { folders_.clear(); }

private:
    QStringList folders_;
};

#ifdef Q_OS_UNIX

using posix::Descriptor;
using posix::SystemReason;

// The prefix of every temporary name a writer uses, followed by its process
// id (see core/files/FileIO.h).
const QByteArray kTemporaryPrefix = QByteArrayLiteral(".brickyard-");
// In the writer's own folder: the new files, and what stood at their names.
constexpr const char* kNewFiles = "new";
constexpr const char* kOldFiles = "old";

// Fails on a link or on anything but a folder. The name is looked up from the open parent, so the
// result does not change if the parent's path is renamed meanwhile.
Descriptor OpenFolder(int parent, const char* name) {
    return Descriptor(::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// Removes the folder `name` in `parent` with the files in it, and the
// folders in it down to `depth` levels, following no link. What cannot be
// removed stays, and so do the folders that hold it.
void RemoveFolder(int parent, const char* name, int depth) {
    Descriptor fd = OpenFolder(parent, name);
    DIR* listing = fd.isOpen() ? ::fdopendir(fd.get()) : nullptr;
    if (listing == nullptr) {
        return;
    }
    // The stream owns the descriptor from here on and closedir closes it, so it must not be closed
    // a second time.
    fd.release();
    // The names are gathered before anything is removed, because readdir makes no promise about
    // entries that change while it lists.
    std::vector<QByteArray> names;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray entryName(entry->d_name);
        if (entryName != "." && entryName != "..") {
            names.push_back(entryName);
        }
    }
    const int folder = ::dirfd(listing);
    for (const QByteArray& entryName : names) {
        struct stat status {};
        if (::fstatat(folder, entryName.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            continue;
        }
        // The status is that of the entry itself, so a link counts as a file here: the link goes
        // and what it leads to stays.
        if (!S_ISDIR(status.st_mode)) {
            ::unlinkat(folder, entryName.constData(), 0);
        } else if (depth > 0) {
            // A writer's folder is removed with depth 1: its "new" and "old" are entered with
            // depth 0, which clears their files but enters no folder inside them.
            RemoveFolder(folder, entryName.constData(), depth - 1);
        }
    }
    ::closedir(listing);
    ::unlinkat(parent, name, AT_REMOVEDIR);
}

// Removes the folders that writers which died left in the folder: of this
// user, named for a process that no longer runs, and not locked (a live
// writer holds a lock on its own).
void RemoveDeadWritersFolders(int folder) {
    // Opened anew through "." because the stream takes over its descriptor and closedir closes it,
    // while the caller still needs `folder`.
    Descriptor list(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    DIR* listing = list.isOpen() ? ::fdopendir(list.get()) : nullptr;
    if (listing == nullptr) {
        return;
    }
    list.release();
    std::vector<QByteArray> dead;
    while (const dirent* entry = ::readdir(listing)) {
        const pid_t writer = posix::WriterOf(entry->d_name, kTemporaryPrefix);
        // A process of another user answers EPERM: it is alive.
        if (writer != 0 && writer != ::getpid() && ::kill(writer, 0) != 0 && errno == ESRCH) {
            dead.emplace_back(entry->d_name);
        }
    }
    ::closedir(listing);
    for (const QByteArray& name : dead) {
        const Descriptor held = OpenFolder(folder, name.constData());
        struct stat status {};
        // Owner and lock are tested on the opened folder, not on its name. LOCK_NB makes a folder
        // that is locked fail at once instead of waiting, and `held` keeps the lock until the
        // removal is over.
        if (held.isOpen() && ::fstat(held.get(), &status) == 0 && status.st_uid == ::geteuid() &&
            ::flock(held.get(), LOCK_EX | LOCK_NB) == 0) {
            RemoveFolder(folder, name.constData(), 1);
        }
    }
}

// A new folder of the writer's own in the folder, open and locked, so that
// no other writer takes it for a dead one's; -1 with errno when none can be
// made.
int CreateOwnFolder(int folder, QByteArray& name) {
    // Another try is made only when the name is taken; any other error ends the loop at once.
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = posix::OwnName(kTemporaryPrefix);
        if (::mkdirat(folder, name.constData(), 0700) == 0) {
            Descriptor fd = OpenFolder(folder, name.constData());
            if (!fd.isOpen() || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
                // unlinkat may set errno itself, so the first error is kept aside and put back.
                const int error = errno;
                ::unlinkat(folder, name.constData(), AT_REMOVEDIR);
                errno = error;
                return -1;
            }
            return fd.release();
        }
        if (errno != EEXIST) {
            return -1;
        }
    }
    return -1;
}

// The writer's own folder, removed with what is left in it when this goes.
class OwnFolder {
public:
    // A constructor that throws does not run the class's destructor, so once the folder exists
    // each failure below calls remove() itself.
    OwnFolder(int parent, const QString& firstPath) : parent_(parent) {
        fd_ = Descriptor(CreateOwnFolder(parent, name_));
        if (!fd_.isOpen()) {
            // The name is none of ours.
            const QString reason = SystemReason();
            name_.clear();
            throw CannotWrite(firstPath, reason);
        }
        if (::mkdirat(fd_.get(), kNewFiles, 0700) != 0 ||
            ::mkdirat(fd_.get(), kOldFiles, 0700) != 0) {
            const QString reason = SystemReason();
            remove();
            throw CannotWrite(firstPath, reason);
        }
        newFiles_ = OpenFolder(fd_.get(), kNewFiles);
        oldFiles_ = OpenFolder(fd_.get(), kOldFiles);
        if (!newFiles_.isOpen() || !oldFiles_.isOpen()) {
            const QString reason = SystemReason();
            remove();
            throw CannotWrite(firstPath, reason);
        }
    }
    ~OwnFolder() { remove(); }
    OwnFolder(const OwnFolder&) = delete;
    OwnFolder& operator=(const OwnFolder&) = delete;

    int newFiles() const { return newFiles_.get(); }
    int oldFiles() const { return oldFiles_.get(); }

private:
    // An empty name_ means there is nothing to remove, which makes a second call harmless. fd_
    // stays open throughout, so the lock is held while the folder is being emptied.
    void remove() {
        if (!name_.isEmpty()) {
            newFiles_ = Descriptor();
            oldFiles_ = Descriptor();
            RemoveFolder(parent_, name_.constData(), 1);
            name_.clear();
        }
    }

    // Borrowed: the caller's descriptor must stay open until this object is gone, as the removal
    // goes through it.
    int parent_;
    QByteArray name_;
    Descriptor fd_;
    Descriptor newFiles_;
    Descriptor oldFiles_;
};

// What stands at a name: nothing, or what a new file may replace. Throws
// for anything else.
std::optional<struct stat> Replaceable(int folder, const QByteArray& name, const QString& path) {
    struct stat status {};
    if (::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        throw CannotWrite(path, SystemReason());
    }
    if (S_ISDIR(status.st_mode)) {
        throw CannotCreate(path);
    }
    if (!S_ISREG(status.st_mode) && !S_ISLNK(status.st_mode)) {
        throw NotARegularFile(path);
    }
    return status;
}

// Renames the new files to their names, setting aside what stood there;
// unless finished, puts everything back as it was when it goes.
class MoveIn {
public:
    // Keeps a reference to the writer's folder, which must outlive this object: the old files wait
    // there until the moves are finished or undone.
    MoveIn(int folder, const OwnFolder& own) : folder_(folder), own_(own) {}
    ~MoveIn() {
        if (finished_) {
            return;
        }
        // Undone from the last move to the first. Where an old file was set aside, its rename back
        // also replaces the new file in one step; where nothing stood before, the new file is just
        // removed.
        for (auto done = done_.rbegin(); done != done_.rend(); ++done) {
            if (done->setAside) {
                ::renameat(own_.oldFiles(), done->name.constData(), folder_,
                           done->name.constData());
            } else {
                ::unlinkat(folder_, done->name.constData(), 0);
            }
        }
    }
    MoveIn(const MoveIn&) = delete;
    MoveIn& operator=(const MoveIn&) = delete;

    void move(const QByteArray& name, const QString& path) {
        // Checked again: the folder may have changed since the check.
        const bool setAside = Replaceable(folder_, name, path).has_value();
        if (setAside &&
            ::renameat(folder_, name.constData(), own_.oldFiles(), name.constData()) != 0) {
            throw CannotWrite(path, SystemReason());
        }
        if (::renameat(own_.newFiles(), name.constData(), folder_, name.constData()) != 0) {
            const QString reason = SystemReason();
            // This name is not in done_ yet, so the destructor would not put its old file back.
            if (setAside) {
                ::renameat(own_.oldFiles(), name.constData(), folder_, name.constData());
            }
            throw CannotWrite(path, reason);
        }
        // Recorded only once the new file is in place, so that the destructor undoes completed
        // moves alone.
        done_.push_back({name, setAside});
    }
    void finish() { finished_ = true; }

private:
    struct Done {
        QByteArray name;
        bool setAside;
    };
    int folder_;
    const OwnFolder& own_;
    std::vector<Done> done_;
    bool finished_ = false;
};

#endif

} // namespace

#ifdef Q_OS_UNIX

void WriteFileGroup(const QString& folder, const std::vector<GroupFile>& files,
                    const QStringList& inputs) {
    const QDir dir(folder);
    // Goes through the whole group before a folder is made, so a refusal here leaves the disk as
    // it was.
    for (const GroupFile& file : files) {
        RefuseOverwritingInput(dir.filePath(file.name), inputs);
    }
    // Lists the missing folders before mkpath makes them, and removes them again if a later step
    // throws.
    MadeFolders made(MissingFolders(folder));
    if (folder.isEmpty() || !QDir().mkpath(folder) || !QFileInfo(folder).isDir()) {
        throw CannotCreateFolder(folder);
    }
    const Descriptor target(
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!target.isOpen()) {
        throw CannotCreateFolder(folder);
    }
    // An empty group still makes the folder and keeps it. The code below needs at least one file,
    // as it takes files.front().
    if (files.empty()) {
        made.keep();
        return;
    }
    // Every name is checked before anything is written. A replaced file's
    // permissions go to the new one.
    std::vector<QByteArray> names;
    std::vector<std::optional<mode_t>> modes;
    for (const GroupFile& file : files) {
        const QString path = dir.filePath(file.name);
        names.push_back(QFile::encodeName(file.name));
        const std::optional<struct stat> old = Replaceable(target.get(), names.back(), path);
        const bool regular = old && S_ISREG(old->st_mode);
        // A file the user made read-only stays, as WriteWholeFile leaves it.
        if (regular && ::faccessat(target.get(), names.back().constData(), W_OK, 0) != 0) {
            throw CannotWrite(path, SystemReason());
        }
        // Keeps the nine permission bits and drops special ones such as set-user-ID. A new name,
        // or one that held a link, has no mode to pass on and gets 0666 less the umask.
        modes.push_back(regular ? std::optional<mode_t>(old->st_mode & 0777) : std::nullopt);
    }
    posix::RemoveDeadWritersFiles(target.get(), kTemporaryPrefix);
    RemoveDeadWritersFolders(target.get());
    // Lies inside the target folder, so that the later renames stay within one file system.
    const OwnFolder own(target.get(), dir.filePath(files.front().name));
    for (std::size_t k = 0; k < files.size(); ++k) {
        const QString path = dir.filePath(files[k].name);
        Descriptor fd(::openat(own.newFiles(), names[k].constData(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        // The old mode is set with fchmod because the umask would trim one given to openat. fsync
        // comes before any rename, so that a name does not reach its new file while the contents
        // are still unwritten. A failing close counts as a failed write.
        if (!fd.isOpen() || !posix::WriteAllAt(fd.get(), files[k].bytes, 0) ||
            (modes[k] && ::fchmod(fd.get(), *modes[k]) != 0) || ::fsync(fd.get()) != 0 ||
            !fd.close()) {
            throw CannotWrite(path, SystemReason());
        }
        RunWriteStepHook(WriteStep::Written, k + 1);
    }
    // Built after `own`, so that it is destroyed first, while the old files are still there to be
    // put back.
    MoveIn moveIn(target.get(), own);
    for (std::size_t k = 0; k < files.size(); ++k) {
        moveIn.move(names[k], dir.filePath(files[k].name));
        RunWriteStepHook(WriteStep::Finished, k + 1);
    }
    // Reached only when the whole group has been moved. From here the old files are no longer
    // wanted and go with the temporary folder.
    moveIn.finish();
    made.keep();
}

#else

void WriteFileGroup(const QString& folder, const std::vector<GroupFile>& files,
                    const QStringList& inputs) {
    const QDir dir(folder);
    for (const GroupFile& file : files) {
        RefuseOverwritingInput(dir.filePath(file.name), inputs);
    }
    MadeFolders made(MissingFolders(folder));
    if (folder.isEmpty() || !QDir().mkpath(folder) || !QFileInfo(folder).isDir()) {
        throw CannotCreateFolder(folder);
    }
    if (files.empty()) {
        made.keep();
        return;
    }
    // Tells whether something at the path must be set aside, and throws for what may not be
    // replaced. The link test comes first because isDir and exists look through a link at its
    // target.
    const auto check = [](const QString& path) {
        const QFileInfo info(path);
        if (info.isSymLink()) {
            return true;
        }
        if (info.isDir()) {
            throw CannotCreate(path);
        }
        if (info.exists() && !info.isFile()) {
            throw NotARegularFile(path);
        }
        return info.exists();
    };
    for (const GroupFile& file : files) {
        check(dir.filePath(file.name));
    }
    // Removes itself and its contents when the function ends, and with them the old files left in
    // "old" after a success.
    QTemporaryDir own(dir.filePath(QStringLiteral(".brickyard-XXXXXX")));
    const QString firstPath = dir.filePath(files.front().name);
    if (!own.isValid() || !QDir(own.path()).mkdir(QStringLiteral("new")) ||
        !QDir(own.path()).mkdir(QStringLiteral("old"))) {
        throw CannotWrite(firstPath, own.errorString());
    }
    for (std::size_t k = 0; k < files.size(); ++k) {
        QFile file(own.filePath(QStringLiteral("new/") + files[k].name));
        const auto size = static_cast<qint64>(files[k].bytes.size());
        // The size written is compared as well, since a short write is a failure too.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
            file.write(reinterpret_cast<const char*>(files[k].bytes.data()), size) != size ||
            !file.flush()) {
            throw CannotWrite(dir.filePath(files[k].name), file.errorString());
        }
        file.close();
        RunWriteStepHook(WriteStep::Written, k + 1);
    }
    std::vector<std::pair<QString, QString>> setAside;
    std::vector<QString> added;
    // New files are removed first, because QFile::rename does not overwrite and would fail while
    // one still holds the old name.
    const auto putBack = [&] {
        for (const QString& path : added) {
            QFile::remove(path);
        }
        for (const auto& [aside, path] : setAside) {
            QFile::rename(aside, path);
        }
    };
    for (std::size_t k = 0; k < files.size(); ++k) {
        const QString path = dir.filePath(files[k].name);
        const QString aside = own.filePath(QStringLiteral("old/") + files[k].name);
        try {
            if (check(path)) {
                QFile old(path);
                if (!old.rename(aside)) {
                    throw CannotWrite(path, old.errorString());
                }
                // Noted before the new file is moved in: if that second rename fails, putBack
                // already knows of this old file, and `added` does not yet hold the path.
                setAside.emplace_back(aside, path);
            }
            QFile written(own.filePath(QStringLiteral("new/") + files[k].name));
            if (!written.rename(path)) {
                throw CannotWrite(path, written.errorString());
            }
            added.push_back(path);
        } catch (const Error&) {
            putBack();
            throw;
        }
        RunWriteStepHook(WriteStep::Finished, k + 1);
    }
    made.keep();
}

#endif

} // namespace brickyard
