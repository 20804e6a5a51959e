/*
 * Finds the phases that differ by comparing their bytes at the offsets the layout gives.
 */
#include "core/document/ChangedPhases.h"

#include <algorithm>

#include "core/rom/LevelCodec.h"

namespace brickyard {

QList<int> ChangedPhases(const RomLayout& layout, const ByteArray& before, const ByteArray& after) {
    QList<int> changed;
    for (int phase = 0; phase < layout.NumberOfLevels; ++phase) {
        const auto offset =
            static_cast<std::ptrdiff_t>(layout.LevelOffsets[static_cast<std::size_t>(phase)]);
        // The length comes from `before` alone, so `after` must hold as many bytes from the same
        // offset.
        if (!std::equal(before.begin() + offset, before.begin() + offset + kLevelBytes,
                        after.begin() + offset)) {
            changed.append(phase);
        }
    }
    return changed;
}

} // namespace brickyard
