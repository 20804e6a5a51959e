/*
 * Checks the throwaway image an emulator is started on, in which the phase to be tried takes the
 * place of the first one. The fixture holds an edited image in memory and a folder path for the
 * copies; the tests write copies there, compare them byte by byte, age them by passing in a later
 * time, and start a fake emulator on one. Phases count from 0 in the code but from 1 in the
 * messages, so index 2 is phase 3 to the user.
 */
#include "core/emulator/TestCopy.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/Error.h"
#include "core/files/FileIO.h"
#include "support/FakeEmulator.h"
#include "support/RomBuilder.h"
#include "support/TempDir.h"

namespace brickyard {
namespace {

using fixtures::FakeEmulator;
using fixtures::RomBuilder;
using fixtures::TempDir;

// Does not check the range: the phase must have an offset in the layout and lie wholly inside the
// image.
ByteArray PhaseBytes(const ByteArray& image, const RomLayout& layout, int phase) {
    const auto at = image.begin() + layout.LevelOffsets[static_cast<std::size_t>(phase)];
    return ByteArray(at, at + kLevelBytes);
}

// The standard image with phase 2 edited, as the editor hands it over.
class TestCopyTest : public testing::Test {
protected:
    TestCopyTest() : rom_(RomBuilder::Standard()) {
        rom_.setPhase(kPhase, fixtures::GridWith({{0, 0, 7}, {7, 11, 3}, {4, 5, 12}}, 9));
        // Only a path; the folder is not made here. The first copy has to create it, and the test
        // of refused phases relies on its absence.
        folder_ = dir_.filePath(QStringLiteral("copies"));
    }

    const ByteArray& image() const { return rom_.bytes(); }
    const RomLayout& layout() const { return rom_.layout(); }

    // Compares in two steps: the first slot must hold the chosen phase, then the original first
    // phase is put back into a duplicate, which must equal the whole image. The size comes first
    // because the slices are cut at fixed offsets. A failed ASSERT leaves only this helper, not
    // the test calling it.
    void expectCopyStartsOnThePhase(const ByteArray& copy) const {
        ASSERT_EQ(copy.size(), image().size());
        EXPECT_EQ(PhaseBytes(copy, layout(), 0), PhaseBytes(image(), layout(), kPhase));
        EXPECT_EQ(PhaseBytes(copy, layout(), kPhase), PhaseBytes(image(), layout(), kPhase));
        ByteArray rest = copy;
        const auto first = rest.begin() + layout().LevelOffsets[0];
        const auto original = image().begin() + layout().LevelOffsets[0];
        std::copy_n(original, kLevelBytes, first);
        EXPECT_EQ(rest, image()) << "a byte outside phase 1 changed";
    }

