#pragma once

#include <QImage>
#include <QString>

#include "core/graphics/NesColours.h"

namespace brickyard {

// The first phase of the image at romPath as the editor draws it when the
// image opens (no grid lines): what the start page shows beside a recent
// image. The image is read and checked as opening it does, so an image that
// would not open throws the same Error.
QImage FirstPhasePicture(const QString& romPath, const QString& descriptionPath,
                         const NESColourTable& colours);

} // namespace brickyard
