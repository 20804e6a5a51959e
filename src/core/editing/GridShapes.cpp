/*
 * Turns pairs of cells into the lines and rectangles drawn between them. Corners may come in
 * either order and may lie off the grid: shapes are worked out at full size and only then cut to
 * the grid, so clipping does not bend or move them.
 */
#include "core/editing/GridShapes.h"

#include <algorithm>
#include <cstdlib>

#include "core/rom/LevelCodec.h"

namespace brickyard {

namespace {

const QRect kGrid(0, 0, kGridColumns, kGridRows);

} // namespace

QPoint ClampedToGrid(QPoint cell) {
    return {std::clamp(cell.x(), 0, kGridColumns - 1), std::clamp(cell.y(), 0, kGridRows - 1)};
}

bool IsOnGrid(QPoint cell) {
    return kGrid.contains(cell);
}

QList<QPoint> LineCells(QPoint from, QPoint to) {
    QList<QPoint> cells;
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1;
    const int stepY = from.y() < to.y() ? 1 : -1;
    // Bresenham's line, with dy kept negative so one error term serves both axes. From (0, 0) to
    // (2, 1) the error starts at 1 and the cells are (0, 0), (1, 1), (2, 1).
    int error = dx + dy;
    QPoint at = from;
    for (;;) {
        if (IsOnGrid(at)) {
            cells.append(at);
        }
        // Tested after the append, so a line whose ends are equal still gives its one cell.
        if (at == to) {
            break;
        }
        // Fixed before either step, so both tests see the same error and one pass can move
        // diagonally.
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            at.rx() += stepX;
        }
        if (twice <= dx) {
            error += dx;
            at.ry() += stepY;
        }
    }
    return cells;
}

namespace {

// Qt's normalized() of a rectangle whose corners were given the wrong way
// round loses a row and a column: built from the corners' extremes instead.
QRect cornersRect(QPoint corner, QPoint opposite) {
    return QRect(QPoint(std::min(corner.x(), opposite.x()), std::min(corner.y(), opposite.y())),
                 QPoint(std::max(corner.x(), opposite.x()), std::max(corner.y(), opposite.y())));
}

} // namespace

QRect SpannedCells(QPoint corner, QPoint opposite) {
    const QRect spanned = cornersRect(corner, opposite) & kGrid;
    return spanned.isValid() ? spanned : QRect();
}

QList<QPoint> RectangleCells(QPoint corner, QPoint opposite, bool filled) {
    const QRect whole = cornersRect(corner, opposite);
    QList<QPoint> cells;
    for (int row = whole.top(); row <= whole.bottom(); ++row) {
        for (int column = whole.left(); column <= whole.right(); ++column) {
            // Edges are those of the unclipped rectangle, so a side lying off the grid is left
            // out, not redrawn along the border.
            const bool edge = row == whole.top() || row == whole.bottom() ||
                              column == whole.left() || column == whole.right();
            if ((filled || edge) && IsOnGrid({column, row})) {
                cells.append({column, row});
            }
        }
    }
    return cells;
}

} // namespace brickyard
