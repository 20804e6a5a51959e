/*
 * Parses and prints single record fields; a bad field gives an empty optional, which leaves the
 * wording of the refusal to the caller.
 */
#include "core/history/RecordFields.h"

#include <algorithm>

namespace brickyard {

std::optional<qint64> ParseRecordNumber(QByteArrayView text, qint64 low, qint64 high) {
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok || value < low || value > high || text.startsWith('+')) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::uint32_t> ParseRecordCrc(QByteArrayView text) {
    bool ok = false;
    const uint value = text.toUInt(&ok, 16);
    // toUInt also takes short forms such as "ff"; the length test refuses them, since
    // RecordCrcText pads 0xff to "000000ff".
    if (!ok || text.size() != 8) {
        return std::nullopt;
    }
    return value;
}

QByteArray RecordCrcText(std::uint32_t crc) {
    return QByteArray::number(crc, 16).rightJustified(8, '0');
}

QString QuotedRecordField(QByteArrayView text) {
    return QString::fromLatin1(text.first(std::min<qsizetype>(text.size(), 40)));
}

} // namespace brickyard
