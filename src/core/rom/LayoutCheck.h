#pragma once

#include <cstdint>
#include <span>

#include <QStringList>

#include "core/rom/RomLayout.h"

namespace brickyard {

// Every reason why the layout does not fit the image, in plain words naming
// the description section, key and offset; empty when everything the editor
// reads (each phase's 48 bytes, the 32 level palette bytes, the starting-lives
// byte, every tile list the block sheet draws and every tile it names) lies
// inside the image and NumberOfLevels is 1..100.
QStringList CheckLayout(const RomLayout& layout, std::span<const std::uint8_t> rom);

} // namespace brickyard
