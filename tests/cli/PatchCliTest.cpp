// brickyard-cli patch and apply, on plain files: no description is needed.

#include <gtest/gtest.h>

#include <QFileInfo>

#include "core/Crc32.h"
#include "core/files/FileIO.h"
#include "core/files/FileLimits.h"
#include "core/patch/BpsPatch.h"
#include "support/ByteFixtures.h"
#include "support/CliRunner.h"
#include "support/TempDir.h"

namespace brickyard {
namespace {

using fixtures::CliResult;
using fixtures::RunCli;
using fixtures::TempDir;

// Writes a pair of related files, original and modified, from which the tests make patches that
// they apply, misapply or aim at their own inputs. Members initialise in declaration order:
// modified_ is computed from original_, and both must exist before the paths are written. The
// files are 20000 and 20010 bytes long, and this difference is what makes a patch refuse the wrong
// one.
class PatchCliTest : public testing::Test {
protected:
    PatchCliTest()
        : original_(fixtures::Noise(20000, 21)), modified_(edited(original_)),
          originalPath_(dir_.writeFile("original.bin", original_)),
          modifiedPath_(dir_.writeFile("modified.bin", modified_)) {}

    // Makes three kinds of change: bytes repeated from elsewhere in the file, a long run of one
    // value, and growth by 10 bytes. The input needs at least 15300 bytes, or the fill would run
    // past its end. It is taken by value, so the caller's array stays as it was.
    static ByteArray edited(ByteArray bytes) {
        std::copy_n(bytes.begin() + 100, 48, bytes.begin() + 9000);
        std::fill_n(bytes.begin() + 15000, 300, 0xEA);
        bytes.resize(bytes.size() + 10, 0x42);
        return bytes;
    }

