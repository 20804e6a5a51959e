// Faults the fuzzers found, each kept by the smallest input that showed it.

#include <gtest/gtest.h>

#include "core/Bytes.h"
#include "core/Error.h"
#include "core/graphics/NesColours.h"
#include "core/rom/IniFile.h"
#include "core/rom/RomDescription.h"
#include "core/settings/ProgramFiles.h"
#include "core/settings/Settings.h"
#include "support/TempDir.h"

namespace brickyard {
namespace {

using fixtures::TempDir;

// With no line of pal.dat applying, the setting names the Palettes folder
// itself. A folder exists but is no palette file: the built-in colours are
// used and reading the settings succeeds.
TEST(RegressionTest, PaletteSettingNamingTheFolderUsesBuiltInColours) {
    struct Case {
        const char* name;
        const char* options;
    };
    const Case cases[] = {
        {"index past the list", "[Options]\nPalette=5\n"},
        {"negative index", "[Options]\nPalette=-1\n"},
        {"line without a file name", "[Options]\nPalette=1\n"},
    };
    const TempDir program;
    program.writeText(QStringLiteral("Palettes/pal.dat"),
                      QStringLiteral("ours.pal:Ours\n:No file\nmissing.pal:Missing\n"));
    program.writeFile(QStringLiteral("Palettes/ours.pal"), ByteArray(kPaletteFileBytes, 0x11));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file =
            program.writeText(QStringLiteral("options.ini"), QString::fromLatin1(c.options));
        Settings settings(file, program.path());
        // Other colours first, so that only load can give the built-in ones.
        settings.reloadPaletteList();
        settings.choosePalette(0, QStringLiteral("ours.pal"));
        ASSERT_NE(settings.colours(), LoadDefaultPalette());
        ASSERT_NO_THROW(settings.load());
        EXPECT_EQ(settings.colours(), LoadDefaultPalette());
        EXPECT_EQ(settings.paletteFileName(), PalettesFolder(program.path()));
    }
    EXPECT_EQ(LoadPaletteFile(QStringList{}, PalettesFolder(program.path())), LoadDefaultPalette());
}

// A NUL read from a description value stays in the message, with the text
// after it.
TEST(RegressionTest, ErrorMessageKeepsTextAfterNul) {
    const QString value = QStringLiteral("A") + QChar(u'\0') + QStringLiteral("B");
    try {
        static_cast<void>(ReadROMDescription(
            IniFile::FromText(QStringLiteral("[Palette]\nLevelPalette=") + value)));
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("'$") + value + QStringLiteral("' is not a valid integer value"));
    }
}

// A chosen path may hold a line break. Saved as it is, the lines after the
// break would read back as settings of their own.
TEST(RegressionTest, PathWithLineBreakDoesNotWriteOtherSettings) {
    const TempDir program;
    const QString file = program.filePath(QStringLiteral("options.ini"));
    Settings settings(file, program.path());
    settings.setDefaults();
    settings.setLastRomLoaded(QStringLiteral("/roms/a\n[Options]\r\nGridlineColour=9\rb.nes"));
    settings.save();

    Settings loaded(file, program.path());
    loaded.load();
    EXPECT_EQ(loaded.gridlineColour(), settings.gridlineColour());
    EXPECT_EQ(loaded.lastRomLoaded(), QStringLiteral("/roms/a"));
}

} // namespace
} // namespace brickyard
