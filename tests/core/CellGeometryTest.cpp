/*
 * Checks how pixel positions turn into cells of 16 by 32 pixels, for a single point and for the
 * line between two points.
 */
#include "core/graphics/CellGeometry.h"

#include <gtest/gtest.h>

namespace brickyard {
namespace {

TEST(CellGeometryTest, CellUnderAPosition) {
    EXPECT_EQ(CellAt({0, 0}), QPoint(0, 0));
    EXPECT_EQ(CellAt({15, 31}), QPoint(0, 0));
    EXPECT_EQ(CellAt({16, 32}), QPoint(1, 1));
    // A little outside the top-left still counts as the first cell.
    EXPECT_EQ(CellAt({-3, -3}), QPoint(0, 0));
    // As in division that rounds toward zero: -3 / 16 is 0, but -16 / 16 is -1.
    EXPECT_EQ(CellAt({-16, 0}), QPoint(-1, 0));
}

TEST(CellGeometryTest, LinePassesEveryCellItCrossesOnce) {
    const struct {
        const char* name;
        QPoint from;
        QPoint to;
        QList<QPoint> cells;
    } cases[] = {
        {"same cell", {3, 3}, {10, 20}, {{0, 0}}},
        {"across a row in one move",
         {8, 8},
         {184, 8},
         {{0, 0},
          {1, 0},
          {2, 0},
          {3, 0},
          {4, 0},
          {5, 0},
          {6, 0},
          {7, 0},
          {8, 0},
          {9, 0},
          {10, 0},
          {11, 0}}},
        {"backwards down a column",
         {8, 250},
         {8, 8},
         {{0, 7}, {0, 6}, {0, 5}, {0, 4}, {0, 3}, {0, 2}, {0, 1}, {0, 0}}},
        {"diagonal", {0, 0}, {47, 80}, {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}}},
    };
    // In the diagonal case the line reaches x = 16 at y = 27, before it reaches y = 32, so (1, 0)
    // comes before (1, 1).
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<QPoint> cells = CellsAlong(c.from, c.to);
        EXPECT_EQ(cells, c.cells);
    }
}

} // namespace
} // namespace brickyard
