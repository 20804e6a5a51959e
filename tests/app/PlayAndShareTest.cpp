// Trying the phase on screen in an emulator, and sharing edits as IPS and
// BPS patches: what leaves the editor must be the image as it is on screen,
// and what comes in must either fit wholly or change nothing.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QUndoStack>

#include "EditorFixture.h"
#include "QtPrinters.h"
#include "app/dialogs/PatchPreviewDialog.h"
#include "core/emulator/LiveLink.h"
#include "core/emulator/TestCopy.h"
#include "core/patch/BpsPatch.h"
#include "core/patch/IpsPatch.h"
#include "core/patch/Patch.h"
#include "support/CacheFolderOverride.h"
#include "support/FakeEmulator.h"

namespace brickyard::fixtures {
namespace {

// Phases lie one after another, kLevelBytes each, counted from 0: phase index 1 starts at
// kFirstPhase + kLevelBytes.
std::size_t PhaseOffset(int phase) {
    return static_cast<std::size_t>(standard::kFirstPhase + phase * kLevelBytes);
}

// Reads a full phase without looking at the image's length, so the image must reach at least to
// PhaseOffset(phase) + kLevelBytes.
LevelBytes PhaseIn(const ByteArray& image, int phase) {
    LevelBytes bytes{};
    std::copy_n(image.begin() + static_cast<std::ptrdiff_t>(PhaseOffset(phase)), kLevelBytes,
                bytes.begin());
    return bytes;
}

// Overwrites the phase in place and leaves the image's size alone; the tests build the images they
// expect with it.
void PutPhase(ByteArray& image, int phase, const LevelBytes& bytes) {
    std::copy(bytes.begin(), bytes.end(),
              image.begin() + static_cast<std::ptrdiff_t>(PhaseOffset(phase)));
}

// The image file is written but not opened, so a test can look at the editor without an image, or
// prepare folders and the description first, and call open() when ready.
class PlayAndShareTest : public EditorFixture {
protected:
    PlayAndShareTest() : path(writeRom(rom)) {}

    void open() {
        openRom(path);
        ASSERT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    }

    // Pages to phase 2 and paints a cell there with the mouse; no key is
    // released afterwards.
    void paintWithTheMouseOnPhase2() {
        tapKey(Qt::Key_PageUp);
        ASSERT_EQ(document().currentPhase(), 1);
        paintWithTheMouse(2, 4, 7);
    }

    // The cell must differ beforehand, or a click without effect would pass. Afterwards the edit
    // is looked for twice, on screen and in the bytes.
    void paintWithTheMouse(int row, int column, int type) {
        ASSERT_NE(cell(row, column), type);
        selectBlock(type);
        QTest::mouseClick(&levelView(), Qt::LeftButton, {}, cellCentre(row, column));
        ASSERT_EQ(cell(row, column), type);
        // Emulator copies and patches are made of bytes, so an edit present only in the grid on
        // screen would be missing from them.
        const LevelGrid inBytes = LoadLevel(document().phaseBytes(document().currentPhase()));
        ASSERT_EQ(inBytes[static_cast<std::size_t>(row * kGridColumns + column)], type)
            << "the edit is not in the image's bytes";
    }

    // F5 as the desktop delivers it, pressed only: no key is released after
    // the edit.
    void pressF5() {
        // Qt delivers a shortcut only to the active window, so the key has to wait until the
        // window system has made this one active.
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
        QTest::keyPress(keyTarget(), Qt::Key_F5);
    }

    // After start-up, which reads the setting from options.ini: the machine
    // may have a real emulator that the default command would start.
    void useEmulator(const QString& command) {
        ASSERT_TRUE(document().isOpen());
        settings.setEmulatorCommand(command);
    }

    // Steps done (undone ones not counted).
    int undoSteps() { return document().undoStack()->index(); }