    TempDir dir_;
    ByteArray original_;
    ByteArray modified_;
    QString originalPath_;
    QString modifiedPath_;
};

TEST_F(PatchCliTest, PatchThenApplyMakesTheModifiedFile) {
    // The extension picks the format, and the upper-case name shows that its case does not matter.
    // The later rounds also replace the out.bin of the round before.
    for (const char* name : {"change.ips", "change.bps", "CHANGE.BPS"}) {
        SCOPED_TRACE(name);
        const QString patch = dir_.filePath(name);
        const QString out = dir_.filePath("out.bin");
        const CliResult made = RunCli({"patch", originalPath_, modifiedPath_, "-o", patch});
        ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
        EXPECT_TRUE(made.out.isEmpty() && made.err.isEmpty());
        const bool ips = QFileInfo(patch).suffix().toLower() == u"ips";
        const ByteArray bytes = ReadWholeFile(patch);
        // Four bytes are compared for both formats, so the five-byte IPS mark "PATCH" appears
        // without its last letter.
        EXPECT_EQ(ByteArray(bytes.begin(), bytes.begin() + 4),
                  fixtures::Bytes(ips ? "PATC" : "BPS1"));

        const CliResult applied = RunCli({"apply", patch, originalPath_, "-o", out});
        ASSERT_EQ(applied.exitCode, 0) << applied.err.toStdString();
        EXPECT_EQ(ReadWholeFile(out), modified_);
    }
}

TEST_F(PatchCliTest, ApplyMayReplaceTheImageItself) {
    const QString patch = dir_.filePath("change.bps");
    ASSERT_EQ(RunCli({"patch", originalPath_, modifiedPath_, "-o", patch}).exitCode, 0);
    // The image may be its own output, unlike the patch file, which the next test shows being
    // refused.
    const CliResult applied = RunCli({"apply", patch, originalPath_, "-o", originalPath_});
    ASSERT_EQ(applied.exitCode, 0) << applied.err.toStdString();
    EXPECT_EQ(ReadWholeFile(originalPath_), modified_);
    // Applied again, the patch no longer fits, and the file stays as it is.
    const CliResult again = RunCli({"apply", patch, originalPath_, "-o", originalPath_});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(again.err.contains("made for a file of 20000 bytes")) << again.err.toStdString();
    EXPECT_EQ(ReadWholeFile(originalPath_), modified_);
}

TEST_F(PatchCliTest, FailuresExitWithTheirStatusAndWriteNothing) {
    const QString bps = dir_.filePath("change.bps");
    ASSERT_EQ(RunCli({"patch", originalPath_, modifiedPath_, "-o", bps}).exitCode, 0);
    const QString notPatch = dir_.writeFile("notes.txt", fixtures::Bytes("Notes, not a patch"));
    const QString out = dir_.filePath("out.bin");
    const QString missing = dir_.filePath("missing.bin");
    // Status 2 marks a wrong command line, such as a missing option or an unknown extension;
    // status 1 marks a correct one that fails on its files.
    const struct {
        const char* name;
        QStringList arguments;
        int exitCode;
        const char* message; // part of standard error
    } cases[] = {
        {"patch without output", {"patch", originalPath_, modifiedPath_}, 2, "--output"},
        {"patch of another kind",
         {"patch", originalPath_, modifiedPath_, "-o", dir_.filePath("out.xdelta")},
         2,
         "must end in .ips or .bps"},
        {"patch with one file", {"patch", originalPath_, "-o", out + ".ips"}, 2, "MODIFIED"},
        {"apply without output", {"apply", bps, originalPath_}, 2, "--output"},
        {"patch of a missing file",
         {"patch", missing, modifiedPath_, "-o", out + ".ips"},
         1,
         "Cannot open file"},
        {"apply to the wrong file",
         {"apply", bps, modifiedPath_, "-o", out},
         1,
         "made for a file of 20000 bytes"},
        {"apply what is no patch",
         {"apply", notPatch, originalPath_, "-o", out},
         1,
         "neither an IPS patch"},
        {"apply over the patch", {"apply", bps, originalPath_, "-o", bps}, 1, "is the input file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult result = RunCli(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_TRUE(result.err.contains(QLatin1String(c.message))) << result.err.toStdString();
        EXPECT_TRUE(result.out.isEmpty()) << result.out.toStdString();
    }
    // The full list shows that no case left an output, neither out.bin nor out.bin.ips nor
    // out.xdelta.
    EXPECT_EQ(dir_.entries(),
              QStringList({"change.bps", "modified.bin", "notes.txt", "original.bin"}));
    EXPECT_EQ(ReadWholeFile(originalPath_), original_);
}

TEST_F(PatchCliTest, ThePatchIsNeverWrittenOverAnInput) {
    // The shortest IPS patch, a header and an end mark. The .ips name gets the command past the
    // extension check to the comparison with its inputs.
    const ByteArray ipsBytes = fixtures::Bytes("PATCHEOF");
    const QString input = dir_.writeFile("input.ips", ipsBytes);
    // The output is tried against both inputs, first as the original and then as the modified
    // file.
    for (const QStringList& arguments : {QStringList{"patch", input, modifiedPath_, "-o", input},
                                         QStringList{"patch", originalPath_, input, "-o", input}}) {
        const CliResult result = RunCli(arguments);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err,
                  QStringLiteral("Cannot write file %1: it is the input file %1\n").arg(input))
            << result.err.toStdString();
    }
    EXPECT_EQ(ReadWholeFile(input), ipsBytes);
}

// What the writer makes of unrelated files: the whole target as one literal
// run, with its headers and checksums.
ByteArray LiteralBpsPatch(std::span<const std::uint8_t> target) {
    ByteArray patch = {'B', 'P', 'S', '1'};
    // Writes a BPS number: seven bits a byte, lowest first, with 0x80 set on the last byte. Taking
    // 1 off before each further byte leaves one encoding for each value. So 127 is FF, 128 is 00
    // 80, and 300 is 2C 81.
    const auto number = [&patch](std::uint64_t value) {
        for (;;) {
            const auto low = static_cast<std::uint8_t>(value & 0x7F);
            value >>= 7;
            if (value == 0) {
                patch.push_back(static_cast<std::uint8_t>(0x80 | low));
                return;
            }
            patch.push_back(low);
            --value;
        }
    };
    const auto crc = [&patch](std::span<const std::uint8_t> bytes) {
        const std::uint32_t value = Crc32(bytes);
        // Lowest byte first: 0x12345678 is written as 78 56 34 12.
        for (int shift = 0; shift < 32; shift += 8) {
            patch.push_back(static_cast<std::uint8_t>(value >> shift));
        }
    };
    // The header's numbers in their fixed order: source size, target size and metadata size, here
    // with an empty source and no metadata.
    number(0);
    number(target.size());
    number(0);
    // An action holds its length less one above two bits of kind, where 1 means bytes read from
    // the patch. A run of 5 gives 4 * 4 + 1 = 17. The target must not be empty, or the subtraction
    // would wrap.
    number((target.size() - 1) << 2 | 1);
    patch.insert(patch.end(), target.begin(), target.end());
    // The checksums come in the order source, target, patch. The last one covers everything before
    // it, the other two included, so it must be computed at the end. It reads a copy, which
    // appending to patch cannot move.
    crc({});
    crc(target);
    crc(ByteArray(patch));
    return patch;
}

TEST_F(PatchCliTest, APatchOfTheLargestFilesIsApplied) {
    // An empty original and the largest modified file; the patch the writer
    // makes of them is longer than either.
    const ByteArray largest = fixtures::Noise(static_cast<std::size_t>(kMaxPatchBytes), 5);
    const ByteArray patch = LiteralBpsPatch(largest);
    // Both bounds matter: the patch has to be longer than the largest file for the case to test
    // anything, yet stay within the overhead allowed for BPS.
    ASSERT_GT(patch.size(), largest.size());
    ASSERT_LE(patch.size(), largest.size() + kBpsMaxOverheadBytes);
    const QString empty = dir_.writeFile("empty.bin", ByteArray());
    const QString patchPath = dir_.writeFile("largest.bps", patch);
    const QString out = dir_.filePath("out.bin");

    const CliResult result = RunCli({"apply", patchPath, empty, "-o", out});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(ReadWholeFile(out), largest);
}

TEST_F(PatchCliTest, HelpListsTheCommands) {
    const CliResult program = RunCli({"--help"});
    // Help goes to standard output, not to the error stream.
    EXPECT_TRUE(program.out.contains("patch") && program.out.contains("apply"));
    const CliResult patch = RunCli({"patch", "--help"});
    EXPECT_EQ(patch.exitCode, 0);
    EXPECT_TRUE(patch.out.contains("brickyard-cli patch")) << patch.out.toStdString();
}

} // namespace
} // namespace brickyard
