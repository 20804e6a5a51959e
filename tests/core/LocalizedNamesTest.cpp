/*
 * Checks how names in several languages are read from a ROM description and chosen for display. A
 * key such as Name[de] is split into its base and its language, the texts are kept per language
 * beside the plain one, and a lookup falls back step by step to the plain text. The last test runs
 * the whole path, from description text to block name.
 */
#include "core/rom/LocalizedNames.h"

#include <gtest/gtest.h>

#include "core/rom/RomDescription.h"

namespace brickyard {
namespace {

// The base is matched without regard to case, but the key has to match as a whole. Empty, unclosed
// or repeated brackets, a space in the language or text after the bracket all give no language.
TEST(LocalizedNamesTest, AKeyWithALanguageInBracketsNamesThatLanguage) {
    const struct {
        const char* key;
        std::optional<QString> language;
    } cases[] = {
        {"Name[de]", QStringLiteral("de")},
        {"name[ja]", QStringLiteral("ja")},
        {"Name[pt_BR]", QStringLiteral("pt_BR")},
        {"Name[sr@latin]", QStringLiteral("sr@latin")},
        {"Name", std::nullopt},
        {"Name[]", std::nullopt},
        {"Name[de", std::nullopt},
        {"Name[de]x", std::nullopt},
        {"Named[de]", std::nullopt},
        {"Name[d e]", std::nullopt},
        {"Name[de][fr]", std::nullopt},
        {"Normal[de]", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(LocalizedKeyLanguage(QString::fromLatin1(c.key), u"Name"), c.language);
    }
}

// The fallback goes from the particular to the general: de_AT has no text and takes that of de. It
// does not go the other way, so pt ignores pt_BR and gets the plain name.
TEST(LocalizedNamesTest, TheLanguagesOwnTextWinsThenItsLanguageThenThePlainOne) {
    const LocalizedTexts texts = {{QStringLiteral("de"), QStringLiteral("Leiter")},
                                  {QStringLiteral("pt_BR"), QStringLiteral("Escada")}};
    const struct {
        const char* language;
        const char* expected;
    } cases[] = {
        {"de", "Leiter"}, {"de_AT", "Leiter"}, {"pt_BR", "Escada"},
        {"pt", "Ladder"}, {"fr", "Ladder"},    {"", "Ladder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(TextForLanguage(texts, QStringLiteral("Ladder"), QString::fromLatin1(c.language)),
                  QString::fromLatin1(c.expected));
    }
}

TEST(LocalizedNamesTest, ADescriptionNamesBlocksPerLanguage) {
    // Spaces around a translation are trimmed, and NAME[ja] counts like Name[ja].
    const RomLayout layout = ReadROMDescription(
        IniFile::FromText(u"[Block1]\nName=Ladder\nName[de]=  Leiter \nNAME[ja]=はしご\nName[fr]=\n"
                          u"[Block2]\nName=Brick wall\n"));
    const BlockDefinition& ladder = layout.BlockTable[1];
    EXPECT_EQ(BlockName(ladder, QStringLiteral("de")), QStringLiteral("Leiter"));
    EXPECT_EQ(BlockName(ladder, QStringLiteral("ja")), QStringLiteral("はしご"));
    // An empty translation names nothing: the plain name stands.
    EXPECT_EQ(BlockName(ladder, QStringLiteral("fr")), QStringLiteral("Ladder"));
    // An empty language asks for the plain name, even where translations exist.
    EXPECT_EQ(BlockName(ladder, QString()), QStringLiteral("Ladder"));
    EXPECT_EQ(BlockName(layout.BlockTable[2], QStringLiteral("de")), QStringLiteral("Brick wall"));
}

} // namespace
} // namespace brickyard
