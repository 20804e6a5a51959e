/*
 * Writes and reads the text index of an image's restore points, and computes the size and CRC-32
 * that identify contents. The encoder gathers all lines in one Writer and seals them with a CRC-32
 * in an "end" line. The decoder has SealedBody check that seal first, then splits the body into
 * lines and fields, which ReadBase, ReadPoint and a Decoder turn into values; the first misfit
 * throws. Lines and fields are views into the input, so those bytes must stay alive and unchanged
 * until decoding ends.
 */
#include "core/history/RestorePointIndex.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

#include <zlib.h>

#include <QCoreApplication>
#include <QUrl>
#include <QVarLengthArray>

#include "core/Crc32.h"
#include "core/Error.h"
#include "core/Text.h"
#include "core/history/RecordFields.h"

namespace brickyard {
namespace {

const QByteArray kFirstLine = QByteArrayLiteral("Brickyard restore points 1");
// Phases count from 1 in the file, so this admits the 0-based phases 0 to 65535.
constexpr int kMaxPhaseNumber = 1 << 16;

// Appends the index's fields to its text without a temporary for each: an
// index of 200 points is written and read on every save.
class Writer {
public:
    explicit Writer(qsizetype reserve) { text_.reserve(reserve); }

    QByteArray& text() { return text_; }

    Writer& raw(QByteArrayView bytes) {
        text_.append(bytes);
        return *this;
    }

    Writer& number(qint64 value) {
        // The longest qint64, -9223372036854775808, takes 20 characters, so to_chars cannot run
        // out of room.
        std::array<char, 24> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
        text_.append(digits.data(), end - digits.data());
        return *this;
    }

    Writer& content(const ContentId& id) {
        return number(id.size).raw(" ").raw(RecordCrcText(id.crc));
    }

    // Percent-encoded as QUrl::toPercentEncoding does; the common text of
    // unreserved characters only is taken as it is.
    Writer& encoded(const QString& text) {
        const bool plain = std::all_of(text.begin(), text.end(), [](QChar c) {
            const char16_t u = c.unicode();
            return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
                   u == '-' || u == '.' || u == '_' || u == '~';
        });
        // Plain text is all ASCII, so the cast to char keeps each value. An empty text is plain
        // too and leaves an empty field, which Split returns as an empty part.
        if (plain) {
            for (QChar c : text) {
                text_.append(static_cast<char>(c.unicode()));
            }
        } else {
            text_.append(QUrl::toPercentEncoding(text));
        }
        return *this;
    }

private:
    QByteArray text_;
};

// The parts between the separators, empty ones too, as QByteArray::split
// gives them.
QVarLengthArray<QByteArrayView, 12> Split(QByteArrayView text, char separator) {
    // The parts are views, so `text` must outlive them. Twelve fit without a heap allocation,
    // enough for the ten fields of a point line. There is at least one part even for an empty
    // text, which is why a caller may use front() unchecked; "a,,b" gives "a", "" and "b".
    QVarLengthArray<QByteArrayView, 12> parts;
    qsizetype start = 0;
    for (qsizetype end = 0; (end = text.indexOf(separator, start)) >= 0; start = end + 1) {
        parts.append(text.sliced(start, end - start));
    }
    // After a trailing separator `start` equals the size, and the last part is empty.
    parts.append(text.sliced(start));
    return parts;
}

std::uint32_t CrcOf(QByteArrayView bytes) {
    return Crc32(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                           static_cast<std::size_t>(bytes.size())));
}

// Turns single fields into checked values and throws with the file's name when one does not fit.
// It keeps no position in the text, so its methods can be called in any order.
class Decoder {
public:
    explicit Decoder(const QString& fileName) : fileName_(fileName) {}

    [[noreturn]] void refuse(const QString& why) const {
        throw Error(
            QCoreApplication::translate("brickyard::Errors",
                                        "%1 is not a restore point index of this Brickyard: %2")
                .arg(DisplayPath(fileName_), why));
    }

    qint64 number(QByteArrayView text, qint64 low, qint64 high, const char* what) const {
        const std::optional<qint64> value = ParseRecordNumber(text, low, high);
        if (!value) {
            refuse(QCoreApplication::translate("brickyard::Errors",
                                               "its %1 \"%2\" is not a number from %3 to %4.")
                       .arg(QCoreApplication::translate("brickyard::Errors", what),
                            QuotedRecordField(text))
                       .arg(low)
                       .arg(high));
        }
        return *value;
    }

