/*
 * Checks the file form of a single level: the six bytes WCDATA, then 48 data bytes, each XORed
 * with a fixed mask. EncodeLevelData is compared byte by byte, WriteLevelFile is checked through
 * the folder it leaves behind, and DecodeLevelData is run over a table of whole, short, long and
 * damaged files. The table builds its input with its own masking, so the decoder is not judged by
 * the encoder.
 */
#include "core/exchange/LevelDataFile.h"

#include <initializer_list>
#include <string_view>

#include <gtest/gtest.h>

#include "core/Error.h"
#include "core/files/FileIO.h"
#include "support/TempDir.h"

namespace brickyard {
namespace {

using fixtures::TempDir;

ByteArray Bytes(std::string_view text) {
    return ByteArray(text.begin(), text.end());
}

ByteArray Join(std::initializer_list<ByteArray> parts) {
    ByteArray joined;
    for (const ByteArray& part : parts) {
        joined.insert(joined.end(), part.begin(), part.end());
    }
    return joined;
}

// Within 48 bytes this sequence neither repeats nor reaches 0, so a byte that is shifted, swapped
// or left zeroed shows up.
LevelBytes Numbered() {
    LevelBytes level{};
    for (std::size_t k = 0; k < level.size(); ++k) {
        level[k] = static_cast<std::uint8_t>(k * 37 + 11);
    }
    return level;
}

TEST(LevelDataFileTest, FileIsSignatureThenMaskedBytes) {
    const LevelBytes level = Numbered();
    const ByteArray file = EncodeLevelData(level);
    ASSERT_EQ(file.size(), 54u);
    EXPECT_EQ(ByteArray(file.begin(), file.begin() + 6), Bytes("WCDATA"));
    for (std::size_t k = 0; k < level.size(); ++k) {
        EXPECT_EQ(file[6 + k], level[k] ^ kLevelDataMask) << "data byte " << k;
    }
    // The mask is part of the file format: files of every version must import.
    EXPECT_EQ(EncodeLevelData(LevelBytes{}), Join({Bytes("WCDATA"), ByteArray(48, 0x5A)}));
}

TEST(LevelDataFileTest, WriteReplacesTheFileOrLeavesNothing) {
    const TempDir dir;
    const QString path = dir.writeText(QStringLiteral("old.wcd"), QStringLiteral("older contents"));
    WriteLevelFile(path, Numbered());
    EXPECT_EQ(ReadWholeFile(path), EncodeLevelData(Numbered()));

    const QString missingFolder = dir.filePath(QStringLiteral("missing/level.wcd"));
    EXPECT_THROW(WriteLevelFile(missingFolder, Numbered()), Error);
    EXPECT_THROW(WriteLevelFile(QString(), Numbered()), Error);
    // Both failed writes must leave the folder listing as it was: no missing folder created and no
    // partial file.
    EXPECT_EQ(dir.entries(), QStringList{QStringLiteral("old.wcd")});
}

TEST(LevelDataFileTest, DecodeVerdictsAndBytes) {
    using Verdict = LevelData::Verdict;
    // The 38 bytes after the first ten stay zero, which is also what decoding a file with only ten
    // data bytes must give.
    LevelBytes tenBytes{};
    for (std::size_t k = 0; k < 10; ++k) {
        tenBytes[k] = static_cast<std::uint8_t>(k + 1);
    }
    const auto masked = [](const LevelBytes& level, std::size_t count) {
        ByteArray data;
        for (std::size_t k = 0; k < count; ++k) {
            data.push_back(static_cast<std::uint8_t>(level[k] ^ kLevelDataMask));
        }
        return data;
    };
    // The first byte alone decides between the two refusals: without an upper-case W the file is
    // NotLevelData, while a W followed by a short or wrong signature is InvalidHeader. Once the
    // signature is whole the file is accepted at whatever length: absent data bytes read as zero
    // and bytes past the 48th are ignored.
    const struct {
        const char* name;
        ByteArray file;
        Verdict verdict;
        LevelBytes bytes;
    } cases[] = {
        {"Empty", {}, Verdict::NotLevelData, {}},
        {"FirstByteNotW",
         Join({Bytes("XCDATA"), masked(Numbered(), 48)}),
         Verdict::NotLevelData,
         {}},
        {"LowerCaseW", Bytes("wCDATA"), Verdict::NotLevelData, {}},
        {"OnlyW", Bytes("W"), Verdict::InvalidHeader, {}},
        {"OnlyWCD", Bytes("WCD"), Verdict::InvalidHeader, {}},
        {"FiveSignatureBytes", Bytes("WCDAT"), Verdict::InvalidHeader, {}},
        {"SixthByteWrong",
         Join({Bytes("WCDATB"), masked(Numbered(), 48)}),
         Verdict::InvalidHeader,
         {}},
        {"SecondByteWrong",
         Join({Bytes("WXDATA"), masked(Numbered(), 48)}),
         Verdict::InvalidHeader,
         {}},
        {"SignatureOnly", Bytes("WCDATA"), Verdict::Accepted, {}},
        {"TenDataBytes", Join({Bytes("WCDATA"), masked(tenBytes, 10)}), Verdict::Accepted,
         tenBytes},
        {"Whole", Join({Bytes("WCDATA"), masked(Numbered(), 48)}), Verdict::Accepted, Numbered()},
        {"LongerThanALevel", Join({Bytes("WCDATA"), masked(Numbered(), 48), Bytes("trailing")}),
         Verdict::Accepted, Numbered()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LevelData data = DecodeLevelData(c.file);
        EXPECT_EQ(data.verdict, c.verdict);
        // The bytes are compared just for accepted files; the table says nothing about them after
        // a refusal.
        if (c.verdict == Verdict::Accepted) {
            EXPECT_EQ(data.bytes, c.bytes);
        }
    }
}

} // namespace
} // namespace brickyard
