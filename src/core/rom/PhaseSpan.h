#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "core/Bytes.h"
#include "core/rom/LevelCodec.h"
#include "core/rom/RomLayout.h"

namespace brickyard {

// The 48 bytes of the 0-based phase in the image, where the layout puts
// them; nothing when the layout names no such phase or its bytes do not lie
// wholly inside the image.
std::optional<ConstPackedLevel> PhaseSpan(const RomLayout& layout,
                                          std::span<const std::uint8_t> image, int phase);
// The same, to change them.
std::optional<PackedLevel> PhaseSpan(const RomLayout& layout, ByteArray& image, int phase);

} // namespace brickyard
