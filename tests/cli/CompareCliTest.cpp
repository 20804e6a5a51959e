// brickyard-cli diff, apply --phases and the level packs of export and
// import --all, on the standard test image.

#include <gtest/gtest.h>

#include <vector>

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/exchange/LevelPack.h"
#include "core/files/FileIO.h"
#include "core/patch/Patch.h"
#include "support/CliRunner.h"
#include "support/RomBuilder.h"
#include "support/TempDir.h"

namespace brickyard {
namespace {

using fixtures::CliResult;
using fixtures::RomBuilder;
using fixtures::RunCli;
using fixtures::TempDir;
using fixtures::standard::kFirstPhase;
using fixtures::standard::kStartingLives;

// Compares two small images that differ in known places and moves phases between images as patches
// and level packs. The fixture writes the standard image and an edited copy with two changed
// cells, a new number of lives and a run of bytes outside the phases; the expected outputs are
// worked out from those edits. Tests pass their arguments through run, which adds the description,
// then check status, text and the bytes left on disk. Phase indexes count from 0 in this code,
// while the command line, the messages and the pack's file names count from 1.
std::size_t PhaseByte(int phase, int k) {
    return static_cast<std::size_t>(kFirstPhase + phase * kLevelBytes + k);
}

// The expected texts in the diff tests are written out by hand from the edits made here, so
// changing an edit means changing those texts too.
class CompareCliTest : public testing::Test {
protected:
    CompareCliTest()
        : rom_(RomBuilder::Standard()), romPath_(dir_.writeFile("a.nes", rom_.bytes())),
          descriptionPath_(dir_.writeText("rom.ini", rom_.descriptionText())) {
        edited_ = rom_.bytes();
        // A byte holds two cells, the left one in the high four bits, so 0x10 puts 1 in column 1
        // and leaves column 2 at 0.
        edited_[PhaseByte(2, 0)] = 0x10;        // phase 3, row 1, column 1: 0 -> 1
        // The standard byte is 0xEF. XOR with 0x0A gives 0xE5: the right cell goes from 15 to 5
        // and the left one stays 14. A row takes 6 bytes, so byte 7 is the second byte of row 2
        // and holds columns 3 and 4.
        edited_[PhaseByte(0, 7)] = 0xEF ^ 0x0A; // phase 1, row 2, column 4: 15 -> 5
        edited_[kStartingLives] = 9;
        // Twelve neighbouring bytes from 0x300, which is 768. Flipping all the bits makes sure
        // each one differs, so diff must report one unbroken run.
        for (std::size_t i = 0x300; i < 0x30C; ++i) {
            edited_[i] ^= 0xFF;
        }
        editedPath_ = dir_.writeFile("b.nes", edited_);
    }

    // Takes the list by value because it appends to it. The description goes last, after whatever
    // the test has given.
    CliResult run(QStringList arguments) const {
        return RunCli(arguments << "--description" << descriptionPath_);
    }

