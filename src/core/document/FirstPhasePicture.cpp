#include "core/document/FirstPhasePicture.h"

#include "core/document/RomDocument.h"

namespace brickyard {

QImage FirstPhasePicture(const QString& romPath, const QString& descriptionPath,
                         const NESColourTable& colours) {
    RomDocument document;
    document.open(romPath, descriptionPath, colours);
    return document.levelPicture(false, 0);
}

} // namespace brickyard
