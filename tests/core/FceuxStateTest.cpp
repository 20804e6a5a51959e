/*
 * Checks how designer levels are read from FCEUX save states. Such a file is a header and a body
 * of sections, which hold named chunks; the levels lie in the console RAM, the "RAM" chunk of the
 * CPU section. Builders put these files together from chunks outwards, with the body stored or
 * compressed, so that a case can move or break one part and keep the rest valid. Good files must
 * give every level, and broken ones must be refused with a reason by each way of reading them.
 * Files without the magic are read at fixed offsets instead.
 */
#include "core/exchange/FceuxState.h"

#include <gtest/gtest.h>

#include "core/Error.h"
#include "core/exchange/SaveState.h"
#include "core/files/FileIO.h"
#include "support/ByteFixtures.h"
#include "support/FceuxStateBuilder.h"
#include "support/TempDir.h"

namespace brickyard {
namespace {

using fixtures::FceuxBody;
using fixtures::FceuxChunk;
using fixtures::FceuxSection;
using fixtures::FceuxStateFile;
using fixtures::Join;

// Works out the expected level straight from the RAM bytes, without the reader under test. Levels
// count from 0, and the RAM has to reach at least kLevelBytes past the level's address, as nothing
// checks that here.
LevelBytes RamLevel(const ByteArray& ram, int level) {
    LevelBytes bytes{};
    std::copy_n(ram.begin() + DesignerLevelRamAddresses[static_cast<std::size_t>(level)],
                kLevelBytes, bytes.begin());
    return bytes;
}

// Compares the whole RAM first and then each level cut from it, so a failure shows whether the
// wrong chunk was found or the wrong part of it copied. Messages count levels from 1.
void ExpectEveryLevelFromRam(const ByteArray& file, const ByteArray& ram) {
    EXPECT_EQ(FceuxStateRam(file), ram);
    for (int level = 0; level < kDesignerLevels; ++level) {
        EXPECT_EQ(DesignerLevel(file, level), RamLevel(ram, level)) << "level " << level + 1;
    }
}

TEST(FceuxStateTest, DesignerLevelsComeFromTheRamChunkWhereverItLies) {
    const ByteArray ram = fixtures::NumberedRam();
    // Has the full 2048 bytes of a real RAM chunk, so its size cannot give it away: a reader that
    // takes the wrong chunk gets 0xEE throughout.
    const ByteArray otherRam(0x800, 0xEE);
    const ByteArray ramChunk = FceuxChunk("RAM", ram);
    const ByteArray registers = Join({FceuxChunk("PC", {0, 0x80}), FceuxChunk("A", {1})});
    // Section 1 is the CPU section. Only a RAM chunk inside one counts, so the one in section 16
    // is passed over although it comes first. Of two CPU sections with RAM the earlier wins, but
    // one that has only registers does not end the search.
    const struct {
        const char* name;
        ByteArray body;
    } cases[] = {
        {"as FCEUX 2.6 writes it", fixtures::FceuxBodyLikeVersion26(ram)},
        {"RAM the first chunk", FceuxSection(1, Join({ramChunk, registers}))},
        {"CPU section last, after a RAM chunk of another section",
         Join({FceuxSection(16, FceuxChunk("RAM", otherRam)), FceuxSection(3, {}),
               FceuxSection(1, Join({registers, ramChunk}))})},
        {"unknown chunks around RAM", FceuxSection(1, Join({FceuxChunk("NEW1", ByteArray(300, 1)),
                                                            ramChunk, FceuxChunk("NEW2", {})}))},
        {"a later CPU section's RAM is not used",
         Join({FceuxSection(1, ramChunk), FceuxSection(1, FceuxChunk("RAM", otherRam))})},
        {"a CPU section without RAM before the one with it",
         Join({FceuxSection(1, registers), FceuxSection(1, ramChunk)})},
    };
    for (const auto& c : cases) {
        // How the body is packed must make no difference, so each one is read both ways.
        for (const FceuxBody how : {FceuxBody::Stored, FceuxBody::Compressed}) {
            SCOPED_TRACE(testing::Message()
                         << c.name << (how == FceuxBody::Stored ? ", stored" : ", compressed"));
            ExpectEveryLevelFromRam(FceuxStateFile(c.body, how), ram);
        }
    }
}

// Takes the bytes by value, so the caller's file stays as it was and can serve for the next case.
// The lowest byte goes first: 0x7FFFFFFF at 4 writes FF FF FF 7F into bytes 4 to 7.
ByteArray SetLittleEndian32(ByteArray bytes, std::size_t at, std::uint32_t value) {
    for (int k = 0; k < 4; ++k) {
        bytes[at + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(value >> (8 * k));
    }
    return bytes;
}

TEST(FceuxStateTest, BrokenStatesAreRefusedWithTheReason) {
    const ByteArray ram = fixtures::NumberedRam();
    // The sound body from which most cases start, so that each file has one thing wrong and the
    // message can be tied to it.
    const ByteArray body = FceuxSection(1, FceuxChunk("RAM", ram));
    const ByteArray stored = FceuxStateFile(body, FceuxBody::Stored);
    const ByteArray compressed = FceuxStateFile(body, FceuxBody::Compressed);
    ByteArray damaged = compressed;
    // Byte 20 lies past the 16-byte header, inside the compressed data. The file keeps its length
    // and both sizes stay right, so only inflating it can bring the damage to light.
    damaged[20] ^= 0xFF;
    // A section header takes 5 bytes and a chunk header 8, so with 2048 bytes of RAM the body has
    // 2061. A header raised by one then says 2062 bytes follow and 2061 do, and a stray section
    // header after the body is reported at byte 2061.
    const auto bodySize = static_cast<std::uint32_t>(body.size());
    const auto compressedSize = static_cast<std::uint32_t>(compressed.size() - 16);
    const struct {
        const char* name;
        // Several files hold a good RAM chunk before the broken part and must still be refused, so
        // the reader may not stop checking once it has the RAM. "RAMS" shows that a chunk's name
        // has to match as a whole and not just in its first letters.
        ByteArray file;
        QString says;
    } cases[] = {
        {"header cut short", ByteArray(stored.begin(), stored.begin() + 12),
         "16-byte header is cut short at 12 bytes"},
        {"stored body shorter than its size", SetLittleEndian32(stored, 4, bodySize + 1),
         QStringLiteral("says %1 bytes follow it, and %2 do").arg(bodySize + 1).arg(bodySize)},
        {"stored body longer than its size", Join({stored, {0}}),
         QStringLiteral("says %1 bytes follow it, and %2 do").arg(bodySize).arg(bodySize + 1)},
        {"compressed body of another length", Join({compressed, {0}}),
         QStringLiteral("says %1 compressed bytes follow it").arg(compressedSize)},
        {"damaged compressed body", damaged, "compressed contents are damaged"},
        {"inflates to less than its size", SetLittleEndian32(compressed, 4, bodySize + 7),
         QStringLiteral("inflate to %1 bytes, and its header says %2")
             .arg(bodySize)
             .arg(bodySize + 7)},
        {"inflates to more than its size", SetLittleEndian32(compressed, 4, bodySize - 1),
         QStringLiteral("inflate to more than the %1 bytes its header says").arg(bodySize - 1)},
        {"a size no state has", SetLittleEndian32(compressed, 4, 0x7FFFFFFF),
         "more than any save state holds"},
        {"section past the end",
         FceuxStateFile(Join({body, {3, 9, 0, 0, 0, 1}}), FceuxBody::Stored),
         "section 3 of 9 bytes runs past the end"},
        {"section header cut short", FceuxStateFile(Join({body, {3, 9}}), FceuxBody::Stored),
         QStringLiteral("section header at byte %1").arg(bodySize)},
        {"chunk past its section",
         FceuxStateFile(
             FceuxSection(1, Join({FceuxChunk("RAM", ram), {'P', 'C', 0, 0, 3, 0, 0, 0, 1}})),
             FceuxBody::Compressed),
         "chunk \"PC\" of 3 bytes runs past the end of the CPU section"},
        {"chunk header cut short",
         FceuxStateFile(FceuxSection(1, Join({FceuxChunk("RAM", ram), {'P', 'C'}})),
                        FceuxBody::Stored),
         "chunk header in the CPU section is cut short"},
        {"no CPU section",
         FceuxStateFile(FceuxSection(3, FceuxChunk("RAM", ram)), FceuxBody::Stored),
         "no \"RAM\" chunk"},
        {"CPU section without RAM",
         FceuxStateFile(FceuxSection(1, FceuxChunk("RAMS", ram)), FceuxBody::Stored),
         "no \"RAM\" chunk"},
        {"empty body", FceuxStateFile({}, FceuxBody::Stored), "no \"RAM\" chunk"},
        {"RAM of the wrong size",
         FceuxStateFile(FceuxSection(1, FceuxChunk("RAM", ByteArray(0x7FF, 0))), FceuxBody::Stored),
         "console RAM has 2047 bytes instead of 2048"},
    };
    const fixtures::TempDir dir;
    const QString level = dir.filePath(QStringLiteral("level.wcd"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            DesignerLevel(c.file, 0);
            ADD_FAILURE() << "a designer level was read";
        } catch (const Error& error) {
            EXPECT_TRUE(
                error.message().startsWith(u"Brickyard cannot read this FCEUX save state: "))
                << error.what();
            EXPECT_TRUE(error.message().contains(c.says)) << error.what();
        }
        // The same broken bytes once more by way of a file on disk, overwritten in each round.
        const QString path = dir.writeFile(QStringLiteral("state.fc0"), c.file);
        EXPECT_THROW(LoadSaveState(path), Error);
        // A refused state must leave no level file behind, so the level has to be read before the
        // output is created. The path is shared by all cases; a file left by one would fail the
        // later ones too.
        EXPECT_THROW(WriteDesignerLevel(level, c.file, 1), Error);
        EXPECT_FALSE(QFile::exists(level));
    }
}

TEST(FceuxStateTest, FilesWithoutTheMagicAreReadAtFixedOffsets) {
    // FCE Ultra's own header begins "FCS" too.
    ByteArray state = fixtures::Counting(1860);
    state[0] = 'F';
    state[1] = 'C';
    state[2] = 'S';
    // With 0xFF where the magic has its X, the first three letters match and the fourth decides.
    state[3] = 0xFF;
    EXPECT_FALSE(IsFceuxState(state));
    for (int level = 0; level < kDesignerLevels; ++level) {
        const auto offset =
            static_cast<std::size_t>(DesignerLevelOffsets[static_cast<std::size_t>(level)]);
        // The first byte of each level is enough to show that its offset was used.
        EXPECT_EQ(DesignerLevel(state, level)[0], state[offset]) << "level " << level + 1;
    }
    // The four letters alone are enough here; whether a sound state follows them is left to the
    // reading itself.
    EXPECT_TRUE(IsFceuxState(fixtures::Bytes("FCSX")));
}

} // namespace
} // namespace brickyard