    // dir_ and rom_ must stay above the paths, which are initialised by writing files from them.
    TempDir dir_;
    RomBuilder rom_;
    QString romPath_;
    QString descriptionPath_;
    ByteArray edited_;
    QString editedPath_;
};

TEST_F(CompareCliTest, JsonHasTheDocumentedForm) {
    const CliResult result = run({"diff", romPath_, editedPath_, "--json"});
    // Like the diff tool of Unix, the command exits with 1 when the files differ and 0 when they
    // are the same.
    EXPECT_EQ(result.exitCode, 1) << result.err.toStdString();
    // Compares the exact text, spaces and line breaks included, so scripts can rely on the form.
    EXPECT_EQ(result.out,
              QStringLiteral(
                  "{\"phases\": [{\"phase\": 1, \"cells\": [{\"row\": 2, \"column\": 4, \"from\": "
                  "15, \"to\": 5}]}, {\"phase\": 3, \"cells\": [{\"row\": 1, \"column\": 1, "
                  "\"from\": 0, \"to\": 1}]}],\n \"lives\": {\"from\": 5, \"to\": 9},\n "
                  "\"elsewhere\": [{\"offset\": 768, \"length\": 12}]}\n"));
    // The comparison above pins the text; parsing it proves that the text is valid JSON.
    QJsonParseError error;
    QJsonDocument::fromJson(result.out.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError);

    const CliResult same = run({"diff", romPath_, romPath_, "--json"});
    EXPECT_EQ(same.exitCode, 0);
    // All three keys stay when nothing differs, with empty lists and null for the lives, so a
    // reader need not test whether a key exists.
    EXPECT_EQ(same.out, u"{\"phases\": [],\n \"lives\": null,\n \"elsewhere\": []}\n");
}

TEST_F(CompareCliTest, TextListsCellsAndRuns) {
    const CliResult result = run({"diff", romPath_, editedPath_});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, u"Phase 1: 1 cell changed\n"
                          u"  row 2, column 4: 15 -> 5\n"
                          u"Phase 3: 1 cell changed\n"
                          u"  row 1, column 1: 0 -> 1\n"
                          u"Starting lives: 5 -> 9\n"
                          u"Elsewhere: 12 bytes in 1 run\n"
                          u"  offset 768 (0x300), 12 bytes\n");
    // Equal images print nothing at all in the text form.
    const CliResult same = run({"diff", editedPath_, editedPath_});
    EXPECT_EQ(same.exitCode, 0);
    EXPECT_TRUE(same.out.isEmpty());
}

TEST_F(CompareCliTest, DiffWithAPatchComparesWithoutWriting) {
    const QString patch = dir_.writeFile("p.bps", CreatePatch("p.bps", rom_.bytes(), edited_));
    const CliResult viaPatch = run({"diff", romPath_, "--patch", patch, "--json"});
    // The patch turns the standard image into the edited one, so both ways of naming the second
    // image must print the same.
    const CliResult direct = run({"diff", romPath_, editedPath_, "--json"});
    EXPECT_EQ(viaPatch.exitCode, 1) << viaPatch.err.toStdString();
    EXPECT_EQ(viaPatch.out, direct.out);
    EXPECT_EQ(ReadWholeFile(romPath_), rom_.bytes());
}

TEST_F(CompareCliTest, ErrorsExitWithTwo) {
    // A BPS patch carries a checksum of the file it was made from. That is how the tool can tell
    // that the edited image is the wrong source for this patch.
    const QString patch = dir_.writeFile("p.bps", CreatePatch("p.bps", rom_.bytes(), edited_));
    struct Case {
        const char* name;
        QStringList arguments;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"missing image", {"diff", romPath_, dir_.filePath("none.nes")}, "Cannot open file"},
        {"patch for another file", {"diff", editedPath_, "--patch", patch}, "made for another"},
        {"both B and a patch", {"diff", romPath_, editedPath_, "--patch", patch}, "not both"},
        {"no B", {"diff", romPath_}, "Missing argument: B."},
        {"a patch as B", {"diff", romPath_, patch}, "--patch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult result = run(c.arguments);
        // Even a missing file gives 2 here, though render exits with 1 for it, because 1 already
        // means that the images differ.
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_TRUE(result.err.contains(QLatin1String(c.error))) << result.err.toStdString();
        EXPECT_TRUE(result.out.isEmpty());
        // One short message, not a report on the description file.
        EXPECT_LE(result.err.count(u'\n'), 3) << result.err.toStdString();
    }
}

TEST_F(CompareCliTest, ApplyTakesOnlyTheListedPhases) {
    const QString patch = dir_.writeFile("p.ips", CreatePatch("p.ips", rom_.bytes(), edited_));
    const QString out = dir_.filePath("out.nes");
    // The range includes phase 2, which the patch does not touch, and leaves out phase 1, which it
    // does.
    const CliResult applied = run({"apply", patch, romPath_, "-o", out, "--phases", "2-3"});
    ASSERT_EQ(applied.exitCode, 0) << applied.err.toStdString();
    ByteArray expected = rom_.bytes();
    // Just the phase 3 edit gets through: the phase 1 cell, the lives and the run at 0x300 keep
    // their old values.
    expected[PhaseByte(2, 0)] = edited_[PhaseByte(2, 0)];
    EXPECT_EQ(ReadWholeFile(out), expected);

    // The image has three phases, so 4 is the first number refused. The output path is the one
    // already written, which lets the last check show that a failed run leaves an existing file
    // alone.
    const CliResult bad = run({"apply", patch, romPath_, "-o", out, "--phases", "4"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.err.contains(u"there is no phase 4")) << bad.err.toStdString();
    EXPECT_EQ(ReadWholeFile(out), expected);
}

TEST_F(CompareCliTest, ExportAllThenImportAllElsewhere) {
    const QString folder = dir_.filePath("pack");
    const CliResult exported = run({"export", romPath_, "--all", "-o", folder});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files),
              (QStringList{"phase-001.wcd", "phase-002.wcd", "phase-003.wcd"}));

