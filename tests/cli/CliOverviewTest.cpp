// brickyard-cli overview: every phase in one picture, each tile exactly the
// picture `render` writes for that phase at the same scale.

#include <map>
#include <utility>

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>

#include "core/rom/LayoutCheck.h"
#include "demo/PaletteFiles.h"
#include "support/CliRunner.h"
#include "support/RomBuilder.h"
#include "support/TempDir.h"

namespace brickyard {
namespace {

using fixtures::CliResult;
using fixtures::GridWith;
using fixtures::RomBuilder;
using fixtures::RunCli;
using fixtures::TempDir;

// Runs brickyard-cli against a small seven-phase image and checks both the picture that `overview`
// writes and the arguments it refuses. The fixture puts the image, its description and a palette
// into a temporary folder before each test. The tile test cuts the overview into places and
// compares each filled one with the output of a separate `render` run, cached per phase and scale;
// the places after the last phase must be black. The other tests look at exit codes, error text
// and help. Phases are counted from 0 in the image builder and from 1 on the command line.
constexpr int kTileWidth = 192;
constexpr int kTileHeight = 256;
// Seven phases: no row count of the tested column counts but 1 comes out
// even, so every overview but the one-column one ends in black places.
constexpr int kPhases = 7;

// The standard image with four more phases, each with its own blocks.
RomBuilder SevenPhases() {
    RomBuilder rom = RomBuilder::Standard();
    constexpr std::int32_t kMorePhases = 0x400;
    // Makes room for exactly four phases from 0x400 on: the loop gives phase 3 offset 0x400 and
    // phase 6 offset 0x400 + 3 * kLevelBytes, which ends at the last byte.
    rom.resize(kMorePhases + 4 * kLevelBytes);
    rom.layout().NumberOfLevels = kPhases;
    for (int phase = 3; phase < kPhases; ++phase) {
        rom.layout().LevelOffsets[static_cast<std::size_t>(phase)] =
            kMorePhases + (phase - 3) * kLevelBytes;
        const auto type = static_cast<std::uint8_t>(phase * 2);
        // The cells and the last argument depend on the phase, so that a tile in the wrong place
        // cannot match its render. Phase 3 gets type 6 at {3, 3} and last argument 0, phase 6 gets
        // type 12 at {6, 6} and 3.
        rom.setPhase(phase, GridWith({{phase, phase, type}, {7, 11 - phase, 5}, {6, 11 - phase, 5}},
                                     static_cast<std::uint8_t>(phase - 3)));
    }
    return rom;
}

class CliOverviewTest : public testing::Test {
protected:
    // Members are initialised in the order of their declaration, so dir_ and rom_ must stay
    // declared before the paths that are made from them.
    CliOverviewTest()
        : rom_(SevenPhases()), romPath_(dir_.writeFile("rom.nes", rom_.bytes())),
          descriptionPath_(dir_.writeText("rom.ini", rom_.descriptionText())),
          palettePath_(dir_.writeFile("grey.pal", GreyscalePaletteFile())) {}

    // The image, its description and a palette other than the built-in one,
    // so that both reach the drawing.
    QStringList romArguments() const {
        return {romPath_, "--description", descriptionPath_, "--palette", palettePath_};
    }

    // What `render --phase N --scale S` writes, run once per phase and scale.
    const QImage& rendered(int phase, int scale) {
        // A new key starts with a null image that is filled in below. References into a std::map
        // survive later insertions, so a returned picture stays valid while others are added.
        auto [at, added] = renders_.try_emplace({phase, scale});
        if (added) {
            const QString out =
                dir_.filePath(QStringLiteral("render-%1-%2.png").arg(phase).arg(scale));
            const CliResult result =
                RunCli(QStringList{"render"} + romArguments() +
                       QStringList{"--phase", QString::number(phase), "--scale",
                                   QString::number(scale), "-o", out});
            // ASSERT_EQ cannot be used in a function that returns a value. After a failed run the
            // entry stays in the map, so the same phase and scale are not rendered again in this
            // test.
            EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
            at->second = QImage(out);
        }
        return at->second;
    }

    TempDir dir_;
    RomBuilder rom_;
    QString romPath_;
    QString descriptionPath_;
    QString palettePath_;
    std::map<std::pair<int, int>, QImage> renders_;
};

bool AllBlack(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // The alpha byte counts too: a transparent black pixel, 0x00000000, is not accepted as
            // black.
            if (picture.pixel(x, y) != 0xFF000000u) {
                return false;
            }
        }
    }
    return true;
}

