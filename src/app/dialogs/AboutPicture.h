#pragma once

#include <QImage>

namespace brickyard {

// The About box's picture, shown at scale 1.
inline constexpr int kAboutPictureWidth = 33;
inline constexpr int kAboutPictureHeight = 54;

// Our own drawing: a hard hat over a hammer resting on a little brick wall,
// on a transparent ground. 32-bit, kAboutPictureWidth x kAboutPictureHeight.
QImage AboutPicture();

} // namespace brickyard
