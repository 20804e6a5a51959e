#pragma once

#include <QDateTime>
#include <QString>

#include "core/Bytes.h"
#include "core/rom/RomLayout.h"

namespace brickyard {

// Testing a phase in an emulator: the editor writes a copy of the image, as
// edited, that starts on the phase, and starts the emulator on that copy.
// The user's own file is never touched. Copies are named
// brickyard-test-XXXXXX.nes, in a folder of their own.

// The user's folder for test copies: "brickyard/test-copies" in the user's
// cache folder (never a folder that other users share, as /tmp is).
QString TestCopyFolder();

// The image with the bytes of `phase` also put in phase 0's place, so that
// the game starts on it. Throws Error when the phase is not one of the
// layout's or either phase lies outside the image.
ByteArray StartingOnPhase(const ByteArray& image, const RomLayout& layout, int phase);

// Writes a new copy of the image into the folder (made when missing) with
// the bytes of `phase` also put in phase 0's place, so that the game starts
// on it; `image` already holds the phase as edited. Returns the copy's path.
// Throws Error when the phase is not one of the layout's, either phase lies
// outside the image, or the copy cannot be written (then nothing is left).
QString WriteTestCopy(const ByteArray& image, const RomLayout& layout, int phase,
                      const QString& folder);

// Removes the test copies in the folder last written more than a day before
// `now`; other files stay. Returns how many went.
int RemoveOldTestCopies(const QString& folder, const QDateTime& now);

// All of the above: removes old copies, writes a copy and starts the emulator
// command (see LaunchEmulator) on it, returning the copy's path at once.
// When the emulator cannot start, the copy is removed again and
// LaunchEmulator's Error is thrown.
QString TestPhaseInEmulator(const QString& command, const ByteArray& image, const RomLayout& layout,
                            int phase, const QString& folder = TestCopyFolder(),
                            const QDateTime& now = QDateTime::currentDateTime());

} // namespace brickyard
