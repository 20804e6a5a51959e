/*
 * Converts a phase between its packed bytes and a grid with one cell per byte. The two functions
 * mirror each other, so storing a loaded phase gives the same bytes back.
 */
#include "core/rom/LevelCodec.h"

namespace brickyard {

LevelGrid LoadLevel(ConstPackedLevel packed) {
    LevelGrid grid{};
    for (int k = 0; k < kLevelBytes; ++k) {
        const std::uint8_t b = packed[static_cast<std::size_t>(k)];
        // Byte k holds cells 2k and 2k + 1: 0x3A in byte 1 makes cell 2 a 3 and cell 3 a 10.
        grid[static_cast<std::size_t>(2 * k)] = static_cast<std::uint8_t>(b >> 4);
        grid[static_cast<std::size_t>(2 * k + 1)] = static_cast<std::uint8_t>(b & 0x0F);
    }
    return grid;
}

void StoreLevel(const LevelGrid& grid, PackedLevel packed) {
    for (int k = 0; k < kLevelBytes; ++k) {
        const auto left = static_cast<std::uint8_t>(grid[static_cast<std::size_t>(2 * k)] & 0x0F);
        // Without this mask, high bits of the right cell would spill into the left cell's nibble.
        const auto right =
            static_cast<std::uint8_t>(grid[static_cast<std::size_t>(2 * k + 1)] & 0x0F);
        packed[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(left << 4 | right);
    }
}

} // namespace brickyard
