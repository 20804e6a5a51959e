#pragma once

#include <QString>
#include <QStringList>

#include "core/rom/ImageBytes.h"
#include "core/rom/RomLayout.h"

namespace brickyard {

// Every reason why the layout does not fit the image, in plain words naming
// the description section, key and offset; empty when everything the editor
// reads (each phase's 48 bytes, the 32 level palette bytes, the starting-lives
// byte, every tile list the block sheet draws and every tile it names) lies
// inside the image and NumberOfLevels is 1..100. Of an excerpt, only the
// tile lists the sheet draws are read: the rest needs only the image's size.
QStringList CheckLayout(const RomLayout& layout, const ImageBytes& rom);

// Throws the Error that opening the image with the description at
// descriptionPath gives when CheckLayout finds problems.
void RequireLayoutFits(const RomLayout& layout, const ImageBytes& rom,
                       const QString& descriptionPath);

} // namespace brickyard
