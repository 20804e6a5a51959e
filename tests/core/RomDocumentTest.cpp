/*
 * Drives a RomDocument through opening, editing, paging, undo, saving and closing, with image and
 * description files that a RomBuilder fills in a temporary folder. Edits reach the document
 * through paint, editCells, importLevel, setStartingLives and replaceBytes, and become steps on
 * its undo stack. The tests then compare three views of the same state: the grid on screen, the
 * bytes in memory and the file on disk. Phases are indexed from 0 in calls but counted from 1 in
 * step texts. Many tests are sequences in which a later check depends on the steps before it, so
 * their order matters.
 */
#include <cstddef>
#include <functional>

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QUndoStack>

#include "core/Error.h"
#include "core/document/RomDocument.h"
#include "core/files/FileIO.h"
#include "core/rom/ChangedPhases.h"
#include "support/RomBuilder.h"
#include "support/TempDir.h"

namespace brickyard::fixtures {
namespace {

// GoogleTest builds a new fixture for each test, so each one has a folder of its own. The
// documents are locals of the test bodies and are gone before the folder is.
class RomDocumentTest : public ::testing::Test {
protected:
    // Writes the image and its description, then opens the pair. The file names are fixed, so a
    // second call in the same test overwrites the files of the first.
    void open(RomDocument& document, const RomBuilder& image) {
        const QString rom = dir.writeFile(QStringLiteral("level.nes"), image.bytes());
        const QString description =
            dir.writeText(QStringLiteral("description.ini"), image.descriptionText());
        document.open(rom, description, LoadDefaultPalette());
    }

