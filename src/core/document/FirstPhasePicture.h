#pragma once

#include <QImage>
#include <QString>

#include "core/files/FileIO.h"
#include "core/graphics/NesColours.h"

namespace brickyard {

// The first phase of an image as the editor draws it when the image opens
// (no grid lines): what the start page shows beside a recent image.
struct FirstPhasePicture {
    QImage picture;
    // The file the picture was read from, as it was read.
    FileStamp stamp;
};

// Draws the first phase of the image at romPath from only the bytes the
// picture needs (the phase, the level palettes, the block sheet's tile lists
// and tiles, where the description says they lie), read one range at a time,
// so that a large image costs no more than a small one. The image is
// checked as opening it checks it, and an image that would not open throws
// the same Error.
FirstPhasePicture ReadFirstPhasePicture(const QString& romPath, const QString& descriptionPath,
                                        const NESColourTable& colours);

} // namespace brickyard
