#pragma once

#include <array>
#include <cstdint>

#include <QImage>

#include "core/graphics/BlockSheet.h"
#include "core/graphics/NesColours.h"
#include "core/rom/LevelCodec.h"

namespace brickyard {

// The level picture: one 16 x 32 cell per grid cell.
inline constexpr int kLevelWidth = kGridColumns * kCellWidth; // 192
inline constexpr int kLevelHeight = kGridRows * kCellHeight;  // 256
// The block picker: the 16 block types in 2 columns of 8.
inline constexpr int kPickerColumns = 2;
inline constexpr int kPickerRows = kBlockTypes / kPickerColumns;
inline constexpr int kPickerWidth = kPickerColumns * kCellWidth; // 32
inline constexpr int kPickerHeight = kPickerRows * kCellHeight;  // 256

// Grid-line colours, AARRGGBB. 0..16 are offered in the preferences; the
// rest can be reached only by editing the settings file. Any other value
// draws in kDefaultGridlineColour.
inline constexpr int kGridlineColourCount = 22;
inline constexpr std::uint8_t kDefaultGridlineColour = 4; // white
extern const std::array<Colour, kGridlineColourCount> GridlineColours;
Colour GridlineColourValue(std::uint8_t gridlineColour);

inline constexpr Colour kSelectionFrameColour = 0xFFFF0000;
// The edge just inside the frame, so that it stays visible on red blocks.
inline constexpr Colour kSelectionEdgeColour = 0xFFFFFFFF;

// A sheet cell: column 0..15, row 0..3.
struct SheetCell {
    int column = 0;
    int row = 0;
    friend bool operator==(const SheetCell&, const SheetCell&) = default;
};

// The sheet cell that shows grid cell (row, column), joining blocks of types
// 1 and 5 to the blocks above and below them as the game does.
SheetCell SheetCellFor(const LevelGrid& grid, int row, int column);

// The level's cells, without grid lines, with their top-left corner at
// `topLeft` in a 32-bit target that holds all of them (overviews draw many
// levels into one picture). Without a sheet the cells are black. Throws
// Error for any other target, before drawing anything.
void DrawLevelCells(const LevelGrid& grid, const QImage* blockSheet, QImage& target,
                    QPoint topLeft);

// Grid cell (row, column) into a level picture (192 x 256, 32-bit) as
// DrawLevel draws it: its sheet cell, and the grid lines that lie on its top
// and left edges. Throws Error for any other target.
void DrawLevelCell(const LevelGrid& grid, const QImage* blockSheet, QImage& level, int row,
                   int column, bool showGridlines, std::uint8_t gridlineColour);

// The level picture (192 x 256, ARGB32). Without a sheet the cells are black;
// grid lines are drawn all the same.
QImage DrawLevel(const LevelGrid& grid, const QImage* blockSheet, bool showGridlines,
                 std::uint8_t gridlineColour);

// The picker picture (32 x 256, ARGB32) with a red frame on the selected type
// and a white edge just inside it.
QImage DrawBlockPicker(const QImage* blockSheet, int selectedBlock);

// The picture enlarged by a whole factor (each pixel a factor x factor
// square) with its alpha byte set opaque: what the views show and the PNG
// files hold. Format RGB32.
QImage ScaleOpaque(const QImage& picture, int factor);
// The same into an image that already has the size, without allocating (a
// view enlarges its picture on every edit); any other image is replaced.
void ScaleOpaqueInto(const QImage& picture, int factor, QImage& scaled);
// Only an area of the picture (clipped to it) into the enlarged picture,
// which must have the picture's size times the factor already.
void ScaleOpaqueAreaInto(const QImage& picture, QRect area, int factor, QImage& scaled);
// An area of the picture enlarged into a 32-bit target with its top-left
// pixel at `at`: a view repaints what it shows this way, a band at a time.
// Nothing is drawn unless the area lies inside the picture and its
// enlargement inside the target.
void ScaleOpaqueAreaAt(const QImage& picture, QRect area, int factor, QImage& target, QPoint at);

} // namespace brickyard
