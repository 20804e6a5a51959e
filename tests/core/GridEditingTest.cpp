// The editing tools' work on the phase grid: shapes, fills, regions, flips,
// moves and the region's text form.
#include <array>

#include <gtest/gtest.h>

#include "core/Error.h"
#include "core/editing/FloodFill.h"
#include "core/editing/GridRegion.h"
#include "core/editing/GridShapes.h"
#include "core/editing/ReplaceBlocks.h"

namespace brickyard {
namespace {

using Rows = std::array<const char*, kGridRows>;

// A grid drawn as 8 rows of 12 hex digits.
LevelGrid GridOf(const Rows& rows) {
    LevelGrid grid{};
    for (int row = 0; row < kGridRows; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            const char digit = rows[static_cast<std::size_t>(row)][column];
            // Cells lie row by row, so column 4 of row 3 is index 3 * 12 + 4 = 40. A character
            // that is not a hex digit becomes 0 without notice, because toInt returns 0 when it
            // fails.
            grid[static_cast<std::size_t>(row * kGridColumns + column)] =
                static_cast<std::uint8_t>(QString(QChar::fromLatin1(digit)).toInt(nullptr, 16));
        }
    }
    return grid;
}

// Draws a grid in the form Rows uses, with a newline after each row, so that a failed comparison
// prints two pictures instead of 96 numbers.
std::string TextOf(const LevelGrid& grid) {
    std::string text;
    for (int row = 0; row < kGridRows; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            // The type is the index into the digits, so a cell must hold 0 to 15; a larger value
            // would read past the last digit.
            text += "0123456789ABCDEF"[grid[static_cast<std::size_t>(row * kGridColumns + column)]];
        }
        text += '\n';
    }
    return text;
}

// The drawing is chosen for its borders: a closed ring of 1s around two 0 cells, a ring of 2s that
// shuts off the top left corner, a ring of 3s against the right edge, and a lone A that shows
// which way a flip went. The tests below count on these exact places, so a changed digit here
// changes their expected grids too.
const Rows kSample = {
    "000011110000", //
    "0A0010010000", //
    "000011110000", //
    "222200000333", //
    "200200000303", //
    "222200000333", //
    "000000000000", //
    "555555555555", //
};

// Points are column first, then row. The list keeps the drawing order, so a line from column 3 to
// column 0 starts with 3. On the shallow slope the row at column 2 is exactly 0.5, and the
// expected cells round it up to row 1. Cells off the grid are left out, not moved to the edge:
// columns 10 to 13 leave just 10 and 11.
TEST(GridEditingTest, LineCellsRunFromStartToEndInsideTheGrid) {
    const struct {
        const char* name;
        QPoint from;
        QPoint to;
        QList<QPoint> cells;
    } cases[] = {
        {"one cell", {3, 3}, {3, 3}, {{3, 3}}},
        {"along a row backwards", {3, 1}, {0, 1}, {{3, 1}, {2, 1}, {1, 1}, {0, 1}}},
        {"down a column", {5, 0}, {5, 2}, {{5, 0}, {5, 1}, {5, 2}}},
        {"diagonal", {0, 0}, {2, 2}, {{0, 0}, {1, 1}, {2, 2}}},
        {"shallow slope", {0, 0}, {4, 1}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}}},
        {"leaves the grid on the right", {10, 0}, {13, 0}, {{10, 0}, {11, 0}}},
        {"wholly off the grid", {-3, -1}, {-1, -1}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LineCells(c.from, c.to), c.cells);
    }
}

