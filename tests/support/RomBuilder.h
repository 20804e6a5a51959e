#pragma once

// Synthetic ROM images for tests: tiles, tile lists, phases, level palettes
// and the starting-lives byte written at offsets the test chooses, together
// with the RomLayout that locates them and the description file text that
// reads back as that layout. No game data is involved: every byte is ours.
//
//     RomBuilder rom = RomBuilder::Standard();      // small, valid, 3 phases
//     rom.layout().BlockTable[7].Normal = 0x3FC;    // break something
//     CheckLayout(rom.layout(), rom.bytes());
//
// All offsets are file offsets into the image. Writes that would fall
// outside the image throw std::out_of_range (a mistake in the test itself);
// the layout, by contrast, may point anywhere, so tests can describe broken
// images.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include <QString>
#include <QStringView>

#include "core/Bytes.h"
#include "core/graphics/NesColours.h"
#include "core/rom/IniFile.h"
#include "core/rom/LevelCodec.h"
#include "core/rom/RomLayout.h"

namespace brickyard::fixtures {

// An 8 x 8 tile as 2-bit colour indices 0..3: pixels[y][x], y downwards.
using TilePixels = std::array<std::array<std::uint8_t, 8>, 8>;
// A tile as the console stores it: bytes 0..7 the low bit plane, 8..15 the
// high plane, one byte per pixel row, the leftmost pixel in the top bit.
using TileBytes = std::array<std::uint8_t, 16>;

TileBytes EncodeTile(const TilePixels& pixels);
// Every pixel colour index i.
TilePixels SolidTile(std::uint8_t i);
// Eight rows of eight digits '0'..'3', top row first, e.g. "00112233".
TilePixels TileFromText(std::initializer_list<std::string_view> rows);

// A grid of `fill` with the listed cells set.
struct GridCell {
    int row = 0;
    int column = 0;
    std::uint8_t type = 0;
};
LevelGrid GridWith(std::initializer_list<GridCell> cells, std::uint8_t fill = 0);

class RomBuilder {
public:
    // An image of `size` zero bytes; the layout is all zeros and no phases.
    explicit RomBuilder(std::size_t size);

    // A small image that CheckLayout accepts and whose pictures can be told
    // apart; its facts are in namespace `standard` below.
    static RomBuilder Standard();

    RomBuilder& setByte(std::int64_t offset, std::uint8_t value);
    RomBuilder& setBytes(std::int64_t offset, std::span<const std::uint8_t> bytes);
    RomBuilder& setBytes(std::int64_t offset, std::initializer_list<std::uint8_t> bytes);
    // Tile `number` of the pattern table whose tile 0 lies at `patternTable`.
    RomBuilder& setTile(std::int64_t patternTable, std::uint8_t number, const TilePixels& pixels);
    // The tile numbers of a graphic, row by row (8 for a block, 3 for a
    // narrow character, 6 for a wide one).
    RomBuilder& setTileList(std::int64_t offset, std::initializer_list<std::uint8_t> tiles);
    // A phase, packed at layout().LevelOffsets[phase].
    RomBuilder& setPhase(int phase, const LevelGrid& grid);
    RomBuilder& setPhaseBytes(int phase, std::span<const std::uint8_t, kLevelBytes> packed);
    // The 32 level palette bytes at layout().LevelPaletteOffset.
    RomBuilder& setLevelPalettes(const LevelPaletteBytes& palettes);
    // The byte at layout().StartingLivesOffset.
    RomBuilder& setStartingLives(std::uint8_t lives);
    // Grows (with zeros) or cuts the image; the layout is left alone.
    RomBuilder& resize(std::size_t size);

    RomLayout& layout() { return layout_; }
    const RomLayout& layout() const { return layout_; }
    ByteArray& bytes() { return bytes_; }
    const ByteArray& bytes() const { return bytes_; }

