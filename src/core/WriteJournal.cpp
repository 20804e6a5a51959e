#include "core/WriteJournal.h"

#include <algorithm>
#include <array>
#include <atomic>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/Error.h"
#include "core/FileIO.h"
#include "core/patch/Crc32.h"
#include "core/settings/ProgramFiles.h"

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>

#include "core/PosixFile.h"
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

QString WriteJournalFolder() {
    // Without an application object (a library's own tests) there is no
    // program folder that could be a portable one.
    const QString programDir = QCoreApplication::instance() != nullptr
                                   ? QCoreApplication::applicationDirPath()
                                   : QString();
    return UserDataFolder(programDir) + QStringLiteral("/journal");
}

QString EarlierWriteJournalFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/brickyard/journal");
}

#ifdef Q_OS_UNIX

namespace {

using posix::Descriptor;
using posix::SystemReason;

constexpr std::array<std::uint8_t, 8> kMagic = {'B', 'R', 'K', 'J', 'R', 'N', 'L', '1'};
// The magic, device, inode, old and new size, the CRC-32s of the old and the
// new bytes and the length of the file's path; the path and the old bytes
// follow, then the CRC-32 of all before it.
constexpr std::size_t kHeaderBytes = kMagic.size() + 4 * 8 + 3 * 4;
constexpr std::size_t kFooterBytes = 4;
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

// A journal folder, made private to the user when it is made.
Descriptor OpenJournalFolder(const QString& folder, bool create) {
    if (create && !QFileInfo::exists(folder) && QDir().mkpath(folder)) {
        ::chmod(QFile::encodeName(folder).constData(), 0700);
    }
    return Descriptor(
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

Error CannotKeepOldBytes(const QString& path, const QString& reason) {
    return Error(
        QCoreApplication::translate("brickyard::Errors",
                                    "Cannot write file %1: its old contents cannot be kept safe "
                                    "while it is written over (%2)")
            .arg(DisplayPath(path), reason));
}

// Puts the bytes in the file as its whole contents.
bool WriteWhole(int fd, std::span<const std::uint8_t> bytes) {
    return posix::WriteAllAt(fd, bytes, 0) &&
           ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd) == 0;
}

} // namespace

WriteJournal::WriteJournal(int fd, const struct stat& status, const QString& path,
                           std::span<const std::uint8_t> newBytes)
    : fd_(fd), folder_(WriteJournalFolder()), journalName_(JournalName(status)) {
    oldBytes_.resize(static_cast<std::size_t>(status.st_size));
    if (!posix::ReadAllAt(fd, oldBytes_)) {
        throw Error(QCoreApplication::translate("brickyard::Errors", "Cannot write file %1: %2")
                        .arg(DisplayPath(path), SystemReason()));
    }
    ByteArray journal(kMagic.begin(), kMagic.end());
    Put(journal, static_cast<std::uint64_t>(status.st_dev), 8);
    Put(journal, static_cast<std::uint64_t>(status.st_ino), 8);
    Put(journal, oldBytes_.size(), 8);
    Put(journal, newBytes.size(), 8);
    Put(journal, Crc32(oldBytes_), 4);
    Put(journal, Crc32(newBytes), 4);
    // A journal whose file was removed, its inode given to another file
    // since, must not be put into that one: the path tells.
    const QByteArray name = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    Put(journal, static_cast<std::uint64_t>(name.size()), 4);
    journal.insert(journal.end(), name.begin(), name.end());
    journal.insert(journal.end(), oldBytes_.begin(), oldBytes_.end());
    Put(journal, Crc32(journal), 4);

    const Descriptor folder = OpenJournalFolder(folder_, true);
    if (!folder.isOpen()) {
        throw CannotKeepOldBytes(path, SystemReason());
    }
    posix::RemoveDeadWritersFiles(folder.get(), kTemporaryPrefix);
    QByteArray temporary;
    Descriptor file(posix::CreateOwnFile(folder.get(), kTemporaryPrefix, temporary));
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
    if (!finished_ && WriteWhole(fd_, oldBytes_)) {
        finish();
    }
    if (journalFd_ >= 0) {
        ::close(journalFd_);
    }
}

void WriteJournal::finish() {
    finished_ = true;
    const Descriptor folder = OpenJournalFolder(folder_, false);
    if (folder.isOpen() && ::unlinkat(folder.get(), journalName_.constData(), 0) == 0) {
        ::fsync(folder.get());
    }
}

namespace {

// Puts the file right from its journal in the folder, if there is one.
void ResolveFromFolder(const QString& journalFolder, const struct stat& status,
                       const QString& path) {
    const Descriptor folder = OpenJournalFolder(journalFolder, false);
    if (!folder.isOpen()) {
        return;
    }
    const QByteArray name = JournalName(status);
    const Descriptor journalFile(
        ::openat(folder.get(), name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!journalFile.isOpen()) {
        return;
    }
    if (!posix::LockWithin(journalFile.get(), kWriterWaitMilliseconds)) {
        throw Error(QCoreApplication::translate(
                        "brickyard::Errors", "Another program is writing %1; try again when it has "
                                             "finished.")
                        .arg(DisplayPath(path)));
    }
    // The writer may have finished, and removed it, while this one waited.
    struct stat journalStatus {};
    struct stat named {};
    if (::fstat(journalFile.get(), &journalStatus) != 0 ||
        ::fstatat(folder.get(), name.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        !posix::SameInode(journalStatus, named)) {
        return;
    }
    ByteArray journal(static_cast<std::size_t>(journalStatus.st_size));
    bool whole = journal.size() >= kHeaderBytes + kFooterBytes &&
                 posix::ReadAllAt(journalFile.get(), journal) &&
                 std::equal(kMagic.begin(), kMagic.end(), journal.begin()) &&
                 Get(journal, 8, 8) == static_cast<std::uint64_t>(status.st_dev) &&
                 Get(journal, 16, 8) == static_cast<std::uint64_t>(status.st_ino) &&
                 Get(journal, journal.size() - kFooterBytes, 4) ==
                     Crc32(std::span(journal).first(journal.size() - kFooterBytes));
    const std::size_t nameSize = whole ? static_cast<std::size_t>(Get(journal, 48, 4)) : 0;
    whole = whole && nameSize <= journal.size() - kHeaderBytes - kFooterBytes &&
            Get(journal, 24, 8) == journal.size() - kHeaderBytes - nameSize - kFooterBytes;
    // The file the journal was written for must still stand at its path:
    // otherwise it was removed, and the inode may belong to another file.
    struct stat recorded {};
    whole = whole &&
            ::stat(QByteArray(reinterpret_cast<const char*>(journal.data()) + kHeaderBytes,
                              static_cast<qsizetype>(nameSize))
                       .constData(),
                   &recorded) == 0 &&
            posix::SameInode(recorded, status);
    if (whole) {
        const std::uint64_t newSize = Get(journal, 32, 8);
        const auto oldCrc = static_cast<std::uint32_t>(Get(journal, 40, 4));
        const auto newCrc = static_cast<std::uint32_t>(Get(journal, 44, 4));
        const std::span<const std::uint8_t> oldBytes = std::span(journal).subspan(
            kHeaderBytes + nameSize, journal.size() - kHeaderBytes - nameSize - kFooterBytes);

        const Descriptor file(
            ::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
        struct stat now {};
        if (!file.isOpen() || ::fstat(file.get(), &now) != 0 || !posix::SameInode(now, status)) {
            throw Error(QCoreApplication::translate(
                            "brickyard::Errors",
                            "File %1 was left half written when a save was stopped, "
                            "and cannot be put back: %2")
                            .arg(DisplayPath(path),
                                 file.isOpen() ? qt_error_string(ENOENT) : SystemReason()));
        }
        ByteArray current(static_cast<std::size_t>(now.st_size));
        const bool read = posix::ReadAllAt(file.get(), current);
        const std::uint32_t crc = Crc32(current);
        const bool isNew = read && current.size() == newSize && crc == newCrc;
        const bool isOld = read && current.size() == oldBytes.size() && crc == oldCrc;
        if (!isNew && !isOld && !WriteWhole(file.get(), oldBytes)) {
            throw Error(QCoreApplication::translate(
                            "brickyard::Errors",
                            "File %1 was left half written when a save was stopped, "
                            "and cannot be put back: %2")
                            .arg(DisplayPath(path), SystemReason()));
        }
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
    if (QDir::cleanPath(QFileInfo(earlier).absoluteFilePath()) !=
        QDir::cleanPath(QFileInfo(current).absoluteFilePath())) {
        ResolveFromFolder(earlier, status, path);
    }
    ResolveFromFolder(current, status, path);
}

#endif

} // namespace brickyard
