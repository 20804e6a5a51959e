/*
 * Pins how a level is packed: 8 rows of 12 four-bit cells in 48 bytes, row by row, two cells to a
 * byte. LoadLevel and StoreLevel are first checked against bytes set by hand and then against each
 * other. A round trip alone would still pass if both swapped the nibbles.
 */
#include "core/rom/LevelCodec.h"

#include <array>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace brickyard {
namespace {

using Packed = std::array<std::uint8_t, kLevelBytes>;

std::uint8_t Cell(const LevelGrid& grid, int row, int column) {
    return grid[static_cast<std::size_t>(row * kGridColumns + column)];
}

// Every byte different, both nibbles varied.
Packed Mixed() {
    Packed packed{};
    for (std::size_t k = 0; k < packed.size(); ++k) {
        packed[k] = static_cast<std::uint8_t>(k * 37 + 11);
    }
    return packed;
}

TEST(LevelCodecTest, HighNibbleIsLeftCell) {
    Packed packed{};
    packed[0] = 0xA3;
    packed[47] = 0x5C;
    const LevelGrid grid = LoadLevel(packed);
    EXPECT_EQ(Cell(grid, 0, 0), 10);
    EXPECT_EQ(Cell(grid, 0, 1), 3);
    EXPECT_EQ(Cell(grid, 7, 10), 5);
    EXPECT_EQ(Cell(grid, 7, 11), 12);
}

// The bottom row starts at cell 84, hence byte 42. Storing over Mixed() rather than zeros shows
// that cells of value 0 are written too.
TEST(LevelCodecTest, BottomRowPacksIntoLastSixBytes) {
    LevelGrid grid{};
    for (int c = 0; c < kGridColumns; ++c) {
        grid[static_cast<std::size_t>(7 * kGridColumns + c)] = 15;
    }
    Packed packed = Mixed();
    StoreLevel(grid, packed);

    Packed expected{};
    for (std::size_t k = 42; k < 48; ++k) {
        expected[k] = 0xFF;
    }
    EXPECT_EQ(packed, expected);
}

TEST(LevelCodecTest, OneCellChangesOneNibble) {
    const Packed before = Mixed();
    LevelGrid grid = LoadLevel(before);
    // Row 2, column 5 is cell 29, the low nibble of byte 14. That byte goes from 0x11 to 0x19.
    grid[2 * kGridColumns + 5] = 9;
    Packed after = before;
    StoreLevel(grid, after);

    Packed expected = before;
    expected[14] = static_cast<std::uint8_t>((before[14] & 0xF0) | 9);
    EXPECT_EQ(after, expected);
}

TEST(LevelCodecTest, RoundTripsBothWays) {
    const Packed packed = Mixed();
    Packed stored{};
    StoreLevel(LoadLevel(packed), stored);
    EXPECT_EQ(stored, packed);

    LevelGrid grid{};
    for (std::size_t i = 0; i < grid.size(); ++i) {
        // 7 and 16 share no factor, so the 96 cells hold each value from 0 to 15 six times.
        grid[i] = static_cast<std::uint8_t>((i * 7) % 16);
    }
    StoreLevel(grid, stored);
    EXPECT_EQ(LoadLevel(stored), grid);
}

TEST(LevelCodecTest, StoreTouchesOnlyThePhase) {
    // The level fills indices 1 to 48; the bytes at 0 and 49 are guards.
    std::vector<std::uint8_t> rom(kLevelBytes + 2, 0xEE);
    LevelGrid grid{};
    grid.fill(1);
    StoreLevel(grid, PackedLevel(rom.data() + 1, kLevelBytes));
    EXPECT_EQ(rom.front(), 0xEE);
    EXPECT_EQ(rom.back(), 0xEE);
    EXPECT_EQ(rom[1], 0x11);
    EXPECT_EQ(rom[kLevelBytes], 0x11);
}

} // namespace
} // namespace brickyard
