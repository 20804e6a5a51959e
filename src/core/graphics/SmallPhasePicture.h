#pragma once

#include <QImage>

#include "core/graphics/LevelRenderer.h"
#include "core/rom/LevelCodec.h"

namespace brickyard {

// A phase in small: the level picture without grid lines at half its size,
// 32-bit opaque, each 2 x 2 block of pixels averaged. A panel of every phase
// keeps these, a quarter of the memory of the full pictures.
inline constexpr int kThumbnailWidth = kLevelWidth / 2;
inline constexpr int kThumbnailHeight = kLevelHeight / 2;

QImage SmallPhasePicture(const LevelGrid& grid, const QImage* blockSheet);

} // namespace brickyard
