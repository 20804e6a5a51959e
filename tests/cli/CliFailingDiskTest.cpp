// brickyard-cli on a disk that refuses its writes: the commands that replace
// the image, and output paths that cannot be created. Each must fail with its
// message, keep the old file byte for byte and leave no temporary file.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "core/Text.h"
#include "core/exchange/LevelDataFile.h"
#include "core/files/FileIO.h"
#include "support/CliRunner.h"
#include "support/DiskFaults.h"
#include "support/RomBuilder.h"
#include "support/TempDir.h"

namespace brickyard {
namespace {

using fixtures::CliResult;
using fixtures::DiskFault;
using fixtures::DiskFaultGuard;
using fixtures::RomBuilder;
using fixtures::RunCli;
using fixtures::TempDir;

// Hidden entries count too, as a temporary file may have a name that starts with a dot. Sorting by
// name lets two listings be compared directly.
QStringList EntriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

class CliFailingDiskTest : public testing::TestWithParam<DiskFault> {};

// Runs each writing command under one kind of fault and compares the file and its folder before
// and after.
TEST_P(CliFailingDiskTest, FilesAreReplacedWholeOrNotAtAll) {
    const TempDir dir;
    // Setting the immutable attribute needs rights and a file system that not every machine
    // offers, so the test is skipped there and not failed.
    if (!fixtures::CanMakeDiskFault(GetParam(), dir.path())) {
        GTEST_SKIP() << "the immutable attribute cannot be set here";
    }
    const RomBuilder rom = RomBuilder::Standard();
    // Each file that is replaced lies alone in its folder, so the folder
    // shows any stray temporary file.
    const QString romPath = dir.writeFile(QStringLiteral("roms/rom.nes"), rom.bytes());
    // The old text is short and unlike any real output, so even a partly written result would
    // show.
    const QString wcdPath = dir.writeText(QStringLiteral("wcd/out.wcd"), QStringLiteral("older"));
    const QString pngPath = dir.writeText(QStringLiteral("png/out.png"), QStringLiteral("older"));
    const QString description = dir.writeText(QStringLiteral("rom.ini"), rom.descriptionText());
    const QString state = dir.writeFile(QStringLiteral("game.fc0"), ByteArray(1860, 0x21));
    LevelBytes level{};
    level.fill(0x77);
    const QString wcd = dir.writeFile(QStringLiteral("level.wcd"), EncodeLevelData(level));
    const QStringList image = {romPath, QStringLiteral("--description"), description};
    // import and lives --set write back to the image they read, while the other three replace the
    // file given with -o. The field replaced names the file that gets the fault and the checks.
    const struct {
        const char* name;
        QStringList arguments;
        QString replaced;
    } cases[] = {
        {"import", QStringList{"import"} + image + QStringList{"--phase", "2", wcd}, romPath},
        {"lives --set", QStringList{"lives"} + image + QStringList{"--set", "9"}, romPath},
        {"export", QStringList{"export"} + image + QStringList{"--phase", "1", "-o", wcdPath},
         wcdPath},
        {"savestate", {"savestate", state, "--level", "1", "-o", wcdPath}, wcdPath},
        {"render", QStringList{"render"} + image + QStringList{"-o", pngPath}, pngPath},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Read anew for each case, before the fault is set, along with the folder's listing.
        const ByteArray old = ReadWholeFile(c.replaced);
        const QString folder = QFileInfo(c.replaced).absolutePath();
        const QStringList entries = EntriesOf(folder);
        // Declared outside the block so that it outlives the guard. The fault covers only the run
        // of the tool, not the checks that follow.
        CliResult result;
        {
            // The tool inherits a cap on file sizes, as it would a full disk.
            const DiskFaultGuard fault(GetParam(), c.replaced);
            result = RunCli(c.arguments);
        }
        EXPECT_EQ(result.exitCode, 1) << result.err.toStdString();
        // The wording after "Cannot " may differ with the command and the fault, so only the start
        // and the path are fixed.
        EXPECT_TRUE(result.err.startsWith(QStringLiteral("Cannot ")) &&
                    result.err.contains(DisplayPath(c.replaced)))
            << result.err.toStdString();
        EXPECT_EQ(ReadWholeFile(c.replaced), old);
        // The same names must be there as before: one more would be a stray temporary file, one
        // less a lost original.
        EXPECT_EQ(EntriesOf(folder), entries);
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, CliFailingDiskTest,
                         testing::Values(DiskFault::FolderImmutable, DiskFault::FileImmutable,
                                         DiskFault::DiskFull),
                         [](const testing::TestParamInfo<DiskFault>& fault) {
                             // GoogleTest appends this to the test's name, so each fault can be
                             // told apart and run by itself.
                             return fixtures::DiskFaultName(fault.param);
                         });

// Here nothing exists at the output path beforehand, so the commands must fail without creating a
// file or the missing folder.
TEST(CliOutputPathTest, OutputThatCannotBeCreatedLeavesNothing) {
    const TempDir dir;
    const RomBuilder rom = RomBuilder::Standard();
    const QString romPath = dir.writeFile(QStringLiteral("rom.nes"), rom.bytes());
    const QString description = dir.writeText(QStringLiteral("rom.ini"), rom.descriptionText());
    const QString state = dir.writeFile(QStringLiteral("game.fc0"), ByteArray(1860, 0x21));
    // An ordinary file where the path file/out.wcd needs a folder.
    dir.writeText(QStringLiteral("file"), QString());
    // Taken after all inputs are written, so that any later difference comes from the commands.
    const QStringList before = dir.entries();
    const struct {
        const char* name;
        QString output;
    } paths[] = {
        {"empty name", QString()},
        {"missing folder", dir.filePath(QStringLiteral("missing/out.wcd"))},
        {"folder is a file", dir.filePath(QStringLiteral("file/out.wcd"))},
    };
    for (const auto& path : paths) {
        // Both commands write level data, one read from the image and one from a save state, and
        // must report the same path in the same way.
        const QStringList commands[] = {
            {"export", romPath, "--description", description, "--phase", "1", "-o", path.output},
            {"savestate", state, "--level", "1", "-o", path.output},
        };
        for (const QStringList& arguments : commands) {
            SCOPED_TRACE(std::string(path.name) + ", " + arguments.first().toStdString());
            const CliResult result = RunCli(arguments);
            EXPECT_EQ(result.exitCode, 1);
            // Compared whole, unlike in the test above: exactly one line, with no further message
            // before or after it. For the empty name this also fixes how DisplayPath's text
            // appears.
            EXPECT_EQ(result.err,
                      QStringLiteral("Cannot create file ") + DisplayPath(path.output) + u'\n');
            EXPECT_EQ(dir.entries(), before);
            // The image is only an input here, so a failed export must leave its bytes alone.
            EXPECT_EQ(ReadWholeFile(romPath), rom.bytes());
        }
    }
}

} // namespace
} // namespace brickyard