    // The user's file. Tests compare it with rom.bytes() at the end to show that playing and
    // patching have not written to it.
    const QString path;
};

// ---- Test Phase in Emulator ----

TEST_F(PlayAndShareTest, TestInEmulatorIsOnTheToolbarAndNeedsAnImage) {
    // Followed through three states: before an image is open, with one open, and after closing it
    // again.
    QAction* test = action("actTestInEmulator");
    EXPECT_EQ(test->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_TRUE(child<QToolBar>("tlbToolbar")->actions().contains(test));
    EXPECT_FALSE(test->isEnabled());
    open();
    EXPECT_TRUE(test->isEnabled());
    prompts.saveAnswers.push_back(Prompts::Answer::No);
    trigger("actCloseROM");
    ASSERT_FALSE(document().isOpen());
    EXPECT_FALSE(test->isEnabled());
}

// The copy the emulator gets holds the mouse-only edit, in its own phase and
// in phase 1's place; the user's file and the unsaved state stay.
TEST_F(PlayAndShareTest, F5StartsTheEmulatorOnACopyThatStartsOnTheEditedPhase) {
    // Declared before the override and the emulator, so the folders are destroyed after them.
    TempDir cache;
    TempDir emulatorDir;
    const CacheFolderOverride cacheOverride(cache.path());
    const FakeEmulator emulator(emulatorDir.path());
    open();
    useEmulator(emulator.command());
    paintWithTheMouseOnPhase2();
    // Taken after the painting; the copy must hold exactly these bytes in two places.
    const LevelBytes edited = document().phaseBytes(1);

    pressF5();
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    // The emulator is a separate process, so its arguments and image can be read only once it has
    // run.
    ASSERT_TRUE(emulator.waitForRun());

    const QStringList arguments = emulator.arguments();
    ASSERT_EQ(arguments.size(), 1);
    const QFileInfo copy(arguments.first());
    EXPECT_EQ(copy.absolutePath(), QDir(cache.path()).filePath("brickyard/test-copies"));
    EXPECT_TRUE(copy.fileName().startsWith(QStringLiteral("brickyard-test-")));
    EXPECT_TRUE(copy.fileName().endsWith(QStringLiteral(".nes")));

    const ByteArray image = emulator.image();
    EXPECT_EQ(PhaseIn(image, 0), edited);
    EXPECT_EQ(PhaseIn(image, 1), edited);
    // The document's own bytes with just phase 1's place replaced. Comparing the whole image shows
    // that nothing else was altered for the test run.
    ByteArray expected = document().bytes();
    PutPhase(expected, 0, edited);
    // Compared inside EXPECT_TRUE, so a failure prints this sentence and not two whole images.
    EXPECT_TRUE(image == expected) << "the copy differs outside phase 1";

    EXPECT_EQ(fileBytes(path), rom.bytes());
    EXPECT_TRUE(document().isModified());
    // Starting the emulator must not count as saving: the state to compare edits with is still the
    // file as opened.
    EXPECT_EQ(document().savedBytes(), rom.bytes());
    // Once: this emulator does not follow edits.
    EXPECT_EQ(child<QStatusBar>("stbStatus")->currentMessage(),
              QStringLiteral("Phase 2 started in the emulator. It does not follow edits: only "
                             "FCEUX does, so press F5 again after a change."));
    // Clears the trace of the first run, so that what is waited for next can only come from the
    // second.
    QFile::remove(QDir(emulatorDir.path()).filePath(QStringLiteral("arguments")));
    pressF5();
    ASSERT_TRUE(emulator.waitForRun());
    // The advice about edits is given with the first start and left out from the second.
    EXPECT_EQ(child<QStatusBar>("stbStatus")->currentMessage(),
              QStringLiteral("Phase 2 started in the emulator."));
}

// FCEUX gets our script and is linked: edits, undo and F5 reach the one
// running, as commands in the link's folder; closing it ends the link.
TEST_F(PlayAndShareTest, F5WithFceuxLinksItAndChangesFollow) {
    TempDir cache;
    TempDir emulatorDir;
    const CacheFolderOverride cacheOverride(cache.path());
    // The link lasts as long as the emulator's process, so this one has to keep running until the
    // test closes it.
    const FakeEmulator emulator(emulatorDir.path(), QStringLiteral("fceux"),
                                FakeEmulator::Lifetime::RunsUntilClosed);
    open();
    useEmulator(emulator.command());
    tapKey(Qt::Key_PageUp);
    pressF5();
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    ASSERT_TRUE(emulator.waitForRun());
    const auto* link = window().findChild<LiveLink*>();
    ASSERT_NE(link, nullptr);
    ASSERT_TRUE(link->isUp());
    // The path is kept from here on, as the folder is looked for again after the link has ended.
    const QDir folder(link->folderPath());
    EXPECT_EQ(QFileInfo(folder.path()).absolutePath(),
              QDir(cache.path()).filePath("brickyard/test-copies"));
    EXPECT_EQ(emulator.arguments(),
              (QStringList{QStringLiteral("--loadlua"), folder.filePath("brickyard-link.lua"),
                           folder.filePath("brickyard-test.nes")}));
    EXPECT_EQ(child<QStatusBar>("stbStatus")->currentMessage(),
              QStringLiteral("Playing phase 2 in the emulator"));

    // The command file once it holds the command numbered `sequence`.
    const auto command = [&](int sequence) {
        QByteArray text;
        // The line end belongs to the search: without it "sequence 2" would also be found in
        // "sequence 20".
        const QByteArray wanted = "sequence " + QByteArray::number(sequence) + '\n';
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                // The file may be missing while a command is being written. That counts as empty
                // text, and the next round tries again. After a timeout the last text read is
                // still returned, so the checks that follow can show it.
                QFile file(folder.filePath("command"));
                text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
                return text.contains(wanted);
            },
            10000))
            << "command " << sequence << " did not come";
        return text;
    };
    // Phase 2's cell (2, 4) is in its byte 14, which the copy also holds in
    // phase 1's place.
    const QByteArray edited = "rom " + QByteArray::number(PhaseOffset(0) + 14) + ' ';
    paintWithTheMouse(2, 4, 7);
    // Commands are numbered on from the start of the link: this edit is 2, the undo 3 and the
    // second F5 is 4. A skipped or additional command would therefore show as well.
    const QByteArray painted = command(2);
    EXPECT_TRUE(painted.contains(edited)) << painted.toStdString();
    EXPECT_TRUE(painted.contains("restart poweron\n"));
    // Undoing changes the same byte back, so its command must name the same offset.
    trigger("actUndo");
    EXPECT_TRUE(command(3).contains(edited));

