// The selected cells as document state: every change an undo step (a run of
// changes one step), undo and redo bring it back, it never counts as an
// unsaved change, and it goes with the phase it marks.

#include <functional>

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QUndoStack>

#include "core/document/RomDocument.h"
#include "core/editing/CellSelection.h"
#include "support/RomBuilder.h"
#include "support/TempDir.h"

namespace brickyard::fixtures {
namespace {

const QRect kCells(2, 1, 3, 2);
const QRect kOther(6, 4, 2, 3);

class DocumentSelectionTest : public ::testing::Test {
protected:
    DocumentSelectionTest() {
        const RomBuilder image = RomBuilder::Standard();
        document.open(dir.writeFile(QStringLiteral("level.nes"), image.bytes()),
                      dir.writeText(QStringLiteral("description.ini"), image.descriptionText()),
                      LoadDefaultPalette());
    }

    QUndoStack& stack() { return *document.undoStack(); }
    void paint(QPoint cell, std::uint8_t type) {
        document.beginStroke();
        document.paintCells({cell}, type);
    }
    static LevelGrid withCell(LevelGrid grid, QPoint cell, std::uint8_t type) {
        grid[static_cast<std::size_t>(cell.y() * kGridColumns + cell.x())] = type;
        return grid;
    }

    TempDir dir;
    RomDocument document;
};

TEST_F(DocumentSelectionTest, UndoAndRedoBringTheSelectionBack) {
    QSignalSpy shown(&document, &RomDocument::selectionChanged);
    document.select(kCells);
    EXPECT_EQ(document.selection(), kCells);
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(0).toRect(), kCells);
    EXPECT_EQ(stack().undoText(), QStringLiteral("Change Selection in Phase 1"));

