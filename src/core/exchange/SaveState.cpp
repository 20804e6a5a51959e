/*
 * Loads an emulator save state and cuts one of the game's designer levels out of it. An FCEUX file
 * is searched for its RAM, and the level is taken at its RAM address; in another file it is taken
 * at a fixed file offset.
 */
#include "core/exchange/SaveState.h"

#include <algorithm>

#include "core/Error.h"
#include "core/exchange/FceuxState.h"
#include "core/files/FileIO.h"
#include "core/files/FileLimits.h"

#include <QCoreApplication>

namespace brickyard {

ByteArray LoadSaveState(const QString& fileName) {
    ByteArray state = ReadWholeFile(fileName, kMaxSaveStateBytes);
    // Read once here, so that a broken one is refused when it is opened.
    if (IsFceuxState(state)) {
        // Called only for the errors it throws; the RAM it returns is dropped, and DesignerLevel
        // extracts it again from the whole file.
        FceuxStateRam(state);
    }
    return state;
}

LevelBytes DesignerLevel(std::span<const std::uint8_t> saveState, int level, DesignerLevelUse use) {
    const bool importing = use == DesignerLevelUse::Import;
    if (level < 0 || level >= kDesignerLevels) {
        throw Error((importing ? QCoreApplication::translate(
                                     "brickyard::Errors",
                                     "Brickyard needs a designer level to import: choose one of "
                                     "Designer Level 1 to Designer Level %1.")
                               : QCoreApplication::translate(
                                     "brickyard::Errors",
                                     "Brickyard needs a designer level to export: choose one of "
                                     "Designer Level 1 to Designer Level %1."))
                        .arg(kDesignerLevels));
    }
    const auto index = static_cast<std::size_t>(level);
    LevelBytes bytes{};
    if (IsFceuxState(saveState)) {
        const ByteArray ram = FceuxStateRam(saveState);
        // Needs no length check: FceuxStateRam returns 0x800 bytes or throws, and the last level
        // ends at 0x6C0 + 48 = 0x6F0.
        std::copy_n(ram.begin() + DesignerLevelRamAddresses[index], kLevelBytes, bytes.begin());
        return bytes;
    }
    const auto offset = static_cast<std::size_t>(DesignerLevelOffsets[index]);
    // The first level needs 0x3D4 + 48 = 1028 bytes and the last 0x714 + 48 = 1860, so a short
    // file may still give its earlier levels.
    const std::size_t needed = offset + kLevelBytes;
    if (saveState.size() < needed) {
        throw Error((importing ? QCoreApplication::translate(
                                     "brickyard::Errors",
                                     "Brickyard cannot import Designer Level %1: the level needs a "
                                     "save state of at least %2 bytes, and this one has %3 bytes.")
                               : QCoreApplication::translate(
                                     "brickyard::Errors",
                                     "Brickyard cannot export Designer Level %1: the level needs a "
                                     "save state of at least %2 bytes, and this one has %3 bytes."))
                        .arg(level + 1)
                        .arg(needed)
                        .arg(saveState.size()));
    }
    std::copy_n(saveState.begin() + static_cast<std::ptrdiff_t>(offset), kLevelBytes,
                bytes.begin());
    return bytes;
}

void WriteDesignerLevel(const QString& fileName, std::span<const std::uint8_t> saveState,
                        int level) {
    // The level is extracted before WriteLevelFile runs, so a bad level or save state throws with
    // the target file untouched.
    WriteLevelFile(fileName, DesignerLevel(saveState, level));
}

} // namespace brickyard
