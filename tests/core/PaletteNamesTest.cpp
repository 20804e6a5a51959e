#include "core/settings/PaletteNames.h"

#include <gtest/gtest.h>

namespace brickyard {
namespace {

TEST(PaletteNamesTest, NamesEndAtEachColonDescriptionsFollowTheLast) {
    const struct {
        const char* name;
        PaletteList lines;
        QStringList names;
        QStringList descriptions;
    } cases[] = {
        {"NoList", std::nullopt, {}, {}},
        {"EmptyList", QStringList{}, {}, {}},
        {"NameAndDescription", QStringList{"a.pal: Alpha"}, {"a.pal"}, {"Alpha"}},
        {"TwoLines",
         QStringList{"a.pal: Alpha", "b.pal:Beta colours"},
         {"a.pal", "b.pal"},
         {"Alpha", "Beta colours"}},
        {"BlanksAndControlsTrimmed",
         QStringList{"\t a.pal \t:\t Alpha \x01"},
         {"a.pal"},
         {"Alpha"}},
        {"BlanksInsideKept", QStringList{"my pal.pal: A  B"}, {"my pal.pal"}, {"A  B"}},
        {"NoColonGivesOnlyADescription", QStringList{"plain.pal"}, {}, {"plain.pal"}},
        {"EmptyLine", QStringList{""}, {}, {""}},
        {"LoneColon", QStringList{":"}, {""}, {""}},
        {"TwoColonsGiveTwoEntries",
         QStringList{"a.pal: b.pal: Both", "c.pal: Gamma"},
         {"a.pal", "b.pal", "c.pal"},
         {"Both", "Gamma"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PaletteNames names = SplitPaletteNames(c.lines);
        EXPECT_EQ(names.names, c.names);
        EXPECT_EQ(names.descriptions, c.descriptions);
    }
}

TEST(PaletteNamesTest, DescriptionTextHeadsTheDescription) {
    EXPECT_EQ(PaletteDescriptionText(QStringLiteral("Alpha")),
              QStringLiteral("Palette Description: \r\n\r\nAlpha"));
    EXPECT_EQ(PaletteDescriptionText(QString()), QStringLiteral("Palette Description: \r\n\r\n"));
}

} // namespace
} // namespace brickyard
