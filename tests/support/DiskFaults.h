#pragma once

// Disks that refuse a write, made honestly even for root, who passes every
// permission check: the immutable attribute (as `chattr +i` sets it) on a file
// or on its folder, and a cap on the size of the files this process and the
// children it starts may write, which fails a write part-way as a full disk
// does.

#include <optional>
#include <ostream>
#include <string>

#include <QString>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace brickyard::fixtures {

#ifdef Q_OS_UNIX
// While alive, no file can grow past `bytes`. The signal the kernel sends at
// the cap is ignored meanwhile, so the write fails with an error instead of
// ending the process; children started meanwhile inherit both. Keep the
// window short: a log written to a file meanwhile is cut off too.
class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes);
    ~FileSizeCap();
    FileSizeCap(const FileSizeCap&) = delete;
    FileSizeCap& operator=(const FileSizeCap&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};
#endif

// While alive, the file or folder carries the immutable attribute: an
// immutable file cannot be changed, removed or replaced, and nothing in an
// immutable folder can be created, removed or renamed. isSet() is false where
// the attribute cannot be set (not root, or a file system without it).
class ImmutableFlag {
public:
    explicit ImmutableFlag(const QString& path);
    ~ImmutableFlag();
    ImmutableFlag(const ImmutableFlag&) = delete;
    ImmutableFlag& operator=(const ImmutableFlag&) = delete;

    bool isSet() const { return set_; }

private:
    QString path_;
    bool set_ = false;
};

// The ways a file that already exists cannot be replaced.
enum class DiskFault { FolderImmutable, FileImmutable, DiskFull };

// Test name of a fault, e.g. "FolderImmutable".
std::string DiskFaultName(DiskFault fault);
inline void PrintTo(DiskFault fault, std::ostream* out) {
    *out << DiskFaultName(fault);
}

// Whether the fault can be made here; the attribute is tried, and cleared
// again, on `scratchFolder`.
bool CanMakeDiskFault(DiskFault fault, const QString& scratchFolder);

// While alive, replacing `file` fails in the given way.
class DiskFaultGuard {
public:
    // Every file the tests replace under DiskFull is longer than this.
    static constexpr int kDiskFullAfterBytes = 16;

    DiskFaultGuard(DiskFault fault, const QString& file);

private:
    std::optional<ImmutableFlag> flag_;
#ifdef Q_OS_UNIX
    std::optional<FileSizeCap> cap_;
#endif
};

} // namespace brickyard::fixtures
