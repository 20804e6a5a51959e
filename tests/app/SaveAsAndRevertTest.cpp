// File → Save As... writes the image under a new name and goes on with that
// file; File → Revert reloads the image as last saved, as one undo step.

#include <QDir>
#include <QFileInfo>
#include <QUndoStack>

#include "EditorFixture.h"

namespace brickyard::fixtures {
namespace {

// Runs Save As and Revert against image files on disk and compares the open document, the bytes in
// the files and the questions or errors shown. The constructor opens romPath, so a test starts
// from a document whose file equals rom. Answers are put into prompts before an action is
// triggered, because the action takes them while it runs. Edits go straight into the document
// through paintCells, without the mouse.
class SaveAsAndRevertTest : public EditorFixture {
protected:
    SaveAsAndRevertTest() {
        openRom(romPath);
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    }

    // A phase byte holds two cells, the first in the high four bits, so shifting right by 4 leaves
    // the type of cell (0, 0): 0x7A gives 7. The bytes come from the file, so an edit not yet
    // saved does not show here.
    std::uint8_t firstCellInFile(const QString& path) {
        return static_cast<std::uint8_t>(
            fileBytes(path)[static_cast<std::size_t>(standard::kFirstPhase)] >> 4);
    }

    // Member initialisers run before the constructor body, so the file is already on disk when
    // openRom reads it.
    QString romPath = writeRom(rom, QStringLiteral("roms/level.nes"));
    QString copy = programDir.filePath(QStringLiteral("roms/copy.nes"));
};

TEST_F(SaveAsAndRevertTest, SaveAsWritesTheNewFileAndGoesOnWithIt) {
    document().paintCells({QPoint(0, 0)}, 7);
    prompts.saveFileNames.push_back(copy);
    trigger("actSaveAs");
    // Offered: the image's own name in its folder.
    EXPECT_EQ(prompts.savePaths, QStringList{romPath});
    EXPECT_EQ(fileBytes(romPath), rom.bytes()) << "the old file stays as it was";
    EXPECT_EQ(firstCellInFile(copy), 7);
    EXPECT_EQ(document().fileName(), copy);
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(settings.recentFiles().value(0), QFileInfo(copy).absoluteFilePath());
    EXPECT_EQ(settings.lastRomLoaded(), copy);

    // Editing goes on with the new file: Save writes there.
    document().paintCells({QPoint(0, 0)}, 9);
    trigger("actSaveROM");
    EXPECT_EQ(firstCellInFile(copy), 9);
    EXPECT_EQ(fileBytes(romPath), rom.bytes());
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
}

TEST_F(SaveAsAndRevertTest, SaveAsOverAnotherFileAsksFirst) {
    const QString other = writeRom(rom, QStringLiteral("roms/other.nes"));
    document().paintCells({QPoint(0, 0)}, 7);
    const struct {
        const char* name;
        bool replace;
    } cases[] = {{"Kept", false}, {"Replaced", true}};
    // The order matters: the No of the first pass leaves the document modified and on romPath, so
    // the second pass still has the painted 7 to write.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.confirmQuestions.clear();
        prompts.saveFileNames.push_back(other);
        prompts.confirmations.push_back(c.replace);
        trigger("actSaveAs");
        ASSERT_EQ(prompts.confirmQuestions.size(), 1);
        EXPECT_TRUE(prompts.confirmQuestions[0].contains(QStringLiteral("already exists")));
        // romPath is not saved in this test and keeps the unpainted cell; other began as the same
        // image, so after a No both files give the same value.
        EXPECT_EQ(firstCellInFile(other), c.replace ? 7 : firstCellInFile(romPath));
        EXPECT_EQ(document().fileName(), c.replace ? other : romPath);
    }
}

TEST_F(SaveAsAndRevertTest, CancelledSaveAsChangesNothing) {
    document().paintCells({QPoint(0, 0)}, 7);
    // No name was put into saveFileNames, and the prompts take that as a cancelled dialog.
    trigger("actSaveAs");
    EXPECT_EQ(document().fileName(), romPath);
    EXPECT_TRUE(document().isModified());
    EXPECT_FALSE(QFileInfo::exists(copy));
}

TEST_F(SaveAsAndRevertTest, RevertAsksWhenModifiedAndIsOneUndoStep) {
    const ByteArray saved = document().bytes();
    document().paintCells({QPoint(0, 0)}, 7);
    // Phases count from 0 here, so this shows phase 3 and the next paintCells goes there. With
    // edits in two phases, a Revert of the shown phase alone would fail the comparison with saved,
    // and so would an Undo that brought back one of them.
    document().jumpTo(2);
    document().paintCells({QPoint(1, 1)}, 9);
    const ByteArray edited = document().bytes();

    // No: nothing changes.
    prompts.confirmations = {false};
    trigger("actRevert");
    ASSERT_EQ(prompts.confirmQuestions.size(), 1);
    EXPECT_TRUE(prompts.confirmQuestions[0].startsWith(QStringLiteral("Revert level.nes")));
    EXPECT_EQ(document().bytes(), edited);
    EXPECT_TRUE(document().isModified());

    // Yes: the image as last saved, unmodified, still on phase 3.
    prompts.confirmations = {true};
    trigger("actRevert");
    EXPECT_EQ(document().bytes(), saved);
    EXPECT_EQ(document().currentPhase(), 2);
    // Decodes the phase's bytes again, so a grid left over from before the Revert fails even if
    // the bytes are right.
    EXPECT_EQ(document().grid(), LoadLevel(document().phaseBytes(2)));
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(document().undoStack()->undoText(), QStringLiteral("Revert"));

    // Undo brings the edits back.
    trigger("actUndo");
    EXPECT_EQ(document().bytes(), edited);
    EXPECT_TRUE(document().isModified());
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
}

TEST_F(SaveAsAndRevertTest, RevertOfAnUnmodifiedImageReadsTheFileWithoutAsking) {
    // Another program changed the file: Revert takes its bytes.
    RomBuilder changed = rom;
    changed.setPhase(1, GridWith({{0, 0, 5}}));
    programDir.writeFile(QStringLiteral("roms/level.nes"), changed.bytes());
    trigger("actRevert");
    EXPECT_TRUE(prompts.confirmQuestions.isEmpty());
    EXPECT_EQ(document().bytes(), changed.bytes());
    EXPECT_FALSE(document().isModified());
    // Saving now overwrites nothing another program wrote.
    trigger("actSaveROM");
    EXPECT_TRUE(prompts.confirmQuestions.isEmpty());
    EXPECT_EQ(fileBytes(romPath), changed.bytes());
}

TEST_F(SaveAsAndRevertTest, RevertOfAFileOfAnotherSizeShowsTheErrorAndKeepsTheEdits) {
    document().paintCells({QPoint(0, 0)}, 7);
    ByteArray longer = rom.bytes();
    longer.push_back(0);
    programDir.writeFile(QStringLiteral("roms/level.nes"), longer);
    // The painted cell makes the document modified, so Revert asks first; this Yes takes it on to
    // the file, which is one byte too long.
    prompts.confirmations = {true};
    trigger("actRevert");
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(prompts.errors[0].contains(QDir::toNativeSeparators(romPath)))
        << prompts.errors[0].toStdString();
    EXPECT_EQ(cell(0, 0), 7);
    EXPECT_TRUE(document().isModified());
}

TEST_F(SaveAsAndRevertTest, BothNeedAnOpenImage) {
    trigger("actCloseROM");
    ASSERT_FALSE(document().isOpen());
    EXPECT_FALSE(action("actSaveAs")->isEnabled());
    EXPECT_FALSE(action("actRevert")->isEnabled());
}

} // namespace
} // namespace brickyard::fixtures
