/*
 * Keeps block counts, totals and rule breaches for the phases of an image, and words the breaches
 * for the user. A reset must come first, since it sizes the per-phase vectors and stores the
 * rules; update then compares a phase with the bytes kept from its last count and carries the
 * difference into the totals. Both use mayBreak as a filter, so the full CheckPhaseRules runs only
 * for phases that can have a breach.
 */
#include "core/rom/ImageStatistics.h"

#include <algorithm>
#include <bit>

#include <QCoreApplication>

namespace brickyard {
QString BlockTypeName(const RomLayout& layout, int type) {
    const QString& name = layout.BlockTable.at(static_cast<std::size_t>(type)).Name;
    return name.isEmpty()
               ? QCoreApplication::translate("brickyard::Rules", "block type %1").arg(type)
               : name;
}

// Can be called again for another layout: the vectors are resized, and what they held for earlier
// phases is overwritten or cleared.
void ImageStatistics::reset(const RomLayout& layout, std::span<const std::uint8_t> bytes) {
    rules_ = layout.Rules;
    least_.fill(0);
    most_.fill(255);
    for (std::size_t t = 0; t < rules_.blocks.size(); ++t) {
        least_[t] = static_cast<std::uint8_t>(rules_.blocks[t].min.value_or(0));
        most_[t] = static_cast<std::uint8_t>(rules_.blocks[t].max.value_or(255));
    }
    const int phases = std::clamp(layout.NumberOfLevels, 0, kMaxLevels);
    counts_.resize(static_cast<std::size_t>(phases));
    bytes_.resize(static_cast<std::size_t>(phases));
    breaches_.resize(static_cast<std::size_t>(phases));
    totals_ = {};
    for (std::size_t p = 0; p < counts_.size(); ++p) {
        const auto offset = static_cast<std::size_t>(layout.LevelOffsets[p]);
        // Neither subspan nor first reports a range outside the bytes, which is why the layout
        // must have been checked before.
        const ConstPackedLevel phase = bytes.subspan(offset).first<kLevelBytes>();
        std::copy(phase.begin(), phase.end(), bytes_[p].begin());
        const PhaseCounts& counts = counts_[p] = CountBlocks(phase);
        for (std::size_t t = 0; t < counts.size(); ++t) {
            totals_[t] += counts[t];
        }
        breaches_[p].clear();
        if (mayBreak(counts)) {
            CheckPhaseRules(rules_, counts, breaches_[p]);
        }
    }
}

void ImageStatistics::clear() {
    *this = ImageStatistics();
}

// An unknown phase makes counts_.at throw before anything is changed.
bool ImageStatistics::update(int phase, ConstPackedLevel packed) {
    const auto p = static_cast<std::size_t>(phase);
    PhaseCounts& now = counts_.at(p);
    // The old counts are copied because the recount overwrites them in place, and the totals need
    // the difference.
    const PhaseCounts before = now;
    if (!RecountChangedBytes(now, bytes_[p], packed)) {
        return false;
    }
    for (std::size_t t = 0; t < now.size(); ++t) {
        // A type that falls from 5 cells to 3 adds -2 to its total, so no other phase has to be
        // read.
        totals_[t] += now[t] - before[t];
    }
    std::vector<RuleBreach>& breaches = breaches_[p];
    // No breach before and none possible now means nothing changed. A phase that had breaches goes
    // on to the full check even if it is clean now, so that its old ones are dropped.
    if (breaches.empty() && !mayBreak(now)) {
        return false;
    }
    checked_.clear();
    CheckPhaseRules(rules_, now, checked_);
    if (checked_ == breaches) {
        return false;
    }
    // Swapping hands the old list's storage to checked_, where the next update reuses it.
    breaches.swap(checked_);
    return true;
}

bool ImageStatistics::mayBreak(const PhaseCounts& counts) const {
    unsigned outside = 0;
    unsigned present = 0;
    for (std::size_t t = 0; t < counts.size(); ++t) {
        // The comparisons are joined with bitwise operators, so the loop runs through all types
        // without an early exit.
        outside |= static_cast<unsigned>(counts[t] < least_[t]) |
                   static_cast<unsigned>(counts[t] > most_[t]);
        // Bit t stands for type t, the same numbering as in the masks of the rules.
        present |= static_cast<unsigned>(counts[t] != 0) << t;
    }
    // One present type out of the required mask is enough; an empty mask requires nothing.
    if (outside != 0 || (rules_.required != 0 && (present & rules_.required) == 0)) {
        return true;
    }
    for (const GroupRule& group : rules_.groups) {
        int found = 0;
        // Each round takes the lowest set bit and clears it: a mask of binary 1010 adds counts[1],
        // then counts[3], and ends at 0.
        for (unsigned types = group.types; types != 0; types &= types - 1) {
            found += counts[static_cast<std::size_t>(std::countr_zero(types))];
        }
        if (found > group.max) {
            return true;
        }
    }
    return false;
}

std::vector<int> ImageStatistics::brokenPhases() const {
    std::vector<int> phases;
    for (std::size_t p = 0; p < breaches_.size(); ++p) {
        if (!breaches_[p].empty()) {
            phases.push_back(static_cast<int>(p));
        }
    }
    return phases;
}

std::vector<int> ImageStatistics::phasesUsing(int type) const {
    const auto t = static_cast<std::size_t>(type);
    std::vector<int> phases;
    for (std::size_t p = 0; p < counts_.size(); ++p) {
        if (counts_[p].at(t) > 0) {
            phases.push_back(static_cast<int>(p));
        }
    }
    // With 2, 5 and 2 cells in phases 0, 1 and 2 the result is 1, 0, 2; a plain sort could swap
    // the two equal phases.
    std::stable_sort(phases.begin(), phases.end(), [this, t](int a, int b) {
        return counts_[static_cast<std::size_t>(a)][t] > counts_[static_cast<std::size_t>(b)][t];
    });
    return phases;
}

// The meaning of breach.index depends on the kind: a block type for the block limits, a position
// in rules.groups for a group. All values go into one arg call, so a "%1" inside a block or group
// name is not taken for a placeholder.
QString BreachText(const RomLayout& layout, int phase, const RuleBreach& breach) {
    const PhaseRules& rules = layout.Rules;
    const QString number = QString::number(phase + 1);
    switch (breach.kind) {
    case RuleBreach::Kind::BlockMin:
        return QCoreApplication::translate("brickyard::Rules", "Phase %1: %2 %3 (at least %4)")
            .arg(number, QString::number(breach.found), BlockTypeName(layout, breach.index),
                 QString::number(breach.limit));
    case RuleBreach::Kind::BlockMax:
        return QCoreApplication::translate("brickyard::Rules", "Phase %1: %2 %3 (at most %4)")
            .arg(number, QString::number(breach.found), BlockTypeName(layout, breach.index),
                 QString::number(breach.limit));
    case RuleBreach::Kind::GroupMax: {
        const GroupRule& group = rules.groups.at(breach.index);
        const QString name = group.name.isEmpty() ? QCoreApplication::translate("brickyard::Rules",
                                                                                "cells of group %1")
                                                        .arg(group.number)
                                                  : group.name;
        return QCoreApplication::translate("brickyard::Rules", "Phase %1: %2 %3 (at most %4)")
            .arg(number, QString::number(breach.found), name, QString::number(breach.limit));
    }
    case RuleBreach::Kind::Required: {
        QStringList names;
        for (const int type : TypesOf(rules.required)) {
            names.append(BlockTypeName(layout, type));
        }
        return QCoreApplication::translate("brickyard::Rules",
                                           "Phase %1: no %2 (needs at least one)")
            .arg(number, names.join(QCoreApplication::translate("brickyard::Rules", " or ")));
    }
    }
    return {};
}

} // namespace brickyard