    std::uint32_t crc(QByteArrayView text) const {
        const std::optional<std::uint32_t> value = ParseRecordCrc(text);
        if (!value) {
            refuse(QCoreApplication::translate("brickyard::Errors", "\"%1\" is not a CRC-32.")
                       .arg(QuotedRecordField(text)));
        }
        return *value;
    }

    ContentId content(QByteArrayView size, QByteArrayView crcText) const {
        return {number(size, 0, qint64{1} << 40, QT_TRANSLATE_NOOP("brickyard::Errors", "size")),
                crc(crcText)};
    }

    QString text(QByteArrayView encoded) const {
        // Without escapes, ASCII is the text itself.
        if (std::all_of(encoded.begin(), encoded.end(),
                        [](char c) { return c != '%' && static_cast<unsigned char>(c) < 0x80; })) {
            return QString::fromLatin1(encoded);
        }
        const QByteArray bytes = QByteArray::fromPercentEncoding(encoded.toByteArray());
        QString text = QString::fromUtf8(bytes);
        // Malformed UTF-8 does not survive the way to QString and back, so a difference here
        // reveals it.
        if (text.toUtf8() != bytes) {
            refuse(QCoreApplication::translate("brickyard::Errors", "a text in it is not UTF-8."));
        }
        return text;
    }

    QList<int> phases(QByteArrayView list) const {
        QList<int> phases;
        // An empty list needs its own mark: an empty field would reach number() as one empty item
        // and be refused.
        if (list == "-") {
            return phases;
        }
        for (QByteArrayView item : Split(list, ',')) {
            // Back to 0-based phases: "1,4" gives 0 and 3.
            phases.append(
                static_cast<int>(number(item, 1, kMaxPhaseNumber,
                                        QT_TRANSLATE_NOOP("brickyard::Errors", "phase"))) -
                1);
        }
        return phases;
    }

private:
    QString fileName_;
};

} // namespace

ContentId ContentIdOf(std::span<const std::uint8_t> bytes) {
    return {static_cast<qint64>(bytes.size()), Crc32(bytes)};
}

// Gives what ContentIdOf(bytes) gives, with less work when `bytes` differs from `like` in few
// places. likeId must be the id of `like`: its size is compared, but its CRC-32 is not, and the
// result is built on it. Buffers of different sizes are read in full.
ContentId ContentIdOf(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> like,
                      const ContentId& likeId) {
    const std::size_t size = bytes.size();
    if (like.size() != size || likeId.size != static_cast<qint64>(size)) {
        return ContentIdOf(bytes);
    }
    // Compared a block at a time, at memcmp's speed.
    constexpr std::size_t kBlock = 4096;
    const auto blockEqual = [&](std::size_t at) {
        // The min cuts the last block short: of 10000 bytes, the blocks start at 0, 4096 and 8192,
        // and the last has 1808.
        return std::memcmp(bytes.data() + at, like.data() + at, std::min(kBlock, size - at)) == 0;
    };
    // Where two strings of one size differ only in [begin, end), their CRC-32s
    // differ by the two CRC-32s of that stretch, carried over the bytes after
    // it: crc(P X S) = crc(P Y S) ^ shift(crc(X) ^ crc(Y), |S|).
    uLong crc = likeId.crc;
    std::size_t differing = 0;
    for (std::size_t begin = 0; begin < size;) {
        if (blockEqual(begin)) {
            begin += kBlock;
            continue;
        }
        std::size_t end = std::min(begin + kBlock, size);
        // Differing blocks side by side are joined into one stretch, so they share one
        // crc32_combine. If the blocks at 4096 and 8192 of 10000 bytes differ, the stretch runs
        // from 4096 to 10000; its 5904 bytes are more than half of the whole, so the test below
        // falls back to a full read.
        while (end < size && !blockEqual(end)) {
            end = std::min(end + kBlock, size);
        }
        differing += end - begin;
        // Reading that much twice costs more than reading all once.
        if (differing > size / 2) {
            return ContentIdOf(bytes);
        }
        const std::uint32_t stretch =
            Crc32(bytes.subspan(begin, end - begin)) ^ Crc32(like.subspan(begin, end - begin));
        // crc32_combine shifts its first CRC-32 over the given length and XORs the second into it,
        // so a second of 0 leaves the shift alone. A stretch that ends the buffer has length 0
        // after it and goes in unchanged. Each stretch is XORed in separately, so `crc` starts as
        // that of `like` and has become that of `bytes` when the loop ends.
        crc ^= crc32_combine(stretch, 0, static_cast<z_off_t>(size - end));
        begin = end;
    }
    return {static_cast<qint64>(size), static_cast<std::uint32_t>(crc)};
}