    static constexpr int kPhase = 2;
    TempDir dir_;
    RomBuilder rom_;
    QString folder_;
};

TEST_F(TestCopyTest, TheCopyStartsOnThePhaseInAFolderOfItsOwn) {
    const QString first = WriteTestCopy(image(), layout(), kPhase, folder_);
    const QString second = WriteTestCopy(image(), layout(), kPhase, folder_);
    EXPECT_EQ(QFileInfo(first).absolutePath(), QFileInfo(folder_).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(first).fileName().startsWith(u"brickyard-test-"));
    EXPECT_TRUE(first.endsWith(u".nes"));
    EXPECT_NE(first, second) << "a running emulator's copy was replaced";
    expectCopyStartsOnThePhase(ReadWholeFile(first));
    // Phase 1 itself is copied onto itself.
    EXPECT_EQ(ReadWholeFile(WriteTestCopy(image(), layout(), 0, folder_)), image());
}

TEST_F(TestCopyTest, PhasesTheImageDoesNotHoldAreRefused) {
    RomBuilder outside = rom_;
    // Leaves 47 bytes for a phase of 48, so it runs past the end by a single byte.
    outside.layout().LevelOffsets[1] = static_cast<std::int32_t>(image().size()) - 47;
    const struct {
        const char* name;
        RomLayout layout;
        int phase;
        const char* says;
    } cases[] = {
        {"below phase 1", layout(), -1, "phases 1 to 3"},
        {"past the last phase", layout(), fixtures::standard::kPhases, "phases 1 to 3"},
        {"phase past the image's end", outside.layout(), 1, "lies outside the image"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            WriteTestCopy(image(), c.layout, c.phase, folder_);
            // Does not end the test, so the remaining cases still run.
            ADD_FAILURE() << "a copy was written";
        } catch (const Error& error) {
            EXPECT_TRUE(error.message().contains(QLatin1String(c.says))) << error.what();
        }
    }
    // The refusal must come before the folder is made, not just before the file is written.
    EXPECT_FALSE(QFileInfo::exists(folder_));
}

TEST_F(TestCopyTest, CopiesOlderThanADayAreRemovedAndNothingElse) {
    const QString copy = WriteTestCopy(image(), layout(), kPhase, folder_);
    // Has the copies' suffix but not their prefix, and the notes file has the prefix but not the
    // suffix; a file needs both to be removed.
    const QString mine = dir_.writeText(QStringLiteral("copies/mine.nes"), QStringLiteral("x"));
    const QString notes =
        dir_.writeText(QStringLiteral("copies/brickyard-test-notes.txt"), QStringLiteral("x"));
    // The current time is an argument, so a day passes without waiting: 23 hours after writing
    // nothing goes, after 25 hours one copy does.
    const QDateTime written = QFileInfo(copy).lastModified();
    EXPECT_EQ(RemoveOldTestCopies(folder_, written.addSecs(23 * 3600)), 0);
    EXPECT_TRUE(QFile::exists(copy));
    EXPECT_EQ(RemoveOldTestCopies(folder_, written.addSecs(25 * 3600)), 1);
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_TRUE(QFile::exists(mine) && QFile::exists(notes));
    // A folder that does not exist counts as nothing removed, not as an error.
    EXPECT_EQ(RemoveOldTestCopies(dir_.filePath(QStringLiteral("none")), written), 0);
}

TEST_F(TestCopyTest, TheEmulatorStartsOnANewCopyAndTheImageFileStaysAsItWas) {
    const FakeEmulator emulator(dir_.path());
    // The standard image without the fixture's edit, so writing the edited image over the file
    // would show.
    const ByteArray saved = RomBuilder::Standard().bytes();
    const QString imagePath = dir_.writeFile(QStringLiteral("game.nes"), saved);
    const QString old = WriteTestCopy(image(), layout(), 0, folder_);

    // Makes the old copy two days old. By this clock the new copy is about as old, so the clean-up
    // must not take it before the emulator has read it.
    const QDateTime now = QFileInfo(old).lastModified().addDays(2);
    const QString copy =
        TestPhaseInEmulator(emulator.command(), image(), layout(), kPhase, folder_, now);
    // The emulator is a process of its own; its arguments and the image it saw can be read only
    // after it has run.
    ASSERT_TRUE(emulator.waitForRun());
    EXPECT_EQ(emulator.arguments(), QStringList{copy});
    expectCopyStartsOnThePhase(emulator.image());
    EXPECT_EQ(ReadWholeFile(imagePath), saved);
    EXPECT_FALSE(QFile::exists(old)) << "the day-old copy is still there";
}

TEST_F(TestCopyTest, AnEmulatorThatCannotStartLeavesNoCopy) {
    try {
        TestPhaseInEmulator(QStringLiteral("brickyard-no-such-emulator %f"), image(), layout(),
                            kPhase, folder_);
        ADD_FAILURE() << "the emulator started";
    } catch (const Error& error) {
        // The message quotes the command as it was typed, with %f not yet replaced by a path.
        EXPECT_TRUE(error.message().startsWith(
            u"Brickyard cannot start the emulator: brickyard-no-such-emulator %f\n"))
            << error.what();
    }
    EXPECT_TRUE(QDir(folder_).isEmpty());
}

} // namespace
} // namespace brickyard
