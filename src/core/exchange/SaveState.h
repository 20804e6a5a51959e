#pragma once

#include <array>
#include <cstdint>
#include <span>

#include <QString>

#include "core/Bytes.h"
#include "core/exchange/LevelDataFile.h"

namespace brickyard {

// An FCE Ultra save state holds the game's four designer levels, each as 48
// packed bytes at a fixed file offset. Nothing else of the format is used.
inline constexpr int kDesignerLevels = 4;
inline constexpr std::array<std::int32_t, kDesignerLevels> DesignerLevelOffsets = {0x3D4, 0x654,
                                                                                   0x6D4, 0x714};

// The whole save-state file; throws Error("Cannot open file <path>").
ByteArray LoadSaveState(const QString& fileName);

// The 48 bytes of designer level 0..3. Throws Error saying how many bytes
// the level needs and how many the save state has when it is too short.
LevelBytes DesignerLevel(std::span<const std::uint8_t> saveState, int level);

// Writes designer level 0..3 of the save state as a level data file.
void WriteDesignerLevel(const QString& fileName, std::span<const std::uint8_t> saveState,
                        int level);

} // namespace brickyard
