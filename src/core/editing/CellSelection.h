#pragma once

#include <bitset>

#include <QList>
#include <QPoint>
#include <QRect>

#include "core/rom/LevelCodec.h"

namespace brickyard {

// A set of cells of the grid (column, row): what the editor has selected.
// Most selections are a rectangle; inverting one gives a set of any shape.
class CellSelection {
public:
    CellSelection() = default;
    // The cells of a rectangle, clipped to the grid; a null rectangle is none.
    static CellSelection fromRect(QRect cells);

    bool isEmpty() const { return cells_.none(); }
    bool contains(QPoint cell) const;
    // The smallest rectangle around the cells; a null rectangle when empty.
    QRect bounds() const;
    // Whether the cells fill their bounds; nothing selected counts as one.
    bool isRectangle() const;
    // The cells of the grid this does not hold.
    CellSelection inverted() const;
    // Row by row, left to right.
    QList<QPoint> cells() const;

    friend bool operator==(const CellSelection&, const CellSelection&) = default;

private:
    std::bitset<kGridCells> cells_;
};

} // namespace brickyard
