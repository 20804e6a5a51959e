// The editor's own settings in [Editor]: written only when they differ from
// their defaults, so the file of a first start is what it always was.
#include <gtest/gtest.h>

#include "core/FileIO.h"
#include "core/FileLimits.h"
#include "core/emulator/EmulatorCommand.h"
#include "core/rom/IniFile.h"
#include "core/settings/ProgramFiles.h"
#include "core/settings/Settings.h"
#include "support/TempDir.h"

namespace brickyard {
namespace {

using fixtures::TempDir;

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
        EXPECT_EQ(settings.emulatorCommand, c.stored);
        EXPECT_EQ(settings.effectiveEmulatorCommand(), c.effective);
    }
}

TEST(EditorSettingsTest, DefaultsAreNotWritten) {
    const TempDir dir;
    Settings settings(SettingsFilePath(dir.path()), dir.path());
    settings.loadOrCreate();
    EXPECT_FALSE(FileText(settings.fileName()).contains(QStringLiteral("[Editor]")));

    settings.zoom = 4;
    settings.emulatorCommand = QStringLiteral("mednafen %f");
    settings.addRecentFile(QStringLiteral("/roms/a.nes"));
    settings.restorePoints = {50, 8 * kMebibyte};
    settings.recoverySeconds = 5;
    settings.save();
    Settings loaded(settings.fileName(), dir.path());
    loaded.load();
    EXPECT_EQ(loaded.zoom, 4);
    EXPECT_EQ(loaded.restorePoints.maxPoints, 50);
    EXPECT_EQ(loaded.restorePoints.maxBytes, 8 * kMebibyte);
    EXPECT_EQ(loaded.recoverySeconds, 5);
    EXPECT_EQ(loaded.emulatorCommand, QStringLiteral("mednafen %f"));
    EXPECT_EQ(loaded.recentFiles, QStringList{QStringLiteral("/roms/a.nes")});

    // Back to the defaults: the section goes again.
    loaded.zoom = Settings::kDefaultZoom;
    loaded.emulatorCommand.clear();
    loaded.recentFiles.clear();
    loaded.restorePoints = {};
    loaded.recoverySeconds = Settings::kDefaultRecoverySeconds;
    loaded.save();
    EXPECT_FALSE(FileText(settings.fileName()).contains(QStringLiteral("[Editor]")));
}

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
        Settings settings(path, dir.path());
        settings.load();
        EXPECT_EQ(settings.zoom, c.zoom) << c.text;
    }
}

TEST(EditorSettingsTest, RecentFilesMostRecentFirstAtMostEight) {
    Settings settings{QString(), QString()};
    for (int i = 1; i <= 10; ++i) {
        settings.addRecentFile(QStringLiteral("/roms/%1.nes").arg(i));
    }
    settings.addRecentFile(QStringLiteral("/roms/5.nes"));
    ASSERT_EQ(settings.recentFiles.size(), Settings::kMaxRecentFiles);
    EXPECT_EQ(settings.recentFiles.first(), QStringLiteral("/roms/5.nes"));
    EXPECT_EQ(settings.recentFiles.at(1), QStringLiteral("/roms/10.nes"));
    EXPECT_EQ(settings.recentFiles.count(QStringLiteral("/roms/5.nes")), 1);
    EXPECT_FALSE(settings.recentFiles.contains(QStringLiteral("/roms/2.nes")));
}

TEST(EditorSettingsTest, RemovingTheLastKeyRemovesItsSection) {
    IniFile ini = IniFile::FromText(u"[A]\nx=1\n[B]\ny=2\nz=3\n");
    ini.removeValue(u"a", u"X");
    ini.removeValue(u"B", u"y");
    ini.removeValue(u"missing", u"k");
    EXPECT_EQ(ini.toText(u"\n"), QStringLiteral("[B]\nz=3\n\n"));
}

} // namespace
} // namespace brickyard