    // F5 again plays the phase on screen in the same emulator.
    tapKey(Qt::Key_PageDown);
    pressF5();
    // Another phase now goes into phase 1's place, so the bytes sent begin at the start of that
    // place. The space after the number keeps a longer offset with the same first digits from
    // matching.
    EXPECT_TRUE(command(4).contains("rom " + QByteArray::number(PhaseOffset(0)) + ' '));
    EXPECT_EQ(emulator.arguments().size(), 3) << "a second emulator started";
    EXPECT_EQ(child<QStatusBar>("stbStatus")->currentMessage(),
              QStringLiteral("Playing phase 1 in the emulator"));

    emulator.close();
    // The end of the process is noticed through the event loop, so the link goes down some time
    // after close() and has to be waited for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !link->isUp(); }, 10000));
    EXPECT_EQ(child<QStatusBar>("stbStatus")->currentMessage(), QStringLiteral("Emulator closed"));
    // The link's folder, with script, image and command file, is removed when the link ends.
    EXPECT_FALSE(folder.exists());
    EXPECT_TRUE(prompts.errors.isEmpty());
    EXPECT_EQ(fileBytes(path), rom.bytes());
}

// A [Play] value that cannot be read is named when F5 links; the rest of
// the section and the description still serve.
TEST_F(PlayAndShareTest, F5NamesABadPlayValueAndUsesTheRest) {
    TempDir cache;
    TempDir emulatorDir;
    const CacheFolderOverride cacheOverride(cache.path());
    const FakeEmulator emulator(emulatorDir.path(), QStringLiteral("fceux"),
                                FakeEmulator::Lifetime::RunsUntilClosed);
    // Both values are hexadecimal. 0800 is 2048, one past the highest address of the first range,
    // 07FF, and so is refused; 10 is 16 and is accepted.
    programDir.writeText(QStringLiteral("Data/WreckingCrewJUE.ini"),
                         rom.descriptionText() +
                             QStringLiteral("\n[Play]\nPhaseAddress=0800\nLivesAddress=10\n"));
    open();
    useEmulator(emulator.command());
    pressF5();
    ASSERT_TRUE(emulator.waitForRun());
    EXPECT_EQ(child<QStatusBar>("stbStatus")->currentMessage(),
              QStringLiteral("Playing phase 1 in the emulator; the description's [Play] values "
                             "left out: [Play] PhaseAddress = 0800: not a RAM address "
                             "(hexadecimal 0000 to 07FF, or 6000 to 7FFF)"));
    const auto* link = window().findChild<LiveLink*>();
    ASSERT_NE(link, nullptr);
    // Nothing has been edited since the start, so the file still holds the link's first command
    // and can be read without waiting for a number.
    QFile command(QDir(link->folderPath()).filePath(QStringLiteral("command")));
    ASSERT_TRUE(command.open(QIODevice::ReadOnly));
    const QByteArray text = command.readAll();
    // LivesAddress 10 arrives as decimal 16, with the image's 5 starting lives as the value. The
    // refused PhaseAddress would have appeared as 2048.
    EXPECT_TRUE(text.contains("ram 16 5\n")) << text.toStdString();
    EXPECT_FALSE(text.contains("ram 2048")) << text.toStdString();
    // Ends the link before the test does, as the temporary folders it works in are removed at the
    // end.
    emulator.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !link->isUp(); }, 10000));
}

