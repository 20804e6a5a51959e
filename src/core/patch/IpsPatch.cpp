#include "core/patch/IpsPatch.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QString>

#include "core/Error.h"

namespace brickyard {
namespace {

constexpr std::array<std::uint8_t, 5> kMagic = {'P', 'A', 'T', 'C', 'H'};
constexpr std::array<std::uint8_t, 3> kEndMarker = {'E', 'O', 'F'};
// The offset whose three big-endian bytes spell "EOF": a record starting
// there would read as the end of the patch.
constexpr std::size_t kEndMarkerOffset = 0x454F46;
constexpr std::size_t kMaxRecordBytes = 0xFFFF;
constexpr std::size_t kRecordHeaderBytes = 5;
constexpr std::size_t kRunRecordBytes = kRecordHeaderBytes + 3;
constexpr std::size_t kTruncationBytes = 3;
// How much of the patch is applied between two reports of progress.
constexpr std::size_t kProgressBytes = std::size_t{64} << 10;

std::size_t BigEndian(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t count) {
    std::size_t value = 0;
    for (std::size_t k = 0; k < count; ++k) {
        value = value << 8 | bytes[at + k];
    }
    return value;
}

// Writes the records of one target, each holding the target's own bytes.
class IpsWriter {
public:
    explicit IpsWriter(std::span<const std::uint8_t> target) : target_(target) {
        patch_.assign(kMagic.begin(), kMagic.end());
    }

    // Records that copy target bytes [begin, end).
    void literal(std::size_t begin, std::size_t end) {
        while (begin < end) {
            // One byte earlier is safe: the record writes the target's byte there too.
            const std::size_t start = begin == kEndMarkerOffset ? begin - 1 : begin;
            const std::size_t length = std::min(end - start, kMaxRecordBytes);
            put(start, 3);
            put(length, 2);
            patch_.insert(patch_.end(), target_.begin() + static_cast<std::ptrdiff_t>(start),
                          target_.begin() + static_cast<std::ptrdiff_t>(start + length));
            begin = start + length;
        }
    }

    // Run records for target bytes [begin, end), which all hold one value.
    void run(std::size_t begin, std::size_t end) {
        while (begin < end) {
            if (begin == kEndMarkerOffset) {
                literal(begin, begin + 1);
                ++begin;
                continue;
            }
            const std::size_t count = std::min(end - begin, kMaxRecordBytes);
            put(begin, 3);
            put(0, 2);
            put(count, 2);
            patch_.push_back(target_[begin]);
            begin += count;
        }
    }

    ByteArray finish(bool truncate) {
        patch_.insert(patch_.end(), kEndMarker.begin(), kEndMarker.end());
        if (truncate) {
            put(target_.size(), kTruncationBytes);
        }
        return std::move(patch_);
    }

private:
    void put(std::size_t value, int bytes) {
        for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) {
            patch_.push_back(static_cast<std::uint8_t>(value >> shift));
        }
    }

    std::span<const std::uint8_t> target_;
    ByteArray patch_;
};

// Writes target bytes [begin, end), choosing run records where they save
// bytes. A run record costs 8 bytes, where the run inside a plain record costs
// its length; one in the middle also costs the header of the plain record
// that resumes after it, and one that is the whole span saves a header.
void WriteSpan(IpsWriter& writer, std::span<const std::uint8_t> target, std::size_t begin,
               std::size_t end) {
    std::size_t pending = begin;
    std::size_t i = begin;
    while (i < end) {
        std::size_t j = i + 1;
        while (j < end && target[j] == target[i]) {
            ++j;
        }
        const bool before = pending < i;
        const bool after = j < end;
        std::size_t worth = kRunRecordBytes;
        if (before && after) {
            worth += kRecordHeaderBytes;
        } else if (!before && !after) {
            worth -= kRecordHeaderBytes;
        }
        if (j - i > worth) {
            writer.literal(pending, i);
            writer.run(i, j);
            pending = j;
        }
        i = j;
    }
    writer.literal(pending, end);
}

[[noreturn]] void Refuse(const QString& reason) {
    throw Error(QCoreApplication::translate("brickyard::Errors",
                                            "Brickyard cannot apply this IPS patch: %1")
                    .arg(reason));
}

void CheckAddressable(std::size_t size, const char* which) {
    if (size > kIpsMaxFileBytes) {
        throw Error(QCoreApplication::translate(
                        "brickyard::Errors",
                        "Brickyard cannot make an IPS patch: IPS reaches only the "
                        "first 16 MiB of a file, and the %1 file has %2 bytes. Make a "
                        "BPS patch instead.")
                        .arg(QCoreApplication::translate("brickyard::Errors", which))
                        .arg(size));
    }
}

} // namespace

ByteArray CreateIpsPatch(std::span<const std::uint8_t> source,
                         std::span<const std::uint8_t> target) {
    CheckAddressable(source.size(), QT_TRANSLATE_NOOP("brickyard::Errors", "original"));
    CheckAddressable(target.size(), QT_TRANSLATE_NOOP("brickyard::Errors", "modified"));
    // Bytes past the source's end are always written: appliers differ in
    // what they fill a gap with.
    const auto differs = [&](std::size_t i) {
        return i >= source.size() || source[i] != target[i];
    };

    // Changed spans, joined where the unchanged bytes between them cost less
    // than the header of another record.
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    for (std::size_t i = 0; i < target.size();) {
        if (!differs(i)) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < target.size() && differs(end)) {
            ++end;
        }
        if (!spans.empty() && i - spans.back().second < kRecordHeaderBytes) {
            spans.back().second = end;
        } else {
            spans.emplace_back(i, end);
        }
        i = end;
    }

    IpsWriter writer(target);
    for (const auto& [begin, end] : spans) {
        WriteSpan(writer, target, begin, end);
    }
    return writer.finish(target.size() < source.size());
}

