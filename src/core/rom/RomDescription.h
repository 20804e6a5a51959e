#pragma once

#include <QString>

#include "core/rom/IniFile.h"
#include "core/rom/RomLayout.h"

namespace brickyard {

// Reads a ROM description file into the layout, assigning each value as soon
// as its key is read, in the file format's fixed order. A missing file, section
// or key gives the defaults. A malformed hexadecimal value throws
// Error("'$<text>' is not a valid integer value") and stops the reading there:
// values read before it are new, the rest keep what they held. Entries of
// LevelOffsets at and beyond NumberOfLevels keep what they held, and at most
// kMaxLevels level sections are read whatever NumberOfLevels says. A file
// larger than kMaxDescriptionBytes is refused with the error of ReadWholeFile.
// A block section's optional Name names the block type in the editor.
void ReadROMDescription(const QString& fileName, RomLayout& layout);
void ReadROMDescription(const IniFile& description, RomLayout& layout);

} // namespace brickyard