// The two corners may come in either order; the cells still run row by row from the top left.
// Clipping comes after the outline is formed: columns 10 to 12 lose column 12, and column 11 does
// not become an edge in its place. With two rows that cannot be seen in the cells, since both rows
// are edges in full.
TEST(GridEditingTest, RectangleCellsAreItsOutlineOrAllOfIt) {
    const struct {
        const char* name;
        QPoint corner;
        QPoint opposite;
        bool filled;
        QList<QPoint> cells;
    } cases[] = {
        {"one cell", {2, 2}, {2, 2}, false, {{2, 2}}},
        {"3 x 3 outline from the bottom right",
         {2, 2},
         {0, 0},
         false,
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}},
        {"3 x 2 filled", {0, 0}, {2, 1}, true, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}},
        {"clipped at the right: no closing edge",
         {10, 0},
         {12, 1},
         false,
         {{10, 0}, {11, 0}, {10, 1}, {11, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RectangleCells(c.corner, c.opposite, c.filled), c.cells);
    }
    // Columns 9 to 13 are cut to 9 to 11 and rows 0 to 2 stay, which gives 3 by 3.
    EXPECT_EQ(SpannedCells({13, 2}, {9, 0}), QRect(9, 0, 3, 3));
    // isNull asks for a width and a height of 0, which is stricter than isEmpty.
    EXPECT_TRUE(SpannedCells({-3, -2}, {-1, -1}).isNull());
}