    // Phase 3 alone, read into phase 1 of the edited image.
    QFile::remove(QDir(folder).filePath("phase-001.wcd"));
    // Leaves phase-003.wcd as the only file in the pack, so the next import shows where a single
    // file lands.
    QFile::remove(QDir(folder).filePath("phase-002.wcd"));
    // With --first the files go in from that phase on, whatever numbers their names carry.
    const CliResult imported = run({"import", editedPath_, "--all", folder, "--first", "1"});
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    ByteArray expected = edited_;
    // Phase 3 of the standard image replaces phase 1, which also removes the edit there. Phase 3
    // of the edited image keeps its own edit until the next import.
    std::copy_n(rom_.bytes().begin() + static_cast<std::ptrdiff_t>(PhaseByte(2, 0)), kLevelBytes,
                expected.begin() + static_cast<std::ptrdiff_t>(PhaseByte(0, 0)));
    EXPECT_EQ(ReadWholeFile(editedPath_), expected);

    // Into the phases the files name.
    const CliResult same = run({"import", editedPath_, "--all", folder});
    ASSERT_EQ(same.exitCode, 0) << same.err.toStdString();
    std::copy_n(rom_.bytes().begin() + static_cast<std::ptrdiff_t>(PhaseByte(2, 0)), kLevelBytes,
                expected.begin() + static_cast<std::ptrdiff_t>(PhaseByte(2, 0)));
    EXPECT_EQ(ReadWholeFile(editedPath_), expected);
}

TEST_F(CompareCliTest, APackThatDoesNotFitChangesNothing) {
    const QString folder = dir_.filePath("pack");
    // Indexes 0 and 1 become phase-001.wcd and phase-002.wcd, the first of which is read again
    // below.
    WriteLevelPack(folder, {{0, {}}, {1, {}}}, {});
    struct Case {
        const char* name;
        QStringList arguments;
        int exitCode;
        const char* error;
    };
    // The pack holds two files, so --first 3 would fill phases 3 and 4 of an image that has three.
    const std::vector<Case> cases = {
        {"put past the last phase",
         {"import", romPath_, "--all", folder, "--first", "3"},
         2,
         "would reach phase 4"},
        {"not level data",
         {"import", romPath_, "--all", dir_.filePath("bad")},
         1,
         "phase-002.wcd is not a level data file"},
        {"first without all",
         {"import", romPath_, folder, "--first", "2"},
         2,
         "--first goes with --all."},
        {"phase and all",
         {"export", romPath_, "--all", "--phase", "2", "-o", folder},
         2,
         "not both"},
    };
    dir_.writeFile("bad/phase-001.wcd", ReadWholeFile(QDir(folder).filePath("phase-001.wcd")));
    // The good file comes first and the bad one second. An import that wrote each phase as it read
    // it would already have changed phase 1 before it found the error.
    dir_.writeFile("bad/phase-002.wcd", ByteArray{'W', 'C', 'X'});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult result = run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_TRUE(result.err.contains(QLatin1String(c.error))) << result.err.toStdString();
        // Checked after each case, so a partial write is reported under the name of the case that
        // made it.
        EXPECT_EQ(ReadWholeFile(romPath_), rom_.bytes());
    }
}

} // namespace
} // namespace brickyard
