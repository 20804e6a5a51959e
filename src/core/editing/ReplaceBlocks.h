#pragma once

#include <cstdint>

#include "core/Bytes.h"
#include "core/rom/LevelCodec.h"
#include "core/rom/RomLayout.h"

namespace brickyard {

// The grid with every cell of one block type given another.
LevelGrid ReplaceBlockType(LevelGrid grid, std::uint8_t from, std::uint8_t to);

// The image with the block type replaced in the stored bytes of every phase
// the layout names. The layout must fit the image (an open document's does).
ByteArray ReplaceBlockTypeInPhases(ByteArray image, const RomLayout& layout, std::uint8_t from,
                                   std::uint8_t to);

} // namespace brickyard
