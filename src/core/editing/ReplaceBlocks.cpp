/*
 * Swaps one block type for another, in a single grid or in the phases of an image, by unpacking
 * each phase, replacing its cells and packing it back into the same bytes.
 */
#include "core/editing/ReplaceBlocks.h"

#include <algorithm>
#include <optional>

#include "core/Error.h"
#include "core/rom/PhaseSpan.h"

#include <QCoreApplication>

namespace brickyard {

LevelGrid ReplaceBlockType(LevelGrid grid, std::uint8_t from, std::uint8_t to) {
    std::replace(grid.begin(), grid.end(), from, to);
    return grid;
}

ByteArray ReplaceBlockTypeInPhases(ByteArray image, const RomLayout& layout, std::uint8_t from,
                                   std::uint8_t to) {
    // image is this function's own copy, so when a later phase throws, no half-changed image gets
    // out.
    for (int phase = 0; phase < layout.NumberOfLevels; ++phase) {
        const std::optional<PackedLevel> packed = PhaseSpan(layout, image, phase);
        if (!packed) {
            throw Error(
                QCoreApplication::translate("brickyard::Errors", "Phase %1 lies outside the image.")
                    .arg(phase + 1));
        }
        StoreLevel(ReplaceBlockType(LoadLevel(*packed), from, to), *packed);
    }
    return image;
}

} // namespace brickyard
