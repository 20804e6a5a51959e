#pragma once

#include <map>

#include <QString>
#include <QStringList>

#include "core/rom/LevelCodec.h"

namespace brickyard {

// A level pack: a folder of level data files, one per phase, named
// phase-NNN.wcd after the phase's 1-based number (phase-001.wcd to
// phase-100.wcd). Phases are keyed 0-based.
using LevelPack = std::map<int, LevelBytes>;

// "phase-007.wcd" for phase index 6.
QString LevelPackFileName(int phase);

// Writes every phase of the pack into the folder, creating it when missing,
// all files or none (WriteFileGroup in core/files/FileGroup.h): files of other
// phases already there are left alone, a link at a phase's name is replaced,
// never followed, and a name that leads to one of the inputs (the image, its
// description) refuses the whole pack. Throws Error when the folder cannot
// be made or a file cannot be written, naming it.
void WriteLevelPack(const QString& folder, const LevelPack& pack, const QStringList& inputs);

// Reads every phase-NNN.wcd of the folder; other files are ignored. Every
// file is read and checked before the pack is returned, so a pack is taken
// whole or not at all. Throws Error when the folder does not exist, holds no
// phase files, names a phase outside 1..100, or a file is a symbolic link,
// is not level data or cannot be read (naming the file).
LevelPack ReadLevelPack(const QString& folder);

// The pack moved so that its first phase lands on `first` (0-based), the
// others keeping their distances. Throws Error when a phase would land past
// the last of phaseCount phases.
LevelPack PlaceLevelPack(const LevelPack& pack, int first, int phaseCount);

} // namespace brickyard
