// FCEUX itself, where it is installed (Debian: fceux, and xvfb for a screen
// it can open), as an independent reader of what Brickyard writes: it
// applies our IPS patches, writes save states we read, starts on our test
// copies and runs the demo image's program, whose picture it takes. Skipped
// where either is missing; nothing else depends on it.

#include <csignal>

#include <unistd.h>

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include "core/emulator/EmulatorCommand.h"
#include "core/emulator/TestCopy.h"
#include "core/exchange/SaveState.h"
#include "core/files/FileIO.h"
#include "core/patch/IpsPatch.h"
#include "demo/DemoImage.h"
#include "demo/PaletteFiles.h"
#include "support/DemoScreen.h"
#include "support/TempDir.h"

namespace brickyard {
namespace {

// Lua that writes every byte of the image FCEUX loaded (after any IPS patch)
// to `dump`, then ends FCEUX.
QString DumpScript(const QString& dump, std::size_t size) {
    return QStringLiteral("local out = io.open('%1.part', 'wb')\n"
                          "for i = 0, %2 - 1 do out:write(string.char(rom.readbyte(i))) end\n"
                          "out:close()\n"
                          "os.rename('%1.part', '%1')\n"
                          "os.exit(0)\n")
        .arg(dump)
        .arg(size);
}

bool WaitForFile(const QString& path) {
    QDeadlineTimer deadline(60000);
    while (!QFile::exists(path)) {
        if (deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(20);
    }
    return true;
}

ByteArray Phase(const ByteArray& image, int phase) {
    const auto at = image.begin() + DemoLayout().LevelOffsets[static_cast<std::size_t>(phase)];
    return ByteArray(at, at + kLevelBytes);
}

class RealFceuxTest : public testing::Test {
protected:
    void SetUp() override {
        fceux_ = FindProgram(QStringLiteral("fceux"));
        xvfbRun_ = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
        if (fceux_.isEmpty() || xvfbRun_.isEmpty()) {
            GTEST_SKIP() << "needs fceux and xvfb-run (Debian packages fceux and xvfb)";
        }
    }

    // The command that runs FCEUX on a virtual screen with the script, its
    // settings and save states kept in the test's folder. Each test starts
    // looking for a free screen at its own number, so tests run side by side.
    // `options` go before the script (FCEUX's own, such as --palette).
    QString command(const QString& script, int screen, const QString& options = {}) const {
        return QStringLiteral("env 'HOME=%1' '%2' -a -n %3 '%4' --no-config 1 --sound 0 %6 "
                              "--loadlua '%5' %f")
            .arg(dir_.path(), xvfbRun_)
            .arg(screen)
            .arg(fceux_, script, options);
    }

    // Runs FCEUX to its end, or ends it with everything it started after a
    // minute.
    void run(const QString& script, int screen, const QString& image,
             const QString& options = {}) const {
        QStringList arguments = EmulatorArguments(command(script, screen, options), image);
        QProcess process;
        process.setChildProcessModifier([] { ::setpgid(0, 0); });
        process.start(arguments.takeFirst(), arguments);
        if (!process.waitForFinished(60000)) {
            ::kill(-static_cast<pid_t>(process.processId()), SIGKILL);
            process.waitForFinished();
            FAIL() << "FCEUX did not end";
        }
    }

    fixtures::TempDir dir_;
    QString fceux_;
    QString xvfbRun_;
};

TEST_F(RealFceuxTest, FceuxAppliesOurIpsPatch) {
    const ByteArray original = MakeDemoImage();
    ByteArray modified = original;
    std::copy_n(original.begin() + 0x3000, 48, modified.begin() + 0x5000);
    std::fill_n(modified.begin() + 0x7000, 0x400, 0xFF);
    for (std::size_t i = 100; i < modified.size(); i += 997) {
        modified[i] ^= 0x5A;
    }
    const QString image = dir_.writeFile(QStringLiteral("game.nes"), original);
    dir_.writeFile(QStringLiteral("game.nes.ips"), CreateIpsPatch(original, modified));
    const QString dump = dir_.filePath(QStringLiteral("dump.bin"));
    const QString script =
        dir_.writeText(QStringLiteral("dump.lua"), DumpScript(dump, original.size()));
    run(script, 140, image);
    ASSERT_TRUE(QFile::exists(dump));
    EXPECT_EQ(ReadWholeFile(dump), modified);
}

TEST_F(RealFceuxTest, FceuxSaveStatesGiveTheirDesignerLevels) {
    const QString image = dir_.writeFile(QStringLiteral("game.nes"), MakeDemoImage());
    QString lua;
    for (int level = 0; level < kDesignerLevels; ++level) {
        lua += QStringLiteral("for k = 0, 47 do memory.writebyte(%1 + k, (%2 + k * 7) % 256) end\n")
                   .arg(DesignerLevelRamAddresses[static_cast<std::size_t>(level)])
                   .arg(level * 50 + 1);
    }
    lua += QStringLiteral("local state = savestate.object(3)\nsavestate.save(state)\n"
                          "savestate.persist(state)\nos.exit(0)\n");
    run(dir_.writeText(QStringLiteral("save.lua"), lua), 150, image);
    const QString state = dir_.filePath(QStringLiteral(".fceux/fcs/game.fc3"));
    ASSERT_TRUE(QFile::exists(state));
    const ByteArray bytes = LoadSaveState(state);
    for (int level = 0; level < kDesignerLevels; ++level) {
        LevelBytes expected{};
        for (int k = 0; k < kLevelBytes; ++k) {
            expected[static_cast<std::size_t>(k)] =
                static_cast<std::uint8_t>(level * 50 + 1 + k * 7);
        }
        EXPECT_EQ(DesignerLevel(bytes, level), expected) << "Designer Level " << level + 1;
    }
}

TEST_F(RealFceuxTest, FceuxStartsOnTheTestCopy) {
    ByteArray image = MakeDemoImage();
    const int phase = 5;
    const ByteArray edited = Phase(MakeDemoImage(), 9);
    std::copy(edited.begin(), edited.end(),
              image.begin() + DemoLayout().LevelOffsets[static_cast<std::size_t>(phase)]);
    const QString dump = dir_.filePath(QStringLiteral("dump.bin"));
    const QString script =
        dir_.writeText(QStringLiteral("dump.lua"), DumpScript(dump, image.size()));
    const QString copy =
        WriteTestCopy(image, DemoLayout(), phase, dir_.filePath(QStringLiteral("copies")));
    // In a process group of its own, to be ended whole if it hangs.
    const qint64 pid = LaunchEmulator(QStringLiteral("setsid ") + command(script, 160), copy);
    if (!WaitForFile(dump)) {
        ::kill(-static_cast<pid_t>(pid), SIGKILL);
        FAIL() << "FCEUX did not load the copy";
    }
    const ByteArray loaded = ReadWholeFile(dump);
    EXPECT_EQ(Phase(loaded, 0), edited);
    EXPECT_EQ(Phase(loaded, phase), edited);
}

// Lua that lets the program run for half a second, has FCEUX save its
// screenshot (taken at the end of the next frame) as `shot`, then ends FCEUX.
QString ScreenshotScript(const QString& shot) {
    return QStringLiteral("for i = 1, 30 do emu.frameadvance() end\n"
                          "gui.savescreenshotas('%1.part.png')\n"
                          "emu.frameadvance()\n"
                          "emu.frameadvance()\n"
                          "os.rename('%1.part.png', '%1')\n"
                          "os.exit(0)\n")
        .arg(shot);
}

// The phase a test copy puts first is what the demo image's program shows:
// FCEUX's picture of it is the editor's, pixel for pixel, over the lines
// FCEUX shows, with the same NES colours given to both (DemoScreen.h).
TEST_F(RealFceuxTest, DemoProgramShowsThePhaseAsTheEditorDrawsIt) {
    const ByteArray image = MakeDemoImage();
    const RomLayout layout = DemoLayout();
    const QString colourFile = dir_.writeFile(QStringLiteral("colours.pal"), NtscPaletteFile());
    const NESColourTable colours = LoadPaletteFile(QStringList{}, colourFile);

    // Phase 1, where ladders and shafts join in every way, and phase 65,
    // with narrow and wide characters in three rows.
    constexpr int kPhaseOfNarrowAndWideCharacters = 64;
    for (const int phase : {kDemoLadderPhase, kPhaseOfNarrowAndWideCharacters}) {
        SCOPED_TRACE(testing::Message() << "phase " << phase + 1);
        const QString copy =
            WriteTestCopy(image, layout, phase, dir_.filePath(QStringLiteral("copies")));
        const QString shot = dir_.filePath(QStringLiteral("phase%1.png").arg(phase + 1));
        const QString script =
            dir_.writeText(QStringLiteral("shot%1.lua").arg(phase + 1), ScreenshotScript(shot));
        run(script, 170 + phase, copy, QStringLiteral("--palette '%1'").arg(colourFile));
        const QImage screen(shot);
        ASSERT_FALSE(screen.isNull()) << "FCEUX saved no screenshot";
        ASSERT_EQ(screen.width(), 256);
        ASSERT_LE(screen.height(), 240);
        QStringList found;
        EXPECT_EQ(fixtures::DemoScreenDifferences(screen, image, layout, phase, colours, found), 0)
            << found.join(u'\n').toStdString();
    }
}

} // namespace
} // namespace brickyard
