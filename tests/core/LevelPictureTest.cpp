/*
 * Checks that partial drawing gives the same pixels as drawing the whole. LevelPicture keeps a
 * drawn level and redraws cells after an edit; its image is compared with a fresh DrawLevel, and
 * the areas it reports with the cells that really differ. The scaling tests do the same for
 * enlarged areas against an enlargement of the full picture. They draw mostly from a sheet in
 * which no two pixels are alike, so a cell taken from the wrong place cannot pass unnoticed.
 */
#include "core/graphics/LevelPicture.h"

#include <cstdint>
#include <string>

#include <QImage>
#include <gtest/gtest.h>

#include "core/rom/BlockSheetPlan.h"
#include "support/RomBuilder.h"

namespace brickyard {
namespace {

// A sheet whose cells all differ: each pixel holds its sheet cell and place.
QImage DistinctSheet() {
    // The column goes in from bit 12 upwards and the row below it, so the two do not overlap while
    // the sheet is under 4096 pixels high.
    QImage sheet(kSheetWidth, kSheetHeight, QImage::Format_ARGB32);
    for (int y = 0; y < kSheetHeight; ++y) {
        auto* line = reinterpret_cast<Colour*>(sheet.scanLine(y));
        for (int x = 0; x < kSheetWidth; ++x) {
            line[x] = 0xFF000000u | static_cast<Colour>(x) << 12 | static_cast<Colour>(y);
        }
    }
    return sheet;
}

QRect CellRect(int row, int column) {
    return {column * kCellWidth, row * kCellHeight, kCellWidth, kCellHeight};
}

// The cells whose pixels differ between two level pictures.
QList<QRect> DifferingCells(const QImage& a, const QImage& b) {
    // Cells are collected row by row from the top left. Lists compare in order, so redrawCells
    // must report its areas in this order too, each cell once.
    QList<QRect> cells;
    for (int r = 0; r < kGridRows; ++r) {
        for (int c = 0; c < kGridColumns; ++c) {
            const QRect cell = CellRect(r, c);
            if (a.copy(cell) != b.copy(cell)) {
                cells.append(cell);
            }
        }
    }
    return cells;
}

struct Cell {
    int index; // row * 12 + column
    std::uint8_t type;
};

struct Edit {
    const char* name;
    QList<Cell> cells;
};

// Each edit redraws exactly the cells whose picture changes, and the
// picture then equals a whole new drawing, with and without grid lines.
TEST(LevelPictureTest, RedrawsExactlyTheCellsWhosePictureChanges) {
    const QImage sheet = DistinctSheet();
    // The edits build on one another, as the grid is not reset between them. SameTypeAgain
    // therefore changes nothing and must report no area. LadderRemoved clears row 3 and also
    // alters the 5 above it, which was joined to the 1 now gone. In ManyAtOnce the indices 13, 25,
    // 37, 49 and 61 are rows 1 to 5 of column 1, so the edited cells are each other's neighbours.
    const Edit edits[] = {
        {"PlainCell", {{5 * kGridColumns + 3, 7}}},
        {"LadderUnderABlock", {{4 * kGridColumns + 3, 1}}},
        {"LadderOnALadder", {{3 * kGridColumns + 3, 1}}},
        {"LadderTopJoinsBelow", {{2 * kGridColumns + 3, 5}}},
        {"SameTypeAgain", {{2 * kGridColumns + 3, 5}}},
        {"LadderRemoved", {{3 * kGridColumns + 3, 0}}},
        {"TopRow", {{0, 5}, {1, 1}}},
        {"BottomRow", {{7 * kGridColumns + 11, 5}}},
        {"ManyAtOnce", {{13, 5}, {25, 5}, {37, 1}, {49, 12}, {61, 5}}},
    };
    for (const bool gridlines : {false, true}) {
        LevelGrid grid = fixtures::standard::StandardGrid(1);
        LevelPicture picture;
        picture.draw(grid, &sheet, gridlines, 11);
        ASSERT_EQ(picture.image(), DrawLevel(grid, &sheet, gridlines, 11));
        for (const Edit& edit : edits) {
            SCOPED_TRACE(std::string(edit.name) + (gridlines ? " with grid lines" : ""));
            // A deep copy, so the redraw below cannot alter the picture kept for comparison.
            const QImage before = picture.image().copy();
            QList<int> changed;
            for (const Cell& cell : edit.cells) {
                grid[static_cast<std::size_t>(cell.index)] = cell.type;
                changed.append(cell.index);
            }
            // The grid already holds the new types here; the list just says which cells were set.
            // Neighbours that change along with them have to be found by redrawCells.
            const QList<QRect> areas = picture.redrawCells(grid, changed);
            const QImage expected = DrawLevel(grid, &sheet, gridlines, 11);
            ASSERT_EQ(picture.image(), expected);
            EXPECT_EQ(areas, DifferingCells(before, expected));
        }
    }
}

// With nothing drawn before, there is no sheet or grid line setting to reuse. The result is a full
// drawing without sheet or grid lines, reported as one area covering the level.
TEST(LevelPictureTest, WithoutADrawingRedrawsEverything) {
    const LevelGrid grid = fixtures::standard::StandardGrid(0);
    LevelPicture picture;
    const QList<QRect> areas = picture.redrawCells(grid, {3});
    EXPECT_EQ(areas, QList<QRect>{QRect(0, 0, kLevelWidth, kLevelHeight)});
    EXPECT_EQ(picture.image(), DrawLevel(grid, nullptr, false, kDefaultGridlineColour));
}

TEST(LevelPictureTest, CellsOutsideTheGridAreIgnored) {
    const QImage sheet = DistinctSheet();
    const LevelGrid grid = fixtures::standard::StandardGrid(0);
    LevelPicture picture;
    picture.draw(grid, &sheet, true, 4);
    // kGridCells is the first index past the end, so both edges of the valid range are tried.
    EXPECT_TRUE(picture.redrawCells(grid, {-1, kGridCells, 1000}).isEmpty());
    EXPECT_EQ(picture.image(), DrawLevel(grid, &sheet, true, 4));
}

TEST(LevelPictureTest, ScalingAnAreaMatchesScalingTheWhole) {
    const QImage level = DrawLevel(fixtures::standard::StandardGrid(1), nullptr, true, 11);
    for (const int factor : {1, 2, 3, 6}) {
        SCOPED_TRACE(factor);
        QImage whole = ScaleOpaque(level, factor);
        QImage parts(whole.size(), QImage::Format_RGB32);
        parts.fill(0);
        for (int r = 0; r < kGridRows; ++r) {
            for (int c = 0; c < kGridColumns; ++c) {
                // Each cell lands at its scaled place: cell (2, 3) starts at (48, 64) and at
                // factor 3 goes to (144, 192).
                ScaleOpaqueAreaInto(level, CellRect(r, c), factor, parts);
            }
        }
        EXPECT_EQ(parts, whole);
    }
}

// A view enlarges only the area it repaints, into a buffer of its own: the
// area lands where asked, opaque, and nothing else in the buffer changes.
TEST(LevelPictureTest, AnAreaScaledAnywhereMatchesItsPartOfTheWhole) {
    const QImage sheet = DistinctSheet();
    QImage level = DrawLevel(fixtures::standard::StandardGrid(1), &sheet, true, 11);
    // The left half transparent: the enlargement is opaque all the same.
    for (int y = 0; y < kLevelHeight; ++y) {
        auto* line = reinterpret_cast<Colour*>(level.scanLine(y));
        for (int x = 0; x < kLevelWidth / 2; ++x) {
            line[x] &= 0x00FFFFFFu;
        }
    }
    constexpr Colour kUntouched = 0xFF123456u;
    const struct {
        const char* what;
        QRect area;
        int factor;
        QPoint at;
        QSize target;
        bool drawn;
    } cases[] = {
        {"a cell at the buffer's corner", CellRect(2, 3), 2, {0, 0}, {64, 64}, true},
        {"an area across cells, inside", QRect(90, 20, 30, 40), 3, {5, 7}, {100, 130}, true},
        {"unscaled", QRect(0, 0, 192, 3), 1, {0, 1}, {192, 4}, true},
        {"the largest zoom, the last pixel", QRect(191, 255, 1, 1), 6, {6, 0}, {12, 6}, true},
        {"past the buffer's right edge", QRect(0, 0, 4, 4), 2, {1, 0}, {8, 8}, false},
        {"past the buffer's bottom edge", QRect(0, 0, 4, 4), 2, {0, 1}, {8, 8}, false},
        {"past the picture", QRect(190, 0, 4, 4), 2, {0, 0}, {8, 8}, false},
        {"left of the buffer", QRect(0, 0, 4, 4), 2, {-1, 0}, {8, 8}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QImage target(c.target, QImage::Format_RGB32);
        target.fill(kUntouched);
        QImage expected = target;
        if (c.drawn) {
            // The expected part is cut from an enlargement of the whole level, so position and
            // size are both multiplied. The last pixel at factor 6 is the 6 by 6 square at (1146,
            // 1530).
            const QImage part =
                ScaleOpaque(level, c.factor)
                    .copy(QRect(c.area.topLeft() * c.factor, c.area.size() * c.factor));
            for (int y = 0; y < part.height(); ++y) {
                for (int x = 0; x < part.width(); ++x) {
                    expected.setPixel(c.at + QPoint(x, y), part.pixel(x, y));
                }
            }
        }
        ScaleOpaqueAreaAt(level, c.area, c.factor, target, c.at);
        EXPECT_EQ(target, expected);
    }
}

} // namespace
} // namespace brickyard
