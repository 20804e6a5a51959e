#include "core/files/WriteJournal.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <optional>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include "core/Crc32.h"
#include "core/Error.h"
#include "core/Text.h"
#include "core/files/PrivateFolder.h"

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>

#include "core/files/PosixFile.h"
#endif

namespace brickyard {
namespace {

std::atomic<WriteStepHook> gHook{nullptr};

} // namespace

void SetWriteStepHook(WriteStepHook hook) {
    gHook = hook;
}

void RunWriteStepHook(WriteStep step, std::uint64_t bytesDone) {
    if (const WriteStepHook hook = gHook) {
        hook(step, bytesDone);
    }
}

#ifdef Q_OS_UNIX

namespace {

using posix::Descriptor;
using posix::SystemReason;

constexpr std::array<std::uint8_t, 8> kMagic = {'B', 'R', 'K', 'J', 'R', 'N', 'L', '2'};
// That of the journals of earlier versions, which kept the old bytes only.
constexpr std::array<std::uint8_t, 8> kEarlierMagic = {'B', 'R', 'K', 'J', 'R', 'N', 'L', '1'};
// The progress follows the magic, rewritten in place as the write goes:
// where the bytes are new and where old, the smallest and largest size,
// whether it is settled, the file's modification and change time then, and
// the CRC-32 of those.
constexpr std::size_t kProgressAt = kMagic.size();
constexpr std::size_t kProgressBytes = 7 * 8 + 4;
// Then the file's device and inode, its old and new size, the length of its
// path and of the writer's boot id; the path, the boot id, the old bytes and
// the new bytes; then the CRC-32 of all from the device on.
constexpr std::size_t kBodyAt = kProgressAt + kProgressBytes;
constexpr std::size_t kBodyHeaderBytes = 4 * 8 + 2 * 4;
constexpr std::size_t kFooterBytes = 4;
// Twice the largest file anything here writes, and then some: a larger
// journal is none of ours.
constexpr qint64 kMaxJournalBytes = qint64{1} << 30;
// How long a reader waits for a writer still at work.
constexpr int kWriterWaitMilliseconds = 5000;
// The temporary name of a journal being stored.
const QByteArray kTemporaryPrefix = QByteArrayLiteral(".");

QByteArray JournalName(const struct stat& status) {
    return QByteArray::number(static_cast<qulonglong>(status.st_dev), 16) + '-' +
           QByteArray::number(static_cast<qulonglong>(status.st_ino), 16) + ".journal";
}

void Put(ByteArray& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

std::uint64_t Get(std::span<const std::uint8_t> in, std::size_t at, int bytes) {
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        value |= std::uint64_t{in[at + static_cast<std::size_t>(i)]} << (8 * i);
    }
    return value;
}

ByteArray EncodeProgress(const WriteProgress& progress) {
    ByteArray out;
    Put(out, progress.newBefore, 8);
    Put(out, progress.oldFrom, 8);
    Put(out, progress.smallestSize, 8);
    Put(out, progress.largestSize, 8);
    Put(out, progress.settled ? 1 : 0, 8);
    Put(out, static_cast<std::uint64_t>(progress.modified), 8);
    Put(out, static_cast<std::uint64_t>(progress.changed), 8);
    Put(out, Crc32(out), 4);
    return out;
}

// Nothing when it is damaged.
std::optional<WriteProgress> DecodeProgress(std::span<const std::uint8_t> bytes) {
    if (Get(bytes, kProgressBytes - 4, 4) != Crc32(bytes.first(kProgressBytes - 4))) {
        return std::nullopt;
    }
    return WriteProgress{Get(bytes, 0, 8),
                         Get(bytes, 8, 8),
                         Get(bytes, 16, 8),
                         Get(bytes, 24, 8),
                         Get(bytes, 32, 8) != 0,
                         static_cast<qint64>(Get(bytes, 40, 8)),
                         static_cast<qint64>(Get(bytes, 48, 8))};
}

// A journal as read back.
struct StoredJournal {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    QByteArray path;
    QByteArray boot;
    // Nothing when it cannot be read.
    std::optional<WriteProgress> progress;
    std::span<const std::uint8_t> oldBytes;
    std::span<const std::uint8_t> newBytes;
};

// Nothing when it is not a whole journal of this version.
std::optional<StoredJournal> DecodeJournal(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kBodyAt + kBodyHeaderBytes + kFooterBytes ||
        !std::equal(kMagic.begin(), kMagic.end(), bytes.begin()) ||
        Get(bytes, bytes.size() - kFooterBytes, 4) !=
            Crc32(bytes.subspan(kBodyAt, bytes.size() - kBodyAt - kFooterBytes))) {
        return std::nullopt;
    }
    StoredJournal journal;
    journal.device = Get(bytes, kBodyAt, 8);
    journal.inode = Get(bytes, kBodyAt + 8, 8);
    const std::uint64_t oldSize = Get(bytes, kBodyAt + 16, 8);
    const std::uint64_t newSize = Get(bytes, kBodyAt + 24, 8);
    const std::uint64_t pathSize = Get(bytes, kBodyAt + 32, 4);
    const std::uint64_t bootSize = Get(bytes, kBodyAt + 36, 4);
    // Each is below 2^32 at most twice: the sum cannot wrap.
    const std::uint64_t rest = bytes.size() - kBodyAt - kBodyHeaderBytes - kFooterBytes;
    if (oldSize > rest || newSize > rest || pathSize + bootSize + oldSize + newSize != rest) {
        return std::nullopt;
    }
    std::span<const std::uint8_t> tail = bytes.subspan(kBodyAt + kBodyHeaderBytes);
    const auto take = [&tail](std::uint64_t count) {
        const auto taken = tail.first(static_cast<std::size_t>(count));
        tail = tail.subspan(static_cast<std::size_t>(count));
        return taken;
    };
    const auto text = [](std::span<const std::uint8_t> span) {
        return QByteArray(reinterpret_cast<const char*>(span.data()),
                          static_cast<qsizetype>(span.size()));
    };
    journal.path = text(take(pathSize));
    journal.boot = text(take(bootSize));
    journal.oldBytes = take(oldSize);
    journal.newBytes = take(newSize);
    journal.progress = DecodeProgress(bytes.subspan(kProgressAt, kProgressBytes));
    return journal;
}

Descriptor OpenJournalFolder(const QString& folder) {
    return Descriptor(
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

// The journal folder, made private to the user, for a journal to be written
// in. None when no folder was handed down.
Descriptor MakeJournalFolder(const QString& folder) {
    if (folder.isEmpty()) {
        errno = ENOENT;
        return {};
    }
    const QFileInfo info(folder);
    if (!MakePrivateSubfolder(info.path(), info.fileName(),
                              HandedDownJournalFolders().defaultUserData)) {
        return {};
    }
    return OpenJournalFolder(folder);
}

Error CannotKeepOldBytes(const QString& path, const QString& reason) {
    return Error(
        QCoreApplication::translate("brickyard::Errors",
                                    "Cannot write file %1: its old contents cannot be kept safe "
                                    "while it is written over (%2)")
            .arg(DisplayPath(path), reason));
}

Error CannotPutBack(const QString& path, const QString& reason) {
    return Error(QCoreApplication::translate(
                     "brickyard::Errors", "File %1 was left half written when a save was stopped, "
                                          "and cannot be put back: %2")
                     .arg(DisplayPath(path), reason));
}

// Puts the bytes in the file as its whole contents.
bool WriteWhole(int fd, std::span<const std::uint8_t> bytes) {
    return posix::WriteAllAt(fd, bytes, 0) &&
           ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd) == 0;
}

// A line on standard error (or wherever the program sends Qt's warnings).
void Warn(const QString& text) {
    qWarning().noquote() << text;
}

} // namespace

WriteJournal::WriteJournal(int fd, const struct stat& status, const QString& path,
                           std::span<const std::uint8_t> newBytes)
    : fd_(fd), folder_(WriteJournalFolder()), journalName_(JournalName(status)),
      progress_(WriteProgress::Settled(0, posix::StampFrom(status))) {
    oldBytes_.resize(static_cast<std::size_t>(status.st_size));
    if (!posix::ReadAllAt(fd, oldBytes_)) {
        throw Error(QCoreApplication::translate("brickyard::Errors", "Cannot write file %1: %2")
                        .arg(DisplayPath(path), SystemReason()));
    }
    // A journal whose file was removed, its inode given to another file
    // since, must not be put into that one: the path tells.
    const QByteArray name = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    const QByteArray boot = QSysInfo::bootUniqueId();
    if (static_cast<qint64>(oldBytes_.size() + newBytes.size()) >
        kMaxJournalBytes - static_cast<qint64>(kBodyAt + kBodyHeaderBytes + kFooterBytes) -
            name.size() - boot.size()) {
        throw CannotKeepOldBytes(path, qt_error_string(EFBIG));
    }
    ByteArray journal(kMagic.begin(), kMagic.end());
    const ByteArray progress = EncodeProgress(progress_);
    journal.insert(journal.end(), progress.begin(), progress.end());
    Put(journal, static_cast<std::uint64_t>(status.st_dev), 8);
    Put(journal, static_cast<std::uint64_t>(status.st_ino), 8);
    Put(journal, oldBytes_.size(), 8);
    Put(journal, newBytes.size(), 8);
    Put(journal, static_cast<std::uint64_t>(name.size()), 4);
    Put(journal, static_cast<std::uint64_t>(boot.size()), 4);
    journal.insert(journal.end(), name.begin(), name.end());
    journal.insert(journal.end(), boot.begin(), boot.end());
    journal.insert(journal.end(), oldBytes_.begin(), oldBytes_.end());
    journal.insert(journal.end(), newBytes.begin(), newBytes.end());
    Put(journal, Crc32(std::span(journal).subspan(kBodyAt)), 4);

    const Descriptor folder = MakeJournalFolder(folder_);
    if (!folder.isOpen()) {
        throw CannotKeepOldBytes(path, SystemReason());
    }
    posix::RemoveDeadWritersFiles(folder.get(), kTemporaryPrefix);
    QByteArray temporary;
    Descriptor file(posix::CreateOwnFile(folder.get(), kTemporaryPrefix, temporary, 0600));
    if (!file.isOpen()) {
        throw CannotKeepOldBytes(path, SystemReason());
    }
    // Named as the journal only once whole and synced, and locked meanwhile:
    // a reader that finds it waits while this writer lives.
    if (!posix::WriteAllAt(file.get(), journal, 0) || ::fsync(file.get()) != 0 ||
        ::renameat(folder.get(), temporary.constData(), folder.get(), journalName_.constData()) !=
            0 ||
        ::fsync(folder.get()) != 0) {
        const QString reason = SystemReason();
        ::unlinkat(folder.get(), temporary.constData(), 0);
        throw CannotKeepOldBytes(path, reason);
    }
    // Kept open: the lock lasts as long as the write.
    journalFd_ = file.release();
    RunWriteStepHook(WriteStep::JournalStored);
}

WriteJournal::~WriteJournal() {
    if (!finished_) {
        // Said first, so that a reader after a stop midway still knows the
        // file; put back even when it cannot be said.
        progress_ = progress_.toward(0, oldBytes_.size());
        keepProgress();
        if (WriteWhole(fd_, oldBytes_)) {
            finish();
        }
    }
    if (journalFd_ >= 0) {
        ::close(journalFd_);
    }
}

bool WriteJournal::step(std::uint64_t done, std::uint64_t size,
                        const std::function<bool()>& change) {
    progress_ = progress_.toward(done, size);
    if (!keepProgress() || !change()) {
        return false;
    }
    struct stat now {};
    if (::fstat(fd_, &now) != 0) {
        return false;
    }
    // Not saying so only leaves the step's range open to the reader.
    progress_ = WriteProgress::Settled(done, posix::StampFrom(now));
    keepProgress();
    return true;
}

bool WriteJournal::keepProgress() const {
    return posix::WriteAllAt(journalFd_, EncodeProgress(progress_), kProgressAt);
}

void WriteJournal::finish() {
    finished_ = true;
    const Descriptor folder = OpenJournalFolder(folder_);
    if (folder.isOpen() && ::unlinkat(folder.get(), journalName_.constData(), 0) == 0) {
        ::fsync(folder.get());
    }
}

namespace {

// The journal of the file named `name` in the folder, open and locked once
// its writer let go of it, with its stat; not open when there is none, or
// its writer removed it meanwhile. Throws Error when the writer is still at
// work after the wait.
Descriptor OpenFinishedJournal(int folder, const QByteArray& name, const QString& path,
                               struct stat& journalStatus) {
    Descriptor journalFile(::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!journalFile.isOpen()) {
        return {};
    }
    if (!posix::LockWithin(journalFile.get(), kWriterWaitMilliseconds)) {
        throw Error(QCoreApplication::translate(
                        "brickyard::Errors", "Another program is writing %1; try again when it has "
                                             "finished.")
                        .arg(DisplayPath(path)));
    }
    // The writer may have finished, and removed it, while this one waited.
    struct stat named {};
    if (::fstat(journalFile.get(), &journalStatus) != 0 ||
        ::fstatat(folder, name.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        !posix::SameInode(journalStatus, named)) {
        return {};
    }
    return journalFile;
}

// A journal's bytes; none when it is too large to be one of ours or cannot
// be read.
ByteArray ReadJournal(int journalFile, const struct stat& journalStatus) {
    ByteArray bytes;
    if (journalStatus.st_size <= kMaxJournalBytes) {
        bytes.resize(static_cast<std::size_t>(journalStatus.st_size));
        if (!posix::ReadAllAt(journalFile, bytes)) {
            bytes.clear();
        }
    }
    return bytes;
}

// Says that the journal, which is not a whole one of this version, is
// dropped.
void WarnOfUnreadableJournal(std::span<const std::uint8_t> bytes, const QString& path) {
    // An earlier version's journal cannot tell a file written since.
    const bool earlier = bytes.size() >= kEarlierMagic.size() &&
                         std::equal(kEarlierMagic.begin(), kEarlierMagic.end(), bytes.begin());
    Warn((earlier ? QStringLiteral("The journal of a stopped save over %1 is of an earlier "
                                   "version, which cannot tell whether the file was changed "
                                   "since; it is dropped, and the file is left as it is.")
                  : QStringLiteral("The journal of a stopped save over %1 is damaged; it is "
                                   "dropped, and the file is left as it is."))
             .arg(DisplayPath(path)));
}

// Whether the file the journal was written for still stands at its path:
// otherwise it was removed, and the inode may belong to another file.
bool StillStandsAtItsPath(const StoredJournal& journal, const struct stat& status) {
    struct stat recorded {};
    return journal.device == static_cast<std::uint64_t>(status.st_dev) &&
           journal.inode == static_cast<std::uint64_t>(status.st_ino) &&
           ::stat(journal.path.constData(), &recorded) == 0 && posix::SameInode(recorded, status);
}

// What the file, open as `file` with the stat `now`, is to the journal.
JournalledFile Judge(const StoredJournal& journal, int file, const struct stat& now,
                     const QString& path) {
    // After a restart what the writer did last may be lost, in any order.
    const QByteArray boot = QSysInfo::bootUniqueId();
    const WriteProgress progress =
        journal.progress && !boot.isEmpty() && boot == journal.boot
            ? *journal.progress
            : WriteProgress::Anywhere(journal.oldBytes.size(), journal.newBytes.size());
    if (static_cast<std::uint64_t>(now.st_size) > progress.largestSize) {
        return JournalledFile::WrittenSince;
    }
    ByteArray current(static_cast<std::size_t>(now.st_size));
    if (!posix::ReadAllAt(file, current)) {
        throw CannotPutBack(path, SystemReason());
    }
    return JudgeJournalledFile(progress, journal.oldBytes, journal.newBytes, current,
                               posix::StampFrom(now));
}

// Puts the old bytes back into a file the journal's writer left half
// written; leaves one written since as it is, with a warning.
void PutRight(const StoredJournal& journal, const struct stat& status, const QString& path) {
    const Descriptor file(
        ::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
    struct stat now {};
    if (!file.isOpen() || ::fstat(file.get(), &now) != 0 || !posix::SameInode(now, status)) {
        throw CannotPutBack(path, file.isOpen() ? qt_error_string(ENOENT) : SystemReason());
    }
    const JournalledFile found = Judge(journal, file.get(), now, path);
    if (found == JournalledFile::HalfWritten && !WriteWhole(file.get(), journal.oldBytes)) {
        throw CannotPutBack(path, SystemReason());
    }
    if (found == JournalledFile::WrittenSince) {
        Warn(QStringLiteral("%1 was changed after a save over it was stopped; it is left as it "
                            "is, and the old bytes kept for that save are dropped.")
                 .arg(DisplayPath(path)));
    }
}

// Puts the file right from its journal in the folder, if there is one.
void ResolveFromFolder(const QString& journalFolder, const struct stat& status,
                       const QString& path) {
    const Descriptor folder = OpenJournalFolder(journalFolder);
    if (!folder.isOpen()) {
        return;
    }
    const QByteArray name = JournalName(status);
    struct stat journalStatus {};
    const Descriptor journalFile = OpenFinishedJournal(folder.get(), name, path, journalStatus);
    if (!journalFile.isOpen()) {
        return;
    }
    const ByteArray bytes = ReadJournal(journalFile.get(), journalStatus);
    const std::optional<StoredJournal> journal = DecodeJournal(bytes);
    if (!journal) {
        WarnOfUnreadableJournal(bytes, path);
    } else if (StillStandsAtItsPath(*journal, status)) {
        PutRight(*journal, status, path);
    }
    if (::unlinkat(folder.get(), name.constData(), 0) == 0) {
        ::fsync(folder.get());
    }
}

} // namespace

void ResolveInterruptedWrite(const struct stat& status, const QString& path) {
    // A journal an earlier version left is older than any of this one's:
    // it is put back first.
    const QString earlier = EarlierWriteJournalFolder();
    const QString current = WriteJournalFolder();
    if (!earlier.isEmpty() && QDir::cleanPath(QFileInfo(earlier).absoluteFilePath()) !=
                                  QDir::cleanPath(QFileInfo(current).absoluteFilePath())) {
        ResolveFromFolder(earlier, status, path);
    }
    if (!current.isEmpty()) {
        ResolveFromFolder(current, status, path);
    }
}

#endif

} // namespace brickyard