TEST_F(CliOverviewTest, TilesAreTheRenderedPhasesThenBlack) {
    // Checks the image built here first, so that a mistake in SevenPhases() is not taken for a
    // fault of the command.
    ASSERT_TRUE(CheckLayout(rom_.layout(), rom_.bytes()).isEmpty());
    struct Case {
        const char* name;
        QStringList options; // none: the defaults, ten columns at scale 1
        int columns;
        int scale;
    };
    const Case cases[] = {
        {"defaults", {}, 10, 1},
        {"one column", {"--columns", "1"}, 1, 1},
        {"three columns", {"--columns", "3"}, 3, 1},
        {"twelve columns", {"--columns", "12"}, 12, 1},
        {"one column at scale 2", {"--columns", "1", "--scale", "2"}, 1, 2},
        {"three columns at scale 2", {"--columns", "3", "--scale", "2"}, 3, 2},
        {"ten columns at scale 2", {"--columns", "10", "--scale", "2"}, 10, 2},
        {"twelve columns at scale 2", {"--scale", "2", "--columns", "12"}, 12, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString out = dir_.filePath(QStringLiteral("%1.png").arg(c.name));
        const CliResult result =
            RunCli(QStringList{"overview"} + romArguments() + c.options + QStringList{"-o", out});
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_TRUE(result.out.isEmpty()) << result.out.toStdString();
        const QImage overview(out);
        // Rounds up: 7 phases in 3 columns need (7 + 2) / 3 = 3 rows, which leaves 2 of 9 places
        // black; 12 columns need 18 / 12 = 1 row and leave 5.
        const int rows = (kPhases + c.columns - 1) / c.columns;
        const QSize tile(kTileWidth * c.scale, kTileHeight * c.scale);
        // Must hold before tiles are cut out, because QImage::copy also accepts a rectangle that
        // reaches beyond the picture.
        ASSERT_EQ(overview.size(), QSize(c.columns * tile.width(), rows * tile.height()));
        for (int place = 0; place < rows * c.columns; ++place) {
            SCOPED_TRACE(place);
            // Places run row by row. In 3 columns at scale 1, place 4 is column 1 of row 1, at
            // (192, 256).
            const QPoint at(place % c.columns * tile.width(), place / c.columns * tile.height());
            const QImage shown = overview.copy(QRect(at, tile));
            if (place < kPhases) {
                EXPECT_EQ(shown, rendered(place + 1, c.scale));
            } else {
                EXPECT_TRUE(AllBlack(shown));
            }
        }
    }
}

TEST_F(CliOverviewTest, BadArgumentsExitWithUsageErrorAndWriteNothing) {
    const QString out = dir_.filePath("out.png");
    const QStringList overview = QStringList{"overview"} + romArguments();
    struct Case {
        const char* name;
        QStringList arguments;
        int exitCode;
        QString message; // part of standard error
    };
    // Exit code 2 stands for arguments that are refused, 1 for files that cannot be used. The size
    // in the large case follows from the default ten columns: 10 * 192 * 16 by one row of 256 *
    // 16.
    const Case cases[] = {
        {"no image", {"overview", "-o", out}, 2, "Missing argument: ROM"},
        {"no output", overview, 2, "--output"},
        {"columns 0", overview + QStringList{"-o", out, "--columns", "0"}, 2, "--columns"},
        {"columns 101", overview + QStringList{"-o", out, "--columns", "101"}, 2, "--columns"},
        {"columns not a number", overview + QStringList{"-o", out, "--columns", "ten"}, 2,
         "--columns"},
        {"scale 0", overview + QStringList{"-o", out, "--scale", "0"}, 2, "--scale"},
        {"scale 17", overview + QStringList{"-o", out, "--scale", "17"}, 2, "--scale"},
        {"a phase asked for", overview + QStringList{"-o", out, "--phase", "2"}, 2, "phase"},
        {"two images", overview + QStringList{"-o", out, romPath_}, 2, "Unexpected argument"},
        // 30720 x 4096 pixels, 480 MiB in 32 bits.
        {"picture too large", overview + QStringList{"-o", out, "--scale", "16"}, 2,
         "30720 x 4096"},
        {"image missing",
         {"overview", dir_.filePath("none.nes"), "-o", out},
         1,
         "Cannot open file"},
        {"layout does not fit",
         {"overview", dir_.writeFile("short.nes", ByteArray(0x200)), "--description",
          descriptionPath_, "-o", out},
         1,
         "Brickyard cannot use this ROM image"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult result = RunCli(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_TRUE(result.err.contains(c.message)) << result.err.toStdString();
        // Only usage errors point to the help of the command.
        if (c.exitCode == 2) {
            EXPECT_TRUE(result.err.contains("brickyard-cli overview --help"))
                << result.err.toStdString();
        }
        // The cases share one output path, so a file written by one of them would make the later
        // ones fail as well.
        EXPECT_FALSE(QFileInfo::exists(out));
    }
}

TEST_F(CliOverviewTest, HelpNamesTheCommandAndItsOptions) {
    EXPECT_TRUE(RunCli({"--help"}).out.contains("overview"));
    const CliResult help = RunCli({"overview", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--columns", "--scale", "--description", "--palette", "--output"}) {
        EXPECT_TRUE(help.out.contains(QLatin1String(option))) << option;
    }
}

} // namespace
} // namespace brickyard
