#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/rom/BlockCounts.h"
#include "core/rom/PhaseRules.h"
#include "core/rom/RomLayout.h"

namespace brickyard {

// How many cells of each block type every phase of an image holds, the
// totals over the image, and the rules of its description each phase
// breaks. Kept up to date one phase at a time: an edit of a phase costs a
// count of that phase's 48 bytes, never a pass over the image.
class ImageStatistics {
public:
    // Counts and checks every phase the layout names; the layout must fit
    // the bytes (CheckLayout).
    void reset(const RomLayout& layout, std::span<const std::uint8_t> bytes);
    void clear();
    // Counts the phase again from its bytes as they are now (only the bytes
    // that changed since the last count); returns whether the rules it breaks
    // changed.
    bool update(int phase, ConstPackedLevel packed);

    int phaseCount() const { return static_cast<int>(counts_.size()); }
    const PhaseCounts& counts(int phase) const {
        return counts_.at(static_cast<std::size_t>(phase));
    }
    const BlockTotals& totals() const { return totals_; }
    const PhaseRules& rules() const { return rules_; }
    // The rules the phase breaks, in CheckPhaseRules' order.
    const std::vector<RuleBreach>& breaches(int phase) const {
        return breaches_.at(static_cast<std::size_t>(phase));
    }
    // The phases that break a rule, in order.
    std::vector<int> brokenPhases() const;
    // The phases that hold the type, those with most cells of it first (in
    // order among equals).
    std::vector<int> phasesUsing(int type) const;

private:
    // Whether the counts may break a rule: a quick look without branches,
    // since nearly every phase of an image breaks none.
    bool mayBreak(const PhaseCounts& counts) const;

    PhaseRules rules_;
    // The block limits as bytes: 0 and 255 where the rules give none.
    PhaseCounts least_{};
    PhaseCounts most_{};
    std::vector<PhaseCounts> counts_;
    // Each phase's bytes as last counted, so that an edit recounts only the
    // bytes it changed.
    std::vector<LevelBytes> bytes_;
    std::vector<std::vector<RuleBreach>> breaches_;
    BlockTotals totals_{};
    // Where an update checks the phase, kept so that it allocates nothing.
    std::vector<RuleBreach> checked_;
};

// The description's name of the block type, or "block type <n>".
QString BlockTypeName(const RomLayout& layout, int type);

// What a breach means, for the user: "Phase 12: 8 enemies (at most 6)",
// with the description's names of blocks and groups. Phases from 0.
QString BreachText(const RomLayout& layout, int phase, const RuleBreach& breach);

} // namespace brickyard
