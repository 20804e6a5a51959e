#pragma once

// The demo image's program as FCEUX shows it, against the editor's picture
// of the same phase.

#include <QImage>
#include <QStringList>

#include "core/Bytes.h"
#include "core/graphics/NesColours.h"
#include "core/rom/RomLayout.h"

namespace brickyard::fixtures {

// The pixels of FCEUX's screenshot (256 wide, the console's lines 8 to 231)
// that differ from the editor's picture of the phase 32 pixels in from the
// left, on the level palette's background colour, drawn with the same NES
// colours. The lives digit's tile, at (8, 8), is left out. The first few
// differences are described in `found`.
int DemoScreenDifferences(const QImage& screen, const ByteArray& image, const RomLayout& layout,
                          int phase, const NESColourTable& colours, QStringList& found);

} // namespace brickyard::fixtures
