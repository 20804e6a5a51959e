// A save state of any bytes: each designer level either comes out as the 48
// bytes at its offset, written as a level data file that imports them again,
// or is refused with an Error when the save state is too short. FCEUX's own
// save states ("FCSX") are read through their chunks instead: fuzz_fceux_state.

#include <algorithm>

#include <QFile>

#include "FuzzSupport.h"
#include "core/Error.h"
#include "core/exchange/FceuxState.h"
#include "core/exchange/LevelDataFile.h"
#include "core/exchange/SaveState.h"

using namespace brickyard;

namespace {

bool Throws(std::span<const std::uint8_t> saveState, int level) {
    try {
        DesignerLevel(saveState, level);
    } catch (const Error&) {
        return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> saveState = fuzz::AsBytes(data, size);
    const QString output = fuzz::ScratchPath(QStringLiteral("designer.wcd"));

    fuzz::Require(Throws(saveState, -1) && Throws(saveState, kDesignerLevels),
                  "a designer level outside 1..4 was exported");
    if (IsFceuxState(saveState)) {
        return 0;
    }
    for (int level = 0; level < kDesignerLevels; ++level) {
        const auto offset =
            static_cast<std::size_t>(DesignerLevelOffsets[static_cast<std::size_t>(level)]);
        const bool fits = size >= offset + kLevelBytes;
        fuzz::RemoveFile(output);
        try {
            WriteDesignerLevel(output, saveState, level);
        } catch (const Error&) {
            fuzz::Require(!fits, "a designer level that fits was refused");
            fuzz::Require(!QFile::exists(output), "a refused export wrote a file");
            continue;
        }
        fuzz::Require(fits, "a designer level beyond the save state was exported");
        const ByteArray written = fuzz::ReadFileBytes(output);
        fuzz::Require(static_cast<int>(written.size()) == kLevelDataFileBytes,
                      "the level data file has the wrong size");
        const LevelData back = DecodeLevelData(written);
        fuzz::Require(back.verdict == LevelData::Verdict::Accepted &&
                          std::equal(back.bytes.begin(), back.bytes.end(),
                                     saveState.begin() + static_cast<std::ptrdiff_t>(offset)),
                      "the exported level does not import as the save state's bytes");
    }
    return 0;
}
