// The selected cells as a set: a rectangle, its inverse, and what the editor
// asks of either (bounds, whether it is a rectangle, the cells a Delete
// clears).
#include <gtest/gtest.h>

#include "core/editing/CellSelection.h"
#include "core/editing/GridRegion.h"

namespace brickyard {
namespace {

// 12 columns by 8 rows, 96 cells.
const QRect kWholeGrid(0, 0, kGridColumns, kGridRows);

TEST(CellSelectionTest, InvertingHoldsExactlyTheOtherCells) {
    struct Case {
        const char* name;
        QRect selected;
        int invertedCount;
        QRect invertedBounds;
        bool invertedIsRectangle;
    };
    // An empty selection counts as a rectangle and has the null QRect as its bounds. QRect(3, 2,
    // 4, 3) takes out 12 cells but touches no edge, so the bounds of the rest stay the whole grid.
    // QRect(10, 6, 5, 5) reaches past the grid and keeps columns 10 and 11 of rows 6 and 7, which
    // is 4 cells.
    const Case cases[] = {
        {"nothing", QRect(), kGridCells, kWholeGrid, true},
        {"everything", kWholeGrid, 0, QRect(), true},
        {"a middle block", QRect(3, 2, 4, 3), kGridCells - 12, kWholeGrid, false},
        {"the left half", QRect(0, 0, 6, kGridRows), kGridCells / 2, QRect(6, 0, 6, kGridRows),
         true},
        {"a corner cell", QRect(11, 7, 1, 1), kGridCells - 1, kWholeGrid, false},
        {"clipped to the grid", QRect(10, 6, 5, 5), kGridCells - 4, kWholeGrid, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CellSelection selection = CellSelection::fromRect(c.selected);
        const CellSelection inverse = selection.inverted();
        EXPECT_EQ(inverse.cells().size(), c.invertedCount);
        EXPECT_EQ(inverse.bounds(), c.invertedBounds);
        EXPECT_EQ(inverse.isRectangle(), c.invertedIsRectangle);
        EXPECT_EQ(inverse.isEmpty(), c.invertedCount == 0);
        for (int row = 0; row < kGridRows; ++row) {
            for (int column = 0; column < kGridColumns; ++column) {
                const QPoint cell(column, row);
                // Exactly one of the two sets holds each cell; the count and bounds alone would
                // not show a misplaced one.
                ASSERT_NE(inverse.contains(cell), selection.contains(cell)) << column << "," << row;
            }
        }
        EXPECT_EQ(inverse.inverted(), selection);
    }
}

TEST(CellSelectionTest, ARectangleKeepsItsShape) {
    const CellSelection selection = CellSelection::fromRect(QRect(2, 1, 3, 2));
    EXPECT_TRUE(selection.isRectangle());
    EXPECT_EQ(selection.bounds(), QRect(2, 1, 3, 2));
    // Cells come row by row, left to right, and this comparison depends on that order.
    EXPECT_EQ(selection.cells(), QList<QPoint>({{2, 1}, {3, 1}, {4, 1}, {2, 2}, {3, 2}, {4, 2}}));
    EXPECT_FALSE(selection.contains(QPoint(5, 1)));
    // Asking about a cell off the grid is allowed and gives false.
    EXPECT_FALSE(selection.contains(QPoint(-1, 1)));
    EXPECT_EQ(CellSelection::fromRect(QRect()), CellSelection());
    EXPECT_NE(selection, CellSelection::fromRect(QRect(2, 1, 3, 1)));
}

TEST(CellSelectionTest, FillingASetChangesOnlyItsCells) {
    LevelGrid grid{};
    grid.fill(7);
    const CellSelection around = CellSelection::fromRect(QRect(1, 1, 2, 2)).inverted();
    const LevelGrid filled = FillCells(grid, around, 0);
    for (int index = 0; index < kGridCells; ++index) {
        // The grid is stored row by row: index 13 is column 1, row 1, one of the 4 cells that keep
        // their 7 while the other 92 become 0.
        const QPoint cell(index % kGridColumns, index / kGridColumns);
        EXPECT_EQ(filled[static_cast<std::size_t>(index)], around.contains(cell) ? 0 : 7)
            << cell.x() << "," << cell.y();
    }
}

} // namespace
} // namespace brickyard
