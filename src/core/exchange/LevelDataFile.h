#pragma once

#include <array>
#include <cstdint>
#include <span>

#include <QString>

#include "core/Bytes.h"
#include "core/rom/LevelCodec.h"

namespace brickyard {

// A level data file (.wcd): the signature "WCDATA", then one phase's 48
// packed bytes in ROM order, each XORed with kLevelDataMask.
inline constexpr std::array<std::uint8_t, 6> kLevelDataSignature = {'W', 'C', 'D', 'A', 'T', 'A'};
inline constexpr int kLevelDataFileBytes =
    static_cast<int>(kLevelDataSignature.size()) + kLevelBytes;
// Fixed forever: files written by one version must import into every later one.
inline constexpr std::uint8_t kLevelDataMask = 0x5A;

inline const QString kInvalidLevelDataHeaderMessage = QStringLiteral(
    "Brickyard has detected that this data file has not got a valid header. Aborting import.");

// The 54 bytes of the file for this phase.
ByteArray EncodeLevelData(ConstPackedLevel level);
// Writes the file atomically; throws Error when it cannot be written.
void WriteLevelFile(const QString& fileName, ConstPackedLevel level);

// What a file holds. Bytes 2..6 are tested one at a time; a byte past the
// end of the file repeats the last byte read, so a short file that begins
// with "W" has an invalid header. After the signature, missing data bytes
// read as 0 and bytes after the 48th are ignored.
struct LevelData {
    enum class Verdict { Accepted, NotLevelData, InvalidHeader };
    Verdict verdict = Verdict::NotLevelData;
    LevelBytes bytes{};
};
LevelData DecodeLevelData(std::span<const std::uint8_t> file);

// Reads a level data file: what DecodeLevelData makes of it. Throws Error
// "The file specified does not exist" for an empty name or anything but a
// file, and the errors of ReadWholeFile when it cannot be read or is larger
// than kMaxLevelDataFileBytes.
LevelData ReadLevelFile(const QString& path);

} // namespace brickyard
