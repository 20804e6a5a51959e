/*
 * Checks how the palette list of a settings file is split into file names and descriptions, and
 * how these are shown to the user. Splitting works on the text alone. Showing goes through Qt's
 * translation, so that test installs a translator that puts its texts in angle brackets, which
 * makes a translated text easy to tell from one passed through. The last test covers the heading
 * put before a description.
 */
#include "core/settings/PaletteNames.h"

#include <optional>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

namespace brickyard {
namespace {

// The pieces before colons are names and the piece after the last colon is the description, both
// trimmed at the ends. The two lists need not be equally long: "a.pal: b.pal: Both" adds two names
// but one description, and a line without a colon adds no name at all. Code that pairs them by
// index must allow for that.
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

// Marks every text of the palette names it translates, as a translation would
// change it.
class MarkingTranslator final : public QTranslator {
public:
    // Qt asks for texts of other contexts as well; a null string tells it that this translator has
    // none, and it falls back to the source text. The context must match the one the palette names
    // are translated under, letter for letter.
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QLatin1String(context) != QLatin1String("brickyard::PaletteNames")) {
            return {};
        }
        return QStringLiteral("<%1>").arg(QString::fromUtf8(source));
    }
    // A translator that has loaded no file counts as empty, and installTranslator would then
    // return false.
    bool isEmpty() const override { return false; }
};

// The palettes that ship with the program show in the editor's language; one
// the user added, or a shipped one the user described anew, shows as written.
// The list entry (the file name) is what the settings store, in any language.
TEST(PaletteNamesTest, ShippedPalettesShowInTheEditorsLanguage) {
    // A description is translated only if the file is a shipped one and the text is still the
    // shipped text. "My own notes" fails the second condition and "NES Classic.pal" the first,
    // although its text is a shipped one. A name depends on the file alone, and an unknown file
    // shows without its ".pal".
    const struct {
        const char* name;
        QString fileName;
        QString description;
        QString shownName;
        QString shownDescription;
    } cases[] = {
        {"built-in", "builtin.pal", "The editor's built-in colours", "<Built-in>",
         "<The editor's built-in colours>"},
        {"NTSC", "ntsc.pal", "Computed from a model of the NTSC video signal", "<NTSC>",
         "<Computed from a model of the NTSC video signal>"},
        {"greyscale", "greyscale.pal", "Shades of grey, the brightness of the NTSC model",
         "<Greyscale>", "<Shades of grey, the brightness of the NTSC model>"},
        {"described anew", "ntsc.pal", "My own notes", "<NTSC>", "My own notes"},
        {"the user's own", "NES Classic.pal", "The editor's built-in colours", "NES Classic",
         "The editor's built-in colours"},
    };
    // Translators need an application; the core tests run without one.
    int argc = 1;
    // QCoreApplication keeps references to argc and argv, so these are declared before it and
    // outlive it.
    char name[] = "core_tests";
    char* argv[] = {name, nullptr};
    std::optional<QCoreApplication> application;
    // There can be one application object at a time, so an existing one is used.
    if (QCoreApplication::instance() == nullptr) {
        application.emplace(argc, argv);
    }
    MarkingTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PaletteDisplayName(c.fileName), c.shownName);
        EXPECT_EQ(PaletteDisplayDescription(c.fileName, c.description), c.shownDescription);
    }
    // The name is asked for again once the translator is gone: it must be looked up at each call,
    // not kept from an earlier one.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(PaletteDisplayName(QStringLiteral("builtin.pal")), QStringLiteral("Built-in"));
}

TEST(PaletteNamesTest, DescriptionTextHeadsTheDescription) {
    EXPECT_EQ(PaletteDescriptionText(QStringLiteral("Alpha")),
              QStringLiteral("Palette Description: \r\n\r\nAlpha"));
    // An empty description still gets the heading and its blank line.
    EXPECT_EQ(PaletteDescriptionText(QString()), QStringLiteral("Palette Description: \r\n\r\n"));
}

} // namespace
} // namespace brickyard