// The second case is the one that tells four neighbours from eight. Column 3 of row 2 and column 4
// of row 3 are both 0 and touch only at a corner, so a fill that went diagonally would leak from
// the walled corner into the open floor. The replacement type differs from the start type in each
// case, so a cell that was missed stays visible in the picture.
TEST(GridEditingTest, FloodFillTakesTheFourConnectedAreaOfTheStartType) {
    const struct {
        const char* name;
        QPoint start;
        std::uint8_t type;
        Rows expected;
    } cases[] = {
        {"inside a closed ring",
         {5, 1},
         7,
         {"000011110000", "0A0017710000", "000011110000", "222200000333", "200200000303",
          "222200000333", "000000000000", "555555555555"}},
        {"the corner walled in by the ring and the 2s, around the odd cell",
         {0, 0},
         9,
         {"999911110000", "9A9910010000", "999911110000", "222200000333", "200200000303",
          "222200000333", "000000000000", "555555555555"}},
        {"the open floor flows around the 3s' ring but not into it",
         {11, 6},
         9,
         {"000011119999", "0A0010019999", "000011119999", "222299999333", "200299999303",
          "222299999333", "999999999999", "555555555555"}},
        {"a single odd cell",
         {1, 1},
         4,
         {"000011110000", "040010010000", "000011110000", "222200000333", "200200000303",
          "222200000333", "000000000000", "555555555555"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LevelGrid grid = GridOf(kSample);
        const QList<QPoint> cells = FloodFillCells(grid, c.start);
        // Stops the test before first() is called on an empty list. Apart from the start cell, the
        // order of the cells is left open, as only the resulting grid is compared.
        ASSERT_FALSE(cells.isEmpty());
        EXPECT_EQ(cells.first(), c.start);
        EXPECT_EQ(TextOf(WithCells(grid, cells, c.type)), TextOf(GridOf(c.expected)));
    }
    // Column 12 is one past the last, so there is no start type and nothing to fill.
    EXPECT_TRUE(FloodFillCells(GridOf(kSample), {12, 0}).isEmpty());
}

TEST(GridEditingTest, ReplaceAndCellsOfTypeCoverTheWholePhase) {
    const LevelGrid grid = GridOf(kSample);
    // The ring of 3s has 3 + 2 + 3 cells.
    EXPECT_EQ(CellsOfType(grid, 3).size(), 8);
    EXPECT_EQ(TextOf(ReplaceBlockType(grid, 2, 0xC)),
              TextOf(GridOf({"000011110000", "0A0010010000", "000011110000", "CCCC00000333",
                             "C00C00000303", "CCCC00000333", "000000000000", "555555555555"})));
    EXPECT_EQ(ReplaceBlockType(grid, 0xE, 1), grid);
}

// Each phase is 48 bytes with two cells to a byte, so 0x22 is two cells of type 2 and becomes
// 0x77. The phases take bytes 4 to 51 and 54 to 101. The bytes before, between and after them hold
// 0x22 as well, so a replacement that ran over the whole image would show up there.
TEST(GridEditingTest, ReplaceInPhasesChangesOnlyThePhaseBytes) {
    RomLayout layout;
    layout.NumberOfLevels = 2;
    layout.LevelOffsets[0] = 4;
    layout.LevelOffsets[1] = 4 + kLevelBytes + 2;
    ByteArray image(static_cast<std::size_t>(4 + 2 * kLevelBytes + 6), 0x22);
    const ByteArray replaced = ReplaceBlockTypeInPhases(image, layout, 2, 7);
    for (std::size_t at = 0; at < image.size(); ++at) {
        const bool inPhase = (at >= 4 && at < 4 + kLevelBytes) ||
                             (at >= 4 + kLevelBytes + 2 && at < 4 + 2 * kLevelBytes + 2);
        EXPECT_EQ(replaced[at], inPhase ? 0x77 : 0x22) << at;
    }
    // The image has 106 bytes, so the second phase now starts at 96, inside the image, but would
    // end at 144. Checking the start alone would not catch it.
    layout.LevelOffsets[1] = static_cast<std::int32_t>(image.size()) - 10;
    EXPECT_THROW(ReplaceBlockTypeInPhases(image, layout, 2, 7), Error);
}

TEST(GridEditingTest, RegionsCopyPasteMoveAndFlipWithClipping) {
    const LevelGrid grid = GridOf(kSample);
    const GridRegion ring = CopyRegion(grid, QRect(4, 0, 4, 3));
    EXPECT_EQ(ring.columns, 4);
    EXPECT_EQ(ring.rows, 3);
    EXPECT_EQ(ring.at(1, 1), 0);
    EXPECT_EQ(CopyRegion(grid, QRect(10, 6, 5, 5)).columns, 2) << "clipped to the grid";

    // Every case starts from the same unchanged grid. A paste writes the region's 0 cells too: at
    // column 10, row 6 the ring's hole puts a 0 over a 5. The move by two overlaps its own source
    // in columns 2 and 3, so the cells must be copied before the old place is cleared. Cells
    // pushed off the grid are lost: of the 3s moved right by two, only their left column remains,
    // in column 11.
    const struct {
        const char* name;
        LevelGrid result;
        Rows expected;
    } cases[] = {
        {"paste in the corner, clipped",
         PasteRegion(grid, ring, {10, 6}),
         {"000011110000", "0A0010010000", "000011110000", "222200000333", "200200000303",
          "222200000333", "000000000011", "555555555510"}},
        {"paste off the top left",
         PasteRegion(grid, ring, {-2, -1}),
         {"010011110000", "110010010000", "000011110000", "222200000333", "200200000303",
          "222200000333", "000000000000", "555555555555"}},
        {"move right by two: what it leaves takes 0",
         MoveRegion(grid, QRect(0, 3, 4, 3), {2, 0}),
         {"000011110000", "0A0010010000", "000011110000", "002222000333", "002002000303",
          "002222000333", "000000000000", "555555555555"}},
        {"move partly off the grid",
         MoveRegion(grid, QRect(9, 3, 3, 3), {2, 1}),
         {"000011110000", "0A0010010000", "000011110000", "222200000000", "200200000003",
          "222200000003", "000000000003", "555555555555"}},
        {"flip left to right",
         FlipRegion(grid, QRect(0, 0, 4, 2), Qt::Horizontal),
         {"000011110000", "00A010010000", "000011110000", "222200000333", "200200000303",
          "222200000333", "000000000000", "555555555555"}},
        {"flip the whole phase top to bottom",
         FlipRegion(grid, QRect(0, 0, kGridColumns, kGridRows), Qt::Vertical),
         {"555555555555", "000000000000", "222200000333", "200200000303", "222200000333",
          "000011110000", "0A0010010000", "000011110000"}},
        {"fill a rectangle",
         FillCells(grid, QRect(8, 3, 4, 3), 0),
         {"000011110000", "0A0010010000", "000011110000", "222200000000", "200200000000",
          "222200000000", "000000000000", "555555555555"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextOf(c.result), TextOf(GridOf(c.expected)));
    }
}

TEST(GridEditingTest, RegionTextGoesThereAndBack) {
    const GridRegion region = CopyRegion(GridOf(kSample), QRect(0, 0, 3, 2));
    EXPECT_EQ(RegionToText(region), QStringLiteral("Brickyard region 3x2:\n000\n0A0"));
    EXPECT_EQ(RegionFromText(RegionToText(region)), region);
    const GridRegion whole = CopyRegion(GridOf(kSample), QRect(0, 0, 12, 8));
    EXPECT_EQ(RegionFromText(RegionToText(whole)), whole);
    // The reader accepts CRLF line ends, blanks around a line, empty lines at both ends and lower
    // case digits; the written form has none of these.
    EXPECT_EQ(RegionFromText(QStringLiteral("\r\n  Brickyard region 3x2:  \r\n 000\r\n0a0 \n\n")),
              region)
        << "as a chat message may carry it";
}

// Paste in Place puts cells back where they were copied from: the text says
// where, for people as well, and a text without it still reads.
TEST(GridEditingTest, RegionTextKeepsWhereItWasCopiedFrom) {
    const GridRegion region = CopyRegion(GridOf(kSample), QRect(4, 2, 3, 2));
    // The text counts from 1 and names the row first, while QPoint counts from 0 and holds the
    // column first: (4, 2) becomes row 3, column 5.
    EXPECT_EQ(RegionToText(region, QPoint(4, 2)),
              QStringLiteral("Brickyard region 3x2 at row 3, column 5:\n111\n000"));
    const struct {
        const char* name;
        QString text;
        std::optional<QPoint> origin;
    } cases[] = {
        {"as written", RegionToText(region, QPoint(4, 2)), QPoint(4, 2)},
        {"the last cell", QStringLiteral("Brickyard region 1x1 at row 8, column 12:\n5"),
         QPoint(11, 7)},
        {"no place", RegionToText(region), std::nullopt},
        {"a row past the grid", QStringLiteral("Brickyard region 1x1 at row 9, column 1:\n5"),
         std::nullopt},
        {"row 0", QStringLiteral("Brickyard region 1x1 at row 0, column 1:\n5"), std::nullopt},
    };
    // A place off the grid costs only the origin; the region itself must still be read, hence the
    // check on it before the origin is compared.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<GridRegion> read = RegionFromText(c.text);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(RegionOrigin(c.text), c.origin);
    }
    EXPECT_EQ(RegionFromText(RegionToText(region, QPoint(4, 2))), region);
}

// The header must agree with the rows that follow, and the size must fit the grid. The 13x1 and
// 1x9 texts have just the rows their headers promise, so nothing but the size is wrong with them.
// The very long text begins with a good 1x1 region, yet the 5000 blanks after it make the whole
// text refused, although a few trailing blank lines are accepted.
TEST(GridEditingTest, RegionTextRefusesAnythingElse) {
    const struct {
        const char* name;
        QString text;
    } cases[] = {
        {"empty", QString()},
        {"no header", QStringLiteral("000\n0A0")},
        {"too few rows", QStringLiteral("Brickyard region 3x2:\n000")},
        {"too many rows", QStringLiteral("Brickyard region 3x1:\n000\n000")},
        {"short row", QStringLiteral("Brickyard region 3x2:\n000\n00")},
        {"not a digit", QStringLiteral("Brickyard region 3x2:\n000\n0G0")},
        {"a blank inside a row", QStringLiteral("Brickyard region 3x2:\n000\n0 0")},
        {"wider than the grid", QStringLiteral("Brickyard region 13x1:\n0000000000000")},
        {"taller than the grid",
         QStringLiteral("Brickyard region 1x9:\n0\n0\n0\n0\n0\n0\n0\n0\n0")},
        {"no size", QStringLiteral("Brickyard region 0x0:")},
        {"a huge size", QStringLiteral("Brickyard region 99999999x1:\n0")},
        {"very long", QStringLiteral("Brickyard region 1x1:\n0\n") + QString(5000, u' ')},
        {"a phase", QStringLiteral("Brickyard phase: 00")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(RegionFromText(c.text).has_value());
    }
}

} // namespace
} // namespace brickyard