    // Description file text that reads back as layout(): every key of every
    // section written out, offsets in upper-case hex without prefix (negative
    // ones as eight-digit two's complement), byte fields in hex,
    // CharacterPal in decimal, UseWholeTSABelow as 0 or 1, one Level section
    // for each phase below NumberOfLevels (at most kMaxLevels). Written by
    // hand, not through IniFile, so it can serve IniFile's own tests.
    QString descriptionText(QStringView lineBreak = u"\n") const;
    // The same, parsed; change values with setValue to describe faults.
    IniFile description() const;

private:
    std::uint8_t* at(std::int64_t offset, std::size_t count);

    ByteArray bytes_;
    RomLayout layout_;
};

// What RomBuilder::Standard() holds.
namespace standard {

inline constexpr std::size_t kSize = 0x400;
inline constexpr int kPhases = 3;
// Phase p at kFirstPhase + 48 p. Phase 0 holds every block type (cell i is
// i % 16), phase 1 stacks of types 5 and 1 (see StandardGrid), phase 2 a
// bottom row of type 15 under empty cells.
inline constexpr std::int32_t kFirstPhase = 0x10;
inline constexpr std::int32_t kLevelPalette = 0xA0;
inline constexpr std::int32_t kStartingLives = 0xC0;
inline constexpr std::uint8_t kStartingLivesValue = 5;

// Tile lists: block t's Normal at kNormalLists + 8 t; block 5's ladder
// variants and block 1's LadderAboveBelow at their own offsets; block t's
// character (t = 11..15) at kCharacterLists + 8 (t - 11). Other blocks'
// ladder offsets and CharacterOverlay equal their Normal, as a description
// that gives only Normal reads.
inline constexpr std::int32_t kNormalLists = 0x100;
inline constexpr std::int32_t kBlock5LadderAbove = 0x180;
inline constexpr std::int32_t kBlock5LadderAboveBelow = 0x188;
inline constexpr std::int32_t kBlock5LadderBelow = 0x190;
inline constexpr std::int32_t kBlock1LadderAboveBelow = 0x198;
inline constexpr std::int32_t kCharacterLists = 0x1A0;

// Block graphics tiles: 0..3 solid colour index 0..3, kLadderTile a ladder
// (colour 3 on colour 0). Block t's Normal list is all tile t % 2; its
// bottom-row replacement is tile 2 (left) and tile 3 (right). Block 5's
// LadderAbove has ladder tiles in tile row 0, LadderBelow in rows 2 and 3,
// LadderAboveBelow in every row; block 1's LadderAboveBelow is all ladder.
inline constexpr std::int32_t kPatternTable = 0x200;
inline constexpr std::uint8_t kLadderTile = 4;
inline constexpr std::uint8_t kBottomTile1 = 2;
inline constexpr std::uint8_t kBottomTile2 = 3;
// Character tiles: tile 0 is solid colour index 3 (tile 0 of the block
// table is solid colour 0, so a mix-up of the two tables shows). Every
// character lists tile 0 only.
inline constexpr std::int32_t kSpritePatternTable = 0x300;
inline constexpr int kCharacterColourIndex = 3;

// Block t is drawn with sub-palette t / 2 in colour index t % 2; block t's
// character (t = 11..15) with sub-palette t - 8.
constexpr std::uint8_t BlockSubPalette(int t) {
    return static_cast<std::uint8_t>(t / 2);
}
constexpr int BlockColourIndex(int t) {
    return t % 2;
}
constexpr std::uint8_t CharacterSubPalette(int t) {
    return static_cast<std::uint8_t>(t - 8);
}

// 32 NES colour indices whose built-in colours all differ; none is $0F, so
// no character pixel is transparent.
inline constexpr LevelPaletteBytes kLevelPalettes = {
    0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x11, 0x12, 0x13, 0x14,
    0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28,
};

// The grid that Standard() stores as phase `phase` (0..kPhases - 1).
LevelGrid StandardGrid(int phase);

} // namespace standard

} // namespace brickyard::fixtures
