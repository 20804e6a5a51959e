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

// Sets or clears the immutable attribute; false when that is not possible.
bool SetImmutable([[maybe_unused]] const QString& path, [[maybe_unused]] bool on) {
#ifdef Q_OS_LINUX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) {
        return false;
    }
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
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
    cap.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &cap);
}

FileSizeCap::~FileSizeCap() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
}
#endif

ImmutableFlag::ImmutableFlag(const QString& path) : path_(path), set_(SetImmutable(path, true)) {}

ImmutableFlag::~ImmutableFlag() {
    if (set_) {
        SetImmutable(path_, false);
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
    return ImmutableFlag(scratchFolder).isSet();
}

DiskFaultGuard::DiskFaultGuard(DiskFault fault, const QString& file) {
    switch (fault) {
    case DiskFault::FolderImmutable:
        flag_.emplace(QFileInfo(file).absolutePath());
        break;
    case DiskFault::FileImmutable:
        flag_.emplace(file);
        break;
    case DiskFault::DiskFull:
#ifdef Q_OS_UNIX
        cap_.emplace(kDiskFullAfterBytes);
#endif
        break;
    }
}

} // namespace brickyard::fixtures
