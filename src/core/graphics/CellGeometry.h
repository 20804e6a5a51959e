#pragma once

#include <optional>

#include <QList>
#include <QPoint>

namespace brickyard {

// Grid cells under positions in level or picker picture pixels (a cell is
// 16 x 32). Division rounds toward zero, so a position a little left of or
// above a picture still counts as column or row 0.
QPoint CellAt(QPoint picturePixel);

// The grid cell (column, row) of the level picture at a position, by CellAt;
// nothing outside the 12 x 8 grid.
std::optional<QPoint> GridCellAt(QPoint picturePixel);
// The block type (0..15) the picker shows at a position, by CellAt; nothing
// outside the picker's 2 x 8 cells.
std::optional<int> PickerBlockAt(QPoint picturePixel);

// Every cell the straight line from one picture position to another passes
// through, in order from the first, each once: a fast drag paints no gaps.
QList<QPoint> CellsAlong(QPoint from, QPoint to);

} // namespace brickyard