// The form Decoder::phases reads: 0-based phases 0 and 3 become "1,4", and no phases become "-".
QString PhaseListText(const QList<int>& phases) {
    if (phases.isEmpty()) {
        return QStringLiteral("-");
    }
    QStringList numbers;
    for (int phase : phases) {
        numbers.append(QString::number(phase + 1));
    }
    return numbers.join(u',');
}

ByteArray EncodeRestorePointIndex(const RestorePointIndex& index) {
    // An estimate that spares the buffer from growing step by step: 96 bytes a point, and a third
    // more for the patch since Base64 makes 4 characters of 3 bytes. A longer text still fits, at
    // the cost of a reallocation.
    Writer out(256 + index.points.size() * 96 +
               static_cast<qsizetype>(index.tipPatch.size()) * 4 / 3);
    out.raw(kFirstLine).raw("\n");
    out.raw("image ").encoded(index.imagePath).raw("\n");
    out.raw("tip ").content(index.tip).raw("\n");
    out.raw("base ").content(index.base).raw(" ");
    if (index.tipPatch.empty()) {
        out.raw("-");
    } else {
        // fromRawData borrows the patch without copying it; toBase64 has made its own text before
        // the borrowed array goes away.
        out.raw(QByteArray::fromRawData(reinterpret_cast<const char*>(index.tipPatch.data()),
                                        static_cast<qsizetype>(index.tipPatch.size()))
                    .toBase64());
    }
    out.raw("\n");
    for (const RestorePoint& point : index.points) {
        // A point line has ten fields: the word itself, number, time in milliseconds, size and
        // CRC-32 of `before`, the same two of `source`, patch size, phases and `what`. ReadPoint
        // takes them by position, so a change here needs the same change there and in the field
        // count the decoder expects. Phases are joined by commas and `what` is encoded, so neither
        // adds a blank.
        out.raw("point ").number(point.id).raw(" ").number(point.time.toMSecsSinceEpoch());
        out.raw(" ").content(point.before).raw(" ").content(point.source);
        out.raw(" ").number(point.patchBytes).raw(" ").raw(PhaseListText(point.phases).toLatin1());
        out.raw(" ").encoded(point.what).raw("\n");
    }
    // Taken before "end" is appended, so the seal includes the newline that closes the line before
    // it.
    const std::uint32_t seal = CrcOf(out.text());
    out.raw("end ").raw(RecordCrcText(seal)).raw("\n");
    return ByteArray(out.text().begin(), out.text().end());
}

