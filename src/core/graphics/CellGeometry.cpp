/*
 * Turns positions in the unscaled pictures into grid cells, picker block types and the cells under
 * a drag. The two bounded lookups and the line walk go through CellAt, so they round alike. CellAt
 * checks no bounds itself, so CellsAlong can return cells outside the grid.
 */
#include "core/graphics/CellGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/graphics/LevelRenderer.h"
#include "core/rom/BlockSheetPlan.h"
#include "core/rom/LevelCodec.h"

namespace brickyard {

QPoint CellAt(QPoint picturePixel) {
    return {picturePixel.x() / kCellWidth, picturePixel.y() / kCellHeight};
}

std::optional<QPoint> GridCellAt(QPoint picturePixel) {
    const QPoint cell = CellAt(picturePixel);
    if (cell.x() < 0 || cell.x() >= kGridColumns || cell.y() < 0 || cell.y() >= kGridRows) {
        return std::nullopt;
    }
    return cell;
}

std::optional<int> PickerBlockAt(QPoint picturePixel) {
    const QPoint cell = CellAt(picturePixel);
    if (cell.x() < 0 || cell.x() >= kPickerColumns || cell.y() < 0 || cell.y() >= kPickerRows) {
        return std::nullopt;
    }
    // Types run across the columns first: column 1, row 3 gives 1 + 3 * 2 = 7, the order in which
    // DrawBlockPicker places them.
    return cell.x() + cell.y() * kPickerColumns;
}

QList<QPoint> CellsAlong(QPoint from, QPoint to) {
    // One sample per pixel of the longer axis: a cell is at least 16 pixels
    // across, so no cell the line crosses is stepped over.
    const QPoint delta = to - from;
    const int steps = std::max(std::abs(delta.x()), std::abs(delta.y()));
    QList<QPoint> cells{CellAt(from)};
    // When both positions are the same, steps is 0, so the loop and its division are skipped.
    for (int i = 1; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const QPoint at(from.x() + static_cast<int>(std::lround(delta.x() * t)),
                        from.y() + static_cast<int>(std::lround(delta.y() * t)));
        const QPoint cell = CellAt(at);
        if (cell != cells.last()) {
            cells.append(cell);
        }
    }
    return cells;
}

} // namespace brickyard
