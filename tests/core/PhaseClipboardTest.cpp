/*
 * Checks that a phase put on the clipboard, as text or as the bytes of a level data file, comes
 * back unchanged, and that other content gives no phase instead of an error. PhaseToText and
 * PhaseFromText are tried as a pair, and EncodeLevelData supplies the bytes for
 * PhaseFromLevelData.
 */
#include "core/exchange/PhaseClipboard.h"

#include <gtest/gtest.h>

#include "core/exchange/LevelDataFile.h"

namespace brickyard {
namespace {

LevelBytes Pattern() {
    LevelBytes bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The cast keeps the low 8 bits: i = 7 gives 264, stored as 8. As 37 is odd, no two bytes
        // are equal, so swapped bytes would show.
        bytes[i] = static_cast<std::uint8_t>(i * 37 + 5);
    }
    return bytes;
}

TEST(PhaseClipboardTest, TextSurvivesAChatMessage) {
    const LevelBytes phase = Pattern();
    const QString text = PhaseToText(phase);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Brickyard phase: ")));
    // Chat programs wrap long lines and add blanks around a message.
    QString wrapped = QStringLiteral("  ") + text.left(40) + QStringLiteral("\n") +
                      text.mid(40, 50) + QStringLiteral("\r\n ") + text.mid(90) +
                      QStringLiteral("\n");
    EXPECT_EQ(PhaseFromText(text), phase);
    EXPECT_EQ(PhaseFromText(wrapped), phase);
    // Hex digits may be in upper case. toUpper changes the prefix too, so it is put back; the test
    // makes no claim about the prefix's case.
    EXPECT_EQ(PhaseFromText(text.toUpper().replace(QStringLiteral("BRICKYARD PHASE:"),
                                                   QStringLiteral("Brickyard phase:"))),
              phase);
}

TEST(PhaseClipboardTest, AnythingElseIsNoPhase) {
    const QString good = PhaseToText(Pattern());
    const struct {
        const char* name;
        QString text;
    } cases[] = {
        {"empty", QString()},
        {"plain words", QStringLiteral("hello")},
        {"no prefix", good.mid(good.indexOf(u':') + 1)},
        {"one digit short", good.chopped(1)},
        {"one digit more", good + u'0'},
        {"not hex", good.chopped(2) + QStringLiteral("zz")},
        {"not level data", QStringLiteral("Brickyard phase: ") + QString(108, u'0')},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(PhaseFromText(c.text).has_value()) << c.name;
    }
}

TEST(PhaseClipboardTest, LevelDataBytesMustBeAWholeFile) {
    const ByteArray file = EncodeLevelData(Pattern());
    EXPECT_EQ(PhaseFromLevelData(file), Pattern());
    // A file one byte short is refused, not padded.
    EXPECT_FALSE(PhaseFromLevelData(ByteArray(file.begin(), file.end() - 1)).has_value());
    ByteArray wrongSignature = file;
    wrongSignature[0] = 'X';
    EXPECT_FALSE(PhaseFromLevelData(wrongSignature).has_value());
}

} // namespace
} // namespace brickyard
