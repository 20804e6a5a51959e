#pragma once

// Disks that refuse a write, made honestly even for root, who passes every
// permission check: the immutable and append-only attributes (as `chattr +i`
// and `chattr +a` set them) on a file or on its folder, and a cap on the size of the files this
// process and the children it starts may write, which fails a write part-way as a full disk does.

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

// While alive, the file or folder carries the attribute. An immutable file
// cannot be changed, removed or replaced, and nothing in an immutable folder
// can be created, removed or renamed; an append-only file can only grow at
// its end, so it cannot be opened to be written over. isSet() is false where
// the attribute cannot be set (not root, or a file system without it).
class AttributeFlag {
public:
    enum class Attribute { Immutable, AppendOnly };

    AttributeFlag(const QString& path, Attribute attribute);
    ~AttributeFlag();
    AttributeFlag(const AttributeFlag&) = delete;
    AttributeFlag& operator=(const AttributeFlag&) = delete;

    bool isSet() const { return set_; }

private:
    QString path_;
    Attribute attribute_;
    bool set_ = false;
};

class ImmutableFlag : public AttributeFlag {
public:
    explicit ImmutableFlag(const QString& path) : AttributeFlag(path, Attribute::Immutable) {}
};

// The ways a file that already exists cannot be replaced:
// - FolderImmutable: nothing can be created in the folder, and the file is
//   append-only, since a file that may be written is written in place when
//   its folder cannot hold a temporary file;
// - FileImmutable: the file may not be written;
// - DiskFull: writing stops part-way.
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
    std::optional<AttributeFlag> folderFlag_;
    std::optional<AttributeFlag> fileFlag_;
#ifdef Q_OS_UNIX
    std::optional<FileSizeCap> cap_;
#endif
};

} // namespace brickyard::fixtures
