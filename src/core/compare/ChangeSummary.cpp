/*
 * Compares two versions of an image and reports the changed phases, a changed lives byte and a
 * count of other differing bytes. Phases and the lives byte are first marked in a map over the
 * common length; whatever stays unmarked is then counted byte by byte, so the marking must be
 * complete before the count.
 */
#include "core/compare/ChangeSummary.h"

#include <algorithm>
#include <vector>

#include "core/rom/PhaseSpan.h"

namespace brickyard {

ChangeSummary SummarizeChanges(const RomLayout& layout, std::span<const std::uint8_t> before,
                               std::span<const std::uint8_t> after) {
    ChangeSummary summary;
    const std::size_t common = std::min(before.size(), after.size());
    // The bytes a phase or the lives byte holds in both images; the rest
    // are counted one by one.
    std::vector<bool> owned(common, false);
    // A count outside 0 to kMaxLevels is clamped here, where CompareImages would throw.
    for (int phase = 0; phase < std::clamp(layout.NumberOfLevels, 0, kMaxLevels); ++phase) {
        const std::optional<ConstPackedLevel> was = PhaseSpan(layout, before, phase);
        const std::optional<ConstPackedLevel> now = PhaseSpan(layout, after, phase);
        if (!was || !now) {
            continue;
        }
        const auto offset = static_cast<std::size_t>(was->data() - before.data());
        std::fill_n(owned.begin() + static_cast<std::ptrdiff_t>(offset), kLevelBytes, true);
        if (!std::equal(was->begin(), was->end(), now->begin())) {
            summary.phases.append(phase);
        }
    }
    if (layout.StartingLivesOffset >= 0 &&
        static_cast<std::size_t>(layout.StartingLivesOffset) < common) {
        const auto lives = static_cast<std::size_t>(layout.StartingLivesOffset);
        owned[lives] = true;
        if (before[lives] != after[lives]) {
            summary.lives = LivesChange{before[lives], after[lives]};
        }
    }
    for (std::size_t i = 0; i < common; ++i) {
        if (!owned[i] && before[i] != after[i]) {
            ++summary.otherBytes;
        }
    }
    // The longer image's tail counts whole: sizes of 100 and 104 bytes add 4, whatever those bytes
    // hold.
    summary.otherBytes += static_cast<std::int64_t>(std::max(before.size(), after.size()) - common);
    return summary;
}

} // namespace brickyard
