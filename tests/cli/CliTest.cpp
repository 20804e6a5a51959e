// brickyard-cli, run as scripts run it: a separate process on files in a
// temporary folder, judged by exit status, output and the files it leaves.

#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "core/ProgramVersion.h"
#include "core/Text.h"
#include "core/document/RomDocument.h"
#include "core/exchange/LevelDataFile.h"
#include "core/files/FileIO.h"
#include "core/graphics/LevelRenderer.h"
#include "core/rom/LayoutCheck.h"
#include "demo/DemoImage.h"
#include "support/CliRunner.h"
#include "support/RomBuilder.h"
#include "support/TempDir.h"

namespace brickyard {
namespace {

using fixtures::CliResult;
using fixtures::RomBuilder;
using fixtures::RunCli;
using fixtures::TempDir;

// Runs the command-line tool on small images and compares what it leaves behind with what the core
// library computes in this process. The fixture writes a standard test image and its description
// into a temporary folder, and the tests build argument lists from those two paths. A test usually
// runs the tool, checks the exit status first, then reads the output file or the image back and
// compares it byte for byte or pixel for pixel. Expected images start from the fixture's in-memory
// copy, which stays as it was when the tool rewrites the file. Across the tests, status 2 means a
// usage error and 1 a problem with the files or their content.
ByteArray FileBytes(const QString& path) {
    return ReadWholeFile(path);
}

// GoogleTest makes a new fixture object for each test, so a test may overwrite the image or change
// the builder without affecting the others.
class CliTest : public testing::Test {
protected:
    CliTest()
        : rom_(RomBuilder::Standard()), romPath_(dir_.writeFile("rom.nes", rom_.bytes())),
          descriptionPath_(dir_.writeText("rom.ini", rom_.descriptionText())) {}

    // The arguments that name the image and its description.
    QStringList romArguments() const {
        // The image path comes first because it is a positional argument. Tests put the command
        // before this list and further options after it.
        return {romPath_, QStringLiteral("--description"), descriptionPath_};
    }

    // A description whose first phase lies past the end of the image.
    QString brokenDescription() {
        // The change is made to a copy, so rom_ and the good description stay usable in the same
        // test.
        RomBuilder broken = rom_;
        broken.layout().LevelOffsets[0] = 0x10000;
        // Keeps the library's own wording of the problems, so tests can demand the same text from
        // the tool. The list is empty until this method has run, so call it before reading
        // brokenProblems_.
        brokenProblems_ = CheckLayout(broken.layout(), broken.bytes());
        return dir_.writeText("broken.ini", broken.descriptionText());
    }

    // Opens the same two files the tool was given, so the expected picture comes from the same
    // input. Callers get a document of their own, which matters because a picture function may
    // move it to another phase.
    std::unique_ptr<RomDocument> openDocument() const {
        auto document = std::make_unique<RomDocument>();
        document->open(romPath_, descriptionPath_, LoadDefaultPalette());
        return document;
    }

