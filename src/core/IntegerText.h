#pragma once

#include <cstdint>
#include <optional>

#include <QStringView>

namespace brickyard {

// The integer that the text spells, read the way the program reads integers
// everywhere (settings, description integers, the number boxes): leading blanks
// skipped, one optional sign, then decimal digits, or hexadecimal digits after
// "$", "0x", "0X", "x" or "X". Nothing may follow the digits. A decimal number
// must fit 32-bit signed; a hexadecimal one may use all 32 bits (FFFFFFFF is
// -1). Anything else has no value.
std::optional<std::int32_t> ParseInteger(QStringView text);

// ParseInteger, or the fallback when the text has no value.
std::int32_t IntegerOr(QStringView text, std::int32_t fallback);

// A description offset: one or more hexadecimal digits and nothing else, at
// most eight significant digits, read as 32-bit two's complement.
std::optional<std::int32_t> ParseHexOffset(QStringView text);

} // namespace brickyard
