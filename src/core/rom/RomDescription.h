#pragma once

#include <QString>

#include "core/rom/IniFile.h"
#include "core/rom/RomLayout.h"

namespace brickyard {

// Reads a ROM description file into a fresh layout, in the file format's
// fixed order: nothing of any layout read before survives. A missing file,
// section or key gives the defaults. A malformed hexadecimal value throws
// Error("'$<text>' is not a valid integer value"). Entries of LevelOffsets at
// and beyond NumberOfLevels are 0, and at most kMaxLevels level sections are
// read whatever NumberOfLevels says. A file larger than kMaxDescriptionBytes is
// refused with the error of ReadWholeFile. A block section's optional Name
// names the block type in the editor. [General] Size and CRC32 name the image
// the description was made for (ReadDescribedImage in DescribedImage.h); the
// layout holds nothing of them. Rules (PhaseRules) never throw: a wrong one is
// left out and named in Rules.errors.
RomLayout ReadROMDescription(const QString& fileName);
RomLayout ReadROMDescription(const IniFile& description);

} // namespace brickyard