TEST_F(PlayAndShareTest, CommandThatCannotStartShowsOneErrorAndLeavesNoCopy) {
    TempDir cache;
    const CacheFolderOverride cacheOverride(cache.path());
    // Three ways to fail: a path that does not exist, a program name that cannot be found, and a
    // quote left open, which keeps the command from being split into words.
    const char* const commands[] = {
        "/nonexistent/emu %f",
        "no-such-emulator-for-brickyard %f",
        "'unclosed %f",
    };
    open();
    for (const char* command : commands) {
        SCOPED_TRACE(command);
        // Clears the error of the previous command, so that the count of one below belongs to this
        // command alone.
        prompts.errors.clear();
        useEmulator(QString::fromLatin1(command));
        trigger("actTestInEmulator");
        ASSERT_EQ(prompts.errors.size(), 1);
        EXPECT_TRUE(prompts.errors.first().startsWith(
            QStringLiteral("Brickyard cannot start the emulator: %1\n").arg(command)))
            << prompts.errors.first().toStdString();
        // The copy for the emulator must be gone after a failed start. Only files are counted; the
        // folder itself may stay.
        EXPECT_TRUE(QDir(TestCopyFolder()).entryList(QDir::Files).isEmpty());
    }
    EXPECT_EQ(fileBytes(path), rom.bytes());
}

// ---- Create Patch ----

// A patch goes from the file as opened to the image as it is on screen,
// the mouse-only edit of the phase shown included.
TEST_F(PlayAndShareTest, CreatePatchWritesEveryEditInEitherFormat) {
    open();
    document().setStartingLives(9);
    paintWithTheMouseOnPhase2();
    // Put together from the original bytes and the two edits, one outside the phases and one
    // inside, so a patch that left out either would not give this image.
    ByteArray expected = rom.bytes();
    expected[static_cast<std::size_t>(standard::kStartingLives)] = 9;
    PutPhase(expected, 1, document().phaseBytes(1));

    const struct {
        const char* name;
        PatchFormat format;
    } cases[] = {{"x.ips", PatchFormat::Ips}, {"x.bps", PatchFormat::Bps}};
    for (const auto& row : cases) {
        // Both names are queued before the first trigger, in the order of the cases, since each
        // save dialog takes the next one.
        prompts.saveFileNames.push_back(programDir.filePath(QString::fromLatin1(row.name)));
    }
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        trigger("actCreatePatch");
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
        const ByteArray patch = fileBytes(programDir.filePath(QString::fromLatin1(row.name)));
        // The format is recognised from the patch's content, so this shows that the ending of the
        // chosen name decided how it was written.
        EXPECT_EQ(PatchFormatOf(patch), row.format);
        // The patch is applied to the file on disk, still as opened, and must lead from there to
        // the edited image.
        EXPECT_TRUE(ApplyPatch(fileBytes(path), patch) == expected);
    }
    EXPECT_TRUE(document().bytes() == expected);
    EXPECT_EQ(fileBytes(path), rom.bytes());
    // Writing a patch is not saving: the edits are still unsaved and the file has not been
    // touched.
    EXPECT_TRUE(document().isModified());
}

