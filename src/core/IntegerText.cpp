/*
 * Reads signed 32-bit integers from decimal or hexadecimal text. Every parser hands its digits to
 * digitsValue, which wants the whole run to be digits, so trailing blanks or letters make the text
 * invalid. Decimal values must fit the signed range, while hexadecimal ones are taken as 32-bit
 * patterns.
 */
#include "core/IntegerText.h"

namespace brickyard {
namespace {

int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
        return u - u'0';
    }
    if (u >= u'a' && u <= u'f') {
        return u - u'a' + 10;
    }
    if (u >= u'A' && u <= u'F') {
        return u - u'A' + 10;
    }
    return -1;
}

// Unsigned value of a run of digits in the base, or nothing when the run is
// empty, holds another character or exceeds the limit.
std::optional<std::uint64_t> digitsValue(QStringView digits, int base, std::uint64_t limit) {
    if (digits.isEmpty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const QChar c : digits) {
        const int d = hexDigit(c);
        if (d < 0 || d >= base) {
            return std::nullopt;
        }
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
        // Checked after each digit: with limits of at most 32 bits, the 64-bit value cannot
        // overflow before it is refused.
        if (value > limit) {
            return std::nullopt;
        }
    }
    return value;
}

} // namespace

std::optional<std::int32_t> ParseInteger(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ') {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    QStringView rest = text.mid(i);
    int base = 10;
    if (rest.startsWith(u'$') || rest.startsWith(u'x') || rest.startsWith(u'X')) {
        base = 16;
        rest = rest.mid(1);
    } else if (rest.startsWith(u"0x") || rest.startsWith(u"0X")) {
        base = 16;
        rest = rest.mid(2);
    }
    if (base == 16) {
        const auto value = digitsValue(rest, 16, 0xFFFFFFFFull);
        if (!value) {
            return std::nullopt;
        }
        // Wraps modulo 2^32: $FFFFFFFF gives -1, and so does -$1.
        const auto bits = static_cast<std::uint32_t>(*value);
        return static_cast<std::int32_t>(negative ? 0u - bits : bits);
    }
    // The negative side reaches one further: -2147483648 is accepted, 2147483648 is not.
    const std::uint64_t limit = negative ? 2147483648ull : 2147483647ull;
    const auto value = digitsValue(rest, 10, limit);
    if (!value) {
        return std::nullopt;
    }
    // Held in 64 bits because 2147483648 must exist as a positive number before it is negated.
    const auto magnitude = static_cast<std::int64_t>(*value);
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::int32_t IntegerOr(QStringView text, std::int32_t fallback) {
    return ParseInteger(text).value_or(fallback);
}

// Takes bare digits only, with no blank, sign or prefix; 80000000 and above come back negative.
std::optional<std::int32_t> ParseHexOffset(QStringView text) {
    // More than eight significant digits exceed the limit.
    const auto value = digitsValue(text, 16, 0xFFFFFFFFull);
    if (!value) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(*value));
}

} // namespace brickyard