namespace {

using Fields = QVarLengthArray<QByteArrayView, 12>;

// The index's lines below its first, checked: its size, its first line and
// the seal of its last line.
QByteArrayView SealedBody(const Decoder& decoder, std::span<const std::uint8_t> bytes) {
    if (static_cast<qint64>(bytes.size()) > kMaxRestorePointIndexBytes) {
        decoder.refuse(QCoreApplication::translate("brickyard::Errors", "it is too large."));
    }
    const QByteArrayView text(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // The size is tested before the character after the first line is read, so a file that stops
    // right there is refused and not read past its end.
    if (!text.startsWith(kFirstLine) || text.size() == kFirstLine.size() ||
        text[kFirstLine.size()] != '\n') {
        decoder.refuse(
            QCoreApplication::translate("brickyard::Errors", "its first line is not \"%1\".")
                .arg(QString::fromLatin1(kFirstLine)));
    }
    // The last line seals everything before it.
    const qsizetype endLine = text.lastIndexOf("\nend ");
    if (endLine < 0 || !text.endsWith('\n')) {
        decoder.refuse(QCoreApplication::translate("brickyard::Errors", "it is cut short."));
    }
    const QByteArrayView body = text.first(endLine + 1);
    // endLine is the newline before "end", which stays in the body as the encoder sealed it; the
    // five characters "\nend " are skipped and the final newline dropped. Anything added after the
    // seal becomes part of it and is refused, since crc() takes exactly eight digits.
    const QByteArrayView seal = text.sliced(endLine + 5).chopped(1);
    if (decoder.crc(seal) != CrcOf(body)) {
        decoder.refuse(QCoreApplication::translate("brickyard::Errors",
                                                   "it is damaged (its checksum does not match)."));
    }
    return body;
}

// A "base" line: the base's size and CRC-32, and the patch to the tip or "-".
void ReadBase(const Decoder& decoder, const Fields& fields, RestorePointIndex& index) {
    // The caller has checked that there are four fields. With "-" the patch stays empty.
    index.base = decoder.content(fields[1], fields[2]);
    if (fields[3] == "-") {
        return;
    }
    // Without this option, characters outside the Base64 alphabet would be skipped silently. A
    // patch that decodes to nothing is refused as well, because the encoder writes an empty one as
    // "-".
    const auto tipPatch = QByteArray::fromBase64Encoding(fields[3].toByteArray(),
                                                         QByteArray::AbortOnBase64DecodingErrors);
    if (!tipPatch || tipPatch.decoded.isEmpty()) {
        decoder.refuse(
            QCoreApplication::translate("brickyard::Errors", "its tip patch is not Base64."));
    }
    index.tipPatch.assign(tipPatch.decoded.begin(), tipPatch.decoded.end());
}

// A "point" line, added after the newer ones read before it.
void ReadPoint(const Decoder& decoder, const Fields& fields, RestorePointIndex& index) {
    // Tested before the append, so the list cannot grow past the limit however many lines follow.
    if (index.points.size() >= kMaxRestorePointsEver) {
        decoder.refuse(
            QCoreApplication::translate("brickyard::Errors", "it lists more than %1 points.")
                .arg(kMaxRestorePointsEver));
    }
    RestorePoint point;
    point.id = decoder.number(fields[1], 1, qint64{1} << 50, "point number");
    point.time = QDateTime::fromMSecsSinceEpoch(
        decoder.number(fields[2], 0, qint64{1} << 50, "time"), Qt::UTC);
    point.before = decoder.content(fields[3], fields[4]);
    point.source = decoder.content(fields[5], fields[6]);
    point.patchBytes = decoder.number(fields[7], 1, qint64{1} << 40, "patch size");
    point.phases = decoder.phases(fields[8]);
    point.what = decoder.text(fields[9]);
    // Newest first, each number once.
    if (!index.points.isEmpty() && point.id >= index.points.last().id) {
        decoder.refuse(
            QCoreApplication::translate("brickyard::Errors", "its points are out of order."));
    }
    index.points.append(point);
}

} // namespace

RestorePointIndex DecodeRestorePointIndex(std::span<const std::uint8_t> bytes,
                                          const QString& fileName) {
    const Decoder decoder(fileName);
    // Nothing is split until the seal matches, so a damaged file is reported as damaged and not as
    // holding an odd line.
    const QByteArrayView body = SealedBody(decoder, bytes);
    RestorePointIndex index;
    bool haveImage = false;
    bool haveTip = false;
    bool haveBase = false;
    const auto lines = Split(body, '\n');
    // Past the first line, and before the empty part after the last newline.
    for (qsizetype k = 1; k + 1 < lines.size(); ++k) {
        const QByteArrayView line = lines[k];
        const Fields fields = Split(line, ' ');
        const QByteArrayView kind = fields.front();
        // Each branch tests the field count before fields are used by index. A second image, tip
        // or base line fails its flag and falls through to the refusal, like an unknown kind.
        // These three may come in any order; only the points are ordered among themselves.
        if (kind == "image" && fields.size() == 2 && !haveImage) {
            index.imagePath = decoder.text(fields[1]);
            haveImage = true;
        } else if (kind == "tip" && fields.size() == 3 && !haveTip) {
            index.tip = decoder.content(fields[1], fields[2]);
            haveTip = true;
        } else if (kind == "base" && fields.size() == 4 && !haveBase) {
            ReadBase(decoder, fields, index);
            haveBase = true;
        } else if (kind == "point" && fields.size() == 10) {
            ReadPoint(decoder, fields, index);
        } else {
            decoder.refuse(
                QCoreApplication::translate("brickyard::Errors",
                                            "it holds a line it does not expect: \"%1\".")
                    .arg(QString::fromUtf8(line.first(std::min<qsizetype>(line.size(), 60)))));
        }
    }
    // A body of only the first line never enters the loop and is refused here. An index without
    // points is accepted.
    if (!haveImage || !haveTip || !haveBase) {
        decoder.refuse(QCoreApplication::translate("brickyard::Errors", "it names no image."));
    }
    return index;
}

} // namespace brickyard
