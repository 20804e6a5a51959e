/*
 * Holds a selection as one bit per grid cell, numbered row by row. The geometric queries build on
 * cells(), which turns set bits back into points: bounds() unites them and isRectangle() compares
 * their count with that area.
 */
#include "core/editing/CellSelection.h"

#include <cstddef>

namespace brickyard {

namespace {

bool OnGrid(QPoint cell) {
    return cell.x() >= 0 && cell.x() < kGridColumns && cell.y() >= 0 && cell.y() < kGridRows;
}

std::size_t IndexOf(QPoint cell) {
    return static_cast<std::size_t>(cell.y() * kGridColumns + cell.x());
}

} // namespace

CellSelection CellSelection::fromRect(QRect cells) {
    CellSelection selection;
    // A rectangle wholly off the grid clips to a null one, whose bottom lies above its top, so the
    // loops set nothing.
    const QRect clipped = cells & QRect(0, 0, kGridColumns, kGridRows);
    for (int row = clipped.top(); row <= clipped.bottom(); ++row) {
        for (int column = clipped.left(); column <= clipped.right(); ++column) {
            selection.cells_.set(IndexOf(QPoint(column, row)));
        }
    }
    return selection;
}

bool CellSelection::contains(QPoint cell) const {
    // The grid test must come first: column -1 of row 1 would otherwise index the last cell of row
    // 0.
    return OnGrid(cell) && cells_.test(IndexOf(cell));
}

QRect CellSelection::bounds() const {
    QRect around;
    for (const QPoint cell : cells()) {
        around |= QRect(cell, QSize(1, 1));
    }
    return around;
}

bool CellSelection::isRectangle() const {
    const QRect around = bounds();
    // Since no cell lies outside the bounds, equal counts mean there is no hole.
    return cells_.count() == static_cast<std::size_t>(around.width() * around.height());
}

CellSelection CellSelection::inverted() const {
    CellSelection other;
    other.cells_ = ~cells_;
    return other;
}

QList<QPoint> CellSelection::cells() const {
    QList<QPoint> held;
    for (int index = 0; index < kGridCells; ++index) {
        if (cells_.test(static_cast<std::size_t>(index))) {
            held.append(QPoint(index % kGridColumns, index / kGridColumns));
        }
    }
    return held;
}

} // namespace brickyard