namespace {

// Tells the progress every kProgressBytes of the patch; throws
// PatchCancelled when it says to stop.
void ReportProgress(const PatchProgress& progress, std::size_t at, std::size_t total,
                    std::size_t& reported) {
    if (progress && at - reported >= kProgressBytes) {
        reported = at;
        if (!progress(at, total)) {
            throw PatchCancelled();
        }
    }
}

// Whether the EOF marker stands at `at`; refuses a patch that ends before it.
bool AtEndMarker(std::span<const std::uint8_t> patch, std::size_t at) {
    if (patch.size() - at < kEndMarker.size()) {
        Refuse(QCoreApplication::translate("brickyard::Errors", "it ends before its EOF marker."));
    }
    return std::equal(kEndMarker.begin(), kEndMarker.end(),
                      patch.begin() + static_cast<std::ptrdiff_t>(at));
}

[[noreturn]] void RefuseCutRecord(std::size_t record) {
    Refuse(QCoreApplication::translate("brickyard::Errors", "it ends inside the record at byte %1.")
               .arg(record));
}

// One record of a patch, as read.
struct IpsRecord {
    // Where in the file it writes, and how many bytes.
    std::size_t offset = 0;
    std::size_t count = 0;
    // A run: one byte, repeated.
    bool isRun = false;
    // Where its bytes begin in the patch; for a run, its count and byte.
    std::size_t data = 0;
};

// The record at `at`, which then moves past it. Refuses one cut short, or
// one that writes past what IPS can reach.
IpsRecord ReadRecord(std::span<const std::uint8_t> patch, std::size_t& at) {
    const std::size_t start = at;
    if (patch.size() - at < kRecordHeaderBytes) {
        RefuseCutRecord(start);
    }
    IpsRecord record;
    record.offset = BigEndian(patch, at, 3);
    record.count = BigEndian(patch, at + 3, 2);
    at += kRecordHeaderBytes;
    record.isRun = record.count == 0;
    if (record.isRun) {
        if (patch.size() - at < 3) {
            RefuseCutRecord(start);
        }
        record.count = BigEndian(patch, at, 2);
    } else if (patch.size() - at < record.count) {
        RefuseCutRecord(start);
    }
    if (record.offset + record.count > kIpsMaxFileBytes) {
        Refuse(QCoreApplication::translate(
                   "brickyard::Errors",
                   "the record at byte %1 writes up to offset %2, past the 16 MiB "
                   "that IPS can reach.")
                   .arg(start)
                   .arg(record.offset + record.count));
    }
    record.data = at;
    at += record.isRun ? 3 : record.count;
    return record;
}

void WriteRecord(ByteArray& result, std::span<const std::uint8_t> patch, const IpsRecord& record) {
    // A run of no bytes writes nothing, and does not grow the file.
    if (record.count == 0) {
        return;
    }
    if (result.size() < record.offset + record.count) {
        result.resize(record.offset + record.count, 0);
    }
    const auto to = result.begin() + static_cast<std::ptrdiff_t>(record.offset);
    if (record.isRun) {
        std::fill_n(to, record.count, patch[record.data + 2]);
    } else {
        std::copy_n(patch.begin() + static_cast<std::ptrdiff_t>(record.data), record.count, to);
    }
}

// Cuts the result to the size that may follow the EOF marker at `at`;
// refuses anything else there.
void Truncate(ByteArray& result, std::span<const std::uint8_t> patch, std::size_t at) {
    const std::size_t rest = patch.size() - at;
    if (rest == kTruncationBytes) {
        const std::size_t size = BigEndian(patch, at, kTruncationBytes);
        if (size > result.size()) {
            Refuse(QCoreApplication::translate(
                       "brickyard::Errors",
                       "it cuts the file to %1 bytes, more than the %2 bytes it "
                       "patched.")
                       .arg(size)
                       .arg(result.size()));
        }
        result.resize(size);
    } else if (rest != 0) {
        Refuse(QCoreApplication::translate(
                   "brickyard::Errors",
                   "%1 bytes follow its EOF marker, where only a 3-byte file size may "
                   "stand.")
                   .arg(rest));
    }
}

} // namespace

ByteArray ApplyIpsPatch(std::span<const std::uint8_t> source, std::span<const std::uint8_t> patch,
                        const PatchProgress& progress) {
    if (patch.size() < kMagic.size() || !std::equal(kMagic.begin(), kMagic.end(), patch.begin())) {
        Refuse(
            QCoreApplication::translate("brickyard::Errors", "it does not begin with \"PATCH\"."));
    }
    ByteArray result(source.begin(), source.end());
    std::size_t at = kMagic.size();
    std::size_t reported = 0;
    for (;;) {
        ReportProgress(progress, at, patch.size(), reported);
        if (AtEndMarker(patch, at)) {
            break;
        }
        WriteRecord(result, patch, ReadRecord(patch, at));
    }
    Truncate(result, patch, at + kEndMarker.size());
    if (progress && !progress(patch.size(), patch.size())) {
        throw PatchCancelled();
    }
    return result;
}

} // namespace brickyard
