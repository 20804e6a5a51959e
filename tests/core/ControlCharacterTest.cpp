// Text read from files is shown with its control characters escaped, so that
// it cannot steer a terminal or forge a line of output.

#include <gtest/gtest.h>

#include "core/Text.h"
#include "core/files/FileIO.h"

namespace brickyard {
namespace {

TEST(ControlCharacterTest, EveryControlCharacterIsEscapedAndNothingElse) {
    const struct {
        const char* name;
        QString text;
        QString escaped;
    } cases[] = {
        {"plain text", QStringLiteral("phase-001.wcd"), QStringLiteral("phase-001.wcd")},
        {"a backslash stays", QStringLiteral(R"(C:\games\x1b.nes)"),
         QStringLiteral(R"(C:\games\x1b.nes)")},
        {"an escape sequence", QStringLiteral("a\x1b[2Jb"), QStringLiteral(R"(a\x1b[2Jb)")},
        {"line breaks and tabs", QStringLiteral("a\nb\r\tc"), QStringLiteral(R"(a\x0ab\x0d\x09c)")},
        {"NUL and DEL", QString(QChar(0)) + QChar(0x7F), QStringLiteral(R"(\x00\x7f)")},
        {"C1: NEL and CSI", QString(QChar(0x85)) + QChar(0x9B) + u'm',
         QStringLiteral(R"(\x85\x9bm)")},
        {"line and paragraph separators", QStringLiteral("a\u2028b\u2029"),
         QStringLiteral(R"(a\u2028b\u2029)")},
        {"letters past ASCII stay", QStringLiteral("Ünïcödé ブロック \u00a0"),
         QStringLiteral("Ünïcödé ブロック \u00a0")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EscapeControlCharacters(c.text), c.escaped);
    }
}

// A line break is legal in a file name on many systems, so a path needs the same escaping as other
// text before it goes into a message.
TEST(ControlCharacterTest, PathsInMessagesAreEscaped) {
    EXPECT_EQ(DisplayPath(QStringLiteral("/tmp/odd\nname\x1b.nes")),
              QStringLiteral(R"(/tmp/odd\x0aname\x1b.nes)"));
}

} // namespace
} // namespace brickyard
