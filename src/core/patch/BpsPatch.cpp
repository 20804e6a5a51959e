#include "core/patch/BpsPatch.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QString>

#include "core/Crc32.h"
#include "core/Error.h"

namespace brickyard {
namespace {

constexpr std::array<std::uint8_t, 4> kMagic = {'B', 'P', 'S', '1'};
constexpr std::size_t kFooterBytes = 12;

enum Action : std::uint64_t { SourceRead = 0, TargetRead = 1, SourceCopy = 2, TargetCopy = 3 };

void PutNumber(ByteArray& out, std::uint64_t value) {
    for (;;) {
        const auto low = static_cast<std::uint8_t>(value & 0x7F);
        value >>= 7;
        if (value == 0) {
            out.push_back(static_cast<std::uint8_t>(0x80 | low));
            return;
        }
        out.push_back(low);
        --value;
    }
}

std::size_t NumberSize(std::uint64_t value) {
    std::size_t size = 1;
    while (value >= 0x80) {
        value = (value >> 7) - 1;
        ++size;
    }
    return size;
}

void PutLittleEndian32(ByteArray& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

std::uint32_t LittleEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// A copy's offset relative to where the last copy of its kind ended: the
// distance shifted up, the sign in bit 0.
std::uint64_t RelativeOffset(std::size_t to, std::size_t from) {
    return to >= from ? static_cast<std::uint64_t>(to - from) << 1
                      : static_cast<std::uint64_t>(from - to) << 1 | 1;
}

QString Hex32(std::uint32_t value) {
    return QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0')).toUpper();
}

// Positions of a buffer by the hash of the 4 bytes there, newest first.
class MatchIndex {
public:
    static constexpr std::size_t kMinMatch = 4;

    // The table grows with the data, up to 2^18 heads.
    explicit MatchIndex(std::span<const std::uint8_t> data)
        : data_(data), bits_(std::clamp(static_cast<int>(std::bit_width(data.size())), 8, 18)),
          heads_(std::size_t{1} << bits_, kNone), chain_(data.size(), kNone) {}

    void insert(std::size_t position) {
        if (position + kMinMatch > data_.size()) {
            return;
        }
        std::int32_t& head = heads_[hash(data_, position, bits_)];
        chain_[position] = head;
        head = static_cast<std::int32_t>(position);
    }

    // Calls visit(position) for up to kDepth positions whose 4 bytes hash as
    // those of `bytes` at `at`.
    template <typename Visit>
    void candidates(std::span<const std::uint8_t> bytes, std::size_t at, Visit visit) const {
        std::int32_t position = heads_[hash(bytes, at, bits_)];
        for (int depth = 0; position != kNone && depth < kDepth; ++depth) {
            visit(static_cast<std::size_t>(position));
            position = chain_[static_cast<std::size_t>(position)];
        }
    }

private:
    // How many earlier positions of one hash are tried: keeps long runs of
    // one byte (padding) from making the search quadratic.
    static constexpr int kDepth = 16;
    static constexpr std::int32_t kNone = -1;

    static std::size_t hash(std::span<const std::uint8_t> bytes, std::size_t at, int bits) {
        const std::uint32_t word = LittleEndian32(bytes, at);
        return (word * 2654435761u) >> (32 - bits);
    }

    std::span<const std::uint8_t> data_;
    int bits_;
    std::vector<std::int32_t> heads_;
    std::vector<std::int32_t> chain_;
};

// How many bytes from a[from] on equal those from b[at] on, up to limit.
std::size_t MatchLength(std::span<const std::uint8_t> a, std::size_t from,
                        std::span<const std::uint8_t> b, std::size_t at, std::size_t limit) {
    std::size_t length = 0;
    while (length < limit && a[from + length] == b[at + length]) {
        ++length;
    }
    return length;
}

class BpsWriter {
public:
    BpsWriter(std::span<const std::uint8_t> source, std::span<const std::uint8_t> target)
        : source_(source), target_(target), sourceIndex_(source), targetIndex_(target) {
        for (std::size_t p = 0; p < source.size(); ++p) {
            sourceIndex_.insert(p);
        }
    }

    ByteArray write() {
        patch_.assign(kMagic.begin(), kMagic.end());
        PutNumber(patch_, source_.size());
        PutNumber(patch_, target_.size());
        PutNumber(patch_, 0); // no metadata
        while (at_ < target_.size()) {
            const Choice choice = best();
            // A copy pays when it saves more than the bytes it costs, and
            // one more when it cuts a run of literal bytes in two.
            const std::size_t pending = at_ > literalStart_ ? 1 : 0;
            if (choice.length > choice.cost + pending) {
                take(choice);
            } else {
                advance(1);
            }
        }
        flushLiterals();
        PutLittleEndian32(patch_, Crc32(source_));
        PutLittleEndian32(patch_, Crc32(target_));
        PutLittleEndian32(patch_, Crc32(patch_));
        return std::move(patch_);
    }

private:
    struct Choice {
        Action action = SourceRead;
        std::size_t length = 0;
        std::size_t from = 0;
        std::size_t cost = 0;
    };

    static std::uint64_t ActionNumber(Action action, std::size_t length) {
        return static_cast<std::uint64_t>(length - 1) << 2 | action;
    }

    void consider(Choice& best, Action action, std::size_t length, std::size_t from) const {
        if (length == 0) {
            return;
        }
        std::size_t cost = NumberSize(ActionNumber(action, length));
        if (action == SourceCopy) {
            cost += NumberSize(RelativeOffset(from, sourceRelative_));
        } else if (action == TargetCopy) {
            cost += NumberSize(RelativeOffset(from, targetRelative_));
        }
        if (length - std::min(length, cost) > best.length - std::min(best.length, best.cost)) {
            best = Choice{action, length, from, cost};
        }
    }

    Choice best() const {
        Choice best;
        const std::size_t left = target_.size() - at_;
        if (at_ < source_.size()) {
            consider(best, SourceRead,
                     MatchLength(source_, at_, target_, at_, std::min(left, source_.size() - at_)),
                     at_);
        }
        // Deep in bytes that match nothing (an unrelated file), look for
        // copies at every few positions only, up to every 16th.
        const std::size_t literals = at_ - literalStart_;
        const std::size_t step = std::min<std::size_t>(16, 1 + literals / 64);
        if (left < MatchIndex::kMinMatch || literals % step != 0) {
            return best;
        }
        sourceIndex_.candidates(target_, at_, [&](std::size_t from) {
            consider(
                best, SourceCopy,
                MatchLength(source_, from, target_, at_, std::min(left, source_.size() - from)),
                from);
        });
        // The copy may overlap what it writes: the applier copies byte by
        // byte, so a copy from one byte back repeats that byte.
        targetIndex_.candidates(target_, at_, [&](std::size_t from) {
            consider(best, TargetCopy, MatchLength(target_, from, target_, at_, left), from);
        });
        return best;
    }

    void advance(std::size_t count) {
        for (std::size_t k = 0; k < count; ++k) {
            targetIndex_.insert(at_ + k);
        }
        at_ += count;
    }

    void flushLiterals() {
        if (at_ == literalStart_) {
            return;
        }
        PutNumber(patch_, ActionNumber(TargetRead, at_ - literalStart_));
        patch_.insert(patch_.end(), target_.begin() + static_cast<std::ptrdiff_t>(literalStart_),
                      target_.begin() + static_cast<std::ptrdiff_t>(at_));
    }

    void take(const Choice& choice) {
        flushLiterals();
        PutNumber(patch_, ActionNumber(choice.action, choice.length));
        if (choice.action == SourceCopy) {
            PutNumber(patch_, RelativeOffset(choice.from, sourceRelative_));
            sourceRelative_ = choice.from + choice.length;
        } else if (choice.action == TargetCopy) {
            PutNumber(patch_, RelativeOffset(choice.from, targetRelative_));
            targetRelative_ = choice.from + choice.length;
        }
        advance(choice.length);
        literalStart_ = at_;
    }

    std::span<const std::uint8_t> source_;
    std::span<const std::uint8_t> target_;
    MatchIndex sourceIndex_;
    MatchIndex targetIndex_;
    ByteArray patch_;
    std::size_t at_ = 0;
    std::size_t literalStart_ = 0;
    std::size_t sourceRelative_ = 0;
    std::size_t targetRelative_ = 0;
};

[[noreturn]] void Refuse(const QString& reason) {
    throw Error(QCoreApplication::translate("brickyard::Errors",
                                            "Brickyard cannot apply this BPS patch: %1")
                    .arg(reason));
}

// Reads the patch's numbers and bytes up to the footer.
class PatchReader {
public:
    explicit PatchReader(std::span<const std::uint8_t> patch)
        : patch_(patch), end_(patch.size() - kFooterBytes) {}

    bool done() const { return at_ == end_; }
    std::size_t offset() const { return at_; }
    std::size_t left() const { return end_ - at_; }

    std::uint64_t number() {
        std::uint64_t value = 0;
        std::uint64_t shift = 1;
        for (;;) {
            if (at_ == end_) {
                Refuse(QCoreApplication::translate("brickyard::Errors", "it is cut short."));
            }
            const std::uint8_t byte = patch_[at_++];
            value += (byte & 0x7Fu) * shift;
            if ((byte & 0x80) != 0) {
                return value;
            }
            // Seven bytes reach 2^49, far past any size the patch may name.
            if (shift >= std::uint64_t{1} << 42) {
                Refuse(QCoreApplication::translate("brickyard::Errors",
                                                   "a number at byte %1 is too large.")
                           .arg(at_));
            }
            shift <<= 7;
            value += shift;
        }
    }

    std::span<const std::uint8_t> bytes(std::size_t count) {
        if (count > left()) {
            Refuse(QCoreApplication::translate("brickyard::Errors", "it is cut short."));
        }
        const auto bytes = patch_.subspan(at_, count);
        at_ += count;
        return bytes;
    }

private:
    std::span<const std::uint8_t> patch_;
    std::size_t end_;
    std::size_t at_ = kMagic.size();
};

// The offset a copy starts at: `relative` moved by the signed distance the
// patch gives, which must stay inside 0..limit.
std::size_t MoveRelative(std::size_t relative, std::uint64_t encoded, std::size_t limit,
                         std::size_t action, const char* what) {
    const std::uint64_t distance = encoded >> 1;
    const bool backwards = (encoded & 1) != 0;
    if (backwards ? distance > relative : distance > limit - std::min(limit, relative)) {
        Refuse(QCoreApplication::translate("brickyard::Errors",
                                           "the action at byte %1 copies from outside the %2.")
                   .arg(action)
                   .arg(QCoreApplication::translate("brickyard::Errors", what)));
    }
    return backwards ? relative - static_cast<std::size_t>(distance)
                     : relative + static_cast<std::size_t>(distance);
}

} // namespace

ByteArray CreateBpsPatch(std::span<const std::uint8_t> source,
                         std::span<const std::uint8_t> target) {
    for (const auto& [size, which] :
         {std::pair{source.size(), QT_TRANSLATE_NOOP("brickyard::Errors", "original")},
          std::pair{target.size(), QT_TRANSLATE_NOOP("brickyard::Errors", "modified")}}) {
        if (size > kBpsMaxFileBytes) {
            throw Error(QCoreApplication::translate(
                            "brickyard::Errors",
                            "Brickyard cannot make a patch of files over 64 MiB, and "
                            "the %1 file has %2 bytes.")
                            .arg(QCoreApplication::translate("brickyard::Errors", which))
                            .arg(size));
        }
    }
    ByteArray patch = BpsWriter(source, target).write();
    // Copies that save a few bytes each can still cost more than the bytes
    // they replace, in headers of the literal runs between them; never more
    // than the target as one literal run, so that what is written stays
    // within what is read.
    if (patch.size() > target.size() + kBpsMaxOverheadBytes) {
        patch.assign(kMagic.begin(), kMagic.end());
        PutNumber(patch, source.size());
        PutNumber(patch, target.size());
        PutNumber(patch, 0);
        if (!target.empty()) {
            PutNumber(patch, (static_cast<std::uint64_t>(target.size()) - 1) << 2 | TargetRead);
            patch.insert(patch.end(), target.begin(), target.end());
        }
        PutLittleEndian32(patch, Crc32(source));
        PutLittleEndian32(patch, Crc32(target));
        PutLittleEndian32(patch, Crc32(patch));
    }
    return patch;
}

namespace {

// The first offset from `at` on where two spans of one size differ, or their
// size: whole blocks compared by memcmp, which is many times faster than a
// byte loop over images that differ in a few places.
std::size_t FirstDifference(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b,
                            std::size_t at) {
    constexpr std::size_t kBlock = 256;
    while (at + kBlock <= a.size() && std::memcmp(a.data() + at, b.data() + at, kBlock) == 0) {
        at += kBlock;
    }
    while (at < a.size() && a[at] == b[at]) {
        ++at;
    }
    return at;
}

} // namespace

ByteArray CreateAlignedBpsPatch(std::span<const std::uint8_t> source,
                                std::span<const std::uint8_t> target) {
    return CreateAlignedBpsPatch(source, target, Crc32(source), Crc32(target));
}

ByteArray CreateAlignedBpsPatch(std::span<const std::uint8_t> source,
                                std::span<const std::uint8_t> target, std::uint32_t sourceCrc,
                                std::uint32_t targetCrc) {
    if (source.size() != target.size() || source.size() > kBpsMaxFileBytes) {
        throw Error(QCoreApplication::translate(
            "brickyard::Errors", "Brickyard can make an aligned patch only of two files of one "
                                 "size up to 64 MiB."));
    }
    // Equal bytes shorter than this stay inside the literal run around them:
    // a read of the source costs a byte of its own.
    constexpr std::size_t kMinEqual = 4;
    const std::size_t size = target.size();
    ByteArray patch(kMagic.begin(), kMagic.end());
    PutNumber(patch, size);
    PutNumber(patch, size);
    PutNumber(patch, 0); // no metadata
    std::size_t at = 0;
    while (at < size) {
        const std::size_t equalEnd = FirstDifference(source, target, at);
        if (equalEnd > at) {
            PutNumber(patch, static_cast<std::uint64_t>(equalEnd - at - 1) << 2 | SourceRead);
            at = equalEnd;
            continue;
        }
        std::size_t end = at;
        while (end < size) {
            if (source[end] != target[end]) {
                ++end;
                continue;
            }
            std::size_t equal = end;
            while (equal < size && equal - end < kMinEqual && source[equal] == target[equal]) {
                ++equal;
            }
            if (equal - end >= kMinEqual || equal == size) {
                break;
            }
            end = equal;
        }
        PutNumber(patch, static_cast<std::uint64_t>(end - at - 1) << 2 | TargetRead);
        patch.insert(patch.end(), target.begin() + static_cast<std::ptrdiff_t>(at),
                     target.begin() + static_cast<std::ptrdiff_t>(end));
        at = end;
    }
    PutLittleEndian32(patch, sourceCrc);
    PutLittleEndian32(patch, targetCrc);
    PutLittleEndian32(patch, Crc32(patch));
    return patch;
}

namespace {

// Refuses a patch without the magic, too short to hold the smallest patch, or
// whose own CRC-32 does not match.
void CheckBpsFrame(std::span<const std::uint8_t> patch) {
    if (patch.size() < kMagic.size() || !std::equal(kMagic.begin(), kMagic.end(), patch.begin())) {
        Refuse(
            QCoreApplication::translate("brickyard::Errors", "it does not begin with \"BPS1\"."));
    }
    // The magic, three one-byte sizes and the three checksums.
    if (patch.size() < kMagic.size() + 3 + kFooterBytes) {
        Refuse(QCoreApplication::translate("brickyard::Errors", "it is cut short."));
    }
    const std::size_t footer = patch.size() - kFooterBytes;
    const std::uint32_t patchCrc = Crc32(patch.first(patch.size() - 4));
    if (patchCrc != LittleEndian32(patch, footer + 8)) {
        Refuse(QCoreApplication::translate("brickyard::Errors",
                                           "it is damaged: its CRC-32 is %1, and it should be %2.")
                   .arg(Hex32(patchCrc), Hex32(LittleEndian32(patch, footer + 8))));
    }
}

// Reads the sizes and skips the metadata; refuses a patch made for another
// file, or one that makes a file too large. Returns the size of the result.
std::uint64_t ReadBpsHeader(PatchReader& reader, std::span<const std::uint8_t> source,
                            std::span<const std::uint8_t> patch) {
    const std::size_t footer = patch.size() - kFooterBytes;
    const std::uint64_t sourceSize = reader.number();
    const std::uint64_t targetSize = reader.number();
    const std::uint64_t metadataSize = reader.number();
    if (metadataSize > reader.left()) {
        Refuse(QCoreApplication::translate("brickyard::Errors", "it is cut short."));
    }
    reader.bytes(static_cast<std::size_t>(metadataSize));
    if (sourceSize != source.size()) {
        Refuse(QCoreApplication::translate(
                   "brickyard::Errors",
                   "it was made for a file of %1 bytes, and this one has %2 bytes.")
                   .arg(sourceSize)
                   .arg(source.size()));
    }
    const std::uint32_t sourceCrc = Crc32(source);
    if (sourceCrc != LittleEndian32(patch, footer)) {
        Refuse(QCoreApplication::translate(
                   "brickyard::Errors",
                   "it was made for another file: that file's CRC-32 is %1, and this "
                   "one's is %2.")
                   .arg(Hex32(LittleEndian32(patch, footer)), Hex32(sourceCrc)));
    }
    if (targetSize > kBpsMaxFileBytes) {
        Refuse(QCoreApplication::translate(
                   "brickyard::Errors",
                   "it makes a file of %1 bytes, and Brickyard handles files up to "
                   "64 MiB.")
                   .arg(targetSize));
    }
    return targetSize;
}

// Carries out a patch's actions, each checked to stay inside the source, the
// result so far and the result's size.
class BpsApplier {
public:
    BpsApplier(std::span<const std::uint8_t> source, std::uint64_t targetSize)
        : source_(source), targetSize_(targetSize) {}

