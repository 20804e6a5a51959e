/*
 * Finds one phase's packed bytes in an image and returns a view of them, for reading or for
 * changing in place. Both overloads leave the checks to PhaseOffset. The view owns nothing, so the
 * image's storage must stay put while it is used.
 */
#include "core/rom/PhaseSpan.h"

#include <algorithm>

namespace brickyard {
namespace {

// Where the phase's bytes begin; nothing when they do not lie inside an
// image of `size` bytes.
std::optional<std::size_t> PhaseOffset(const RomLayout& layout, std::size_t size, int phase) {
    if (phase < 0 || phase >= std::clamp(layout.NumberOfLevels, 0, kMaxLevels)) {
        return std::nullopt;
    }
    const std::int32_t offset = layout.LevelOffsets[static_cast<std::size_t>(phase)];
    // The offset is compared with the size first, so the subtraction cannot wrap. Offset 60 in 100
    // bytes leaves 40, too few for a phase.
    if (offset < 0 || static_cast<std::size_t>(offset) > size ||
        size - static_cast<std::size_t>(offset) < kLevelBytes) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(offset);
}

} // namespace

std::optional<ConstPackedLevel> PhaseSpan(const RomLayout& layout,
                                          std::span<const std::uint8_t> image, int phase) {
    const std::optional<std::size_t> offset = PhaseOffset(layout, image.size(), phase);
    if (!offset) {
        return std::nullopt;
    }
    // PhaseOffset has made sure that kLevelBytes bytes follow, which subspan and first require but
    // do not report.
    return image.subspan(*offset).first<kLevelBytes>();
}

std::optional<PackedLevel> PhaseSpan(const RomLayout& layout, ByteArray& image, int phase) {
    const std::optional<std::size_t> offset = PhaseOffset(layout, image.size(), phase);
    if (!offset) {
        return std::nullopt;
    }
    return std::span(image).subspan(*offset).first<kLevelBytes>();
}

} // namespace brickyard
