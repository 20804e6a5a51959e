/*
 * Turns a layout into the ordered drawing steps of the block sheet, and one step into the file
 * ranges it reads. BlockSheetPlan needs no image bytes, since it only copies offsets and tile
 * numbers from the layout. SheetDrawTileLists needs none either, but SheetDrawTiles looks up the
 * tile numbers in the image, so an excerpt must hold a step's tile list before its tiles can be
 * listed.
 */
#include "core/rom/BlockSheetPlan.h"

namespace brickyard {

std::vector<SheetDraw> BlockSheetPlan(const RomLayout& layout) {
    using Kind = SheetDraw::Kind;
    std::vector<SheetDraw> plan;
    const auto& table = layout.BlockTable;
    const std::int32_t pattern = layout.PatternTableStart;
    // Column t belongs to type t, so type 3 is drawn at x = 48, plain at y = 0 and with its bottom
    // row replaced at y = 32.
    for (int t = 0; t < kBlockTypes; ++t) {
        const BlockDefinition& b = table[static_cast<std::size_t>(t)];
        plan.push_back({Kind::Block, kCellWidth * t, 0, b.Palette, b.Normal, pattern, false, 0, 0,
                        false, t, "Normal"});
        plan.push_back({Kind::Block, kCellWidth * t, kCellHeight, b.Palette, b.Normal, pattern,
                        true, b.LadderBelowByte1, b.LadderBelowByte2, false, t, "Normal"});
    }
    // Where blocks of type 5 stack, and type 1 between two of its kind.
    const BlockDefinition& b5 = table[5];
    const int row2 = 2 * kCellHeight;
    plan.push_back({Kind::Block, 0, row2, b5.Palette, b5.LadderAbove, pattern, false, 0, 0, false,
                    5, "LadderAbove"});
    plan.push_back({Kind::Block, kCellWidth, row2, b5.Palette, b5.LadderAbove, pattern, true,
                    b5.LadderBelowByte1, b5.LadderBelowByte2, false, 5, "LadderAbove"});
    plan.push_back({Kind::Block, 2 * kCellWidth, row2, b5.Palette, b5.LadderAboveBelow, pattern,
                    false, 0, 0, false, 5, "LadderAboveBelow"});
    // The one step that takes useWholeList from the layout; when it is set, SheetDrawTiles leaves
    // out the two replacement tiles.
    plan.push_back({Kind::Block, 3 * kCellWidth, row2, b5.Palette, b5.LadderBelow, pattern, true,
                    b5.LadderBelowByte1, b5.LadderBelowByte2, b5.UseWholeTSABelow, 5,
                    "LadderBelow"});
    const BlockDefinition& b1 = table[1];
    plan.push_back({Kind::Block, 0, 3 * kCellHeight, b1.Palette, b1.LadderAboveBelow, pattern,
                    false, 0, 0, false, 1, "LadderAboveBelow"});

    // Characters last, over the finished blocks of rows 0 and 1.
    const std::int32_t sprites = layout.SpritePatternTable;
    for (int t = 11; t < kBlockTypes; ++t) {
        const BlockDefinition& b = table[static_cast<std::size_t>(t)];
        const bool wide = t >= 14;
        const Kind kind = wide ? Kind::WideCharacter : Kind::NarrowCharacter;
        // A narrow character is 8 pixels wide, so 4 pixels centre it in its 16-pixel cell: type 12
        // starts at x = 196, while type 14 fills its cell from x = 224.
        const int x = kCellWidth * t + (wide ? 0 : 4);
        for (const int y : {0, kCellHeight}) {
            plan.push_back({kind, x, y, b.CharacterPal, b.CharacterOverlay, sprites, false, 0, 0,
                            false, t, "CharacterOverlay"});
        }
    }
    return plan;
}

std::vector<ByteRange> SheetDrawTileLists(const SheetDraw& draw) {
    switch (draw.kind) {
    case SheetDraw::Kind::Block:
        return {{draw.tileList, kBlockTileListBytes}};
    case SheetDraw::Kind::NarrowCharacter:
        return {{draw.tileList, kNarrowTileListBytes}};
    case SheetDraw::Kind::WideCharacter:
        return {{draw.tileList, kWideTileListBytes}};
    }
    return {};
}

std::vector<ByteRange> SheetDrawTiles(const SheetDraw& draw, const ImageBytes& rom) {
    std::vector<ByteRange> tiles;
    const auto addTile = [&](std::uint8_t number) {
        // The sum is made in 64 bits, so a table offset near the 32-bit limit cannot overflow;
        // tile 5 starts 80 bytes into the table.
        tiles.push_back({draw.patternTable + std::int64_t{kTileBytes} * number, kTileBytes});
    };
    for (const ByteRange& list : SheetDrawTileLists(draw)) {
        const std::uint8_t* numbers = rom.find(list.first, list.count);
        if (numbers == nullptr) {
            continue;
        }
        for (std::int64_t i = 0; i < list.count; ++i) {
            addTile(numbers[i]);
        }
    }
    // The replacements come on top of the eight listed tiles, so such a step yields ten ranges
    // when its list can be read.
    if (draw.kind == SheetDraw::Kind::Block && draw.replaceBottom && !draw.useWholeList) {
        addTile(draw.bottomTile1);
        addTile(draw.bottomTile2);
    }
    return tiles;
}

} // namespace brickyard
