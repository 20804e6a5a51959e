// The text form of a region of cells, as a paste reads it from the
// clipboard, on any bytes; an accepted region is placed on a grid at a
// position the input chooses.

#include "FuzzSupport.h"
#include "core/editing/GridRegion.h"

using namespace brickyard;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<GridRegion> region = RegionFromText(text);
    if (!region) {
        return 0;
    }
    fuzz::Require(text.size() <= kMaxRegionText, "a long text was read as a region");
    fuzz::Require(region->columns >= 1 && region->columns <= kGridColumns && region->rows >= 1 &&
                      region->rows <= kGridRows &&
                      region->types.size() == region->columns * region->rows,
                  "a region has an impossible size");
    for (const std::uint8_t type : region->types) {
        fuzz::Require(type < 16, "a region holds a type past 15");
    }
    fuzz::Require(RegionFromText(RegionToText(*region)) == region,
                  "a region does not survive its text form");

    // Placed anywhere, even mostly off the grid, it changes only the cells
    // it covers.
    const QPoint at(static_cast<int>(size % 31) - 15, static_cast<int>(size / 31 % 21) - 10);
    LevelGrid grid{};
    grid.fill(0x0F);
    const LevelGrid pasted = PasteRegion(grid, *region, at);
    const QRect covered = PastedCells(*region, at);
    for (int row = 0; row < kGridRows; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            const std::uint8_t now = pasted[static_cast<std::size_t>(row * kGridColumns + column)];
            fuzz::Require(covered.contains(column, row)
                              ? now == region->at(column - at.x(), row - at.y())
                              : now == 0x0F,
                          "a paste changed a cell it does not cover");
        }
    }
    return 0;
}
