#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/Bytes.h"
#include "core/compare/ImageComparison.h"
#include "core/rom/RomLayout.h"

namespace brickyard {

// What a patch would make of an image, worked out on a copy in memory.
struct PatchPreview {
    ByteArray patched;
    ImageDifference difference;
};

// Applies the patch to a copy of the image and compares the two. Throws
// Error, before anything is written anywhere, when the patch does not apply
// (ApplyPatch's reasons) or when what it makes no longer fits the layout.
PatchPreview PreviewPatch(const RomLayout& layout, std::span<const std::uint8_t> image,
                          std::span<const std::uint8_t> patch);

// The same for an image already patched in memory.
PatchPreview PreviewPatched(const RomLayout& layout, std::span<const std::uint8_t> image,
                            ByteArray patched);

// Which parts of a patched image to take.
struct PatchChoice {
    // 0-based, in any order.
    std::vector<int> phases;
    bool lives = false;
    // Every byte outside the phases and the lives byte, the size included.
    bool elsewhere = false;
};

// The image with the chosen parts of the patched image put in, the rest as
// the image has them. Both must fit the layout (PreviewPatch checked it); a
// phase to copy that lies outside either is refused with Error("Phase <n>
// lies outside the image.").
ByteArray CombinePatched(const RomLayout& layout, std::span<const std::uint8_t> image,
                         std::span<const std::uint8_t> patched, const PatchChoice& choice);

} // namespace brickyard
