#pragma once

#include <QList>

#include "core/Bytes.h"
#include "core/rom/RomLayout.h"

namespace brickyard {

// The 0-based phases whose 48 bytes differ between two versions of the same
// image, in order. Both versions must hold every phase of the layout.
QList<int> ChangedPhases(const RomLayout& layout, const ByteArray& before, const ByteArray& after);

} // namespace brickyard
