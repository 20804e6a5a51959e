#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/Bytes.h"
#include "core/graphics/NesColours.h"
#include "core/rom/RomLayout.h"

namespace brickyard::demo {

// What the demo image's 16 block types are. Level cells hold these values.
enum DemoBlock : std::uint8_t {
    kEmpty,
    kLadder,
    kBrickWall,
    kCrackedWall,
    kPillar,
    kLadderShaft,
    kDoor,
    kBomb,
    kDrum,
    kSteelPlate,
    kCrate,
    kRobot,    // narrow character
    kGhost,    // narrow character
    kSpiky,    // narrow character
    kCrab,     // wide character
    kFirebird, // wide character
};

// A short English name of a demo block type, for the description's comments.
const char* DemoBlockName(int type);
// The block type's name in the languages the editor speaks, as the shipped
// description gives them (Name[de]=...).
LocalizedTexts DemoLocalizedBlockNames(int type);

// A pattern table: 256 tiles of 16 bytes.
inline constexpr int kPatternTableBytes = 256 * 16;

// Tile numbers of one graphic, row by row (8 for a block, 3 or 6 for a character).
using TileList = std::vector<std::uint8_t>;

struct DemoBlockArt {
    TileList normal;
    // The bottom tile row under which a ladder comes up through the floor.
    std::uint8_t ladderBelowTile1 = 0;
    std::uint8_t ladderBelowTile2 = 0;
    std::uint8_t palette = 0;
    TileList character; // empty for the types without a character
    std::uint8_t characterPalette = 0;
};

// Every drawing of the demo image, encoded as the console stores it.
struct DemoGraphics {
    ByteArray blockPatterns;  // kPatternTableBytes, the tiles blocks are drawn from
    ByteArray spritePatterns; // kPatternTableBytes, the tiles characters are drawn from
    std::array<DemoBlockArt, kBlockTypes> blocks;
    TileList ladderAboveBelow; // a ladder with more ladder below it
    // The ladder shaft where shafts stack: another shaft above, below, or both.
    // shaftBelow's bottom row is meant to be drawn as stored.
    TileList shaftAbove;
    TileList shaftBelow;
    TileList shaftAboveBelow;
    LevelPaletteBytes levelPalettes{};
    // Background tiles of the digits 0 to 9, for the lives.
    std::array<std::uint8_t, 10> digits{};
};

DemoGraphics MakeDemoGraphics();

} // namespace brickyard::demo
