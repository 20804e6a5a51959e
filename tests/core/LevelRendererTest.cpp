/*
 * Checks how a level becomes a picture: SheetCellFor picks a sheet cell for each grid cell from
 * its type and the cells above and below, and DrawLevel copies those cells and lays grid lines
 * over them. The test sheet writes its own coordinates into its pixels, so a drawn pixel tells
 * which sheet cell it came from. The choice of cells is tested first by table, and the drawing
 * tests then rely on SheetCellFor for what they expect. The block picker and ScaleOpaque are
 * checked pixel by pixel as well.
 */
#include "core/graphics/LevelRenderer.h"

#include <cstdint>
#include <iterator>
#include <ostream>
#include <utility>
#include <vector>

#include <QImage>
#include <gtest/gtest.h>

#include "support/RomBuilder.h"

namespace brickyard {

// Readable cells in failure messages.
static void PrintTo(const SheetCell& cell, std::ostream* os) {
    *os << "(" << cell.column << ", " << cell.row << ")";
}

namespace {

using fixtures::GridWith;

// A sheet whose every pixel says where it lies: column and row of its cell
// in the alpha byte, its place inside the cell in red and green. Alpha
// varies on purpose, to show that cells are copied unchanged.
Colour NumberedPixel(SheetCell cell, int x, int y) {
    // Place (1, 1) of sheet cell (3, 2) gives 0x3201015A. Column and row have four bits each, so
    // neither may exceed 15.
    return static_cast<Colour>(cell.column) << 28 | static_cast<Colour>(cell.row) << 24 |
           static_cast<Colour>(y) << 16 | static_cast<Colour>(x) << 8 | 0x5Au;
}

QImage NumberedSheet() {
    QImage sheet(kSheetWidth, kSheetHeight, QImage::Format_ARGB32);
    for (int y = 0; y < kSheetHeight; ++y) {
        auto* line = reinterpret_cast<Colour*>(sheet.scanLine(y));
        for (int x = 0; x < kSheetWidth; ++x) {
            line[x] =
                NumberedPixel({x / kCellWidth, y / kCellHeight}, x % kCellWidth, y % kCellHeight);
        }
    }
    return sheet;
}

// Reads the stored 32 bits with no conversion, so alpha counts in comparisons. The image must have
// 32-bit pixels and the position must lie inside it.
Colour Raw(const QImage& image, int x, int y) {
    return reinterpret_cast<const Colour*>(image.constScanLine(y))[x];
}

// A line takes the first pixel column or row of a cell, except at the picture's left and top
// edges. So x 16 is on a line, while 0 and 15 are not.
bool OnGridline(int x, int y) {
    return (x % kCellWidth == 0 && x > 0) || (y % kCellHeight == 0 && y > 0);
}

// The sheet cell that level cell (row, column) is a copy of, judged by every
// pixel off the grid lines; (-1, -1) when it is no single cell's copy.
SheetCell Shown(const QImage& level, int row, int column) {
    // The pixel at (1, 1) inside the cell is off the grid lines in every cell, so its alpha byte
    // can name the sheet cell. The loop then holds the other pixels against that guess; a black
    // cell fails there, because its low byte is not 0x5A.
    const Colour first = Raw(level, column * kCellWidth + 1, row * kCellHeight + 1);
    const SheetCell cell{static_cast<int>(first >> 28), static_cast<int>(first >> 24 & 0xF)};
    for (int y = 0; y < kCellHeight; ++y) {
        for (int x = 0; x < kCellWidth; ++x) {
            const int lx = column * kCellWidth + x;
            const int ly = row * kCellHeight + y;
            if (!OnGridline(lx, ly) && Raw(level, lx, ly) != NumberedPixel(cell, x, y)) {
                return {-1, -1};
            }
        }
    }
    return cell;
}

struct JoinCase {
    const char* name;
    // Rows that are not listed stay 0.
    std::vector<std::pair<int, std::uint8_t>> column; // (row, type) of the tested column
    int row;
    SheetCell expected;
};

// The expected cells follow from the neighbours in the same column. For types other than 1 and 5
// the sheet column is the type, and the sheet row is 1 if a 1 or 5 lies below, else 0. A 1 uses
// (0, 3) over another 1, (1, 1) over a 5 and (1, 0) otherwise. A 5 in a run uses (3, 2) at the
// top, (2, 2) in the middle and (0, 2) at the bottom, or (1, 2) if the run stands on a 1. A lone 5
// uses (5, 0), or (5, 1) over a 1.
TEST(LevelRendererTest, JoinsTypes1And5ToTheirNeighbours) {
    const JoinCase cases[] = {
        {"run of three 5s: top", {{2, 5}, {3, 5}, {4, 5}}, 2, {3, 2}},
        {"run of three 5s: middle", {{2, 5}, {3, 5}, {4, 5}}, 3, {2, 2}},
        {"run of three 5s: bottom", {{2, 5}, {3, 5}, {4, 5}}, 4, {0, 2}},
        {"0 over a run of 5s", {{2, 5}, {3, 5}, {4, 5}}, 1, {0, 1}},
        {"0 under a run of 5s", {{2, 5}, {3, 5}, {4, 5}}, 5, {0, 0}},
        {"5 in row 0 over 5", {{0, 5}, {1, 5}}, 0, {3, 2}},
        {"5 in row 0 over 1", {{0, 5}, {1, 1}}, 0, {5, 1}},
        {"5 in row 7 under 5", {{6, 5}, {7, 5}}, 7, {0, 2}},
        {"5 in row 7 under 1", {{6, 1}, {7, 5}}, 7, {5, 0}},
        {"5 in row 7 alone", {{7, 5}}, 7, {5, 0}},
        {"5 alone", {{3, 5}}, 3, {5, 0}},
        {"5 under 1 over 5", {{2, 1}, {3, 5}, {4, 5}}, 3, {3, 2}},
        {"5 under 5 over 1", {{2, 5}, {3, 5}, {4, 1}}, 3, {1, 2}},
        {"5 under 1 over 1", {{2, 1}, {3, 5}, {4, 1}}, 3, {5, 1}},
        {"5 under 0 over 1", {{3, 5}, {4, 1}}, 3, {5, 1}},
        {"stack of 1s: top", {{3, 1}, {4, 1}, {5, 1}}, 3, {0, 3}},
        {"stack of 1s: middle", {{3, 1}, {4, 1}, {5, 1}}, 4, {0, 3}},
        {"stack of 1s: lowest", {{3, 1}, {4, 1}, {5, 1}}, 5, {1, 0}},
        {"lowest 1 over 5", {{3, 1}, {4, 1}, {5, 5}}, 4, {1, 1}},
        {"1 under 5", {{2, 5}, {3, 1}}, 3, {1, 0}},
        {"1 in row 0 over 1", {{0, 1}, {1, 1}}, 0, {0, 3}},
        {"1 in row 7 under 1", {{6, 1}, {7, 1}}, 7, {1, 0}},
        {"1 in row 6 over 1 in row 7", {{6, 1}, {7, 1}}, 6, {0, 3}},
        {"7 over 1", {{2, 7}, {3, 1}}, 2, {7, 1}},
        {"9 over 5", {{2, 9}, {3, 5}}, 2, {9, 1}},
        {"15 over 5", {{2, 15}, {3, 5}}, 2, {15, 1}},
        {"0 in row 6 over 1", {{7, 1}}, 6, {0, 1}},
        {"9 over 7", {{2, 9}, {3, 7}}, 2, {9, 0}},
        {"12 in row 7", {{7, 12}}, 7, {12, 0}},
        {"12 in row 7 under 1", {{6, 1}, {7, 12}}, 7, {12, 0}},
        {"14 under 5", {{2, 5}, {3, 14}}, 3, {14, 0}},
    };
    constexpr int kColumn = 4;
    for (const JoinCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Full columns of 5s and 1s beside the tested one must not count.
        LevelGrid grid{};
        for (int r = 0; r < kGridRows; ++r) {
            grid[static_cast<std::size_t>(r * kGridColumns + kColumn - 1)] = 5;
            grid[static_cast<std::size_t>(r * kGridColumns + kColumn + 1)] = 1;
        }
        for (const auto& [row, type] : c.column) {
            grid[static_cast<std::size_t>(row * kGridColumns + kColumn)] = type;
        }
        EXPECT_EQ(SheetCellFor(grid, c.row, kColumn), c.expected);
    }
}

TEST(LevelRendererTest, LevelIsCopiesOfSheetCells) {
    const QImage sheet = NumberedSheet();
    for (int phase = 0; phase < fixtures::standard::kPhases; ++phase) {
        SCOPED_TRACE(phase);
        const LevelGrid grid = fixtures::standard::StandardGrid(phase);
        const QImage level = DrawLevel(grid, &sheet, false, 4);
        ASSERT_EQ(level.size(), QSize(kLevelWidth, kLevelHeight));
        ASSERT_EQ(level.format(), QImage::Format_ARGB32);
        for (int r = 0; r < kGridRows; ++r) {
            for (int c = 0; c < kGridColumns; ++c) {
                // The drawing is compared with SheetCellFor itself, so this shows that both agree;
                // whether the choice is right is settled by the table test above.
                EXPECT_EQ(Shown(level, r, c), SheetCellFor(grid, r, c)) << r << "," << c;
            }
        }
        // Off the grid lines too: the corners keep their cells' pixels.
        EXPECT_EQ(Raw(level, 0, 0), NumberedPixel(SheetCellFor(grid, 0, 0), 0, 0));
        // Pixel (16, 32) is the first pixel of cell (1, 1). Shown skips it as a grid line
        // position, even in a drawing without lines.
        EXPECT_EQ(Raw(level, 16, 32), NumberedPixel(SheetCellFor(grid, 1, 1), 0, 0));
    }
    // The run in phase 1, column 2, as the game draws it.
    const QImage level = DrawLevel(fixtures::standard::StandardGrid(1), &sheet, false, 4);
    // Row 1 is a 0 above the run, and rows 2 to 4 are the top, middle and bottom of three 5s.
    EXPECT_EQ(Shown(level, 1, 2), (SheetCell{0, 1}));
    EXPECT_EQ(Shown(level, 2, 2), (SheetCell{3, 2}));
    EXPECT_EQ(Shown(level, 3, 2), (SheetCell{2, 2}));
    EXPECT_EQ(Shown(level, 4, 2), (SheetCell{0, 2}));
}

TEST(LevelRendererTest, GridLinesInTheChosenColour) {
    struct Case {
        const char* name;
        bool show;
        std::uint8_t colour;
        Colour expected; // 0: no grid lines
    };
    // Colour numbers 0 to 21 have an entry, and higher ones fall back to white. The
    // half-transparent entries must be stored as they are, not blended with the cell beneath.
    const Case cases[] = {
        {"off", false, 11, 0},
        {"white", true, 4, 0xFFFFFFFF},
        {"black", true, 0, 0xFF000000},
        {"red", true, 11, 0xFFFF0000},
        {"aqua", true, 16, 0xFF00FFFF},
        {"half-transparent white unchanged", true, 17, 0x7FFFFFFF},
        {"last entry", true, 21, 0x7F0000FF},
        {"22 has no entry: white", true, 22, 0xFFFFFFFF},
        {"30 has no entry: white", true, 30, 0xFFFFFFFF},
        {"255 has no entry: white", true, 255, 0xFFFFFFFF},
    };
    const QImage sheet = NumberedSheet();
    const LevelGrid grid = fixtures::standard::StandardGrid(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage level = DrawLevel(grid, &sheet, c.show, c.colour);
        // Wrong pixels are counted and reported once; a check per pixel could print 49152 failures
        // for a single mistake.
        int wrong = 0;
        for (int y = 0; y < kLevelHeight; ++y) {
            for (int x = 0; x < kLevelWidth; ++x) {
                const SheetCell cell = SheetCellFor(grid, y / kCellHeight, x / kCellWidth);
                const Colour expected = c.show && OnGridline(x, y)
                                            ? c.expected
                                            : NumberedPixel(cell, x % kCellWidth, y % kCellHeight);
                wrong += Raw(level, x, y) != expected;
            }
        }
        EXPECT_EQ(wrong, 0);
        if (c.show) {
            // These four points lie on the first and last lines of each direction: x 16 and 176, y
            // 32 and 224. They are written out as numbers, so they also hold OnGridline to
            // account.
            EXPECT_EQ(Raw(level, 16, 0), c.expected);
            EXPECT_EQ(Raw(level, 0, 32), c.expected);
            EXPECT_EQ(Raw(level, 176, 255), c.expected);
            EXPECT_EQ(Raw(level, 191, 224), c.expected);
        }
        // The first and last pixels of the picture keep their cells' pixels, since the lines run
        // between cells and form no outer border.
        EXPECT_EQ(Raw(level, 0, 0), NumberedPixel(SheetCellFor(grid, 0, 0), 0, 0));
        EXPECT_EQ(Raw(level, 191, 255), NumberedPixel(SheetCellFor(grid, 7, 11), 15, 31));
    }
}

TEST(LevelRendererTest, WithoutSheetCellsAreBlack) {
    const LevelGrid grid = fixtures::standard::StandardGrid(1);
    const QImage nullSheet;
    // No sheet and an empty sheet image must give the same result.
    for (const QImage* sheet : {static_cast<const QImage*>(nullptr), &nullSheet}) {
        const QImage level = DrawLevel(grid, sheet, true, 4);
        ASSERT_EQ(level.size(), QSize(kLevelWidth, kLevelHeight));
        for (int y = 0; y < kLevelHeight; ++y) {
            for (int x = 0; x < kLevelWidth; ++x) {
                // The cells are 0 throughout, alpha included, so this black is fully transparent.
                ASSERT_EQ(Raw(level, x, y), OnGridline(x, y) ? 0xFFFFFFFFu : 0u) << x << "," << y;
            }
        }
        const QImage picker = DrawBlockPicker(sheet, 3);
        // Type 3 sits in the second row and column of the picker, with its corner at (16, 32). The
        // points checked are its frame, a pixel in another cell, the edge just inside the frame,
        // and the first pixel within the edge.
        EXPECT_EQ(Raw(picker, 16, 32), kSelectionFrameColour);
        EXPECT_EQ(Raw(picker, 1, 33), 0u);
        EXPECT_EQ(Raw(picker, 17, 33), kSelectionEdgeColour);
        EXPECT_EQ(Raw(picker, 18, 34), 0u);
    }
}

TEST(LevelRendererTest, PickerFramesTheSelectedType) {
    struct Case {
        int selected;
        int left;
        int top;
    };
    // The picker has two columns, so type 6 is at row 3 on the left, at y 96, and type 15 at row 7
    // on the right, at (16, 224).
    const Case cases[] = {{0, 0, 0}, {1, 16, 0}, {6, 0, 96}, {15, 16, 224}};
    const QImage sheet = NumberedSheet();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        const QImage picker = DrawBlockPicker(&sheet, c.selected);
        ASSERT_EQ(picker.size(), QSize(kPickerWidth, kPickerHeight));
        int wrong = 0;
        for (int y = 0; y < kPickerHeight; ++y) {
            for (int x = 0; x < kPickerWidth; ++x) {
                const bool inCell = x >= c.left && x < c.left + 16 && y >= c.top && y < c.top + 32;
                const bool frame =
                    inCell && (x == c.left || x == c.left + 15 || y == c.top || y == c.top + 31);
                // The edge is the ring one pixel inside the frame. Frame pixels are excluded first
                // because the edge's rows and columns also cross the frame, as at (left + 1, top).
                const bool edge =
                    inCell && !frame &&
                    (x == c.left + 1 || x == c.left + 14 || y == c.top + 1 || y == c.top + 30);
                // Picker cell (column, row) shows type 2 row + column, plain.
                const SheetCell plain{2 * (y / kCellHeight) + x / kCellWidth, 0};
                const Colour expected = frame ? kSelectionFrameColour
                                        : edge
                                            ? kSelectionEdgeColour
                                            : NumberedPixel(plain, x % kCellWidth, y % kCellHeight);
                wrong += Raw(picker, x, y) != expected;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

bool SameCell(const QImage& a, const QImage& b, int row, int column) {
    for (int y = row * kCellHeight; y < (row + 1) * kCellHeight; ++y) {
        for (int x = column * kCellWidth; x < (column + 1) * kCellWidth; ++x) {
            if (Raw(a, x, y) != Raw(b, x, y)) {
                return false;
            }
        }
    }
    return true;
}

// Sets each cell in turn to four types and demands that nothing changes beyond the cell itself and
// those directly above and below. A redraw of just these cells after an edit depends on this rule.
TEST(LevelRendererTest, EditingACellRedrawsOnlyItsColumnNeighbours) {
    const QImage sheet = NumberedSheet();
    // The pattern has 13 entries and a row has 12 cells, so each row is shifted by one against the
    // row above. Going down a column reads the pattern backwards: column 0 begins 5, 5, 12. This
    // gives the columns different neighbours to join.
    const std::uint8_t pattern[] = {5, 1, 5, 5, 0, 1, 1, 5, 9, 5, 1, 12, 5};
    LevelGrid grid{};
    for (std::size_t i = 0; i < grid.size(); ++i) {
        grid[i] = pattern[i % std::size(pattern)];
    }
    const QImage before = DrawLevel(grid, &sheet, false, 4);
    for (int r = 0; r < kGridRows; ++r) {
        for (int c = 0; c < kGridColumns; ++c) {
            for (const std::uint8_t type :
                 {std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{5}, std::uint8_t{14}}) {
                LevelGrid edited = grid;
                edited[static_cast<std::size_t>(r * kGridColumns + c)] = type;
                const QImage after = DrawLevel(edited, &sheet, false, 4);
                for (int rr = 0; rr < kGridRows; ++rr) {
                    for (int cc = 0; cc < kGridColumns; ++cc) {
                        // The cells allowed to change need not do so: setting a cell to the type
                        // it already has leaves the picture as it was.
                        const bool mayChange = cc == c && rr >= r - 1 && rr <= r + 1;
                        if (!mayChange) {
                            ASSERT_TRUE(SameCell(before, after, rr, cc))
                                << "setting (" << r << "," << c << ") to " << int{type}
                                << " changed (" << rr << "," << cc << ")";
                        }
                    }
                }
            }
        }
    }
}

TEST(LevelRendererTest, ScaleOpaqueEnlargesAndSetsAlpha) {
    QImage picture(2, 2, QImage::Format_ARGB32);
    // The four alpha values differ and must all become 0xFF while the colour bits stay as they
    // are. 0x01FFFFFF turns into 0xFFFFFFFF, with no scaling of the colour by its alpha.
    const Colour pixels[2][2] = {{0x00123456, 0x7FABCDEF}, {0xFF000000, 0x01FFFFFF}};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) {
            reinterpret_cast<Colour*>(picture.scanLine(y))[x] = pixels[y][x];
        }
    }
    for (const int factor : {1, 2, 3}) {
        SCOPED_TRACE(factor);
        const QImage scaled = ScaleOpaque(picture, factor);
        ASSERT_EQ(scaled.size(), QSize(2 * factor, 2 * factor));
        for (int y = 0; y < scaled.height(); ++y) {
            for (int x = 0; x < scaled.width(); ++x) {
                // Integer division leads back to the source pixel: at factor 3, (5, 2) comes from
                // (1, 0) and must be 0xFFABCDEF.
                EXPECT_EQ(Raw(scaled, x, y), pixels[y / factor][x / factor] | 0xFF000000u)
                    << x << "," << y;
            }
        }
    }
    const QImage level = DrawLevel(LevelGrid{}, nullptr, false, 4);
    // A level is 192 by 256 pixels, so both sides double.
    EXPECT_EQ(ScaleOpaque(level, 2).size(), QSize(384, 512));
}

} // namespace
} // namespace brickyard
