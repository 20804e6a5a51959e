#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace brickyard {

// Block types 0..15: a level cell holds one nibble.
inline constexpr int kBlockTypes = 16;

// A phase is 8 rows of 12 cells; each cell holds a block type 0..15.
inline constexpr int kGridRows = 8;
inline constexpr int kGridColumns = 12;
inline constexpr int kGridCells = kGridRows * kGridColumns;
// Packed, two cells share a byte (left cell in the high nibble): 6 bytes a row.
inline constexpr int kBytesPerRow = kGridColumns / 2;
inline constexpr int kLevelBytes = kGridRows * kBytesPerRow;

// Row-major cells: cell (row, column) is LevelGrid[row * kGridColumns + column].
using LevelGrid = std::array<std::uint8_t, kGridCells>;
// A phase as stored in the image: 48 packed bytes.
using LevelBytes = std::array<std::uint8_t, kLevelBytes>;
using PackedLevel = std::span<std::uint8_t, kLevelBytes>;
using ConstPackedLevel = std::span<const std::uint8_t, kLevelBytes>;

// Unpacks a phase's 48 bytes into the grid.
LevelGrid LoadLevel(ConstPackedLevel packed);
// Packs the grid into a phase's 48 bytes, touching nothing else. Cells hold
// only 0..15; higher bits of a cell are dropped.
void StoreLevel(const LevelGrid& grid, PackedLevel packed);

} // namespace brickyard
