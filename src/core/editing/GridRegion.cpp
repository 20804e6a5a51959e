/*
 * Copies, pastes, fills, moves and flips rectangles of block types, and turns a region into text
 * and back. The grid functions take the grid by value or only read it, so the caller gets a
 * changed copy. Moving and flipping first lift the cells with CopyRegion and then write from that
 * lifted copy. For text, RegionToText and RegionFromText share one format, and RegionOrigin reads
 * the place from the header only after the whole text has parsed.
 */
#include "core/editing/GridRegion.h"

#include <QRegularExpression>
#include <QStringList>

namespace brickyard {

namespace {

const QRect kGrid(0, 0, kGridColumns, kGridRows);
const QString kTextHeader = QStringLiteral("Brickyard region %1x%2:");
const QString kTextHeaderAt = QStringLiteral("Brickyard region %1x%2 at row %3, column %4:");

// The header line: the size, then where the cells were copied from (1-based)
// when the text says it.
const QRegularExpression& HeaderPattern() {
    // Captures 1 and 2 are columns and rows; 3 and 4 are the origin's row and column, present
    // together or not at all. Two digits at most keep the numbers small, but zero still matches,
    // so callers check the ranges.
    static const QRegularExpression header(
        QStringLiteral("^\\s*Brickyard region (\\d{1,2})x(\\d{1,2})(?: at row (\\d{1,2}), column "
                       "(\\d{1,2}))?:\\s*$"));
    return header;
}

std::uint8_t& cellOf(LevelGrid& grid, int column, int row) {
    return grid[static_cast<std::size_t>(row * kGridColumns + column)];
}

} // namespace

GridRegion CopyRegion(const LevelGrid& grid, QRect cells) {
    const QRect clipped = cells.normalized() & kGrid;
    GridRegion region;
    // Nothing on the grid gives the default region of 0x0 with no types, which pastes as nothing.
    if (clipped.isEmpty()) {
        return region;
    }
    region.columns = clipped.width();
    region.rows = clipped.height();
    region.types.reserve(region.columns * region.rows);
    for (int row = clipped.top(); row <= clipped.bottom(); ++row) {
        for (int column = clipped.left(); column <= clipped.right(); ++column) {
            region.types.append(grid[static_cast<std::size_t>(row * kGridColumns + column)]);
        }
    }
    return region;
}

QRect PastedCells(const GridRegion& region, QPoint topLeft) {
    return QRect(topLeft, QSize(region.columns, region.rows)) & kGrid;
}

LevelGrid PasteRegion(LevelGrid grid, const GridRegion& region, QPoint topLeft) {
    const QRect covered = PastedCells(region, topLeft);
    for (int row = covered.top(); row <= covered.bottom(); ++row) {
        for (int column = covered.left(); column <= covered.right(); ++column) {
            // Indexes are taken from the unclipped corner, so a region hanging off the left or top
            // keeps its alignment: with topLeft at column -1, grid column 0 takes region column 1.
            // The mask keeps the stored type within 0..15.
            cellOf(grid, column, row) = region.at(column - topLeft.x(), row - topLeft.y()) & 0x0F;
        }
    }
    return grid;
}

LevelGrid FillCells(LevelGrid grid, QRect cells, std::uint8_t type) {
    const QRect clipped = cells.normalized() & kGrid;
    for (int row = clipped.top(); row <= clipped.bottom(); ++row) {
        for (int column = clipped.left(); column <= clipped.right(); ++column) {
            cellOf(grid, column, row) = type;
        }
    }
    return grid;
}

LevelGrid FillCells(LevelGrid grid, const CellSelection& cells, std::uint8_t type) {
    for (const QPoint cell : cells.cells()) {
        // No clipping is needed here, since a selection can only hold cells of the grid.
        cellOf(grid, cell.x(), cell.y()) = type;
    }
    return grid;
}

LevelGrid MoveRegion(LevelGrid grid, QRect cells, QPoint offset) {
    // Lifted before the fill clears the source, so the old and new places may overlap.
    const GridRegion lifted = CopyRegion(grid, cells);
    const QRect clipped = cells.normalized() & kGrid;
    // The lifted region starts at the clipped corner, so the offset is added to that one. A
    // rectangle from column -1 moved by 2 has lost its first column, and its column 0 lands on
    // column 2.
    return PasteRegion(FillCells(grid, clipped, 0), lifted, clipped.topLeft() + offset);
}

LevelGrid FlipRegion(LevelGrid grid, QRect cells, Qt::Orientation orientation) {
    const GridRegion lifted = CopyRegion(grid, cells);
    const QRect clipped = cells.normalized() & kGrid;
    for (int row = 0; row < lifted.rows; ++row) {
        for (int column = 0; column < lifted.columns; ++column) {
            // In a region three columns wide, a horizontal flip fills columns 0, 1, 2 from 2, 1,
            // 0. Reading from the lifted copy matters, as the grid's left half is already
            // overwritten when the right half is filled.
            const int fromColumn =
                orientation == Qt::Horizontal ? lifted.columns - 1 - column : column;
            const int fromRow = orientation == Qt::Vertical ? lifted.rows - 1 - row : row;
            cellOf(grid, clipped.left() + column, clipped.top() + row) =
                lifted.at(fromColumn, fromRow);
        }
    }
    return grid;
}

QString RegionToText(const GridRegion& region, std::optional<QPoint> origin) {
    // The size is written columns first but the origin row first, counted from one: the point (4,
    // 2) becomes "row 3, column 5".
    QStringList lines{origin ? kTextHeaderAt.arg(region.columns)
                                   .arg(region.rows)
                                   .arg(origin->y() + 1)
                                   .arg(origin->x() + 1)
                             : kTextHeader.arg(region.columns).arg(region.rows)};
    for (int row = 0; row < region.rows; ++row) {
        QString line;
        for (int column = 0; column < region.columns; ++column) {
            // A type of 0..15 takes exactly one digit, 10 being "A"; a larger one would lengthen
            // the line and the text would not parse back.
            line += QString::number(region.at(column, row), 16).toUpper();
        }
        lines.append(line);
    }
    return lines.join(u'\n');
}

std::optional<GridRegion> RegionFromText(const QString& text) {
    if (text.size() > kMaxRegionText) {
        return std::nullopt;
    }
    const QRegularExpression& header = HeaderPattern();
    // The two-character line end is tried first; otherwise it would split twice and leave a blank
    // line between rows.
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\\r\\n|\\r|\\n")));
    for (QString& line : lines) {
        line = line.trimmed();
    }
    // Blank lines are dropped only at the two ends. One between the rows stays and makes the text
    // fail the checks below.
    while (!lines.isEmpty() && lines.first().isEmpty()) {
        lines.removeFirst();
    }
    while (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    if (lines.isEmpty()) {
        return std::nullopt;
    }
    // Taking the header out leaves only the rows, so the line count can be compared with the
    // stated size.
    const QRegularExpressionMatch match = header.match(lines.takeFirst());
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    GridRegion region;
    region.columns = match.captured(1).toInt();
    region.rows = match.captured(2).toInt();
    if (region.columns < 1 || region.columns > kGridColumns || region.rows < 1 ||
        region.rows > kGridRows || lines.size() != region.rows) {
        return std::nullopt;
    }
    for (const QString& line : lines) {
        if (line.size() != region.columns) {
            return std::nullopt;
        }
        for (const QChar digit : line) {
            bool ok = false;
            const int type = QString(digit).toInt(&ok, 16);
            if (!ok) {
                return std::nullopt;
            }
            region.types.append(static_cast<std::uint8_t>(type));
        }
    }
    return region;
}

std::optional<QPoint> RegionOrigin(const QString& text) {
    if (!RegionFromText(text)) {
        return std::nullopt;
    }
    const QRegularExpressionMatch match =
        HeaderPattern().match(text.trimmed().section(u'\n', 0, 0).trimmed());
    // A header without the "at row" part is still a valid region, just one with no origin.
    if (!match.hasCaptured(3)) {
        return std::nullopt;
    }
    // Back to counting from zero, with column as x; a row or column of 0 in the text becomes -1
    // and is refused by the grid check.
    const QPoint origin(match.captured(4).toInt() - 1, match.captured(3).toInt() - 1);
    return kGrid.contains(origin) ? std::optional(origin) : std::nullopt;
}

} // namespace brickyard