    // The declaration order matters: members are initialised in this order, and the two paths are
    // made by writing rom_'s content through dir_. Moving a path above either of them would use an
    // object not yet constructed.
    TempDir dir_;
    RomBuilder rom_;
    QString romPath_;
    QString descriptionPath_;
    QStringList brokenProblems_;
};

// Bytes 24 and 25 of a PNG file: bit depth and colour type (2 = RGB).
void ExpectRgb24Png(const QString& path) {
    const ByteArray png = FileBytes(path);
    // A fatal assertion leaves just this helper, not its caller. It has to come before the two
    // reads below, which need at least 26 bytes.
    ASSERT_GT(png.size(), 26u);
    // The offsets follow from the PNG layout: 8 bytes of signature, 4 of chunk length, 4 of chunk
    // type, then 4 each for width and height make 24.
    EXPECT_EQ(png[24], 8);
    EXPECT_EQ(png[25], 2);
}

// Every PNG pixel is the opaque colour of the picture's pixel under it.
void ExpectScaledPicture(const QString& path, const QImage& picture, int scale) {
    ExpectRgb24Png(path);
    const QImage png(path);
    // Must hold before the loops run, since it keeps x / scale and y / scale inside the picture.
    // It also catches a file that did not load, because a null QImage has size 0 by 0.
    ASSERT_EQ(png.size(), picture.size() * scale);
    for (int y = 0; y < png.height(); ++y) {
        for (int x = 0; x < png.width(); ++x) {
            // Integer division maps a square of output pixels to one source pixel: at scale 3,
            // columns 0 to 2 read source column 0 and columns 3 to 5 read column 1. The alpha bits
            // are forced on because the file has no alpha channel and reads back as opaque.
            const QRgb expected = picture.pixel(x / scale, y / scale) | 0xFF000000u;
            if (png.pixel(x, y) != expected) {
                // Stops at the first wrong pixel, so a shifted picture gives one message instead
                // of thousands.
                FAIL() << "pixel (" << x << ", " << y << ") is " << std::hex << png.pixel(x, y)
                       << ", expected " << expected;
            }
        }
    }
}

// One run of the tool paired with the function that draws the same picture in this process. The
// options in arguments and the values used in picture have to agree, or the comparison fails.
struct PictureCase {
    const char* name;
    QStringList arguments; // after the command and the image
    int scale;
    // Returns the picture unscaled; the comparison applies scale itself.
    std::function<QImage(RomDocument&)> picture;
};

TEST_F(CliTest, PicturesHoldTheEditorsPixels) {
    const PictureCase cases[] = {
        {"render phase 1",
         {"render"},
         1,
         [](RomDocument& d) { return d.levelPicture(false, kDefaultGridlineColour); }},
        {"render phase 2 at scale 2 with red grid lines",
         {"render", "--phase", "2", "--scale", "2", "--gridlines", "--grid-colour", "11"},
         2,
         [](RomDocument& d) {
             // Phases count from 0 here and from 1 on the command line, so index 1 is the phase
             // that --phase 2 names.
             d.jumpTo(1);
             return d.levelPicture(true, 11);
         }},
        {"sheet", {"sheet"}, 1, [](RomDocument& d) { return *d.blockSheet(); }},
        {"picker with type 15 selected at scale 3",
         {"picker", "--selected", "15", "--scale", "3"},
         3,
         [](RomDocument& d) { return d.pickerPicture(15); }},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString out = dir_.filePath(QStringLiteral("%1.png").arg(c.name));
        // Splits off the command so that the image and description go between it and the options,
        // as in: render rom.nes --description rom.ini --phase 2.
        QStringList arguments = c.arguments.mid(0, 1) + romArguments() + c.arguments.mid(1);
        arguments << "-o" << out;
        const CliResult result = RunCli(arguments);
        // Without a successful run there is no picture to compare, so this ends the test and shows
        // what the tool said.
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        const auto document = openDocument();
        ExpectScaledPicture(out, c.picture(*document), c.scale);
    }
}

// All the cases name the same output path, so one that wrongly creates the file also fails the
// existence check of the cases after it.
TEST_F(CliTest, FailuresExitWithTheirStatusAndWriteNothing) {
    const QString out = dir_.filePath("out.png");
    // Has to run before the table is built, because the last row copies brokenProblems_.value(0)
    // at that moment.
    const QString broken = brokenDescription();
    const QString missing = dir_.filePath("missing.nes");
    struct Case {
        const char* name;
        QStringList arguments;
        int exitCode;
        QString message; // part of standard error
        // Zero means the number of lines is not checked.
        int lines = 0;   // of standard error, where it matters
    };
    const QStringList render = QStringList{"render"} + romArguments();
    // A well-formed level data file made from the first 48 bytes of the image; which level it
    // holds does not matter. With its 6-byte signature it is 54 bytes long, the size the message
    // below must quote.
    const QString wcd = dir_.writeFile(
        "level.wcd", EncodeLevelData(ConstPackedLevel(rom_.bytes().data(), kLevelBytes)));
    // Twelve bytes with the line feed, as the expected message says.
    const QString text = dir_.writeText("notes.txt", "Hello there\n");
    // PATCH followed directly by EOF is a valid IPS patch with no records. The patch itself
    // therefore gives no reason to fail, and the error must come from the phases list added to
    // these arguments.
    const QStringList apply = {
        "apply",
        dir_.writeFile("p.ips", ByteArray{'P', 'A', 'T', 'C', 'H', 'E', 'O', 'F'}),
        romPath_,
        "-o",
        out,
        "--description",
        descriptionPath_};
    // Rows with status 2 are wrong command lines, including phase numbers the image does not have;
    // rows with status 1 are files that cannot be opened or used. Some limits are tested from both
    // sides: the picture test accepts --selected 15, and 16 is refused here. The two files that
    // are no image at all must give a single line, not a list of layout problems.
    const Case cases[] = {
        {"no command", {}, 2, "--help"},
        {"unknown command", {"paint"}, 2, "brickyard-cli --help"},
        {"missing image", {"render", "-o", out}, 2, "brickyard-cli render --help"},
        {"missing output", render, 2, "--help"},
        {"unknown option", render + QStringList{"-o", out, "--zoom", "2"}, 2, "zoom"},
        {"extra argument", render + QStringList{"-o", out, "again.nes"}, 2, "again.nes"},
        {"scale 0", render + QStringList{"-o", out, "--scale", "0"}, 2, "--scale"},
        {"scale 17", render + QStringList{"-o", out, "--scale", "17"}, 2, "--scale"},
        {"phase not a number", render + QStringList{"-o", out, "--phase", "two"}, 2, "--phase"},
        {"grid colour 22", render + QStringList{"-o", out, "--grid-colour", "22"}, 2, "grid"},
        {"selected 16", {"picker", romPath_, "-o", out, "--selected", "16"}, 2, "--selected"},
        {"designer level 5", {"savestate", romPath_, "--level", "5", "-o", out}, 2, "--level"},
        {"phase 0", render + QStringList{"-o", out, "--phase", "0"}, 2, "render --help"},
        {"phase 101", render + QStringList{"-o", out, "--phase", "101"}, 2, "phase 101"},
        {"export phase 101",
         QStringList{"export"} + romArguments() + QStringList{"-o", out, "--phase", "101"}, 2,
         "export --help"},
        {"import phase 101",
         QStringList{"import"} + romArguments() + QStringList{wcd, "--phase", "101"}, 2,
         "import --help"},
        {"phases list unfinished", apply + QStringList{"--phases", "3-"}, 2, "apply --help"},
        {"phases list past the last", apply + QStringList{"--phases", "2,101"}, 2, "101"},
        {"image missing", {"render", missing, "-o", out}, 1, "Cannot open file"},
        {"level data file as image",
         {"render", wcd, "-o", out},
         1,
         "not a ROM image: 54 bytes; the description needs at least",
         1},
        {"text file as image", {"sheet", text, "-o", out}, 1, "not a ROM image: 12 bytes", 1},
        {"palette missing", render + QStringList{"-o", out, "--palette", missing}, 1,
         "Cannot open file"},
        {"layout does not fit",
         {"render", romPath_, "--description", broken, "-o", out},
         1,
         "Brickyard cannot use this ROM image"},
        {"layout does not fit, the problem named",
         {"sheet", romPath_, "--description", broken, "-o", out},
         1,
         brokenProblems_.value(0)},
    };
    // Guards the last row: with no problems, value(0) would be an empty string, which contains()
    // finds in any text, and the row would pass without testing the message.
    ASSERT_FALSE(brokenProblems_.isEmpty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult result = RunCli(c.arguments);
        // Non-fatal checks let the loop go on, so one run shows every case that fails.
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_TRUE(result.err.contains(c.message)) << result.err.toStdString();
        // A usage error is one line and the hint to help.
        const int lines = c.exitCode == 2 ? 2 : c.lines;
        // A row with status 1 and no line count of its own arrives here with 0 and skips the
        // check.
        if (lines > 0) {
            EXPECT_EQ(result.err.count(u'\n'), lines) << result.err.toStdString();
        }
        EXPECT_TRUE(result.out.isEmpty()) << result.out.toStdString();
        EXPECT_FALSE(QFileInfo::exists(out));
    }
    // Import writes into the image it is given, so the refused import above could have damaged it.
    // One comparison after the loop covers all the cases.
    EXPECT_EQ(FileBytes(romPath_), rom_.bytes());
}

TEST_F(CliTest, HelpListsCommandsAndOptions) {
    const CliResult program = RunCli({"--help"});
    EXPECT_EQ(program.exitCode, 0);
    // Names are looked for as plain substrings of the help text. A command is checked here once
    // its name is added to this list.
    for (const char* command : {"render", "sheet", "picker", "check", "layout", "lives",
                                "make-demo", "export", "import", "savestate"}) {
        EXPECT_TRUE(program.out.contains(QLatin1String(command))) << command;
    }
    // Help needs no image: the same command without --help and without an image is a usage error
    // with status 2.
    const CliResult render = RunCli({"render", "--help"});
    EXPECT_EQ(render.exitCode, 0);
    EXPECT_TRUE(render.out.contains("brickyard-cli render")) << render.out.toStdString();
    EXPECT_TRUE(render.out.contains("--gridlines"));
}

TEST_F(CliTest, VersionNamesTheProjectVersionAndTheLicence) {
    const CliResult version = RunCli({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    const QStringList lines = version.out.split(u'\n');
    // The first line must match exactly, with the version taken from the constant compiled into
    // this test. The licence below may stand anywhere in the output.
    EXPECT_EQ(lines.value(0), QStringLiteral("brickyard-cli (Brickyard) ") + kProgramVersion);
    EXPECT_TRUE(version.out.contains("Licence GPL-3.0-or-later")) << version.out.toStdString();
}

TEST_F(CliTest, CheckPrintsEachProblemOnItsOwnLine) {
    const CliResult fits = RunCli({"check", romPath_, "--description", descriptionPath_});
    EXPECT_EQ(fits.exitCode, 0);
    EXPECT_EQ(fits.out, "OK\n");

    // Fills brokenProblems_ as well as writing the file, so it has to come before the comparison
    // below.
    const QString broken = brokenDescription();
    const CliResult refused = RunCli({"check", romPath_, "--description", broken});
    EXPECT_EQ(refused.exitCode, 1);
    // The problems go to standard output, since they are the result of check, in the order
    // CheckLayout lists them and with a line feed after the last.
    EXPECT_EQ(refused.out, brokenProblems_.join('\n') + '\n');
}

TEST_F(CliTest, LayoutPrintsTheDescriptionAsJson) {
    // The description file from the constructor still holds the old value, so the changed layout
    // is written to a new file.
    rom_.layout().SpritePatternTable = -16; // printed signed
    const QString description = dir_.writeText("layout.ini", rom_.descriptionText());
    const CliResult result = RunCli({"layout", "--description", description});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(result.out.toUtf8()).object();

    QStringList keys = json.keys();
    // Sorting makes the comparison independent of key order. The list is complete, so a key added
    // to the output or removed from it fails the test.
    keys.sort();
    EXPECT_EQ(keys,
              QStringList({"BlockTable", "LevelOffsets", "LevelPaletteOffset", "NumberOfLevels",
                           "PatternTableStart", "SpritePatternTable", "StartingLivesOffset"}));
    EXPECT_EQ(json["NumberOfLevels"].toInt(), fixtures::standard::kPhases);
    // The offsets are 0x30 apart, which is 48 bytes, the length of one packed phase.
    EXPECT_EQ(json["LevelOffsets"].toArray(), QJsonArray({0x10, 0x40, 0x70}));
    EXPECT_EQ(json["SpritePatternTable"].toInt(), -16);
    EXPECT_EQ(json["StartingLivesOffset"].toInt(), fixtures::standard::kStartingLives);

    const QJsonArray blocks = json["BlockTable"].toArray();
    ASSERT_EQ(blocks.size(), kBlockTypes);
    const QJsonObject block5 = blocks[5].toObject();
    EXPECT_EQ(block5.size(), 10);
    EXPECT_EQ(block5["LadderAbove"].toInt(), fixtures::standard::kBlock5LadderAbove);
    // Checks the JSON type: a 0 or 1 in place of true or false would fail.
    EXPECT_TRUE(block5["UseWholeTSABelow"].isBool());
}

TEST_F(CliTest, ExportedPhaseImportsIntoAnotherPhase) {
    const QString wcd = dir_.filePath("phase2.wcd");
    // The + binds tighter than <<, so the options are appended to the joined list.
    const CliResult exported = RunCli(QStringList{"export"} + romArguments() << "--phase"
                                                                             << "2"
                                                                             << "-o" << wcd);
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    // 0x40 is the second of the standard offsets 0x10, 0x40 and 0x70, so this is what --phase 2
    // must export.
    const ConstPackedLevel phase2(rom_.bytes().data() + 0x40, kLevelBytes);
    EXPECT_EQ(FileBytes(wcd), EncodeLevelData(phase2));

    // With no -o given, import changes the image in place.
    const CliResult imported = RunCli(QStringList{"import"} + romArguments() << "--phase"
                                                                             << "3" << wcd);
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    ByteArray expected = rom_.bytes();
    // Builds the whole expected image: phase 3 at 0x70 becomes a copy of phase 2, and a change to
    // any other byte makes the comparison fail.
    std::copy_n(phase2.begin(), kLevelBytes, expected.begin() + 0x70);
    EXPECT_EQ(FileBytes(romPath_), expected);
}

TEST_F(CliTest, RejectedLevelFilesLeaveTheImageAlone) {
    const struct {
        const char* name;
        QByteArray content; // none: the file is missing
        QString message;
    } cases[] = {
        {"signature ends wrongly", QByteArray("WCDATB") + QByteArray(48, '\0'),
         kInvalidLevelDataHeaderMessage},
        {"not a level data file", QByteArray("XCDATA") + QByteArray(48, '\0'),
         kInvalidLevelDataHeaderMessage},
        {"missing file", QByteArray(), "The file specified does not exist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString wcd = dir_.filePath(QStringLiteral("%1.wcd").arg(c.name));
        if (!c.content.isEmpty()) {
            // The QFile goes out of scope at the end of this block, which flushes and closes it
            // before the tool reads the path.
            QFile file(wcd);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        const CliResult result = RunCli(QStringList{"import"} + romArguments() << wcd);
        EXPECT_EQ(result.exitCode, 1);
        // The message must be the whole of standard error apart from white space at its ends.
        EXPECT_EQ(result.err.trimmed(), c.message);
        EXPECT_EQ(FileBytes(romPath_), rom_.bytes());
    }
}

TEST_F(CliTest, SaveStateDesignerLevelBecomesALevelDataFile) {
    ByteArray state(1860);
    for (std::size_t i = 0; i < state.size(); ++i) {
        // The values repeat only after 256 bytes because 7 is odd. An export that starts a few
        // bytes off therefore gives different content and fails.
        state[i] = static_cast<std::uint8_t>(i * 7 + 3);
    }
    const QString statePath = dir_.writeFile("game.fc0", state);
    const QString wcd = dir_.filePath("designer3.wcd");
    const CliResult result = RunCli({"savestate", statePath, "--level", "3", "-o", wcd});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // Designer level 3 starts at byte 1748 and ends before 1796, inside the 1860 bytes. Its first
    // byte is 1748 * 7 + 3 = 12239, which is 207 once cut to 8 bits.
    EXPECT_EQ(FileBytes(wcd), EncodeLevelData(ConstPackedLevel(state.data() + 1748, kLevelBytes)));
}

TEST_F(CliTest, LivesArePrintedAndSet) {
    EXPECT_EQ(RunCli(QStringList{"lives"} + romArguments()).out, "5\n");

    ASSERT_EQ(RunCli(QStringList{"lives"} + romArguments() << "--set"
                                                           << "9")
                  .exitCode,
              0);
    // Setting the lives may change this one byte and nothing else in the image.
    ByteArray expected = rom_.bytes();
    expected[fixtures::standard::kStartingLives] = 9;
    EXPECT_EQ(FileBytes(romPath_), expected);
    EXPECT_EQ(RunCli(QStringList{"lives"} + romArguments()).out, "9\n");

    // The count is stored in one byte, so 256 is the first value too large. Like text that is not
    // a number, it counts as a usage error.
    for (const char* outOfRange : {"256", "-1", "many"}) {
        SCOPED_TRACE(outOfRange);
        EXPECT_EQ(RunCli(QStringList{"lives"} + romArguments() << "--set" << outOfRange).exitCode,
                  2);
    }
    EXPECT_EQ(FileBytes(romPath_), expected);
}

TEST_F(CliTest, MakeDemoWritesAnImageTheDefaultDescriptionFits) {
    // Neither folder exists yet, so the command has to create both levels.
    const QString folder = dir_.filePath("new/demo");
    const CliResult result = RunCli({"make-demo", folder});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(FileBytes(folder + "/demo.nes"), MakeDemoImage());
    // The description installed beside the program is the demo's own.
    const CliResult check = RunCli({"check", folder + "/demo.nes"});
    EXPECT_EQ(check.exitCode, 0) << check.out.toStdString() << check.err.toStdString();
}

TEST_F(CliTest, MakeDemoReplacesAnotherFileOnlyWhenForcedAndKeepsARestorePoint) {
    const QString folder = dir_.filePath("demo");
    const QString demo = folder + "/demo.nes";
    ASSERT_EQ(RunCli({"make-demo", folder}).exitCode, 0);
    const std::optional<FileStamp> made = StampOf(demo);
    // Without this, two missing stamps would compare equal below and the test would prove nothing.
    ASSERT_TRUE(made);

    // The same bytes again, as every build makes them: nothing is written.
    const CliResult again = RunCli({"make-demo", folder});
    EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_EQ(StampOf(demo), made);

    ByteArray edited = MakeDemoImage();
    // Flipping all the bits guarantees a different byte. It lies in the first phase and the size
    // stays the same, so the file looks like a demo image someone has edited.
    edited[static_cast<std::size_t>(DemoLayout().LevelOffsets[0])] ^= 0xFF;
    dir_.writeFile("demo/demo.nes", edited);
    const CliResult refused = RunCli({"make-demo", folder});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err.trimmed(),
              QStringLiteral("%1 is not the demo image; give --force to replace it (a restore "
                             "point keeps it).")
                  .arg(DisplayPath(demo)));
    EXPECT_EQ(FileBytes(demo), edited);
    // A refusal must not leave a restore point behind.
    EXPECT_EQ(RunCli({"history", demo}).out, "No restore points for demo.nes.\n");

    const CliResult forced = RunCli({"make-demo", folder, "--force"});
    ASSERT_EQ(forced.exitCode, 0) << forced.err.toStdString();
    EXPECT_EQ(FileBytes(demo), MakeDemoImage());
    const QStringList point = RunCli({"history", demo}).out.split(u'\t');
    // One entry has four fields separated by tabs. A second entry would raise the count to seven,
    // so this also proves there is exactly one restore point.
    ASSERT_EQ(point.size(), 4);
    EXPECT_EQ(point[2], "make-demo");
    // The line feed is still there because the output was split at tabs only.
    EXPECT_EQ(point[3], "1\n");
    const QString restored = dir_.filePath("restored.nes");
    // Restores into another file, so the result can be compared with the edited bytes that --force
    // replaced.
    ASSERT_EQ(RunCli({"restore", demo, "1", "-o", restored}).exitCode, 0);
    EXPECT_EQ(FileBytes(restored), edited);
}

} // namespace
} // namespace brickyard
