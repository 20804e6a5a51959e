/*
 * Compares two images phase by phase, taking the packed bytes of each through PhaseSpan, and
 * collects the phases that differ.
 */
#include "core/rom/ChangedPhases.h"

#include <algorithm>
#include <optional>

#include "core/rom/PhaseSpan.h"

namespace brickyard {

QList<int> ChangedPhases(const RomLayout& layout, std::span<const std::uint8_t> a,
                         std::span<const std::uint8_t> b) {
    QList<int> phases;
    // The clamp stops a level count above kMaxLevels from asking for phases beyond that limit.
    for (int phase = 0; phase < std::clamp(layout.NumberOfLevels, 0, kMaxLevels); ++phase) {
        const std::optional<ConstPackedLevel> before = PhaseSpan(layout, a, phase);
        const std::optional<ConstPackedLevel> after = PhaseSpan(layout, b, phase);
        if (before && after && !std::equal(before->begin(), before->end(), after->begin())) {
            phases.append(phase);
        }
    }
    return phases;
}

} // namespace brickyard
