/*
 * Turns a phase's packed bytes into a level data file and back, in memory or on disk. Encoding and
 * decoding XOR with the same mask, which undoes itself. Content that is not level data comes back
 * as a verdict, while a path that is no file throws.
 */
#include "core/exchange/LevelDataFile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "core/Error.h"
#include "core/files/FileIO.h"
#include "core/files/FileLimits.h"

namespace brickyard {

ByteArray EncodeLevelData(ConstPackedLevel level) {
    ByteArray file(kLevelDataSignature.begin(), kLevelDataSignature.end());
    for (const std::uint8_t b : level) {
        file.push_back(static_cast<std::uint8_t>(b ^ kLevelDataMask));
    }
    return file;
}

void WriteLevelFile(const QString& fileName, ConstPackedLevel level) {
    WriteWholeFile(fileName, EncodeLevelData(level));
}

LevelData DecodeLevelData(std::span<const std::uint8_t> file) {
    LevelData result;
    // The signature is read into one holder that keeps its last value when
    // the file has ended.
    std::uint8_t holder = 0;
    // An empty file fails at once, as 0 is not 'W'. "WCDAT" fails at the sixth byte, where the
    // holder still has 'T'. No two neighbours in the signature are equal, so a cut one cannot
    // pass.
    for (std::size_t i = 0; i < kLevelDataSignature.size(); ++i) {
        if (i < file.size()) {
            holder = file[i];
        }
        if (holder != kLevelDataSignature[i]) {
            result.verdict =
                i == 0 ? LevelData::Verdict::NotLevelData : LevelData::Verdict::InvalidHeader;
            return result;
        }
    }
    const std::size_t dataStart = kLevelDataSignature.size();
    for (std::size_t k = 0; k < result.bytes.size(); ++k) {
        const std::size_t at = dataStart + k;
        // A missing byte becomes 0 after unmasking, not the mask itself.
        result.bytes[k] =
            at < file.size() ? static_cast<std::uint8_t>(file[at] ^ kLevelDataMask) : 0;
    }
    result.verdict = LevelData::Verdict::Accepted;
    return result;
}

LevelData ReadLevelFile(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        throw Error(
            QCoreApplication::translate("brickyard::Errors", "The file specified does not exist"));
    }
    return DecodeLevelData(ReadWholeFile(path, kMaxLevelDataFileBytes));
}

} // namespace brickyard