    ByteArray apply(PatchReader& reader) {
        while (!reader.done()) {
            step(reader);
        }
        return std::move(target_);
    }

private:
    void step(PatchReader& reader) {
        const std::size_t action = reader.offset();
        const std::uint64_t command = reader.number();
        const std::uint64_t length = (command >> 2) + 1;
        if (length > targetSize_ - target_.size()) {
            Refuse(QCoreApplication::translate(
                       "brickyard::Errors",
                       "the action at byte %1 writes past the end of the %2-byte "
                       "result.")
                       .arg(action)
                       .arg(targetSize_));
        }
        const auto count = static_cast<std::size_t>(length);
        switch (command & 3) {
        case SourceRead:
            copySource(target_.size(), count, action);
            break;
        case TargetRead: {
            const auto bytes = reader.bytes(count);
            target_.insert(target_.end(), bytes.begin(), bytes.end());
            break;
        }
        case SourceCopy:
            sourceRelative_ =
                copySource(MoveRelative(sourceRelative_, reader.number(), source_.size(), action,
                                        QT_TRANSLATE_NOOP("brickyard::Errors", "original file")),
                           count, action);
            break;
        default:
            copyTarget(reader.number(), count, action);
            break;
        }
    }

    // Appends `count` bytes of the source from `from` on; returns where
    // they end.
    std::size_t copySource(std::size_t from, std::size_t count, std::size_t action) {
        if (count > source_.size() - std::min(source_.size(), from)) {
            Refuse(QCoreApplication::translate(
                       "brickyard::Errors",
                       "the action at byte %1 reads past the end of the original "
                       "file.")
                       .arg(action));
        }
        target_.insert(target_.end(), source_.begin() + static_cast<std::ptrdiff_t>(from),
                       source_.begin() + static_cast<std::ptrdiff_t>(from + count));
        return from + count;
    }

