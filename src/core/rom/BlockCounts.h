#pragma once

#include <array>
#include <cstdint>

#include "core/rom/LevelCodec.h"

namespace brickyard {

// How many cells of each block type a phase holds (each at most kGridCells,
// so a byte holds it).
using PhaseCounts = std::array<std::uint8_t, kBlockTypes>;
// The same for many phases together.
using BlockTotals = std::array<int, kBlockTypes>;

// The counts of a phase, straight from its 48 packed bytes.
PhaseCounts CountBlocks(ConstPackedLevel packed);

} // namespace brickyard
