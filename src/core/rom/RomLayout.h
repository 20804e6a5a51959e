#pragma once

#include <array>
#include <cstdint>

#include <QString>

#include "core/rom/LevelCodec.h"
#include "core/rom/LocalizedNames.h"
#include "core/rom/PhaseRules.h"
#include "core/rom/PlaySettings.h"

namespace brickyard {

// The game has room for this many phases; the description may name fewer.
inline constexpr int kMaxLevels = 100;

// 8 sub-palettes of 4 NES colour indices: entry 4p + i is the colour index
// used for 2-bit colour i of a tile drawn with sub-palette p. A sub-palette
// number of 8 or more is used as number & 7.
inline constexpr int kSubPalettes = 8;
inline constexpr int kLevelPaletteBytes = kSubPalettes * 4;
using LevelPaletteBytes = std::array<std::uint8_t, kLevelPaletteBytes>;

// A block's name is cut to this many characters.
inline constexpr int kMaxBlockNameLength = 32;

// How one block type is drawn. Offsets are file offsets into ROMData of tile
// lists; bytes are tile numbers or sub-palette numbers.
struct BlockDefinition {
    std::int32_t Normal = 0;
    std::int32_t CharacterOverlay = 0;
    std::uint8_t CharacterPal = 0;
    std::int32_t LadderBelow = 0;
    std::int32_t LadderAboveBelow = 0;
    bool UseWholeTSABelow = false;
    std::uint8_t LadderBelowByte1 = 0;
    std::uint8_t LadderBelowByte2 = 0;
    std::int32_t LadderAbove = 0;
    std::uint8_t Palette = 0;
    // What the editor calls the block, if the description names it; empty
    // otherwise. At most kMaxBlockNameLength characters.
    QString Name;
    // Name in other languages (Name[de]=...), each as short.
    LocalizedTexts LocalizedNames;

    friend bool operator==(const BlockDefinition&, const BlockDefinition&) = default;
};

// Where everything lies in one ROM image, as its description file says. All
// offsets are file offsets into ROMData (the iNES header included).
struct RomLayout {
    std::int32_t NumberOfLevels = 0;
    // NumberOfLevels as the description wrote it, for messages, where that is
    // not its plain decimal spelling: a word or a value too large for a number
    // reads as 0. Otherwise empty, so that layouts the same numbers make
    // compare equal.
    QString NumberOfLevelsText;
    std::array<std::int32_t, kMaxLevels> LevelOffsets{};
    std::int32_t LevelPaletteOffset = 0;
    std::int32_t PatternTableStart = 0;
    std::int32_t SpritePatternTable = 0;
    std::int32_t StartingLivesOffset = 0;
    std::array<BlockDefinition, kBlockTypes> BlockTable{};
    // How to start the game on a phase in a linked emulator ([Play]).
    PlaySettings Play;
    // What a sound phase holds, as the description's rules say.
    PhaseRules Rules;

    friend bool operator==(const RomLayout&, const RomLayout&) = default;
};

} // namespace brickyard
