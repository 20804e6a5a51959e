#pragma once

#include <cstdint>

#include <QString>

#include "core/graphics/NesColours.h"

namespace brickyard {

// The user's settings, carried between runs in options.ini beside the
// executable, and the palette they select. One object, owned by the
// application and passed by reference to whoever reads or changes it.
class Settings {
public:
    // Values before start-up applies the file or the defaults.
    std::uint8_t GridlineColour = 0;
    bool EnableGridlinesDef = true;
    std::int32_t PaletteIndex = 0;
    QString LastROMLoaded;

    // Derived: full path of the palette file in use; never stored.
    QString PaletteFileName;
    // The lines of Palettes/pal.dat, or nothing.
    brickyard::PaletteList PaletteList;
    brickyard::NESColourTable NESColours = LoadDefaultPalette();

    // The defaults, then the palette setting applied. Writes nothing.
    void SetDefaultOptions(const QString& programDir);
    // Reads the file (each key falling back to its default), then applies
    // the palette setting. Throws Error when the file exists but cannot be
    // read; the values set so far stay.
    void LoadOptions(const QString& fileName, const QString& programDir);
    // Writes the four settings into the file, keeping everything else it
    // holds. Throws Error when the file cannot be read or replaced; the file
    // is then left as it was.
    void SaveOptions(const QString& fileName) const;

    // Resolves PaletteIndex through the palette list into PaletteFileName and
    // loads that palette (the built-in one when there is none).
    void ApplyPaletteSetting(const QString& programDir);
    // NESColours from PaletteFileName (built-in without a list or file).
    void LoadPaletteFile();
};

} // namespace brickyard
