#pragma once

#include <cstdint>
#include <span>

#include <QDateTime>
#include <QList>
#include <QString>

#include "core/Bytes.h"
#include "core/settings/RestorePointLimits.h"

namespace brickyard {

// What a file held at one moment, by size and CRC-32.
struct ContentId {
    qint64 size = 0;
    std::uint32_t crc = 0;
    friend bool operator==(const ContentId&, const ContentId&) = default;
};

ContentId ContentIdOf(std::span<const std::uint8_t> bytes);
// The same for bytes that differ from `like`, of known id, in few places:
// only the stretches that differ are read twice (a CRC-32 of the whole
// follows from theirs), which costs less than reading every byte again.
ContentId ContentIdOf(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> like,
                      const ContentId& likeId);

// One restore point: the bytes an image had before one write, kept as a BPS
// patch from the bytes of the next newer point (or, for the newest, from the
// image as that write left it) to them.
struct RestorePoint {
    // Unique within the image's points, growing with each write; names the
    // patch file.
    qint64 id = 0;
    QDateTime time;
    // The command that wrote ("save", "import", ...).
    QString what;
    // 0-based phases the write changed.
    QList<int> phases;
    // The bytes the point gives back.
    ContentId before;
    // The bytes its patch starts from.
    ContentId source;
    qint64 patchBytes = 0;
};

// The index of an image's restore points: the image it belongs to, what the
// newest write left (the tip), the full copy the tip is kept against (the
// base), and the points, newest first.
struct RestorePointIndex {
    QString imagePath;
    ContentId tip;
    ContentId base;
    // The patch from the base to the tip; empty when the tip is the base.
    ByteArray tipPatch;
    QList<RestorePoint> points;
};

// The largest index file read: 200 points take about 40 KiB.
inline constexpr qint64 kMaxRestorePointIndexBytes = qint64{4} << 20;

// The index as text: a versioned first line, one line per fact, texts
// percent-encoded, and a last line with the CRC-32 of all before it.
ByteArray EncodeRestorePointIndex(const RestorePointIndex& index);
// Throws Error("<file> is not a restore point index of this Brickyard: ...")
// naming what is wrong, for anything EncodeRestorePointIndex would not write.
RestorePointIndex DecodeRestorePointIndex(std::span<const std::uint8_t> bytes,
                                          const QString& fileName);

// "3,17" for 0-based phases {2, 16}; "-" for none.
QString PhaseListText(const QList<int>& phases);

} // namespace brickyard