TEST_F(PlayAndShareTest, CreatePatchWritesNothingWhenCancelledOrNamedWrongly) {
    open();
    document().setStartingLives(9);
    const QStringList before = programDir.entries();

    // No file name is queued, which the prompts treat as a cancelled dialog: no error and no new
    // file.
    trigger("actCreatePatch");
    EXPECT_TRUE(prompts.errors.isEmpty());
    EXPECT_EQ(programDir.entries(), before);

    // The ending names neither format, so the request must be refused before a file appears.
    prompts.saveFileNames.push_back(programDir.filePath(QStringLiteral("x.patch")));
    trigger("actCreatePatch");
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(prompts.errors.first().startsWith(QStringLiteral("Brickyard makes IPS and BPS")))
        << prompts.errors.first().toStdString();
    EXPECT_EQ(programDir.entries(), before);
}

// ---- Apply Patch ----

class PlayAndSharePatchTest : public PlayAndShareTest {
protected:
    // Both members are set before this body runs: modified begins as a copy of rom and is then
    // given another phase 2 and 2 starting lives. It is the image the patches lead to.
    PlayAndSharePatchTest() {
        modified.setPhase(1, patchedGrid);
        modified.setStartingLives(2);
    }

    QString writePatch(const QString& name, const ByteArray& patch) {
        return programDir.writeFile(name, patch);
    }
    // Applies the whole patch through its preview.
    void applyPatchFile(const QString& file) {
        // The name is queued before the trigger because the file dialog is answered while the
        // action runs. The preview comes up during the same call, so its button is pressed from
        // the callback.
        prompts.openFileNames.push_back(file);
        triggerWithDialog<PatchPreviewDialog>("actApplyPatch", [](PatchPreviewDialog& dialog) {
            ChildOf<QPushButton>(dialog, "cmdApply")->click();
        });
    }
    // What the level view holds now. Compared with levelDrawn(), which draws the document afresh
    // with the grid lines as currently set, it shows whether the view was updated after a patch or
    // an undo.
    QImage levelShown() { return levelView().picture(); }
    QImage levelDrawn() {
        return document().levelPicture(action("tlbGridlines")->isChecked(),
                                       settings.gridlineColour());
    }

    // Changes the first cell, one in the middle and the last, so both ends of the phase's data are
    // covered.
    const LevelGrid patchedGrid =
        GridWith({{0, 0, 9}, {3, 5, 12}, {kGridRows - 1, kGridColumns - 1, 3}});
    RomBuilder modified = rom;
};

TEST_F(PlayAndSharePatchTest, PatchFromTheOpenedFileGivesItsTargetAsOneUndoStep) {
    open();
    // Puts the phase that the patches change on screen, so the view itself has to follow them.
    tapKey(Qt::Key_PageUp);
    for (const char* name : {"edits.ips", "edits.bps"}) {
        SCOPED_TRACE(name);
        const QString file = QString::fromLatin1(name);
        // The file's name picks the format here too, so the same loop covers IPS and BPS.
        const QString patchPath =
            writePatch(file, CreatePatch(file, rom.bytes(), modified.bytes()));
        ASSERT_EQ(document().currentPhase(), 1);
        // Counts the steps done, not those on the stack. The undone patch of the first round is
        // still there to be redone, and the second patch takes its place, so the stack's size
        // would stay at 1.
        const int stepsBefore = undoSteps();

        applyPatchFile(patchPath);
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
        EXPECT_TRUE(document().bytes() == modified.bytes());
        EXPECT_EQ(document().grid(), patchedGrid);
        EXPECT_EQ(levelShown(), levelDrawn());
        EXPECT_EQ(document().startingLives(), 2);
        EXPECT_EQ(undoSteps(), stepsBefore + 1);
        EXPECT_EQ(action("actUndo")->text(), QStringLiteral("Undo Apply Patch %1").arg(file));
        // The lives byte is named as well as the phase.
        EXPECT_EQ(child<QStatusBar>("stbStatus")->currentMessage(),
                  QStringLiteral("Apply Patch changed phase 2 and starting lives 5 \u2192 2."));
        EXPECT_TRUE(document().isModified());
        EXPECT_EQ(fileBytes(path), rom.bytes());

        // A single undo must bring back both the phase and the lives, which shows that the whole
        // patch was one step.
        trigger("actUndo");
        EXPECT_TRUE(document().bytes() == rom.bytes());
        EXPECT_EQ(document().grid(), standard::StandardGrid(1));
        EXPECT_EQ(levelShown(), levelDrawn());
        EXPECT_FALSE(document().isModified());
    }
}

