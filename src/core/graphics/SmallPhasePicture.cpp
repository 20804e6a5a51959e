/*
 * Renders a phase at full size, then shrinks it with smooth filtering and packs it into 16-bit
 * pixels.
 */
#include "core/graphics/SmallPhasePicture.h"

namespace brickyard {

QImage SmallPhasePicture(const LevelGrid& grid, const QImage* blockSheet) {
    return DrawLevel(grid, blockSheet, false, 0)
        .scaled(kThumbnailWidth, kThumbnailHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB16);
}

} // namespace brickyard
