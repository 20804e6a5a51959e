#pragma once

#include <cstdint>
#include <optional>

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include "core/editing/CellSelection.h"
#include "core/rom/LevelCodec.h"

namespace brickyard {

// A rectangle of block types lifted from a phase: what a selection copies
// and a paste places. At most the whole grid.
struct GridRegion {
    int columns = 0;
    int rows = 0;
    // Row-major, columns * rows entries of 0..15.
    QList<std::uint8_t> types;

    bool isEmpty() const { return columns <= 0 || rows <= 0; }
    std::uint8_t at(int column, int row) const {
        return types.at(static_cast<qsizetype>(row * columns + column));
    }
    friend bool operator==(const GridRegion&, const GridRegion&) = default;
};

// The cells of a rectangle of the grid (clipped to it).
GridRegion CopyRegion(const LevelGrid& grid, QRect cells);

// The grid with the region placed with its top-left cell on `topLeft`; the
// parts that fall off the grid are dropped.
LevelGrid PasteRegion(LevelGrid grid, const GridRegion& region, QPoint topLeft);
// The cells of the grid a region placed at `topLeft` covers.
QRect PastedCells(const GridRegion& region, QPoint topLeft);

// The grid with a rectangle of cells set to one block type.
LevelGrid FillCells(LevelGrid grid, QRect cells, std::uint8_t type);
// The grid with a set of cells set to one block type.
LevelGrid FillCells(LevelGrid grid, const CellSelection& cells, std::uint8_t type);

// The grid with a rectangle's cells moved by an offset: the cells they leave
// take block type 0, those that fall off the grid are dropped.
LevelGrid MoveRegion(LevelGrid grid, QRect cells, QPoint offset);

// The grid with a rectangle's cells mirrored left to right (horizontal) or
// top to bottom.
LevelGrid FlipRegion(LevelGrid grid, QRect cells, Qt::Orientation orientation);

// A text longer than this is not a region, whatever it holds.
inline constexpr qsizetype kMaxRegionText = 1024;

// A region as text that survives a chat message: "Brickyard region 3x2:"
// then one line of hex digits per row. With an origin (the cell the region
// was copied from, column and row) the header says where: "Brickyard region
// 3x2 at row 3, column 5:".
QString RegionToText(const GridRegion& region, std::optional<QPoint> origin = std::nullopt);
// The region a text holds, in that form: blanks around lines and digits of
// either case are accepted; anything else (a wrong size, a stray character,
// more than a grid's worth of cells or a very long text) gives nothing.
std::optional<GridRegion> RegionFromText(const QString& text);
// Where the region a text holds was copied from; nothing when the text holds
// no region, does not say, or names a cell off the grid.
std::optional<QPoint> RegionOrigin(const QString& text);

} // namespace brickyard
