// An edit made with the mouse alone, with no key pressed and no paging
// afterwards, is part of the image for every command that reads it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QUndoStack>

#include "EditorFixture.h"
#include "QtPrinters.h"
#include "app/dialogs/ExportLevelDialog.h"
#include "app/dialogs/ReplaceBlockTypeDialog.h"
#include "app/services/PhaseChangeReport.h"
#include "core/editing/ReplaceBlocks.h"
#include "core/exchange/LevelDataFile.h"
#include "core/patch/Patch.h"
#include "support/CacheFolderOverride.h"
#include "support/FakeEmulator.h"
#include "support/TempDir.h"

namespace brickyard::fixtures {
namespace {

// Phases count from 0 and lie one after another from kFirstPhase, so phase 1 starts kLevelBytes
// after it. The image must hold the whole phase, because the copy takes kLevelBytes without
// looking at its size.
LevelGrid PhaseIn(const ByteArray& image, int phase) {
    const auto first = image.begin() + standard::kFirstPhase + phase * kLevelBytes;
    LevelBytes bytes{};
    std::copy_n(first, kLevelBytes, bytes.begin());
    return LoadLevel(bytes);
}

// Keeps the path of the opened file and the grid expected after the mouse edit, against which the
// commands' results are checked.
class MouseOnlyEditTest : public EditorFixture {
protected:
    MouseOnlyEditTest() {
        openRom(path);
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    }

    // Pages to phase 2, then chooses type 7 and paints (row 2, column 4)
    // with the mouse; no key goes to the window after the click.
    void paintWithTheMouseOnPhase2() {
        // Goes one phase on, so phase 0 must be the current one when this is called. A failed
        // ASSERT here leaves only this helper; the calling test goes on.
        tapKey(Qt::Key_PageUp);
        ASSERT_EQ(document().currentPhase(), 1);
        // Painting type 7 over type 7 would be no edit, and the commands would have nothing to
        // show.
        ASSERT_NE(cell(2, 4), 7);
        selectBlock(7);
        QTest::mouseClick(&levelView(), Qt::LeftButton, {}, cellCentre(2, 4));
        ASSERT_EQ(cell(2, 4), 7);
        // Built from the standard grid rather than read back from the document, so it is an
        // independent expectation. Only row 2, column 4 differs.
        painted = standard::StandardGrid(1);
        painted[2 * kGridColumns + 4] = 7;
    }

    // Member initialisers run before the constructor's body, so the file is already written when
    // openRom gets its path.
    const QString path = writeRom(rom);
    LevelGrid painted{};
};

TEST_F(MouseOnlyEditTest, EveryCommandThatReadsThePhaseSeesTheEdit) {
    // Both folders are declared before the objects that use them and therefore outlive them, as
    // locals are destroyed in reverse order.
    TempDir cache;
    TempDir emulatorDir;
    const CacheFolderOverride cacheOverride(cache.path());
    const FakeEmulator emulator(emulatorDir.path());
    settings.setEmulatorCommand(emulator.command());

    const struct {
        const char* name;
        // Triggers the command and checks its result. The lambdas capture the test's locals by
        // reference, so they may run only inside this test.
        std::function<void()> runAndCheck;
    } cases[] = {
        {"Replace Block Type in All Phases",
         [&] {
             EXPECT_TRUE(triggerWithDialog<ReplaceBlockTypeDialog>(
                 "actReplaceBlockType", [](ReplaceBlockTypeDialog& dialog) {
                     dialog.setTypes(5, 9);
                     dialog.setAllPhases(true);
                     dialog.accept();
                 }));
             // The current phase is checked twice, as the grid being edited and as the phase's
             // bytes in the image, because either could miss the edit.
             EXPECT_EQ(document().grid(), ReplaceBlockType(painted, 5, 9));
             EXPECT_EQ(LoadLevel(document().phaseBytes(1)), ReplaceBlockType(painted, 5, 9));
             EXPECT_EQ(
                 child<QStatusBar>("stbStatus")->currentMessage(),
                 ChangedPhasesText(QStringLiteral("Replace Block Type in All Phases"), {0, 1}));
             // One undo must take back the replacement alone and leave the mouse edit in place.
             trigger("actUndo");
             EXPECT_EQ(document().grid(), painted);
             EXPECT_EQ(LoadLevel(document().phaseBytes(1)), painted);
         }},
        {"Create Patch",
         [&] {
             const QString patch = programDir.filePath(QStringLiteral("edits.bps"));
             // The answer to the file prompt has to be queued before the command asks for it.
             prompts.saveFileNames.push_back(patch);
             trigger("actCreatePatch");
             // The file on disk still lacks the edit, so the painted cell can come only from the
             // patch.
             EXPECT_EQ(PhaseIn(ApplyPatch(fileBytes(path), fileBytes(patch)), 1), painted);
         }},
        {"Export Level",
         [&] {
             const QString file = programDir.filePath(QStringLiteral("phase 2.wcd"));
             EXPECT_TRUE(triggerWithDialog<ExportLevelDialog>(
                 "actCreateExport", [&](ExportLevelDialog& dialog) {
                     ChildOf<QLineEdit>(dialog, "txtOutputFileName")->setText(file);
                     ChildOf<QPushButton>(dialog, "cmdExport")->click();
                 }));
             const LevelData level = ReadLevelFile(file);
             // Leaves this lambda when the file was not accepted, so that its bytes are not read
             // as a level.
             ASSERT_EQ(level.verdict, LevelData::Verdict::Accepted);
             EXPECT_EQ(LoadLevel(level.bytes), painted);
         }},
        {"Compare With",
         [&] {
             // The file as opened differs from the image only by the edit.
             prompts.openFileNames.push_back(path);
             trigger("actCompareWith");
             EXPECT_TRUE(child<QLabel>("lblStatusCompare")->text().startsWith(u"1 phase differs"))
                 << child<QLabel>("lblStatusCompare")->text().toStdString();
             // Ends the comparison so that it doesn't carry over into the next case.
             trigger("actStopComparing");
         }},
        {"Test Phase in Emulator",
         [&] {
             window().activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
             // F5 is the command itself, so no other key comes between the click and the test run.
             QTest::keyPress(keyTarget(), Qt::Key_F5);
             // The image is read only after the emulator has run; before that there may be nothing
             // to read.
             ASSERT_TRUE(emulator.waitForRun());
             EXPECT_EQ(PhaseIn(emulator.image(), 1), painted);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous case's edit and returns to phase 0, from where the helper pages to
        // phase 1. The ASSERT below stops the test if an edit is left over.
        document().revert();
        document().jumpTo(0);
        ASSERT_FALSE(document().isModified());
        prompts.errors.clear();
        paintWithTheMouseOnPhase2();
        c.runAndCheck();
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
        // None of the commands may write to the opened ROM file, even though the image in memory
        // has changed.
        EXPECT_EQ(fileBytes(path), rom.bytes());
    }
}

} // namespace
} // namespace brickyard::fixtures
