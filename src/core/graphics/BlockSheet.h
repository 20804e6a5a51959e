#pragma once

#include <cstdint>
#include <optional>

#include <QImage>

#include "core/graphics/NesColours.h"
#include "core/rom/BlockSheetPlan.h"
#include "core/rom/ImageBytes.h"
#include "core/rom/RomLayout.h"

namespace brickyard {

// What the decoders read: the image (or the excerpt of it that holds what
// the sheet reads), its level sub-palettes and the colours.
struct TileSource {
    ImageBytes rom;
    const LevelPaletteBytes& levelPalettes;
    const NESColourTable& colours;
};

// Draws the 16 x 32 block graphic of a Block step with its top-left pixel at
// (draw.x, draw.y). Every pixel is written. Throws Error when a tile list or
// tile lies outside the image; the caller keeps the graphic inside the bitmap.
void DrawBlockGraphic(QImage& bitmap, const SheetDraw& draw, const TileSource& source);
// Draw an 8 x 24 or 16 x 24 character; pixels whose sub-palette entry is the
// stored byte $0F are left as they were.
void DrawNarrowCharacter(QImage& bitmap, int X, int Y, std::uint8_t Palette, std::int32_t TileList,
                         std::int32_t PatternTable, const TileSource& source);
void DrawWideCharacter(QImage& bitmap, int X, int Y, std::uint8_t Palette, std::int32_t TileList,
                       std::int32_t PatternTable, const TileSource& source);

// The 256 x 128 sheet of every block picture, or nothing when any read would
// fall outside the image.
std::optional<QImage> BuildBlockSheet(const RomLayout& layout, const TileSource& source);

} // namespace brickyard
