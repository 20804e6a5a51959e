/*
 * Tables of texts and expected numbers for the two parsers of 32-bit integers. ParseInteger takes
 * decimal or prefixed hexadecimal with an optional sign, while ParseHexOffset takes bare
 * hexadecimal digits only. Both give no value for text that breaks their rules, and IntegerOr
 * turns that into a fallback.
 */
#include "core/IntegerText.h"

#include <cstdint>
#include <limits>
#include <optional>

#include <QString>
#include <gtest/gtest.h>

namespace brickyard {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct Case {
    const char16_t* text;
    std::optional<std::int32_t> expected;
};

// Blanks may lead but not follow, and a sign comes before the prefix, as in -$10 for -16. Decimal
// must fit the signed range, so 2147483648 fails. Hexadecimal may fill all 32 bits and is then
// read as signed: $FFFFFFFF is -1, and $100000000, one bit longer, fails.
TEST(IntegerTextTest, ParseInteger) {
    const Case cases[] = {
        {u"0", 0},
        {u"42", 42},
        {u"-7", -7},
        {u"+7", 7},
        {u"007", 7},
        {u"   12", 12},
        {u"0x20", 32},
        {u"0X20", 32},
        {u"$ff", 255},
        {u"x1F", 31},
        {u"X1F", 31},
        {u"-$10", -16},
        {u"2147483647", kMax},
        {u"-2147483648", kMin},
        {u"$FFFFFFFF", -1},
        {u"$80000000", kMin},
        {u"2147483648", std::nullopt},
        {u"-2147483649", std::nullopt},
        {u"$100000000", std::nullopt},
        {u"", std::nullopt},
        {u"   ", std::nullopt},
        {u"-", std::nullopt},
        {u"$", std::nullopt},
        {u"0x", std::nullopt},
        {u"abc", std::nullopt},
        {u"true", std::nullopt},
        {u"12 ", std::nullopt},
        {u"1e3", std::nullopt},
        {u"1.5", std::nullopt},
        {u"--1", std::nullopt},
        {u"- 1", std::nullopt},
        {u"$G", std::nullopt},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        // The quotes make empty texts and blanks visible in a failure message.
        SCOPED_TRACE(QStringLiteral("\"%1\"").arg(text).toStdString());
        EXPECT_EQ(ParseInteger(text), c.expected);
    }
}

TEST(IntegerTextTest, IntegerOrFallsBackOnlyWithoutValue) {
    EXPECT_EQ(IntegerOr(u"abc", 5), 5);
    EXPECT_EQ(IntegerOr(u"", -3), -3);
    // A parsed 0 is a value and must not be taken for a missing one.
    EXPECT_EQ(IntegerOr(u"0", 5), 0);
}

// The size of the number counts, not the length of the text: 000000004C3 has eleven digits and is
// still 0x4C3. From 80000000 up the result is negative, so a caller must expect that even though
// no sign is accepted.
TEST(IntegerTextTest, ParseHexOffset) {
    const Case cases[] = {
        {u"0", 0},
        {u"4C3", 0x4C3},
        {u"4c3", 0x4C3},
        {u"000000004C3", 0x4C3},
        {u"00000000000", 0},
        {u"7FFFFFFF", kMax},
        {u"80000000", kMin},
        {u"FFFFFFFF", -1},
        {u"0FFFFFFFF", -1},
        {u"100000000", std::nullopt},
        {u"", std::nullopt},
        {u"$4C3", std::nullopt},
        {u"0x4C3", std::nullopt},
        {u"-1", std::nullopt},
        {u"+1", std::nullopt},
        {u" 4C3", std::nullopt},
        {u"4C3 ", std::nullopt},
        {u"4 C3", std::nullopt},
        {u"G", std::nullopt},
        {u"4C3h", std::nullopt},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(QStringLiteral("\"%1\"").arg(text).toStdString());
        EXPECT_EQ(ParseHexOffset(text), c.expected);
    }
}

} // namespace
} // namespace brickyard
