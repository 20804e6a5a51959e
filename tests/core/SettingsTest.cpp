/*
 * Checks how the settings file is read, written and turned into palette colours and a language.
 * Each test builds its own temporary folder, which serves both as the place of options.ini and as
 * the root of the Palettes folder. Reading is checked through the getters after load(), writing by
 * comparing the whole file text after save(). The palette tests go one step further: the stored
 * number picks a line of pal.dat, that line names a file, and the file or the built-in table
 * supplies the colours.
 */
#include "core/settings/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "core/Error.h"
#include "core/files/FileIO.h"
#include "core/rom/IniFile.h"
#include "core/settings/ProgramFiles.h"
#include "support/TempDir.h"

namespace brickyard {
namespace {

using fixtures::TempDir;

// Text as written on this platform: the file uses its line break.
QString PlatformText(QString text) {
    // replace() edits in place, which is why the text is taken by value.
    return text.replace(u'\n', PlatformLineBreak().toString());
}

QString FileText(const QString& path) {
    const ByteArray bytes = ReadWholeFile(path);
    return QString::fromUtf8(reinterpret_cast<const char*>(bytes.data()),
                             static_cast<qsizetype>(bytes.size()));
}

TEST(SettingsTest, ReadsEachKeyOrItsDefault) {
    // The colour keeps one byte: 260 - 256 = 4, and -1 becomes 255. A value that is not a number
    // gives the default, even after a valid one: EnableGridlinesDef=0 followed by =yes ends up
    // true. A repeated section replaces the earlier one as a whole, so in the last case
    // GridlineColour=9 is lost and the default 4 returns, while Palette is the second copy's 3.
    const struct {
        const char* name;
        const char* file; // nullptr: no file at all
        int gridlineColour;
        bool enableGridlines;
        int palette;
        const char* lastRom;
    } cases[] = {
        {"NoFile", nullptr, 4, true, 0, ""},
        {"EmptyFile", "", 4, true, 0, ""},
        {"AllKeys",
         "[Options]\nGridlineColour=11\nEnableGridlinesDef=0\nPalette=2\n"
         "[General]\nLastROMLoaded=/roms/a b.nes\n",
         11, false, 2, "/roms/a b.nes"},
        {"CrLfLines",
         "[Options]\r\nGridlineColour=11\r\nEnableGridlinesDef=0\r\nPalette=2\r\n"
         "[General]\r\nLastROMLoaded=/roms/a b.nes\r\n",
         11, false, 2, "/roms/a b.nes"},
        {"ColourKeepsItsLowEightBits", "[Options]\nGridlineColour=260\n", 4, true, 0, ""},
        {"NegativeColour", "[Options]\nGridlineColour=-1\n", 255, true, 0, ""},
        {"GridlinesTwoIsTrue", "[Options]\nEnableGridlinesDef=2\n", 4, true, 0, ""},
        {"GridlinesWordIsDefault", "[Options]\nEnableGridlinesDef=0\nEnableGridlinesDef=yes\n", 4,
         true, 0, ""},
        {"PaletteNotANumber", "[Options]\nPalette=abc\n", 4, true, 0, ""},
        {"DollarHex", "[Options]\nPalette=$10\n", 4, true, 16, ""},
        {"ZeroXHex", "[Options]\nPalette=0x10\n", 4, true, 16, ""},
        {"NamesInAnyCase", "[options]\ngridlinecolour=7\nPALETTE=3\n", 7, true, 3, ""},
        {"BlanksAroundEquals", "[Options]\n  GridlineColour  =  9  \n", 9, true, 0, ""},
        {"CommentedOut", "[Options]\n;GridlineColour=9\n", 4, true, 0, ""},
        {"BeforeAnySection", "GridlineColour=9\n[Options]\n", 4, true, 0, ""},
        {"KeyOfAnotherSection", "[General]\nGridlineColour=9\n", 4, true, 0, ""},
        {"RepeatedSectionLastCopyCounts",
         "[Options]\nGridlineColour=9\nPalette=2\n[General]\nLastROMLoaded=a.nes\n"
         "[options]\nPalette=3\n",
         4, true, 3, "a.nes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempDir dir;
        // An empty string still makes a file; only nullptr leaves it out, so the two cases stay
        // apart.
        if (c.file != nullptr) {
            dir.writeText(QStringLiteral("options.ini"), QString::fromUtf8(c.file));
        }
        Settings settings(SettingsFilePath(dir.path()), dir.path());
        // Values that no case expects, so load() must put a default in place of each one the file
        // does not give, not leave the old value standing.
        settings.setGridlineColour(99);
        settings.setPaletteIndex(99);
        settings.setLastRomLoaded(QStringLiteral("stale"));
        settings.load();
        EXPECT_EQ(settings.gridlineColour(), c.gridlineColour);
        EXPECT_EQ(settings.enableGridlinesByDefault(), c.enableGridlines);
        EXPECT_EQ(settings.paletteIndex(), c.palette);
        EXPECT_EQ(settings.lastRomLoaded(), QString::fromUtf8(c.lastRom));
    }
}

TEST(SettingsTest, NewFileHoldsTheDefaults) {
    const TempDir dir;
    Settings settings(SettingsFilePath(dir.path()), dir.path());
    settings.setGridlineColour(12);
    settings.setEnableGridlinesByDefault(false);
    settings.setPaletteIndex(3);
    settings.setLastRomLoaded(QStringLiteral("old.nes"));
    // Has to undo the setters above; the expected text holds none of their values. The flag is
    // written as 1, and a blank line follows each section, the last one too.
    settings.setDefaults();
    settings.save();
    EXPECT_EQ(FileText(SettingsFilePath(dir.path())),
              PlatformText(QStringLiteral("[Options]\nGridlineColour=4\nEnableGridlinesDef=1\n"
                                          "Palette=0\n\n[General]\nLastROMLoaded=\n\n")));
}

TEST(SettingsTest, SavingKeepsWhatItDoesNotKnowButDropsComments) {
    const TempDir dir;
    const QString path =
        dir.writeText(QStringLiteral("options.ini"),
                      QStringLiteral("; written by hand\n[Options]\nExtra=1\nGridlineColour=9\n\n"
                                     "[Mine]\n; note\nk=v\n"));
    // load() comes first so that Extra, [Mine] and the colour 9 are known when the file is written
    // again. Keys the file lacked join the end of their existing section with their defaults, and
    // the new [General] section goes after [Mine].
    Settings settings(path, dir.path());
    settings.load();
    settings.setLastRomLoaded(QStringLiteral("/roms/b.nes"));
    settings.save();
    EXPECT_EQ(FileText(path),
              PlatformText(QStringLiteral(
                  "[Options]\nExtra=1\nGridlineColour=9\nEnableGridlinesDef=1\nPalette=0\n\n"
                  "[Mine]\nk=v\n\n[General]\nLastROMLoaded=/roms/b.nes\n\n")));
}

TEST(SettingsTest, SaveThatCannotWriteThrowsAndLeavesNoFile) {
    const TempDir dir;
    Settings settings(dir.filePath(QStringLiteral("folder/options.ini")), dir.path());
    settings.setDefaults();
    // A folder that is a file cannot take a file, whoever runs the test.
    dir.writeText(QStringLiteral("folder"), QString());
    EXPECT_THROW(settings.save(), Error);

    const QString readOnly = dir.filePath(QStringLiteral("readonly"));
    ASSERT_TRUE(QDir().mkdir(readOnly));
    // Reading and entering stay allowed, so the folder can still be listed below; only creating
    // files in it is barred.
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (QFileInfo(readOnly).isWritable()) {
        // An administrator writes anywhere; the folder above covers the failure.
        QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner);
        return;
    }
    Settings readOnlySettings(SettingsFilePath(readOnly), dir.path());
    EXPECT_THROW(readOnlySettings.save(), Error);
    // Hidden entries count too, so a leftover temporary file with a leading dot would be noticed.
    EXPECT_TRUE(QDir(readOnly).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    // Gives write access back before the temporary folder is cleared away, since a file left
    // inside could not be deleted without it. The checks above are EXPECTs, so this line runs even
    // when they fail.
    QFile::setPermissions(readOnly,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// All bytes are zero but the first, the red of colour zero, so a single value tells which file was
// loaded.
ByteArray PaletteFile(std::uint8_t red) {
    ByteArray bytes(kPaletteFileBytes, 0);
    bytes[0] = red;
    return bytes;
}

TEST(SettingsTest, PaletteSettingResolvesThroughTheList) {
    const NESColourTable builtIn = LoadDefaultPalette();
    // The index counts the lines of pal.dat from 0, and the name is what stands before the colon:
    // index 1 picks "b.pal" from "b.pal: Beta". Blanks before the name belong to it, those after
    // it do not, so " b.pal : Beta" names " b.pal". A name with a folder part, or one that is only
    // dots, counts as no name. A plain name whose file is missing is kept, but the colours are the
    // built-in ones.
    const struct {
        const char* name;
        const char* palDat; // nullptr: no pal.dat
        int index;
        const char* file;             // appended to the Palettes folder
        std::uint8_t redOfColourZero; // 0: the built-in colours
    } cases[] = {
        {"NameBeforeColon", "a.pal: Alpha\nb.pal: Beta\n", 1, "b.pal", 0xB0},
        {"BlankBeforeNameKept", " b.pal : Beta\n", 0, " b.pal", 0xB1},
        {"LineWithoutColon", "a.pal\n", 0, "a.pal", 0xA0},
        {"IndexPastTheLines", "a.pal: A\nb.pal: B\nc.pal: C\n", 5, "", 0},
        {"NegativeIndex", "a.pal: A\n", -1, "", 0},
        {"LineStartsWithColon", ": nameless\n", 0, "", 0},
        {"NoPalDat", nullptr, 0, "", 0},
        {"NamedFileMissing", "none.pal: gone\n", 0, "none.pal", 0},
        // A name is a file in the Palettes folder, never a path elsewhere.
        {"NameLeavesTheFolder", "../outside/secret.pal: Secret\n", 0, "", 0},
        {"NameInASubfolder", "sub/a.pal: Below\n", 0, "", 0},
        {"NameWithBackslashes", "..\\outside\\secret.pal: Secret\n", 0, "", 0},
        {"NameIsTheParentFolder", "..: Up\n", 0, "", 0},
        {"NameIsTheFolder", " . : Here\n", 0, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempDir dir;
        dir.writeFile(QStringLiteral("Palettes/a.pal"), PaletteFile(0xA0));
        dir.writeFile(QStringLiteral("Palettes/b.pal"), PaletteFile(0xB0));
        dir.writeFile(QStringLiteral("Palettes/ b.pal"), PaletteFile(0xB1));
        // This file and the ones below really exist, each with a red of its own, so following such
        // a name would change the colours and not just fail to find a file.
        dir.writeFile(QStringLiteral("outside/secret.pal"), PaletteFile(0x5E));
        dir.writeFile(QStringLiteral("Palettes/sub/a.pal"), PaletteFile(0x5A));
#ifndef Q_OS_WIN
        // Not a separator here, so a file of that very name can exist.
        dir.writeFile(QStringLiteral("Palettes/..\\outside\\secret.pal"), PaletteFile(0x5B));
#endif
        if (c.palDat != nullptr) {
            dir.writeText(QStringLiteral("Palettes/pal.dat"), QString::fromUtf8(c.palDat));
        }
        dir.writeText(QStringLiteral("options.ini"),
                      QStringLiteral("[Options]\nPalette=%1\n").arg(c.index));
        Settings settings(SettingsFilePath(dir.path()), dir.path());
        settings.load();
        // Without a usable name the result is the bare Palettes folder.
        EXPECT_EQ(settings.paletteFileName(),
                  PalettesFolder(dir.path()) + QString::fromUtf8(c.file));
        // 0 can mark the built-in colours because each palette file written above has a red other
        // than zero.
        if (c.redOfColourZero == 0) {
            EXPECT_EQ(settings.colours(), builtIn);
        } else {
            // The mask leaves out the top byte. Red lies in bits 16 to 23, and the file's green
            // and blue are zero, so 0xB0 must give 0xB00000.
            EXPECT_EQ(settings.colours()[0] & 0xFFFFFFu, Colour{c.redOfColourZero} << 16);
        }
    }
}

// Read before the windows are made, so a file it cannot use means the
// system's language, never a failure.
TEST(SettingsTest, StoredLanguageIsTheEditorsKeyOrNothing) {
    TempDir dir;
    const QString file = dir.filePath(QStringLiteral("options.ini"));
    EXPECT_EQ(Settings::StoredLanguage(file), QString()) << "no file";
    dir.writeText(QStringLiteral("options.ini"), QStringLiteral("[Options]\nPalette=0\n"));
    EXPECT_EQ(Settings::StoredLanguage(file), QString()) << "no key";
    dir.writeText(QStringLiteral("options.ini"), QStringLiteral("[Editor]\nLanguage=ja\n"));
    EXPECT_EQ(Settings::StoredLanguage(file), QStringLiteral("ja"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("folder.ini"))));
    EXPECT_EQ(Settings::StoredLanguage(dir.filePath(QStringLiteral("folder.ini"))), QString())
        << "a folder";

    // Goes on with the file holding Language=ja, now through a Settings object, which must read
    // the same key.
    Settings settings(file, dir.path());
    settings.load();
    EXPECT_EQ(settings.language(), QStringLiteral("ja"));
    settings.setLanguage(QString());
    settings.save();
    // An empty language removes the key; has_value() would still be true for a key written with an
    // empty value.
    EXPECT_FALSE(IniFile::Load(file, 1 << 20).value(u"Editor", u"Language").has_value());
}

} // namespace
} // namespace brickyard
