#pragma once

#include <cstdint>
#include <span>

#include <QString>

#include "core/settings/DescriptionChoice.h"

namespace brickyard {

class Settings;

// The description the programs open the image at imagePath with:
// ChooseDescription over the settings' data folder, with the description
// remembered for the image's absolute path.
DescriptionChoice ChooseDescriptionFor(const Settings& settings, const QString& imagePath,
                                       std::span<const std::uint8_t> image);

// Remembers the choice for the image's absolute path, so that the image
// keeps its description once edited; the default one taken because none
// named the image is not remembered, and forgets an earlier choice. Writes
// nothing: the settings' save does.
void RememberDescription(Settings& settings, const QString& imagePath,
                         const DescriptionChoice& choice);

} // namespace brickyard
