#pragma once

#include <cstdint>

#include <QList>
#include <QPoint>

#include "core/rom/LevelCodec.h"

namespace brickyard {

// The cells (column, row) of the 4-connected area of cells that hold the
// start cell's block type, the start cell first; empty for a cell off the
// grid.
QList<QPoint> FloodFillCells(const LevelGrid& grid, QPoint start);

// Every cell of the phase that holds the block type, in rows from the top.
QList<QPoint> CellsOfType(const LevelGrid& grid, std::uint8_t type);

// The grid with the cells set to the block type (cells off the grid are
// left out).
LevelGrid WithCells(LevelGrid grid, const QList<QPoint>& cells, std::uint8_t type);

} // namespace brickyard
