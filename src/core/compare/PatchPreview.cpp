/*
 * Patches an image in memory, reports what changed, and builds an image from only the parts that
 * were picked. PreviewPatch hands the patched bytes to PreviewPatched, which checks them against
 * the layout before comparing, and CombinePatched then mixes the two images as a PatchChoice says.
 * The input image is only read; each result is a buffer of its own.
 */
#include "core/compare/PatchPreview.h"

#include <algorithm>
#include <optional>

#include "core/Error.h"
#include "core/patch/Patch.h"
#include "core/rom/LayoutCheck.h"
#include "core/rom/LevelCodec.h"
#include "core/rom/PhaseSpan.h"

#include <QCoreApplication>

namespace brickyard {
namespace {

// Puts the phase's bytes of `from` into `to`, where the layout has them in
// both.
void CopyPhase(const RomLayout& layout, std::span<const std::uint8_t> from, ByteArray& to,
               int phase) {
    const std::optional<ConstPackedLevel> source = PhaseSpan(layout, from, phase);
    const std::optional<PackedLevel> target = PhaseSpan(layout, to, phase);
    if (!source || !target) {
        throw Error(
            QCoreApplication::translate("brickyard::Errors", "Phase %1 lies outside the image.")
                .arg(phase + 1));
    }
    std::copy(source->begin(), source->end(), target->begin());
}

} // namespace

PatchPreview PreviewPatch(const RomLayout& layout, std::span<const std::uint8_t> image,
                          std::span<const std::uint8_t> patch) {
    return PreviewPatched(layout, image, ApplyPatch(image, patch));
}

PatchPreview PreviewPatched(const RomLayout& layout, std::span<const std::uint8_t> image,
                            ByteArray patched) {
    // Checked ahead of CompareImages, which needs every phase and the lives byte to be present, so
    // that the error can list each problem found.
    const QStringList problems = CheckLayout(layout, patched);
    if (!problems.isEmpty()) {
        throw Error(
            QCoreApplication::translate("brickyard::Errors",
                                        "The patched image would no longer fit the description "
                                        "file:\n\n%1")
                .arg(problems.join(u'\n')));
    }
    PatchPreview preview;
    // The comparison reads `patched`, so it has to run before the move below gives the buffer
    // away.
    preview.difference = CompareImages(layout, image, patched);
    preview.patched = std::move(patched);
    return preview;
}

ByteArray CombinePatched(const RomLayout& layout, std::span<const std::uint8_t> image,
                         std::span<const std::uint8_t> patched, const PatchChoice& choice) {
    // Start from whichever side gives the bytes elsewhere, then put in the
    // phases and the lives byte from the side chosen for each.
    const std::span<const std::uint8_t> base = choice.elsewhere ? patched : image;
    const std::span<const std::uint8_t> other = choice.elsewhere ? image : patched;
    ByteArray result(base.begin(), base.end());
    for (int p = 0; p < std::min(layout.NumberOfLevels, kMaxLevels); ++p) {
        const bool chosen =
            std::find(choice.phases.begin(), choice.phases.end(), p) != choice.phases.end();
        // Only phases whose choice differs from the base need copying. With phases {2} and
        // elsewhere false, the base is the image and phase 2 comes from the patched one; with
        // elsewhere true, the base is the patched image and every phase but 2 is put back from the
        // image.
        if (chosen != choice.elsewhere) {
            CopyPhase(layout, other, result, p);
        }
    }
    if (choice.lives != choice.elsewhere) {
        const auto lives = static_cast<std::size_t>(layout.StartingLivesOffset);
        // The offset lies inside both buffers because callers pass only images that fit the
        // layout.
        result[lives] = other[lives];
    }
    return result;
}

} // namespace brickyard
