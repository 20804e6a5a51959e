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

// Brings the counts of a phase that held the bytes `kept` up to its bytes
// `now`, looking only at the bytes that differ, and copies them into `kept`.
// Returns whether any differed.
bool RecountChangedBytes(PhaseCounts& counts, LevelBytes& kept, ConstPackedLevel now);

} // namespace brickyard
