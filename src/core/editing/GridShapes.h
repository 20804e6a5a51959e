#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

namespace brickyard {

// Cells (column, row) of the phase grid that shape tools change. Every
// result lies inside the 12 x 8 grid and lists each cell once.

// The cell a position names, moved onto the nearest cell of the grid.
QPoint ClampedToGrid(QPoint cell);
// Whether a cell lies on the grid.
bool IsOnGrid(QPoint cell);

// The cells of the straight line between two cells, both ends included, in
// order from `from` (Bresenham). Cells off the grid are left out.
QList<QPoint> LineCells(QPoint from, QPoint to);

// The rectangle of cells two corner cells span, whichever corners they are,
// clipped to the grid; empty when nothing of it lies on the grid.
QRect SpannedCells(QPoint corner, QPoint opposite);

// The outline of the rectangle two corner cells span, or every cell of it
// when filled; in rows from the top.
QList<QPoint> RectangleCells(QPoint corner, QPoint opposite, bool filled);

} // namespace brickyard
