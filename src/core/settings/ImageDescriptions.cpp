/*
 * Connects the choice of a description with the settings that remember it. Both functions make the
 * image's path absolute first, so what one stores the other finds, even when the program is later
 * run from another folder.
 */
#include "core/settings/ImageDescriptions.h"

#include <QFileInfo>

#include "core/settings/Settings.h"

namespace brickyard {

DescriptionChoice ChooseDescriptionFor(const Settings& settings, const QString& imagePath,
                                       std::span<const std::uint8_t> image) {
    return ChooseDescription(image, settings.dataDir(),
                             settings.descriptionFor(QFileInfo(imagePath).absoluteFilePath()));
}

void RememberDescription(Settings& settings, const QString& imagePath,
                         const DescriptionChoice& choice) {
    // Any match other than Fallback is stored, including one the user gave for this run.
    const bool named = choice.match != DescriptionMatch::Fallback;
    settings.setDescriptionFor(QFileInfo(imagePath).absoluteFilePath(),
                               named ? QFileInfo(choice.path).absoluteFilePath() : QString());
}

} // namespace brickyard
