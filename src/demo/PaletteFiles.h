#pragma once

#include <array>
#include <cstdint>
#include <span>

#include <QString>

#include "core/graphics/NesColours.h"

namespace brickyard {

// The bytes of a palette file: red, green, blue of NES colours 0..63.
using PaletteFileBytes = std::array<std::uint8_t, kPaletteFileBytes>;

// The editor's built-in colours, as a palette file.
PaletteFileBytes BuiltinPaletteFile();

// Colours computed from a model of the console's composite video signal:
// each colour is a square wave between two voltage levels (set by its row
// $0x..$3x) whose phase against the colour burst is set by its column; a
// television decodes the wave's mean as brightness and its fundamental as
// hue and saturation (YUV), which gives red, green and blue.
PaletteFileBytes NtscPaletteFile();

// The brightness of that model alone, as a black-and-white set shows it.
PaletteFileBytes GreyscalePaletteFile();

// The palette files we ship beside the editor, in the order the palette
// list names them.
struct ShippedPalette {
    const char* fileName;
    const char* description;
    PaletteFileBytes (*bytes)();
};
std::span<const ShippedPalette> ShippedPalettes();

// The palette list file (pal.dat) naming the shipped palettes: one line per
// palette, "file: description", each ended by LF. Descriptions hold no
// colon, since the list's entries are counted by colons.
QString PaletteListText();

} // namespace brickyard
