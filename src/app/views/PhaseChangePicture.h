#pragma once

#include <QImage>
#include <QPixmap>

#include "core/compare/ImageComparison.h"
#include "core/graphics/LevelRenderer.h"

namespace brickyard {

// Phases pictured small, before and after a change, side by side.
inline constexpr int kChangeThumbWidth = kLevelWidth / 2;
inline constexpr int kChangeThumbHeight = kLevelHeight / 2;
inline constexpr int kChangeThumbGap = 12;

// The phase as `grid` holds it, at the level picture's size; with a change,
// the cells it changes are outlined, so that they stand out on any block.
QImage PhasePicture(const LevelGrid& grid, const QImage* sheet,
                    const PhaseChange* outlined = nullptr);

// The phase before and after the change, at half size, the changed cells
// outlined after.
QPixmap BeforeAndAfterPicture(const PhaseChange& change, const QImage* sheet);

} // namespace brickyard
