#include "core/history/RestorePointIndex.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QUrl>

#include "core/Error.h"
#include "core/FileIO.h"
#include "core/history/RecordFields.h"
#include "core/patch/Crc32.h"

namespace brickyard {
namespace {

const QByteArray kFirstLine = QByteArrayLiteral("Brickyard restore points 1");
constexpr int kMaxPhaseNumber = 1 << 16;

QByteArray Encoded(const QString& text) {
    return QUrl::toPercentEncoding(text);
}

QByteArray Hex(std::uint32_t value) {
    return QByteArray::number(value, 16).rightJustified(8, '0');
}

QByteArray IdText(const ContentId& id) {
    return QByteArray::number(id.size) + ' ' + Hex(id.crc);
}

std::uint32_t CrcOf(const QByteArray& bytes) {
    return Crc32(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                           static_cast<std::size_t>(bytes.size())));
}

class Decoder {
public:
    explicit Decoder(const QString& fileName) : fileName_(fileName) {}

    [[noreturn]] void refuse(const QString& why) const {
        throw Error(
            QCoreApplication::translate("brickyard::Errors",
                                        "%1 is not a restore point index of this Brickyard: %2")
                .arg(DisplayPath(fileName_), why));
    }

    qint64 number(const QByteArray& text, qint64 low, qint64 high, const char* what) const {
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

    std::uint32_t crc(const QByteArray& text) const {
        const std::optional<std::uint32_t> value = ParseRecordCrc(text);
        if (!value) {
            refuse(QCoreApplication::translate("brickyard::Errors", "\"%1\" is not a CRC-32.")
                       .arg(QuotedRecordField(text)));
        }
        return *value;
    }

    ContentId content(const QByteArray& size, const QByteArray& crcText) const {
        return {number(size, 0, qint64{1} << 40, QT_TRANSLATE_NOOP("brickyard::Errors", "size")),
                crc(crcText)};
    }

    QString text(const QByteArray& encoded) const {
        const QByteArray bytes = QByteArray::fromPercentEncoding(encoded);
        QString text = QString::fromUtf8(bytes);
        if (text.toUtf8() != bytes) {
            refuse(QCoreApplication::translate("brickyard::Errors", "a text in it is not UTF-8."));
        }
        return text;
    }

    QList<int> phases(const QByteArray& list) const {
        QList<int> phases;
        if (list == "-") {
            return phases;
        }
        for (const QByteArray& item : list.split(',')) {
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
    QByteArray text = kFirstLine + '\n';
    text += "image " + Encoded(index.imagePath) + '\n';
    text += "tip " + IdText(index.tip) + '\n';
    const QByteArray tipPatch(reinterpret_cast<const char*>(index.tipPatch.data()),
                              static_cast<qsizetype>(index.tipPatch.size()));
    text += "base " + IdText(index.base) + ' ' +
            (tipPatch.isEmpty() ? QByteArray("-") : tipPatch.toBase64()) + '\n';
    for (const RestorePoint& point : index.points) {
        text += "point " + QByteArray::number(point.id) + ' ' +
                QByteArray::number(point.time.toMSecsSinceEpoch()) + ' ' + IdText(point.before) +
                ' ' + IdText(point.source) + ' ' + QByteArray::number(point.patchBytes) + ' ' +
                PhaseListText(point.phases).toLatin1() + ' ' + Encoded(point.what) + '\n';
    }
    text += "end " + Hex(CrcOf(text)) + '\n';
    return ByteArray(text.begin(), text.end());
}

RestorePointIndex DecodeRestorePointIndex(std::span<const std::uint8_t> bytes,
                                          const QString& fileName) {
    const Decoder decoder(fileName);
    if (static_cast<qint64>(bytes.size()) > kMaxRestorePointIndexBytes) {
        decoder.refuse(QCoreApplication::translate("brickyard::Errors", "it is too large."));
    }
    const QByteArray text(reinterpret_cast<const char*>(bytes.data()),
                          static_cast<qsizetype>(bytes.size()));
    if (!text.startsWith(kFirstLine + '\n')) {
        decoder.refuse(
            QCoreApplication::translate("brickyard::Errors", "its first line is not \"%1\".")
                .arg(QString::fromLatin1(kFirstLine)));
    }
    // The last line seals everything before it.
    const qsizetype endLine = text.lastIndexOf("\nend ");
    if (endLine < 0 || !text.endsWith('\n')) {
        decoder.refuse(QCoreApplication::translate("brickyard::Errors", "it is cut short."));
    }
    const QByteArray body = text.left(endLine + 1);
    const QByteArray seal = text.mid(endLine + 5).chopped(1);
    if (decoder.crc(seal) != CrcOf(body)) {
        decoder.refuse(QCoreApplication::translate("brickyard::Errors",
                                                   "it is damaged (its checksum does not match)."));
    }

    RestorePointIndex index;
    bool haveImage = false;
    bool haveTip = false;
    bool haveBase = false;
    QByteArrayList lines = body.split('\n');
    lines.removeFirst(); // the first line
    lines.removeLast();  // after the last newline
    for (const QByteArray& line : lines) {
        const QByteArrayList fields = line.split(' ');
        const QByteArray& kind = fields.first();
        if (kind == "image" && fields.size() == 2 && !haveImage) {
            index.imagePath = decoder.text(fields[1]);
            haveImage = true;
        } else if (kind == "tip" && fields.size() == 3 && !haveTip) {
            index.tip = decoder.content(fields[1], fields[2]);
            haveTip = true;
        } else if (kind == "base" && fields.size() == 4 && !haveBase) {
            index.base = decoder.content(fields[1], fields[2]);
            if (fields[3] != "-") {
                const auto tipPatch = QByteArray::fromBase64Encoding(
                    fields[3], QByteArray::AbortOnBase64DecodingErrors);
                if (!tipPatch || tipPatch.decoded.isEmpty()) {
                    decoder.refuse(QCoreApplication::translate("brickyard::Errors",
                                                               "its tip patch is not Base64."));
                }
                index.tipPatch.assign(tipPatch.decoded.begin(), tipPatch.decoded.end());
            }
            haveBase = true;
        } else if (kind == "point" && fields.size() == 10) {
            if (index.points.size() >= kMaxRestorePointsEver) {
                decoder.refuse(QCoreApplication::translate("brickyard::Errors",
                                                           "it lists more than %1 points.")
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
                decoder.refuse(QCoreApplication::translate("brickyard::Errors",
                                                           "its points are out of order."));
            }
            index.points.append(point);
        } else {
            decoder.refuse(QCoreApplication::translate(
                               "brickyard::Errors", "it holds a line it does not expect: \"%1\".")
                               .arg(QString::fromUtf8(line.left(60))));
        }
    }
    if (!haveImage || !haveTip || !haveBase) {
        decoder.refuse(QCoreApplication::translate("brickyard::Errors", "it names no image."));
    }
    return index;
}

} // namespace brickyard
