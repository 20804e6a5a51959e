/*
 * Finds the cells a fill should touch and writes a block type into them. The two searches only
 * read the grid and return cell lists, which WithCells can then apply to its own copy, leaving the
 * caller's grid as it was.
 */
#include "core/editing/FloodFill.h"

#include <array>

#include "core/editing/GridShapes.h"

namespace brickyard {

namespace {

std::size_t indexOf(QPoint cell) {
    return static_cast<std::size_t>(cell.y() * kGridColumns + cell.x());
}

} // namespace

QList<QPoint> FloodFillCells(const LevelGrid& grid, QPoint start) {
    QList<QPoint> cells;
    if (!IsOnGrid(start)) {
        return cells;
    }
    const std::uint8_t type = grid[indexOf(start)];
    std::array<bool, kGridCells> seen{};
    seen[indexOf(start)] = true;
    cells.append(start);
    // The list is its own queue: breadth first from the start cell.
    for (qsizetype next = 0; next < cells.size(); ++next) {
        // Taken by value, because the append below may reallocate the list.
        const QPoint at = cells.at(next);
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint neighbour = at + step;
            // The grid test guards both lookups, as a step off the left edge would index the row
            // above. Cells are marked when queued, not when visited, or one reached from two
            // neighbours would be listed twice.
            if (IsOnGrid(neighbour) && !seen[indexOf(neighbour)] &&
                grid[indexOf(neighbour)] == type) {
                seen[indexOf(neighbour)] = true;
                cells.append(neighbour);
            }
        }
    }
    return cells;
}

QList<QPoint> CellsOfType(const LevelGrid& grid, std::uint8_t type) {
    QList<QPoint> cells;
    for (int row = 0; row < kGridRows; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            if (grid[indexOf({column, row})] == type) {
                cells.append({column, row});
            }
        }
    }
    return cells;
}

LevelGrid WithCells(LevelGrid grid, const QList<QPoint>& cells, std::uint8_t type) {
    for (const QPoint cell : cells) {
        if (IsOnGrid(cell)) {
            grid[indexOf(cell)] = type;
        }
    }
    return grid;
}

} // namespace brickyard
