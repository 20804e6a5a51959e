#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/rom/ImageBytes.h"
#include "core/rom/RomLayout.h"

namespace brickyard {

// A tile: 8 x 8 pixels, 16 bytes in the console's 2-bit planar format.
inline constexpr int kTileSize = 8;
inline constexpr int kTileBytes = 16;
// A block graphic is 2 x 4 tiles: one sheet cell, one level cell.
inline constexpr int kCellWidth = 16;
inline constexpr int kCellHeight = 32;
inline constexpr int kBlockTileListBytes = 8;
inline constexpr int kNarrowTileListBytes = 3; // 1 column, 3 rows
inline constexpr int kWideTileListBytes = 6;   // 2 columns, 3 rows
// The sheet: 16 x 4 cells of block pictures and their variants.
inline constexpr int kSheetColumns = 16;
inline constexpr int kSheetRows = 4;
inline constexpr int kSheetWidth = kSheetColumns * kCellWidth;
inline constexpr int kSheetHeight = kSheetRows * kCellHeight;

// One drawing step of the sheet, in the order the sheet is built. `block`
// and `field` name the description entry whose tile list is drawn (for
// messages about a layout that does not fit its image).
struct SheetDraw {
    enum class Kind { Block, NarrowCharacter, WideCharacter };
    Kind kind = Kind::Block;
    int x = 0; // sheet pixels, top-left of the graphic
    int y = 0;
    std::uint8_t palette = 0;
    std::int32_t tileList = 0;     // file offset
    std::int32_t patternTable = 0; // file offset of tile 0
    bool replaceBottom = false;
    std::uint8_t bottomTile1 = 0;
    std::uint8_t bottomTile2 = 0;
    bool useWholeList = false;
    int block = 0;
    const char* field = "";
};

// Every step of BuildBlockSheet for this layout: the plain blocks and their
// bottom-row variants, the ladder joins of types 5 and 1, then the
// characters over types 11 to 15.
std::vector<SheetDraw> BlockSheetPlan(const RomLayout& layout);

// The file offsets a step reads: its tile list, then each tile it names.
// Tiles are listed only when the tile list itself lies inside the image (and
// in the excerpt read of it); the two tiles of a replaced bottom row come
// last.
struct ByteRange {
    std::int64_t first = 0;
    std::int64_t count = 0;
};
std::vector<ByteRange> SheetDrawTileLists(const SheetDraw& draw);
std::vector<ByteRange> SheetDrawTiles(const SheetDraw& draw, const ImageBytes& rom);

} // namespace brickyard
