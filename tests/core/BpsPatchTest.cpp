/*
 * Checks both directions of BPS patching and the checksum they rest on. Patches written by hand go
 * through Sealed, which adds the magic and the three checksums, so a test controls each action
 * byte and the reader still gets as far as the part under test. CreateBpsPatch is checked in three
 * ways: byte for byte on small inputs, by patch size where bytes repeat, and by applying its patch
 * and comparing the result.
 */
#include "core/patch/BpsPatch.h"

#include <gtest/gtest.h>

#include "core/Crc32.h"
#include "core/Error.h"
#include "support/ByteFixtures.h"

namespace brickyard {
namespace {

using fixtures::Bytes;
using fixtures::Join;
using fixtures::Noise;

// Least significant byte first: 0xCBF43926 becomes 26 39 F4 CB.
ByteArray LittleEndian32(std::uint32_t value) {
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

// "BPS1", the body (sizes, metadata, actions) and the three checksums.
ByteArray Sealed(const ByteArray& body, std::uint32_t sourceCrc, std::uint32_t targetCrc) {
    ByteArray patch =
        Join({Bytes("BPS1"), body, LittleEndian32(sourceCrc), LittleEndian32(targetCrc)});
    // The last checksum covers everything before it, the other two checksums included, so it has
    // to be computed after they are joined on.
    return Join({patch, LittleEndian32(Crc32(patch))});
}

ByteArray Sealed(const ByteArray& body, const ByteArray& source, const ByteArray& target) {
    return Sealed(body, Crc32(source), Crc32(target));
}

TEST(BpsPatchTest, Crc32IsTheZipChecksum) {
    EXPECT_EQ(Crc32(Bytes("123456789")), 0xCBF43926u);
    EXPECT_EQ(Crc32({}), 0u);
}

TEST(BpsPatchTest, ApplyFollowsEveryKindOfAction) {
    const ByteArray source = Bytes("0123456789");
    const ByteArray target = Bytes("0123xyzxyzxyz5678901");
    // A number has 7 bits per byte, and the top bit marks its last byte. An action is (length - 1)
    // * 4 + kind: 0x97 holds 23 = 5 * 4 + 3, a TargetCopy of 6. Copy offsets count from where the
    // last copy of that kind ended, with the sign in the lowest bit: 0x95 holds 21, so minus 10.
    // The TargetCopy starts 3 bytes before the end of the result and needs 6, so it must read
    // bytes it has just written.
    const ByteArray actions = {
        0x8C,                 // SourceRead 4: "0123"
        0x89, 'x',  'y', 'z', // TargetRead 3
        0x97, 0x88,           // TargetCopy 6 from result offset 0 + 4, overlapping itself
        0x92, 0x8A,           // SourceCopy 5 from source offset 0 + 5: "56789"
        0x86, 0x95,           // SourceCopy 2 from source offset 10 - 10: "01"
    };
    EXPECT_EQ(ApplyBpsPatch(source, Sealed(Join({{0x8A, 0x94, 0x80}, actions}), source, target)),
              target);
    // Metadata is skipped.
    EXPECT_EQ(ApplyBpsPatch(source, Sealed(Join({{0x8A, 0x94, 0x84}, Bytes("<m/>"), actions}),
                                           source, target)),
              target);
}

TEST(BpsPatchTest, WriterSpellsTheFormatOut) {
    const ByteArray counted = fixtures::Counting(200);
    const ByteArray run(20, 'a');
    // In longer numbers each further byte stands for one more than it holds: 200 = 0x48 + (0 + 1)
    // * 128 is written 0x48 0x80, and 796 = 0x1C + (5 + 1) * 128 is written 0x1C 0x85. In the run,
    // 0xCB holds 75 = 18 * 4 + 3, a TargetCopy of 19.
    const struct {
        const char* name;
        ByteArray source;
        ByteArray target;
        ByteArray body;
    } cases[] = {
        // Sizes of two bytes, one SourceRead of (199 << 2) = 796.
        {"identical files", counted, counted, {0x48, 0x80, 0x48, 0x80, 0x80, 0x1C, 0x85}},
        {"new bytes are read from the patch",
         {},
         Bytes("abc"),
         {0x80, 0x83, 0x80, 0x89, 'a', 'b', 'c'}},
        // One byte, then a copy of the byte before, over and over.
        {"a run copies its own first byte", {}, run, {0x80, 0x94, 0x80, 0x81, 'a', 0xCB, 0x80}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ByteArray patch = CreateBpsPatch(c.source, c.target);
        EXPECT_EQ(patch, Sealed(c.body, c.source, c.target));
        EXPECT_EQ(ApplyBpsPatch(c.source, patch), c.target);
    }
}

// Overwrites without growing, so at + part.size() must not pass the end. The bytes are taken by
// value, which leaves the caller's copy as it was.
ByteArray With(ByteArray bytes, std::size_t at, const ByteArray& part) {
    std::copy(part.begin(), part.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    return bytes;
}

ByteArray Slice(const ByteArray& bytes, std::size_t at, std::size_t count) {
    return ByteArray(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                     bytes.begin() + static_cast<std::ptrdiff_t>(at + count));
}

TEST(BpsPatchTest, CopiesCostAFewBytesWhereTheBytesAreFoundElsewhere) {
    const ByteArray image = Noise(65536, 7);
    const ByteArray phase = Noise(48, 9);
    // "BPS1", three sizes of up to three bytes, and the checksums.
    const std::size_t frame = 4 + 3 + 3 + 1 + 12;
    // The limits leave no room for spelling moved bytes out: a 48-byte phase already in the source
    // may cost 12 bytes, and a new one used twice may cost its 48 bytes once plus 20.
    const struct {
        const char* name;
        ByteArray target;
        std::size_t actionBytes; // at most
    } cases[] = {
        {"a phase copied over another", With(image, 40000, Slice(image, 1000, 48)), 12},
        {"a new phase put in two places", With(With(image, 2000, phase), 50000, phase), 48 + 20},
        {"a run of one byte", With(image, 30000, ByteArray(1000, 0x5A)), 16},
        {"a byte put in front", Join({{0x42}, image}), 10},
        {"a phase removed",
         Join({Slice(image, 0, 20000), Slice(image, 20048, image.size() - 20048)}), 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ByteArray patch = CreateBpsPatch(image, c.target);
        EXPECT_LE(patch.size(), frame + c.actionBytes);
        EXPECT_EQ(ApplyBpsPatch(image, patch), c.target);
    }
}

TEST(BpsPatchTest, EveryPatchTurnsTheOriginalIntoTheModifiedFile) {
    const ByteArray noise = Noise(1 << 20, 11);
    ByteArray edited = noise;
    for (std::size_t i = 0; i < edited.size(); i += 4099) {
        // Adding 1 changes each byte picked, as 255 wraps to 0. The step of 4099 gives 256 edits
        // in the 1 MiB, and the fill below then covers some of them.
        edited[i] = static_cast<std::uint8_t>(edited[i] + 1);
    }
    std::fill(edited.begin() + 5000, edited.begin() + 70000, 0xFF);
    const struct {
        const char* name;
        ByteArray source;
        ByteArray target;
    } cases[] = {
        {"scattered edits and padding, 1 MiB", noise, edited},
        {"reordered halves", noise,
         Join({Slice(noise, noise.size() / 2, noise.size() / 2),
               Slice(noise, 0, noise.size() / 2)})},
        {"from nothing", {}, Noise(3000, 12)},
        {"to nothing", Noise(3000, 12), {}},
        {"shorter than a hash", Bytes("ab"), Bytes("abc")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ApplyBpsPatch(c.source, CreateBpsPatch(c.source, c.target)), c.target);
    }
}

TEST(BpsPatchTest, BrokenOrForeignPatchesAreRefusedWithTheReason) {
    const ByteArray source = Bytes("0123456789");
    const ByteArray target = Bytes("0123");
    ByteArray damaged = Sealed({0x8A, 0x84, 0x80, 0x8C}, source, target);
    // Byte 5 is the result size, after the magic and the source size. The patch's own checksum has
    // to be tested before that size is acted on, or the message would be about the result instead.
    damaged[5] ^= 1;
    // Sealed gives the later cases a matching patch checksum, so each is refused for its own
    // reason. 0x8E 0x83 is a SourceCopy of 4 from offset -1, 0x8E 0x90 one from offset 8 that
    // would end at 12 of 10, and 0x83 0x80 a TargetCopy before anything is written. The size 0x01
    // 0x7F 0x7E 0x9E is 67108865, one past 64 MiB.
    const struct {
        const char* name;
        ByteArray patch;
        const char* says;
    } cases[] = {
        {"other magic", Join({Bytes("BPS2"), ByteArray(16, 0x80)}), "does not begin with \"BPS1\""},
        {"too short for its checksums", Join({Bytes("BPS1"), {0x8A, 0x84, 0x80}}), "cut short"},
        {"damaged", damaged, "it is damaged"},
        {"made for a longer file", Sealed({0x8B, 0x84, 0x80, 0x8C}, source, target),
         "made for a file of 11 bytes, and this one has 10 bytes"},
        {"made for other bytes", Sealed({0x8A, 0x84, 0x80, 0x8C}, Bytes("9876543210"), target),
         "made for another file"},
        {"a result other than promised", Sealed({0x8A, 0x84, 0x80, 0x8C}, source, Bytes("0124")),
         "the result's CRC-32 is"},
        {"writes past the result", Sealed({0x8A, 0x83, 0x80, 0x8C}, source, target),
         "writes past the end of the 3-byte result"},
        {"reads past the original", Sealed({0x8A, 0x8C, 0x80, 0xAC}, source, target),
         "reads past the end of the original file"},
        {"copies from before the original", Sealed({0x8A, 0x84, 0x80, 0x8E, 0x83}, source, target),
         "copies from outside the original file"},
        {"copies past the original's end", Sealed({0x8A, 0x84, 0x80, 0x8E, 0x90}, source, target),
         "reads past the end of the original file"},
        {"copies result bytes not yet written",
         Sealed({0x8A, 0x84, 0x80, 0x83, 0x80}, source, target), "copies from outside the result"},
        {"ends early", Sealed({0x8A, 0x8A, 0x80, 0x8C}, source, target),
         "ends after 4 of the 10 bytes"},
        {"new bytes cut short", Sealed({0x8A, 0x8A, 0x80, 0x91, 'a', 'b'}, source, target),
         "cut short"},
        {"metadata cut short", Sealed({0x8A, 0x84, 0xE4, 'a'}, source, target), "cut short"},
        {"a size without end", Sealed(ByteArray(10, 0x00), source, target), "is too large"},
        {"a result past 64 MiB", Sealed({0x8A, 0x01, 0x7F, 0x7E, 0x9E, 0x80}, source, target),
         "makes a file of 67108865 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Caught by hand because the message matters; ADD_FAILURE does not throw here, so it does
        // not land in the catch.
        try {
            ApplyBpsPatch(source, c.patch);
            ADD_FAILURE() << "the patch was applied";
        } catch (const Error& error) {
            EXPECT_TRUE(error.message().startsWith(u"Brickyard cannot apply this BPS patch: "))
                << error.what();
            EXPECT_TRUE(error.message().contains(QLatin1String(c.says))) << error.what();
        }
    }
}

TEST(BpsPatchTest, FilesPast64MiBAreNotMadeIntoPatches) {
    const ByteArray tooLarge(kBpsMaxFileBytes + 1, 0);
    // The limit holds for source and target separately, so the other file is a single byte.
    EXPECT_THROW(CreateBpsPatch(tooLarge, Bytes("a")), Error);
    EXPECT_THROW(CreateBpsPatch(Bytes("a"), tooLarge), Error);
}

} // namespace
} // namespace brickyard
