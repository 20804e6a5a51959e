#pragma once

#include <QString>

#include "../Bytes.h"

namespace brickyard {

// The demo image: a 40,976-byte iNES image (mapper 0, 32 KiB PRG, 8 KiB CHR)
// of our own drawings with 100 phases, for users and tests who have no game.
inline constexpr int kDemoImageSize = 16 + 32 * 1024 + 8 * 1024;

ByteArray MakeDemoImage();

// The description file text that describes exactly MakeDemoImage's layout
// (data/Data/WreckingCrewJUE.ini holds this text).
QString DemoDescriptionText();

} // namespace brickyard
