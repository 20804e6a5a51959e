#pragma once

#include <QImage>

#include "core/graphics/LevelRenderer.h"
#include "core/rom/LevelCodec.h"

namespace brickyard {

// A phase in small: the level picture without grid lines at half its size,
// each 2 x 2 block of pixels averaged, in 16-bit colour (RGB565). A panel of
// every phase keeps these: an eighth of the memory of the full pictures.
inline constexpr int kThumbnailWidth = kLevelWidth / 2;
inline constexpr int kThumbnailHeight = kLevelHeight / 2;

QImage SmallPhasePicture(const LevelGrid& grid, const QImage* blockSheet);

} // namespace brickyard
