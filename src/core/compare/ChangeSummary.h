#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include <QList>

#include "core/compare/ImageComparison.h"
#include "core/rom/RomLayout.h"

namespace brickyard {

// What a write changed in an image, by the parts a user knows: the phases,
// the starting lives, and how many bytes elsewhere.
struct ChangeSummary {
    // 0-based, ascending.
    QList<int> phases;
    // Nothing when the lives byte is the same or lies outside either image.
    std::optional<LivesChange> lives;
    // Differing bytes outside the phases and the lives byte, and the bytes
    // one image has beyond the end of the other.
    std::int64_t otherBytes = 0;

    bool isEmpty() const { return phases.isEmpty() && !lives && otherBytes == 0; }
};

// Compares two versions of an image at the places the layout gives. Unlike
// CompareImages it takes images that do not hold every part (an older or a
// damaged version): a phase or the lives byte that lies outside either
// image counts with the other bytes.
ChangeSummary SummarizeChanges(const RomLayout& layout, std::span<const std::uint8_t> before,
                               std::span<const std::uint8_t> after);

} // namespace brickyard
