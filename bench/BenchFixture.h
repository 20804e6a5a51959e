#pragma once

#include <QImage>

#include "core/Bytes.h"
#include "core/graphics/NesColours.h"
#include "core/rom/LevelCodec.h"
#include "core/rom/RomLayout.h"

namespace brickyard::bench {

// The demo image with its description, decoded once for all benchmarks, on
// its phase richest in joined ladders.
struct DemoScene {
    ByteArray rom;
    RomLayout layout;
    LevelPaletteBytes levelPalettes{};
    NESColourTable colours{};
    QImage sheet;
    LevelGrid grid{};
};

const DemoScene& Scene();

} // namespace brickyard::bench
