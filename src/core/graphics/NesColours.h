#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include <QString>
#include <QStringList>

#include "core/rom/RomLayout.h"

namespace brickyard {

// A 32-bit pixel value, AARRGGBB (QRgb). Nothing blends, so alpha plays no
// part in what is shown.
using Colour = std::uint32_t;

// The console's 64 colour indices. Its palette memory keeps six bits, so an
// index of 64 or more is drawn as index & 63.
inline constexpr int kNesColourCount = 64;
using NESColourTable = std::array<Colour, kNesColourCount>;

// A palette file: 64 entries of red, green, blue; bytes beyond are ignored.
inline constexpr int kPaletteFileBytes = kNesColourCount * 3;

// The lines of the palette list file, or nothing when it is missing or
// could not be read.
using PaletteList = std::optional<QStringList>;

// The built-in colours.
NESColourTable LoadDefaultPalette();

// The colours of the palette file at the path. Without a palette list, with
// no file at the path, or with a symbolic link there that leads out of the
// file's folder, the built-in colours. A short file leaves the
// missing bytes 0. Throws Error("Cannot open file <path>") when the file
// exists but cannot be read, and the error of ReadWholeFile when it is larger
// than kMaxPaletteFileBytes.
NESColourTable LoadPaletteFile(const PaletteList& paletteList, const QString& paletteFileName);

// The lines of the text file (split at CR, LF or CR LF; no entry after a
// final line break), or nothing when the file is missing, unreadable or
// larger than kMaxPaletteListBytes: the program then goes on without a list.
PaletteList LoadPaletteList(const QString& path);

// The 32 level palette bytes at the offset, as they stand. Bytes that would
// lie outside the image read as 0 (the layout check refuses such images).
LevelPaletteBytes LoadLevelPalettes(std::span<const std::uint8_t> rom, std::int64_t offset);

// The screen colour of 2-bit colour index i (0..3) in sub-palette p.
inline Colour TileColour(const LevelPaletteBytes& levelPalettes, const NESColourTable& colours,
                         int subPalette, int i) {
    const std::uint8_t index = levelPalettes[static_cast<std::size_t>((subPalette & 7) * 4 + i)];
    return colours[index & (kNesColourCount - 1)];
}

} // namespace brickyard
