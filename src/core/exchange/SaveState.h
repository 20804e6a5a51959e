#pragma once

#include <array>
#include <cstdint>
#include <span>

#include <QString>

#include "core/Bytes.h"
#include "core/exchange/LevelDataFile.h"

namespace brickyard {

// The game keeps its four designer levels in console RAM, 48 packed bytes
// each at these addresses.
inline constexpr int kDesignerLevels = 4;
inline constexpr std::array<std::int32_t, kDesignerLevels> DesignerLevelRamAddresses = {
    0x380, 0x600, 0x680, 0x6C0};
// An FCE Ultra save state holds the RAM at file offset 0x54, so the levels
// lie at fixed file offsets; nothing else of that format is used. FCEUX's
// own save states ("FCSX", see FceuxState.h) are read through their chunks.
inline constexpr std::array<std::int32_t, kDesignerLevels> DesignerLevelOffsets = {0x3D4, 0x654,
                                                                                   0x6D4, 0x714};

// For file dialogs: FCEUX names its save states .fc0 to .fc9, FCE Ultra .fcs.
inline const QString kSaveStateFileFilter =
    QStringLiteral("FCEUX (*.fc0 *.fc1 *.fc2 *.fc3 *.fc4 *.fc5 *.fc6 *.fc7 *.fc8 *.fc9 *.fcs)");

// The whole save-state file, at most kMaxSaveStateBytes; throws the errors of
// ReadWholeFile, or what FceuxStateRam throws for an FCEUX save state that
// cannot be read.
ByteArray LoadSaveState(const QString& fileName);

// The 48 bytes of designer level 0..3: from the RAM chunk of an FCEUX save
// state, at the fixed offset of any other file. Throws Error for a level
// outside 0..3, what FceuxStateRam throws, or, for another file, how many
// bytes the level needs and how many the file has when it is too short. The
// errors say what the level was wanted for.
enum class DesignerLevelUse { Export, Import };
LevelBytes DesignerLevel(std::span<const std::uint8_t> saveState, int level,
                         DesignerLevelUse use = DesignerLevelUse::Export);

// Writes designer level 0..3 of the save state as a level data file.
void WriteDesignerLevel(const QString& fileName, std::span<const std::uint8_t> saveState,
                        int level);

} // namespace brickyard
