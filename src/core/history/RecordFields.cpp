#include "core/history/RecordFields.h"

#include <QString>

namespace brickyard {

std::optional<qint64> ParseRecordNumber(const QByteArray& text, qint64 low, qint64 high) {
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok || value < low || value > high || text.startsWith('+')) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::uint32_t> ParseRecordCrc(const QByteArray& text) {
    bool ok = false;
    const uint value = text.toUInt(&ok, 16);
    if (!ok || text.size() != 8) {
        return std::nullopt;
    }
    return value;
}

QString QuotedRecordField(const QByteArray& text) {
    return QString::fromLatin1(text.left(40));
}

} // namespace brickyard
