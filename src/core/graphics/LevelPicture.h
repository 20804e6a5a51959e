#pragma once

#include <array>
#include <cstdint>

#include <QImage>
#include <QList>
#include <QRect>

#include "core/graphics/LevelRenderer.h"

namespace brickyard {

// The level picture a view keeps, redrawn cell by cell as cells change: only
// the cells that changed and the neighbours whose joins change with them.
// The picture always equals DrawLevel of the grid it was last given.
class LevelPicture {
public:
    // Draws every cell anew: for another phase, sheet or grid-line choice.
    void draw(const LevelGrid& grid, const QImage* blockSheet, bool showGridlines,
              std::uint8_t gridlineColour);
    // After the cells (row * 12 + column) took new types in the grid: redraws
    // those whose picture changes. Returns the areas drawn anew, in picture
    // pixels, one per cell. Draws everything when nothing was drawn yet.
    QList<QRect> redrawCells(const LevelGrid& grid, const QList<int>& changed);

    const QImage& image() const { return image_; }

private:
    QImage image_;
    QImage sheet_;
    bool showGridlines_ = false;
    std::uint8_t gridlineColour_ = kDefaultGridlineColour;
    // What each cell shows now.
    std::array<SheetCell, kGridCells> shown_{};
};

} // namespace brickyard
