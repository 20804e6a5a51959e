#pragma once

#include <cstdint>
#include <span>

#include <QList>

#include "core/rom/RomLayout.h"

namespace brickyard {

// The 0-based phases whose 48 bytes differ between two images of the
// layout, in order; a phase outside either image (PhaseSpan) is not
// compared.
QList<int> ChangedPhases(const RomLayout& layout, std::span<const std::uint8_t> a,
                         std::span<const std::uint8_t> b);

} // namespace brickyard