    // Only bytes already written may be copied; a copy that overlaps its own
    // output repeats them.
    void copyTarget(std::uint64_t encoded, std::size_t count, std::size_t action) {
        const std::size_t from = MoveRelative(targetRelative_, encoded, target_.size(), action,
                                              QT_TRANSLATE_NOOP("brickyard::Errors", "result"));
        if (from >= target_.size()) {
            Refuse(QCoreApplication::translate(
                       "brickyard::Errors", "the action at byte %1 copies from outside the result.")
                       .arg(action));
        }
        for (std::size_t k = 0; k < count; ++k) {
            const std::uint8_t byte = target_[from + k];
            target_.push_back(byte);
        }
        targetRelative_ = from + count;
    }

    std::span<const std::uint8_t> source_;
    std::uint64_t targetSize_;
    ByteArray target_;
    std::size_t sourceRelative_ = 0;
    std::size_t targetRelative_ = 0;
};

// Refuses a result of another size or CRC-32 than the patch says.
void CheckBpsResult(const ByteArray& target, std::uint64_t targetSize,
                    std::span<const std::uint8_t> patch) {
    if (target.size() != targetSize) {
        Refuse(QCoreApplication::translate("brickyard::Errors",
                                           "it ends after %1 of the %2 bytes it makes.")
                   .arg(target.size())
                   .arg(targetSize));
    }
    const std::size_t footer = patch.size() - kFooterBytes;
    const std::uint32_t targetCrc = Crc32(target);
    if (targetCrc != LittleEndian32(patch, footer + 4)) {
        Refuse(QCoreApplication::translate("brickyard::Errors",
                                           "the result's CRC-32 is %1, and the patch expects %2.")
                   .arg(Hex32(targetCrc), Hex32(LittleEndian32(patch, footer + 4))));
    }
}

} // namespace

ByteArray ApplyBpsPatch(std::span<const std::uint8_t> source, std::span<const std::uint8_t> patch) {
    CheckBpsFrame(patch);
    PatchReader reader(patch);
    const std::uint64_t targetSize = ReadBpsHeader(reader, source, patch);
    ByteArray target = BpsApplier(source, targetSize).apply(reader);
    CheckBpsResult(target, targetSize, patch);
    return target;
}

} // namespace brickyard