    TempDir dir;
};

// Paints one cell of the phase on screen, by its index.
void paint(RomDocument& document, int cell, std::uint8_t type) {
    // Turns the index into column and row, the reverse of row * kGridColumns + column. No stroke
    // is begun here, so successive calls belong to the same stroke until the test calls
    // beginStroke.
    document.paintCells({QPoint(cell % kGridColumns, cell / kGridColumns)}, type);
}

// The packed form of a standard phase, to compare with phaseBytes or to import. StoreLevel writes
// through the PackedLevel into the local array, which is then returned.
LevelBytes StandardPhaseBytes(int phase) {
    LevelBytes bytes{};
    StoreLevel(standard::StandardGrid(phase), PackedLevel(bytes));
    return bytes;
}

#ifdef Q_OS_UNIX
// Someone who may write the image's folder swaps the image for a link to
// another file between the open and the save: the save must not write
// through it.
TEST_F(RomDocumentTest, SaveRefusesAFileThatTookTheImagesPlace) {
    RomDocument document;
    open(document, RomBuilder::Standard());
    const QString rom = document.fileName();
    const ByteArray victimBytes(100, 0x42);
    const QString victim = dir.writeFile(QStringLiteral("victim"), victimBytes);
    // The image has to go first, because QFile::link does not replace an existing entry.
    ASSERT_TRUE(QFile::remove(rom));
    ASSERT_TRUE(QFile::link(victim, rom));
    // Gives the document an unsaved change, so that the refused save has something to lose.
    document.setStartingLives(9);

    EXPECT_THROW(document.save(), Error);
    // The refusal must leave all three as they were: the other file's bytes, the link itself and
    // the unsaved edit.
    EXPECT_EQ(ReadWholeFile(victim), victimBytes);
    EXPECT_TRUE(QFileInfo(rom).isSymLink());
    EXPECT_TRUE(document.isModified());
    // The user, asked, may still choose to write over what is there now.
    document.save(RomDocument::SaveOver::WhateverIsThere);
    // With the check waived the write does follow the link, so the image's bytes are found in the
    // linked file.
    EXPECT_EQ(ReadWholeFile(victim), document.bytes());
}
#endif

TEST_F(RomDocumentTest, OpenTakesOnTheImageAtPhaseOne) {
    RomDocument document;
    open(document, RomBuilder::Standard());
    EXPECT_TRUE(document.isOpen());
    EXPECT_EQ(document.currentPhase(), 0);
    EXPECT_EQ(document.grid(), standard::StandardGrid(0));
    EXPECT_NE(document.blockSheet(), nullptr);
    EXPECT_EQ(document.levelPalettes(), standard::kLevelPalettes);
}

// Nothing of the image opened before survives into the next one's layout:
// phases the new description does not name have no offsets.
TEST_F(RomDocumentTest, OpenStartsFromAFreshLayout) {
    RomDocument document;
    open(document, RomBuilder::Standard());
    // The standard image must have a third phase, or the zero expected at the end would prove
    // nothing.
    ASSERT_NE(document.layout().LevelOffsets[2], 0);
    RomBuilder onePhase = RomBuilder::Standard();
    // The image bytes stay the same; only the description made from this layout shrinks to one
    // phase.
    onePhase.layout().NumberOfLevels = 1;
    open(document, onePhase);

    EXPECT_EQ(document.layout().NumberOfLevels, 1);
    EXPECT_EQ(document.layout().LevelOffsets[1], 0);
    EXPECT_EQ(document.layout().LevelOffsets[2], 0);
}

// A refused image leaves every part of the document as it was.
TEST_F(RomDocumentTest, RefusedOpenChangesNothing) {
    RomDocument document;
    open(document, RomBuilder::Standard());
    // Moves away from what a fresh open gives, phase 0 without edits, so that even a partial reset
    // would be noticed below.
    document.jumpTo(2);
    paint(document, 0, 9);
    const ByteArray bytes = document.bytes();
    const QString fileName = document.fileName();
    const LevelGrid grid = document.grid();

    RomBuilder tooShort = RomBuilder::Standard();
    // Only the bytes are cut; the layout still names offsets past the new end, and the error
    // reports Block0's Normal.
    tooShort.resize(0x100);
    // Other file names than open uses, so that a document that took on the new path would fail the
    // fileName check.
    const QString rom = dir.writeFile(QStringLiteral("short.nes"), tooShort.bytes());
    const QString description =
        dir.writeText(QStringLiteral("short.ini"), tooShort.descriptionText());
    // A try block instead of EXPECT_THROW because the message is examined too; FAIL ends the test
    // if the image is accepted.
    try {
        document.open(rom, description, LoadDefaultPalette());
        FAIL() << "the image was taken on";
    } catch (const Error& error) {
        EXPECT_TRUE(error.message().startsWith(u"Brickyard cannot use this ROM image"));
        EXPECT_TRUE(error.message().contains(u"[Block0] Normal")) << error.what();
    }
    EXPECT_EQ(document.bytes(), bytes);
    EXPECT_EQ(document.fileName(), fileName);
    EXPECT_EQ(document.currentPhase(), 2);
    EXPECT_EQ(document.grid(), grid);
}

// A phase counts as modified while what it holds now differs from the file
// as last opened or saved.
TEST_F(RomDocumentTest, PhaseIsModifiedWhileItDiffersFromTheFile) {
    RomDocument document;
    open(document, RomBuilder::Standard());
    const std::uint8_t before = document.grid()[0];
    // Flipping the lowest bit always gives a different type, whatever the cell held, and keeps it
    // within its nibble.
    paint(document, 0, static_cast<std::uint8_t>(before ^ 1));
    EXPECT_TRUE(document.isPhaseModified(0));
    EXPECT_FALSE(document.isPhaseModified(1));

    document.jumpTo(1);
    EXPECT_TRUE(document.isPhaseModified(0));

    document.jumpTo(0);
    // Painting the old type back makes the phase unmodified although nothing was undone: the
    // answer comes from comparing contents, not from the undo stack.
    paint(document, 0, before);
    EXPECT_FALSE(document.isPhaseModified(0));
    paint(document, 0, static_cast<std::uint8_t>(before ^ 1));
    // Saving moves the point of comparison, so the same painted cell no longer counts as a
    // difference.
    document.save();
    EXPECT_FALSE(document.isPhaseModified(0));
}

// One truth: whatever changes the phase on screen changes the image's bytes
// in the same step, and a cell edit changes no byte outside its phase.
TEST_F(RomDocumentTest, EveryEditIsInTheBytesAsItIsMade) {
    RomDocument document;
    open(document, RomBuilder::Standard());
    document.jumpTo(1);
    // Offset of the phase on screen within the image, where phases lie one after another. It is
    // worked out at each call because some steps change the current phase.
    const auto shownAt = [&] {
        return static_cast<std::size_t>(standard::kFirstPhase +
                                        document.currentPhase() * kLevelBytes);
    };
    LevelBytes filled{};
    filled.fill(0x9A);
    // The steps run in order on one document, and each undo or redo acts on what the earlier rows
    // left. The two paints have no beginStroke between them, so they form one step that a single
    // undo takes back.
    const struct {
        const char* name;
        std::function<void()> act;
        bool cellsOnly;
    } steps[] = {
        {"paint one cell", [&] { paint(document, 7, 11); }, true},
        {"paint more of the stroke", [&] { paint(document, 94, 3); }, true},
        {"tool edit",
         [&] {
             LevelGrid grid = document.grid();
             grid[40] = 6;
             grid[41] = 6;
             document.editCells(grid, QStringLiteral("Line"));
         },
         true},
        {"undo the tool edit", [&] { document.undoStack()->undo(); }, true},
        {"undo the stroke from another phase",
         [&] {
             // The document is on phase 0 when the undo runs, yet the stroke was made in phase 1;
             // the checks after the step look at whichever phase is then shown.
             document.jumpTo(0);
             document.undoStack()->undo();
         },
         true},
        {"redo the stroke", [&] { document.undoStack()->redo(); }, true},
        {"import into this phase", [&] { document.importLevel(1, filled); }, false},
        {"undo the import", [&] { document.undoStack()->undo(); }, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // Taken before the step runs. For cell edits the shown phase is then packed into this
        // copy, so the copy can equal the document's bytes only if nothing outside that phase
        // changed.
        ByteArray expected = document.bytes();
        step.act();
        EXPECT_EQ(LoadLevel(ConstPackedLevel(document.bytes().data() + shownAt(), kLevelBytes)),
                  document.grid());
        if (step.cellsOnly) {
            StoreLevel(document.grid(), PackedLevel(expected.data() + shownAt(), kLevelBytes));
            EXPECT_EQ(document.bytes(), expected) << "a byte outside the phase changed";
        }
    }
    // Nothing to store before a save: the file gets the phase as shown.
    document.save();
    EXPECT_EQ(ReadWholeFile(document.fileName()), document.bytes());
}

TEST_F(RomDocumentTest, PagingWrapsAndKeepsTheEditsOfThePhaseLeft) {
    struct Case {
        const char* name;
        int phases;
        int start;
        bool forward;
        int expected;
    };
    // With three phases, forward from index 2 gives 0 and back from 0 gives 2. With one phase both
    // directions stay at 0.
    const Case cases[] = {
        {"forward from the last", 3, 2, true, 0}, {"back from the first", 3, 0, false, 2},
        {"forward in the middle", 3, 1, true, 2}, {"one phase forward", 1, 0, true, 0},
        {"one phase back", 1, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RomBuilder image = RomBuilder::Standard();
        image.layout().NumberOfLevels = c.phases;
        RomDocument document;
        open(document, image);
        document.jumpTo(c.start);
        // Painted just before paging away, so an edit kept only in the view would be lost here.
        paint(document, 95, 13);
        c.forward ? document.pageForward() : document.pageBack();
        EXPECT_EQ(document.currentPhase(), c.expected);
        // Two cells share a byte, with the odd one in the low nibble: cell 95 lies in byte 95 / 2
        // = 47.
        EXPECT_EQ(document.phaseBytes(c.start)[47] & 0x0F, 13);
    }
}

TEST_F(RomDocumentTest, JumpKeepsThePhaseWithinTheImage) {
    RomDocument document;
    open(document, RomBuilder::Standard());
    // Out-of-range requests are clamped, not wrapped as paging is: -5 shows 0, and 99 shows the
    // last phase. Only the first entry spells out std::pair, and the element type is deduced from
    // it.
    for (const auto& [asked, shown] : {std::pair{-5, 0}, {1, 1}, {99, standard::kPhases - 1}}) {
        document.jumpTo(asked);
        EXPECT_EQ(document.currentPhase(), shown) << asked;
    }
}

TEST_F(RomDocumentTest, ImportReloadsOnlyThePhaseOnScreen) {
    RomDocument document;
    open(document, RomBuilder::Standard());
    LevelBytes bytes{};
    bytes.fill(0x77);
    // A mark in the phase on screen; it must still be there after the import into phase 1, which
    // shows that the grid was not touched.
    paint(document, 0, 1);
    EXPECT_FALSE(document.importLevel(1, bytes));
    EXPECT_EQ(document.grid()[0], 1);
    EXPECT_EQ(document.phaseBytes(1), bytes);
    // importLevel returns true when the phase on screen is the one replaced. Each byte 0x77
    // unpacks to two cells of type 7.
    EXPECT_TRUE(document.importLevel(0, bytes));
    EXPECT_EQ(document.grid()[0], 7);
}

TEST_F(RomDocumentTest, ClosedDocumentReachesNoBytes) {
    RomDocument document;
    open(document, RomBuilder::Standard());
    document.close();
    EXPECT_FALSE(document.isOpen());
    // The block sheet answers with null once closed, whereas the calls that need the image's bytes
    // throw.
    EXPECT_EQ(document.blockSheet(), nullptr);
    EXPECT_THROW(document.phaseBytes(0), Error);
    EXPECT_THROW(document.importLevel(0, {}), Error);
    EXPECT_THROW(document.startingLives(), Error);
    EXPECT_THROW(document.setStartingLives(3), Error);
}

// One press-to-release stroke is one undo step, whatever it paints; a new
// stroke is a new step, and a paint that changes nothing adds none.
TEST_F(RomDocumentTest, StrokesMergeIntoOneStep) {
    RomDocument document;
    open(document, RomBuilder::Standard());
    const LevelGrid before = document.grid();
    QUndoStack& stack = *document.undoStack();

    document.beginStroke();
    // Painting a cell with the type it already has reports 0 changed cells and must not leave an
    // empty step on the stack.
    EXPECT_EQ(document.paintCells({QPoint(0, 0)}, before[0]), 0);
    EXPECT_EQ(stack.count(), 0);
    // Cell 2 is painted twice but counted once, so the step text says 3 cells, not 4.
    for (int cell : {1, 2, 3, 2}) {
        paint(document, cell, 15);
    }
    EXPECT_EQ(stack.count(), 1);
    EXPECT_EQ(stack.undoText(), QStringLiteral("Paint 3 Cells in Phase 1"));

    // Without this call the next paint would merge into the step above, and the count would stay
    // at 1.
    document.beginStroke();
    paint(document, 20, 14);
    EXPECT_EQ(stack.count(), 2);
    EXPECT_EQ(stack.undoText(), QStringLiteral("Paint 1 Cell in Phase 1"));

    stack.undo();
    stack.undo();
    EXPECT_EQ(document.grid(), before);
    // Brings back the first stroke only, so cell 20, painted in the second, still has its old
    // type.
    stack.redo();
    EXPECT_EQ(document.grid()[1], 15);
    EXPECT_EQ(document.grid()[3], 15);
    EXPECT_EQ(document.grid()[20], before[20]);
}

// Rewriting the phase on screen as a whole is told apart from editing its
// cells, so that what marks its cells (a selection) can go with them.
TEST_F(RomDocumentTest, ReplacingThePhaseOnScreenIsToldApartFromCellEdits) {
    RomDocument document;
    open(document, RomBuilder::Standard());
    QSignalSpy replaced(&document, &RomDocument::phaseReplaced);
    LevelBytes filled{};
    filled.fill(0x45);
    // A sequence on one document that starts on phase 0; replaces is the number of phaseReplaced
    // signals each step must send. Undoing or redoing an import counts like the import itself,
    // whereas undoing a cell edit sends none.
    const struct {
        const char* name;
        std::function<void()> act;
        int replaces;
    } steps[] = {
        {"paint", [&] { paint(document, 3, 9); }, 0},
        {"tool edit",
         [&] {
             LevelGrid grid = document.grid();
             grid[4] = static_cast<std::uint8_t>(grid[4] ^ 1);
             document.editCells(grid, QStringLiteral("Fill"));
         },
         0},
        {"undo a cell edit", [&] { document.undoStack()->undo(); }, 0},
        {"import into another phase", [&] { document.importLevel(2, filled); }, 0},
        {"lives", [&] { document.setStartingLives(6); }, 0},
        {"import into this phase", [&] { document.importLevel(0, filled); }, 1},
        {"undo it", [&] { document.undoStack()->undo(); }, 1},
        {"redo it", [&] { document.undoStack()->redo(); }, 1},
        {"replace every byte",
         [&] {
             ByteArray bytes = document.bytes();
             // XOR with 0x11 flips the lowest bit of both nibbles, so both cells in the first byte
             // of the phase on screen change.
             bytes[static_cast<std::size_t>(standard::kFirstPhase)] ^= 0x11;
             document.replaceBytes(bytes, QStringLiteral("Restore Point"));
         },
         1},
        {"replace every byte but this phase's",
         [&] {
             ByteArray bytes = document.bytes();
             // One phase further on: this is the first byte of phase 1. replaceBytes gets the
             // whole image here too, but the phase on screen stays the same, so no signal is due.
             bytes[static_cast<std::size_t>(standard::kFirstPhase + kLevelBytes)] ^= 0x11;
             document.replaceBytes(bytes, QStringLiteral("Restore Point"));
         },
         0},
        {"undo it too", [&] { document.undoStack()->undo(); }, 0},
        {"page", [&] { document.pageForward(); }, 0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // The spy collects across steps, so it is emptied before each one to count that step's
        // signals alone.
        replaced.clear();
        step.act();
        EXPECT_EQ(replaced.count(), step.replaces);
    }
}

// A tool's edit is one step named after it, holding only the cells that
// changed; undoing it from another phase shows its phase first.
TEST_F(RomDocumentTest, ToolEditIsOneNamedStepOfTheChangedCells) {
    RomDocument document;
    open(document, RomBuilder::Standard());
    const LevelGrid before = document.grid();
    QUndoStack& stack = *document.undoStack();
    // Passing the grid unchanged returns 0, the number of cells that differ.
    EXPECT_EQ(document.editCells(before, QStringLiteral("Fill")), 0);
    EXPECT_EQ(stack.count(), 0) << "no change, no step";

    LevelGrid after = before;
    // XOR with a nonzero number always changes the cell, so exactly two cells differ from before.
    after[5] = static_cast<std::uint8_t>(before[5] ^ 1);
    after[90] = static_cast<std::uint8_t>(before[90] ^ 2);
    QList<int> announced;
    // Keeps only the latest list sent, so it is checked before the undo and redo below can send
    // another.
    QObject::connect(&document, &RomDocument::cellsChanged,
                     [&](const QList<int>& cells) { announced = cells; });
    EXPECT_EQ(document.editCells(after, QStringLiteral("Line")), 2);
    EXPECT_EQ(document.grid(), after);
    EXPECT_EQ(announced, (QList<int>{5, 90}));
    EXPECT_EQ(stack.count(), 1);
    EXPECT_EQ(stack.undoText(), QStringLiteral("Line in Phase 1"));

    // Leaves the edited phase, so that the undo has to bring phase 0 back on screen.
    document.pageForward();
    stack.undo();
    EXPECT_EQ(document.currentPhase(), 0);
    EXPECT_EQ(document.grid(), before);
    stack.redo();
    document.save();
    // phaseBytes returns the packed form, so the expected grid is packed by a lambda that is
    // called on the spot.
    EXPECT_EQ(document.phaseBytes(0), [&] {
        LevelBytes packed{};
        StoreLevel(after, PackedLevel(packed));
        return packed;
    }());
}

// Undo and redo show the phase they change first; after any mix of edits,
// undos, redos and pages, what is saved is what the views showed.
TEST_F(RomDocumentTest, UndoAcrossPhasesAndSavesAgreeWithTheView) {
    RomDocument document;
    open(document, RomBuilder::Standard());
    QSignalSpy phases(&document, &RomDocument::phaseChanged);
    QUndoStack& stack = *document.undoStack();

    // Puts three steps on the stack: the stroke in phase 2, the import into phase 1 and the lives.
    // They are undone in reverse, starting from phase 0, which none of them touched.
    document.jumpTo(2);
    document.beginStroke();
    paint(document, 5, 12);
    LevelBytes imported{};
    imported.fill(0x34);
    document.importLevel(1, imported);
    document.setStartingLives(7);
    document.jumpTo(0);
    // Drops the signals of the setup, so the count of 2 below covers the undos alone: none for the
    // lives, one for the import, one for the stroke.
    phases.clear();

    stack.undo(); // lives: no phase to show
    EXPECT_EQ(document.currentPhase(), 0);
    stack.undo(); // the import into phase 2 (index 1)
    EXPECT_EQ(document.currentPhase(), 1);
    EXPECT_EQ(document.phaseBytes(1), StandardPhaseBytes(1));
    stack.undo(); // the stroke in phase 3 (index 2)
    EXPECT_EQ(document.currentPhase(), 2);
    EXPECT_EQ(document.grid(), standard::StandardGrid(2));
    EXPECT_EQ(phases.count(), 2);
    EXPECT_FALSE(document.isModified());

    // Brings back the stroke and then the import; the lives step stays undone.
    stack.redo();
    stack.redo();
    document.pageForward();
    document.save();
    EXPECT_FALSE(document.isModified());
    const ByteArray saved = ReadWholeFile(document.fileName());
    EXPECT_EQ(saved, document.bytes());
    EXPECT_EQ(document.phaseBytes(1), imported);
    EXPECT_EQ(document.phaseBytes(2)[2] & 0x0F, 12); // cell 5: the low nibble

    // Undone after the save: modified again, and the next save holds it.
    stack.undo();
    EXPECT_TRUE(document.isModified());
    document.save();
    EXPECT_EQ(ReadWholeFile(document.fileName()), document.bytes());
    EXPECT_EQ(document.phaseBytes(1), StandardPhaseBytes(1));
}

// Modified exactly while the stack is away from its clean index; opening
// and closing start afresh.
TEST_F(RomDocumentTest, ModifiedFollowsTheCleanState) {
    RomDocument document;
    // Watches from before the open, so the signals of the whole life of the document are
    // collected.
    QSignalSpy modified(&document, &RomDocument::modifiedChanged);
    open(document, RomBuilder::Standard());
    EXPECT_FALSE(document.isModified());
    // The cast lets 255 wrap to 0, which still differs from the old value, so a step is always
    // made.
    document.setStartingLives(static_cast<std::uint8_t>(document.startingLives() + 1));
    EXPECT_TRUE(document.isModified());
    document.undoStack()->undo();
    EXPECT_FALSE(document.isModified());
    // Leaves the document modified, so that closing has a state to reset.
    document.undoStack()->redo();
    document.close();
    EXPECT_FALSE(document.isModified());
    EXPECT_FALSE(document.undoStack()->canUndo());
    // Reading the last entry of an empty list is not allowed, so the test stops here if no signal
    // came.
    ASSERT_FALSE(modified.isEmpty());
    EXPECT_FALSE(modified.last().at(0).toBool());
}

// Setting the lives to what they are adds no step.
TEST_F(RomDocumentTest, SaveAsMovesToTheNewFileAndAFailedOneStaysOnTheOld) {
    RomDocument document;
    open(document, RomBuilder::Standard());
    const QString first = document.fileName();
    paint(document, 0, 9);
    // The folder named missing does not exist, so the copy cannot be created; the document must
    // keep its old name and its unsaved edit.
    EXPECT_THROW(document.saveAs(dir.filePath(QStringLiteral("missing/copy.nes"))), Error);
    EXPECT_EQ(document.fileName(), first);
    EXPECT_TRUE(document.isModified());

    // Created after the failed attempt, so the single signal expected belongs to the save that
    // worked.
    QSignalSpy saved(&document, &RomDocument::saved);
    const QString copy = dir.filePath(QStringLiteral("copy.nes"));
    document.saveAs(copy);
    EXPECT_EQ(document.fileName(), copy);
    EXPECT_EQ(ReadWholeFile(copy), document.bytes());
    EXPECT_EQ(document.savedBytes(), document.bytes());
    // The edit went into the copy alone; the first file still holds the bytes it was written with.
    EXPECT_EQ(ReadWholeFile(first), RomBuilder::Standard().bytes());
    EXPECT_FALSE(document.isModified());
    // The document's own write must not be taken for a change made by someone else.
    EXPECT_FALSE(document.fileChangedOnDisk());
    EXPECT_EQ(saved.count(), 1);
}

TEST_F(RomDocumentTest, RevertIsOneStepAfterWhichTheImageMatchesItsFile) {
    RomDocument document;
    open(document, RomBuilder::Standard());
    const ByteArray onDisk = document.bytes();
    paint(document, 0, 9);
    // The edits lie in two phases, so the revert has to restore more than the phase on screen.
    document.jumpTo(1);
    paint(document, 3, 4);
    const ByteArray edited = document.bytes();

    document.revert();
    EXPECT_EQ(document.bytes(), onDisk);
    EXPECT_EQ(document.currentPhase(), 1);
    EXPECT_EQ(document.grid(), standard::StandardGrid(1));
    // Clean again although a step was added, because the image now equals its file. One undo
    // brings back the edits of both phases and with them the modified state.
    EXPECT_FALSE(document.isModified());
    document.undoStack()->undo();
    EXPECT_EQ(document.bytes(), edited);
    EXPECT_TRUE(document.isModified());
    document.undoStack()->redo();
    EXPECT_FALSE(document.isModified());

    // Nothing to revert: no step.
    const int steps = document.undoStack()->count();
    document.revert();
    EXPECT_EQ(document.undoStack()->count(), steps);
}

TEST_F(RomDocumentTest, ChangedPhasesListsThePhasesWhoseBytesDiffer) {
    RomDocument document;
    open(document, RomBuilder::Standard());
    const ByteArray before = document.bytes();
    // Phase 2 is changed first and phase 0 second, yet the list is expected in ascending order.
    // The paint goes to phase 0, which is still on screen.
    document.importLevel(2, StandardPhaseBytes(0));
    paint(document, 5, 9);
    EXPECT_EQ(ChangedPhases(document.layout(), before, document.bytes()), (QList<int>{0, 2}));
    EXPECT_TRUE(ChangedPhases(document.layout(), before, before).isEmpty());
}

TEST_F(RomDocumentTest, LivesStepTextAndNoStepForTheSameValue) {
    RomDocument document;
    open(document, RomBuilder::Standard());
    const std::uint8_t lives = document.startingLives();
    document.setStartingLives(lives);
    EXPECT_EQ(document.undoStack()->count(), 0);
    // The text expected below uses the plain sum, while the value set is cut to a byte; the two
    // agree as long as the starting value is at most 253.
    document.setStartingLives(static_cast<std::uint8_t>(lives + 2));
    EXPECT_EQ(document.undoStack()->undoText(),
              QStringLiteral("Starting Lives %1 \u2192 %2").arg(lives).arg(lives + 2));
}

} // namespace
} // namespace brickyard::fixtures