// Nothing of a patch that does not fit reaches the image or the undo stack.
TEST_F(PlayAndSharePatchTest, PatchThatDoesNotFitShowsAnErrorAndChangesNothing) {
    // A BPS patch carries a checksum of the file it was made from, so one changed byte in the
    // source is enough for a refusal. An IPS patch has no such checksum, so this case exists for
    // BPS only.
    ByteArray otherSource = rom.bytes();
    otherSource[0x3F0] ^= 0xFF;
    // An IPS patch ends with the three letters EOF. Cutting 4 bytes removes them and one byte of
    // the last record too.
    ByteArray cutIps = CreateIpsPatch(rom.bytes(), modified.bytes());
    cutIps.resize(cutIps.size() - 4);
    // 16 bytes more than the image's 1024 gives the 1040 named in the error.
    ByteArray longer = modified.bytes();
    longer.resize(longer.size() + 16, 0xAA);
    // Keeps the first 0x200 bytes, the 512 named in the error.
    const ByteArray shorter(modified.bytes().begin(), modified.bytes().begin() + 0x200);
    // Begins with neither format's signature, so its name ending in .bps must not be enough.
    const ByteArray text = {'h', 'e', 'l', 'l', 'o', '\n'};

    const struct {
        const char* name;
        ByteArray patch;
        QString error; // the start of the one error shown
    } cases[] = {
        {"other-source.bps", CreateBpsPatch(otherSource, modified.bytes()),
         QStringLiteral("Brickyard cannot apply this BPS patch: it was made for another file")},
        {"cut.ips", cutIps, QStringLiteral("Brickyard cannot apply this IPS patch: it ends")},
        {"grows.ips", CreateIpsPatch(rom.bytes(), longer),
         QStringLiteral("Brickyard cannot apply grows.ips: it changes the size of the image (1024 "
                        "bytes, then 1040).")},
        {"shrinks.bps", CreateBpsPatch(rom.bytes(), shorter),
         QStringLiteral("Brickyard cannot apply shrinks.bps: it changes the size of the image "
                        "(1024 bytes, then 512).")},
        {"not-a-patch.bps", text,
         QStringLiteral("Brickyard cannot apply this patch: it is neither")},
    };
    open();
    tapKey(Qt::Key_PageUp);
    const ByteArray before = document().bytes();
    const LevelGrid gridBefore = document().grid();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        prompts.errors.clear();
        // Nothing may be pushed here, so the size of the whole stack is compared, undone steps
        // included.
        const int stepsBefore = document().undoStack()->count();
        // Only a matching start of the error is asked for below, so the wording after it may
        // change without breaking the test.
        applyPatchFile(writePatch(QString::fromLatin1(row.name), row.patch));
        ASSERT_EQ(prompts.errors.size(), 1);
        EXPECT_TRUE(prompts.errors.first().startsWith(row.error))
            << prompts.errors.first().toStdString();
        EXPECT_TRUE(document().bytes() == before);
        EXPECT_EQ(document().grid(), gridBefore);
        EXPECT_EQ(document().undoStack()->count(), stepsBefore);
        EXPECT_FALSE(document().isModified());
    }

    // A cancelled dialog neither.
    prompts.errors.clear();
    // With no file name queued the dialog counts as cancelled, so there is no error either.
    trigger("actApplyPatch");
    EXPECT_TRUE(prompts.errors.isEmpty());
    EXPECT_TRUE(document().bytes() == before);
    // Nothing was edited in this test, so after all the refused patches the stack must still be
    // empty.
    EXPECT_EQ(document().undoStack()->count(), 0);
}

} // namespace
} // namespace brickyard::fixtures
