#pragma once

#include <QtGlobal>

namespace brickyard {

// The largest file of each kind the program reads. Every file is read whole
// into memory, so a huge file named by mistake (or a sparse one) would cost
// seconds and gigabytes; each limit lies far above any real file of its kind.
inline constexpr qint64 kMebibyte = qint64{1} << 20;

// A ROM image: the game's is 40 KiB, the largest NES images a few MiB.
inline constexpr qint64 kMaxImageBytes = 64 * kMebibyte;
// Text files of a few KiB: the description, options.ini and pal.dat.
inline constexpr qint64 kMaxDescriptionBytes = kMebibyte;
inline constexpr qint64 kMaxSettingsBytes = kMebibyte;
inline constexpr qint64 kMaxPaletteListBytes = kMebibyte;
// A palette file uses 192 bytes; longer ones are allowed, their tail ignored.
inline constexpr qint64 kMaxPaletteFileBytes = 16 * kMebibyte;
// A level data file uses 54 bytes; the same allowance.
inline constexpr qint64 kMaxLevelDataFileBytes = 16 * kMebibyte;
// A save state, as a file and as the bytes a compressed one inflates to.
inline constexpr qint64 kMaxSaveStateBytes = 16 * kMebibyte;
// A file a patch is made from or applied to: the images patches are for.
inline constexpr qint64 kMaxPatchBytes = kMaxImageBytes;
// A patch: what the writer makes of the largest files is never longer than
// the target plus its headers and checksums, so what it writes is read back.
inline constexpr qint64 kMaxPatchFileBytes = kMaxPatchBytes + 64;

} // namespace brickyard
