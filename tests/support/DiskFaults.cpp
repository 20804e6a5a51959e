/*
 * Makes writes fail by two means of the system: file attributes set through ioctl, and a limit on
 * the size of written files. Each is held by an object that sets it when built and takes it back
 * when destroyed, and DiskFaultGuard fills in the ones its fault needs.
 */
#include "DiskFaults.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <csignal>
#endif
#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace brickyard::fixtures {
namespace {

// Sets or clears the attribute; false when that is not possible.
bool SetAttribute([[maybe_unused]] const QString& path,
                  [[maybe_unused]] AttributeFlag::Attribute attribute, [[maybe_unused]] bool on) {
#ifdef Q_OS_LINUX
    // Reading access is enough for these ioctls and also works on a folder; O_NONBLOCK keeps the
    // open from waiting on a FIFO.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) {
        return false;
    }
    int flags = 0;
    // The present flags are read first and one bit is changed, so the file's other attributes
    // survive.
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        const int flag =
            attribute == AttributeFlag::Attribute::Immutable ? FS_IMMUTABLE_FL : FS_APPEND_FL;
        flags = on ? flags | flag : flags & ~flag;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
#else
    return false;
#endif
}

} // namespace

#ifdef Q_OS_UNIX
FileSizeCap::FileSizeCap(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit cap = old_;
    // The hard limit stays as it was, since a process without privileges could not raise it again
    // afterwards.
    cap.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &cap);
}

FileSizeCap::~FileSizeCap() {
    // The limit is lifted before the signal gets its old handler back, so no write meets the cap
    // with the signal active.
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
}
#endif

AttributeFlag::AttributeFlag(const QString& path, Attribute attribute)
    : path_(path), attribute_(attribute), set_(SetAttribute(path, attribute, true)) {}

AttributeFlag::~AttributeFlag() {
    if (set_) {
        SetAttribute(path_, attribute_, false);
    }
}

std::string DiskFaultName(DiskFault fault) {
    switch (fault) {
    case DiskFault::FolderImmutable:
        return "FolderImmutable";
    case DiskFault::FileImmutable:
        return "FileImmutable";
    case DiskFault::DiskFull:
        return "DiskFull";
    }
    return "Unknown";
}

bool CanMakeDiskFault(DiskFault fault, const QString& scratchFolder) {
    if (fault == DiskFault::DiskFull) {
#ifdef Q_OS_UNIX
        return true;
#else
        return false;
#endif
    }
    // The temporary object lives to the end of this statement, so the attribute is cleared again
    // after isSet() is read.
    return ImmutableFlag(scratchFolder).isSet();
}

DiskFaultGuard::DiskFaultGuard(DiskFault fault, const QString& file) {
    switch (fault) {
    case DiskFault::FolderImmutable:
        folderFlag_.emplace(QFileInfo(file).absolutePath(), AttributeFlag::Attribute::Immutable);
        fileFlag_.emplace(file, AttributeFlag::Attribute::AppendOnly);
        break;
    case DiskFault::FileImmutable:
        fileFlag_.emplace(file, AttributeFlag::Attribute::Immutable);
        break;
    case DiskFault::DiskFull:
#ifdef Q_OS_UNIX
        cap_.emplace(kDiskFullAfterBytes);
#endif
        break;
    }
}

} // namespace brickyard::fixtures
