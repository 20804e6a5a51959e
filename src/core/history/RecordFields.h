#pragma once

#include <cstdint>
#include <optional>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace brickyard {

// The fields of the editor's own record files (restore point index,
// recovery data), read strictly: no signs, blanks or other spellings that
// the writer never produces.

// A decimal number from low to high.
std::optional<qint64> ParseRecordNumber(QByteArrayView text, qint64 low, qint64 high);

// A CRC-32 as eight hexadecimal digits.
std::optional<std::uint32_t> ParseRecordCrc(QByteArrayView text);
// The field ParseRecordCrc reads: eight lower-case hexadecimal digits.
QByteArray RecordCrcText(std::uint32_t crc);

// The start of a field as quoted in a refusal: never the whole of a long one.
QString QuotedRecordField(QByteArrayView text);

} // namespace brickyard
