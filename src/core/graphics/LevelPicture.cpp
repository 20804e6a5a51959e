/*
 * Keeps a drawn level together with the sheet cell last used for each grid cell, so that an edit
 * repaints only cells whose sheet cell differs. draw sets the whole state, and redrawCells relies
 * on it, falling back to draw while the image is null. The caller must name the index of each
 * changed cell, because only those and their vertical neighbours are compared.
 */
#include "core/graphics/LevelPicture.h"

#include <bitset>

namespace brickyard {

void LevelPicture::draw(const LevelGrid& grid, const QImage* blockSheet, bool showGridlines,
                        std::uint8_t gridlineColour) {
    // redrawCells passes the address of sheet_ itself; the self-assignment then leaves the sheet
    // as it was.
    sheet_ = blockSheet != nullptr ? *blockSheet : QImage();
    showGridlines_ = showGridlines;
    gridlineColour_ = gridlineColour;
    image_ = DrawLevel(grid, &sheet_, showGridlines, gridlineColour);
    for (int r = 0; r < kGridRows; ++r) {
        for (int c = 0; c < kGridColumns; ++c) {
            shown_[static_cast<std::size_t>(r * kGridColumns + c)] = SheetCellFor(grid, r, c);
        }
    }
}

QList<QRect> LevelPicture::redrawCells(const LevelGrid& grid, const QList<int>& changed) {
    QList<QRect> areas;
    if (image_.isNull()) {
        draw(grid, &sheet_, showGridlines_, gridlineColour_);
        areas.append(image_.rect());
        return areas;
    }
    // A cell's picture depends on the cell below it, and a type 5 cell's on
    // the cell above too: those are the only ones a change can reach.
    std::bitset<kGridCells> candidates;
    for (const int index : changed) {
        if (index < 0 || index >= kGridCells) {
            continue;
        }
        // The set merges duplicates and shared neighbours. Index 13 marks 13, 1 and 25.
        candidates.set(static_cast<std::size_t>(index));
        if (index >= kGridColumns) {
            candidates.set(static_cast<std::size_t>(index - kGridColumns));
        }
        if (index + kGridColumns < kGridCells) {
            candidates.set(static_cast<std::size_t>(index + kGridColumns));
        }
    }
    for (int index = 0; index < kGridCells; ++index) {
        if (!candidates.test(static_cast<std::size_t>(index))) {
            continue;
        }
        const int row = index / kGridColumns;
        const int column = index % kGridColumns;
        const SheetCell now = SheetCellFor(grid, row, column);
        SheetCell& shown = shown_[static_cast<std::size_t>(index)];
        // A neighbour can keep its picture: type 0 above a 1 that becomes 5 is {0, 1} before and
        // after.
        if (now == shown) {
            continue;
        }
        shown = now;
        DrawLevelCell(grid, &sheet_, image_, row, column, showGridlines_, gridlineColour_);
        areas.append(QRect(column * kCellWidth, row * kCellHeight, kCellWidth, kCellHeight));
    }
    return areas;
}

} // namespace brickyard
