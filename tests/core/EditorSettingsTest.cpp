// The editor's own settings in [Editor]: written only when they differ from
// their defaults, so the file of a first start is what it always was.
#include <functional>

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "core/emulator/EmulatorCommand.h"
#include "core/files/FileIO.h"
#include "core/files/FileLimits.h"
#include "core/graphics/NesColours.h"
#include "core/rom/IniFile.h"
#include "core/settings/ProgramFiles.h"
#include "core/settings/Settings.h"
#include "support/TempDir.h"

namespace brickyard {
namespace {

using fixtures::TempDir;

// Reads the file as it stands on disk, without the settings parser, so that a test can tell a
// missing section from one holding defaults. The length is passed along, so a NUL byte in the file
// would not cut the text short.
QString FileText(const QString& path) {
    const ByteArray bytes = ReadWholeFile(path);
    return QString::fromUtf8(reinterpret_cast<const char*>(bytes.data()),
                             static_cast<qsizetype>(bytes.size()));
}

// The default emulator command is kept as empty, so that a later default
// applies; Play runs the default where the setting is empty.
TEST(EditorSettingsTest, EmptyEmulatorCommandMeansTheDefault) {
    struct Case {
        const char* name;
        QString given;
        QString stored;
        QString effective;
    };
    // Comparing two QStrings takes null and empty as equal, so QString() as the expected value
    // matches an empty setting of either kind. One Settings object serves all rows, and nothing is
    // loaded or saved: only the setter and the two getters are under test.
    const Case cases[] = {
        {"default", kDefaultEmulatorCommand, QString(), kDefaultEmulatorCommand},
        {"empty", QString(), QString(), kDefaultEmulatorCommand},
        {"own", QStringLiteral("mednafen %f"), QStringLiteral("mednafen %f"),
         QStringLiteral("mednafen %f")},
    };
    const TempDir dir;
    Settings settings(SettingsFilePath(dir.path()), dir.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.setEmulatorCommand(c.given);
        EXPECT_EQ(settings.emulatorCommand(), c.stored);
        EXPECT_EQ(settings.effectiveEmulatorCommand(), c.effective);
    }
}

// Each setting says when it changes, once, and only when its value is
// another; reading the file says so for what it changed.
TEST(EditorSettingsTest, EachSettingSaysWhenItChanges) {
    const TempDir dir;
    Settings settings(SettingsFilePath(dir.path()), dir.path());
    struct Case {
        const char* name;
        // Kept as a SIGNAL() string because the signals have different parameters and one field
        // has to hold them all. The signature must match the declared signal: with a misspelt one
        // the spy is invalid and counts 0, which a row expecting 0 would not notice.
        const char* signal;
        std::function<void()> change;
        // How many times the signal comes while change runs, not how often since the start.
        int expected;
    };
    // The rows share one Settings object and depend on their order. Zoom goes to 4, then 99 is cut
    // to kMaxZoom and still counts as a change, so setting kMaxZoom next is silent. A row moved or
    // left out changes what the rows after it should count.
    const Case cases[] = {
        {"gridline colour", SIGNAL(gridlineColourChanged(std::uint8_t)),
         [&] { settings.setGridlineColour(5); }, 1},
        {"same gridline colour", SIGNAL(gridlineColourChanged(std::uint8_t)),
         [&] { settings.setGridlineColour(5); }, 0},
        {"grid lines by default", SIGNAL(enableGridlinesByDefaultChanged(bool)),
         [&] { settings.setEnableGridlinesByDefault(false); }, 1},
        {"zoom", SIGNAL(zoomChanged(int)), [&] { settings.setZoom(4); }, 1},
        {"zoom past the largest is the largest", SIGNAL(zoomChanged(int)),
         [&] { settings.setZoom(99); }, 1},
        {"the largest again", SIGNAL(zoomChanged(int)),
         [&] { settings.setZoom(Settings::kMaxZoom); }, 0},
        {"emulator", SIGNAL(emulatorCommandChanged(QString)),
         [&] { settings.setEmulatorCommand(QStringLiteral("mednafen %f")); }, 1},
        {"recent file", SIGNAL(recentFilesChanged()),
         [&] { settings.addRecentFile(QStringLiteral("/roms/a.nes")); }, 1},
        {"the same recent file first again", SIGNAL(recentFilesChanged()),
         [&] { settings.addRecentFile(QStringLiteral("/roms/a.nes")); }, 0},
        {"recent list cleared", SIGNAL(recentFilesChanged()), [&] { settings.clearRecentFiles(); },
         1},
        {"language", SIGNAL(languageChanged(QString)),
         [&] { settings.setLanguage(QStringLiteral("ja")); }, 1},
        {"restore point limits", SIGNAL(restorePointLimitsChanged()),
         [&] {
             // The number of points comes first, then the bytes: 50 points and 8 MiB. Both limits
             // change in one call and are announced by one signal.
             settings.setRestorePointLimits({50, 8 * kMebibyte});
         },
         1},
        {"recovery seconds", SIGNAL(recoverySecondsChanged(int)),
         [&] { settings.setRecoverySeconds(5); }, 1},
        {"last image", SIGNAL(lastRomLoadedChanged(QString)),
         [&] { settings.setLastRomLoaded(QStringLiteral("/roms/a.nes")); }, 1},
        {"another palette's colours", SIGNAL(coloursChanged()),
         [&] { settings.choosePalette(0, QStringLiteral("ours.pal")); }, 1},
        {"the same palette read again", SIGNAL(coloursChanged()),
         [&] { settings.loadPaletteFile(); }, 0},
        {"reading the file puts the zoom back", SIGNAL(zoomChanged(int)), [&] { settings.load(); },
         1},
        {"reading it again changes nothing", SIGNAL(zoomChanged(int)), [&] { settings.load(); }, 0},
    };
    // The table above only stores the lambdas; they run in the loop below, so the files can still
    // be written here. The palette rows need ours.pal, and the two load() rows read options.ini.
    // That file has no Zoom key, which is why the first load() moves the zoom from the largest
    // back to its default and the second finds nothing to change.
    dir.writeText(QStringLiteral("Palettes/pal.dat"), QStringLiteral("ours.pal:Ours\n"));
    dir.writeFile(QStringLiteral("Palettes/ours.pal"), ByteArray(kPaletteFileBytes, 0x11));
    dir.writeText(QStringLiteral("options.ini"), QStringLiteral("[Options]\nPalette=1\n"));
    // The settings object was made before pal.dat was written, so the list is read again before a
    // row chooses a palette from it.
    settings.reloadPaletteList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new spy for each row, made just before the change, so signals from earlier rows are
        // not counted.
        QSignalSpy spy(&settings, c.signal);
        c.change();
        EXPECT_EQ(spy.count(), c.expected);
    }
    EXPECT_EQ(settings.zoom(), Settings::kDefaultZoom);
}

// Follows the [Editor] section through its whole life: absent in a new file, written once settings
// differ, and gone again when they are all back at their defaults.
TEST(EditorSettingsTest, DefaultsAreNotWritten) {
    const TempDir dir;
    Settings settings(SettingsFilePath(dir.path()), dir.path());
    // The folder is still empty, so this makes the file that the next line reads.
    settings.loadOrCreate();
    EXPECT_FALSE(FileText(settings.fileName()).contains(QStringLiteral("[Editor]")));

    settings.setZoom(4);
    settings.setEmulatorCommand(QStringLiteral("mednafen %f"));
    settings.addRecentFile(QStringLiteral("/roms/a.nes"));
    settings.setRestorePointLimits({50, 8 * kMebibyte});
    settings.setRecoverySeconds(5);
    settings.save();
    // A second object reads the file, so the values checked below can only have come from disk and
    // not from the memory of the first.
    Settings loaded(settings.fileName(), dir.path());
    loaded.load();
    EXPECT_EQ(loaded.zoom(), 4);
    EXPECT_EQ(loaded.restorePointLimits().maxPoints, 50);
    EXPECT_EQ(loaded.restorePointLimits().maxBytes, 8 * kMebibyte);
    EXPECT_EQ(loaded.recoverySeconds(), 5);
    EXPECT_EQ(loaded.emulatorCommand(), QStringLiteral("mednafen %f"));
    EXPECT_EQ(loaded.recentFiles(), QStringList{QStringLiteral("/roms/a.nes")});

    // Back to the defaults: the section goes again.
    loaded.setZoom(Settings::kDefaultZoom);
    // An empty command stands for the default one, so it counts as a default and is not written.
    loaded.setEmulatorCommand(QString());
    loaded.clearRecentFiles();
    // Empty braces give limits with their default values. Each setting changed above has to be put
    // back: a single one left over would keep the section in the file.
    loaded.setRestorePointLimits({});
    loaded.setRecoverySeconds(Settings::kDefaultRecoverySeconds);
    loaded.save();
    EXPECT_FALSE(FileText(settings.fileName()).contains(QStringLiteral("[Editor]")));
}

// Numbers outside the range go to the nearest end: 0 and -3 become 1, and 7 becomes 6. Text that
// is no number is not treated as 0, which would give 1, but gives 2.
TEST(EditorSettingsTest, ZoomOutOfRangeIsClamped) {
    const TempDir dir;
    const struct {
        const char* text;
        int zoom;
    } cases[] = {{"0", 1}, {"7", 6}, {"-3", 1}, {"junk", 2}, {"5", 5}};
    for (const auto& c : cases) {
        const QString path =
            dir.writeText(QStringLiteral("options.ini"),
                          QStringLiteral("[Editor]\nZoom=%1\n").arg(QString::fromUtf8(c.text)));
        // A new object for each row, so that a zoom read from an earlier row cannot pass for this
        // one's.
        Settings settings(path, dir.path());
        settings.load();
        EXPECT_EQ(settings.zoom(), c.zoom) << c.text;
    }
}

TEST(EditorSettingsTest, RecentFilesMostRecentFirstAtMostEight) {
    // Without file names the list lives in memory only; this test neither loads nor saves.
    Settings settings{QString(), QString()};
    for (int i = 1; i <= 10; ++i) {
        settings.addRecentFile(QStringLiteral("/roms/%1.nes").arg(i));
    }
    // After ten additions the list runs from 10 down to 3, as 1 and 2 have dropped off the end.
    // File 5 is now moved to the front and not added a second time, which gives 5, 10, 9, 8, 7, 6,
    // 4, 3.
    settings.addRecentFile(QStringLiteral("/roms/5.nes"));
    // An assertion that stops the test, because first() and at(1) below need a list that is long
    // enough.
    ASSERT_EQ(settings.recentFiles().size(), Settings::kMaxRecentFiles);
    EXPECT_EQ(settings.recentFiles().first(), QStringLiteral("/roms/5.nes"));
    EXPECT_EQ(settings.recentFiles().at(1), QStringLiteral("/roms/10.nes"));
    EXPECT_EQ(settings.recentFiles().count(QStringLiteral("/roms/5.nes")), 1);
    EXPECT_FALSE(settings.recentFiles().contains(QStringLiteral("/roms/2.nes")));
}

TEST(EditorSettingsTest, RemovingTheLastKeyRemovesItsSection) {
    IniFile ini = IniFile::FromText(u"[A]\nx=1\n[B]\ny=2\nz=3\n");
    // Section and key are found whatever their case: "a" and "X" remove x from [A], which held
    // nothing else and so goes too. [B] still has z and stays, and removing from a section that
    // does not exist does nothing.
    ini.removeValue(u"a", u"X");
    ini.removeValue(u"B", u"y");
    ini.removeValue(u"missing", u"k");
    EXPECT_EQ(ini.toText(u"\n"), QStringLiteral("[B]\nz=3\n\n"));
}

// [Shortcuts] keeps the keys the user gave commands, by the command's name,
// as portable text; an empty value is a command without keys. It is written
// whole each time, so a key the user gave back is gone from the file.
TEST(EditorSettingsTest, ShortcutsGoToTheirSectionAndBack) {
    const TempDir dir;
    const QString path = SettingsFilePath(dir.path());
    dir.writeText(QStringLiteral("options.ini"),
                  QStringLiteral("[Shortcuts]\nactGone=Ctrl+K\n[Editor]\nZoom=3\n"));
    // Loads the file anew at each call, so it sees what was last saved. The result is optional: a
    // key with an empty value gives an empty string, a key that is absent gives nullopt.
    const auto stored = [&](QStringView key) {
        return IniFile::Load(path, kMaxSettingsBytes).value(u"Shortcuts", key);
    };
    Settings settings(path, dir.path());
    settings.load();
    EXPECT_EQ(settings.shortcuts(), (QMap<QString, QString>{{"actGone", "Ctrl+K"}}));
    // actGone is left out on purpose, so that saving has an old key to drop.
    const QMap<QString, QString> keys = {
        {"actExit", "Ctrl+E"}, {"actRedo", "Ctrl+Y; Ctrl+Shift+Z"}, {"actUndo", ""}};
    QSignalSpy spy(&settings, SIGNAL(shortcutsChanged()));
    settings.setShortcuts(keys);
    // The same keys again: the map is equal, so no second signal comes.
    settings.setShortcuts(keys);
    EXPECT_EQ(spy.count(), 1);
    settings.save();
    EXPECT_EQ(stored(u"actRedo"), QStringLiteral("Ctrl+Y; Ctrl+Shift+Z"));
    // The two empty outcomes differ. actUndo must be in the file with an empty value, meaning a
    // command without keys, while actGone must not be there at all.
    EXPECT_EQ(stored(u"actUndo"), QString());
    EXPECT_EQ(stored(u"actGone"), std::nullopt);
    Settings reread(path, dir.path());
    reread.load();
    EXPECT_EQ(reread.shortcuts(), keys);
    reread.setShortcuts({});
    reread.save();
    EXPECT_FALSE(FileText(path).contains(QStringLiteral("[Shortcuts]")));
    // The zoom came from the same file, so this shows that dropping [Shortcuts] left the other
    // section alone.
    EXPECT_EQ(reread.zoom(), 3);
}

} // namespace
} // namespace brickyard