    stack().undo();
    EXPECT_EQ(document.selection(), QRect());
    EXPECT_EQ(shown.count(), 2);
    stack().redo();
    EXPECT_EQ(document.selection(), kCells);
    EXPECT_EQ(document.grid(), standard::StandardGrid(0));
}

// A drag reports the selection at every step; together with the changes
// that follow before the next edit it is one step, and a run that ends where
// it began leaves none.
TEST_F(DocumentSelectionTest, ARunOfChangesBetweenEditsIsOneStep) {
    paint({0, 0}, 9);
    document.select(kCells);
    document.select(kOther);
    document.select(kCells.united(kOther));
    ASSERT_EQ(stack().count(), 2);
    stack().undo();
    EXPECT_EQ(document.selection(), QRect());
    EXPECT_EQ(document.grid(), withCell(standard::StandardGrid(0), {0, 0}, 9));
    stack().redo();
    EXPECT_EQ(document.selection(), kCells.united(kOther));

    document.clearSelection();
    EXPECT_EQ(stack().count(), 1) << "selected and dropped again: no step";
    EXPECT_EQ(stack().undoText(), QStringLiteral("Paint 1 Cell in Phase 1"));

    // An edit between two selections keeps them apart.
    document.select(kCells);
    paint({1, 0}, 9);
    document.select(kOther);
    EXPECT_EQ(stack().count(), 4);
    stack().undo();
    EXPECT_EQ(document.selection(), kCells);
}

TEST_F(DocumentSelectionTest, SelectionIsClippedToTheGrid) {
    const struct {
        const char* name;
        QRect asked;
        QRect selected;
    } cases[] = {
        {"Inside", kCells, kCells},
        {"OverTheBottomRight", QRect(10, 6, 5, 5), QRect(10, 6, 2, 2)},
        {"OffTheGrid", QRect(-5, 0, 3, 3), QRect()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        document.clearSelection();
        document.select(c.asked);
        EXPECT_EQ(document.selection(), c.selected);
    }
}

// Selecting changes nothing of the image: it neither makes the image
// modified nor takes that away, wherever the saved state lies.
TEST_F(DocumentSelectionTest, SelectingNeverCountsAsAChange) {
    QSignalSpy modified(&document, &RomDocument::modifiedChanged);
    document.select(kCells);
    EXPECT_FALSE(document.isModified());
    stack().undo();
    EXPECT_FALSE(document.isModified());
    stack().redo();
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(modified.count(), 0);

    paint({0, 0}, 9);
    EXPECT_TRUE(document.isModified());
    document.select(kOther);
    EXPECT_TRUE(document.isModified());
    document.save();
    EXPECT_FALSE(document.isModified());
    document.select(kCells);
    EXPECT_FALSE(document.isModified());
    stack().undo();
    EXPECT_EQ(document.selection(), kOther);
    EXPECT_FALSE(document.isModified()) << "back at the save";
    stack().undo();
    EXPECT_EQ(document.selection(), kCells);
    EXPECT_FALSE(document.isModified()) << "the selection made before the save";
    stack().undo();
    EXPECT_TRUE(document.isModified()) << "the paint undone";
    ASSERT_FALSE(modified.isEmpty());
    EXPECT_TRUE(modified.constLast().at(0).toBool());

    // A selection made in place of one undone past the save takes away the
    // stack's saved state, not the image's.
    document.select(kOther);
    document.save();
    stack().undo();
    EXPECT_FALSE(document.isModified());
    document.select(kCells);
    EXPECT_FALSE(document.isModified());
    EXPECT_FALSE(modified.constLast().at(0).toBool());
}

TEST_F(DocumentSelectionTest, TheSelectionGoesWithThePhaseItMarks) {
    const struct {
        const char* name;
        std::function<void(RomDocument&)> act;
        bool keeps;
    } cases[] = {
        {"PageForward", [](RomDocument& d) { d.pageForward(); }, false},
        {"JumpToThisPhase", [](RomDocument& d) { d.jumpTo(0); }, true},
        {"ImportIntoThisPhase", [](RomDocument& d) { d.importLevel(0, LevelBytes{}); }, false},
        {"ImportIntoAnother", [](RomDocument& d) { d.importLevel(3, LevelBytes{}); }, true},
        {"StartingLives", [](RomDocument& d) { d.setStartingLives(7); }, true},
        {"Close", [](RomDocument& d) { d.close(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        document.open(document.fileName(), document.descriptionFileName(), LoadDefaultPalette());
        document.select(kCells);
        const int steps = stack().count();
        QSignalSpy shown(&document, &RomDocument::selectionChanged);
        c.act(document);
        EXPECT_EQ(document.selection(), c.keeps ? kCells : QRect());
        EXPECT_EQ(shown.isEmpty(), c.keeps);
        if (document.isOpen()) {
            EXPECT_LE(stack().count(), steps + 1) << "dropping it is no step of its own";
        }
    }
}

// Undoing a selection made in another phase shows that phase, as undoing an
// edit there does.
TEST_F(DocumentSelectionTest, UndoShowsThePhaseOfTheSelection) {
    document.pageForward();
    document.select(kCells);
    document.pageForward();
    ASSERT_EQ(document.selection(), QRect());
    stack().undo();
    EXPECT_EQ(document.currentPhase(), 1);
    EXPECT_EQ(document.selection(), QRect());
    document.pageForward();
    stack().redo();
    EXPECT_EQ(document.currentPhase(), 1);
    EXPECT_EQ(document.selection(), kCells);
}

// A move or a paste takes the selection along with its cells: one step.
TEST_F(DocumentSelectionTest, AnEditWithItsSelectionIsOneStep) {
    document.select(kCells);
    const LevelGrid moved = withCell(standard::StandardGrid(0), {5, 5}, 9);
    EXPECT_EQ(document.editCellsAndSelect(moved, QStringLiteral("Move"), kOther), 1);
    EXPECT_EQ(document.selection(), kOther);
    EXPECT_EQ(stack().count(), 2);
    EXPECT_EQ(stack().undoText(), QStringLiteral("Move in Phase 1"));
    EXPECT_TRUE(document.isModified());

    stack().undo();
    EXPECT_EQ(document.grid(), standard::StandardGrid(0));
    EXPECT_EQ(document.selection(), kCells);
    stack().redo();
    EXPECT_EQ(document.grid(), moved);
    EXPECT_EQ(document.selection(), kOther);

    // Cells that already hold what the edit puts there: only the selection
    // changes, as a selection step.
    EXPECT_EQ(document.editCellsAndSelect(moved, QStringLiteral("Paste"), kCells), 0);
    EXPECT_EQ(document.selection(), kCells);
    EXPECT_EQ(stack().undoText(), QStringLiteral("Change Selection in Phase 1"));
    EXPECT_EQ(stack().count(), 3);
}

// Inverting selects every other cell of the phase, as a step of its own
// after an edit; a second inversion brings the rectangle back.
TEST_F(DocumentSelectionTest, InvertingIsAnUndoStep) {
    document.select(kCells);
    paint({0, 0}, 9);
    document.invertSelection();
    EXPECT_EQ(document.selectedCells(), CellSelection::fromRect(kCells).inverted());
    EXPECT_EQ(document.selection(), QRect(0, 0, kGridColumns, kGridRows));
    EXPECT_EQ(stack().count(), 3);
    EXPECT_EQ(stack().undoText(), QStringLiteral("Change Selection in Phase 1"));

    stack().undo();
    EXPECT_EQ(document.selectedCells(), CellSelection::fromRect(kCells));
    stack().redo();
    EXPECT_EQ(document.selectedCells(), CellSelection::fromRect(kCells).inverted());
    document.invertSelection();
    EXPECT_EQ(document.selection(), kCells);
    EXPECT_EQ(stack().count(), 2) << "inverted and back again: no step";
}

} // namespace
} // namespace brickyard::fixtures
