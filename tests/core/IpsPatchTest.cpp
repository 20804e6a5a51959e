/*
 * Pins the bytes that CreateIpsPatch writes and the way ApplyIpsPatch reads a patch back. Small
 * builders put the expected patches together from big-endian fields, so the expectations do not
 * lean on the writer under test. Patches built by hand also go straight to ApplyIpsPatch, to cover
 * growth, cutting, progress reports and malformed input. The last test leaves the exact bytes
 * aside and asks only that a patch made from two files turns the first into the second.
 */
#include "core/patch/IpsPatch.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "core/Error.h"
#include "support/ByteFixtures.h"

namespace brickyard {
namespace {

using fixtures::Bytes;
using fixtures::Counting;
using fixtures::Join;

// The offset whose big-endian bytes read as "EOF".
constexpr std::size_t kEofOffset = 0x454F46;

// Shifts down from the top byte, so 0x454F46 in three bytes gives 45 4F 46. Bits above the
// requested width are dropped silently: 70000 in two bytes would come out as 4464, so sizes and
// counts must stay within 65535.
ByteArray BigEndian(std::size_t value, int bytes) {
    ByteArray out;
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
    return out;
}

// Five bytes of header precede the data: three of offset, two of size. The data must hold 1 to
// 65535 bytes, because a size of zero marks a run.
ByteArray Record(std::size_t offset, const ByteArray& data) {
    return Join({BigEndian(offset, 3), BigEndian(data.size(), 2), data});
}

// The zero size tells a run from a plain record. A run takes eight bytes whatever its count,
// against five plus the length for a plain record.
ByteArray RunRecord(std::size_t offset, std::size_t count, std::uint8_t value) {
    return Join({BigEndian(offset, 3), {0, 0}, BigEndian(count, 2), {value}});
}

// The tail lands after the end marker, where three bytes give the length to cut the file to.
// Without records or tail the result is an eight-byte patch that changes nothing.
ByteArray Ips(std::initializer_list<ByteArray> records, const ByteArray& tail = {}) {
    ByteArray patch = Bytes("PATCH");
    for (const ByteArray& record : records) {
        patch.insert(patch.end(), record.begin(), record.end());
    }
    return Join({patch, Bytes("EOF"), tail});
}

// Takes the bytes from `from` up to but not including `to`; both must lie within the array, in
// that order.
ByteArray Slice(const ByteArray& bytes, std::size_t from, std::size_t to) {
    return ByteArray(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                     bytes.begin() + static_cast<std::ptrdiff_t>(to));
}

// Works on its own copy, so the caller's array keeps its bytes. It overwrites in place and never
// grows the array, so the part must fit behind `from`.
ByteArray With(ByteArray bytes, std::size_t from, const ByteArray& part) {
    std::copy(part.begin(), part.end(), bytes.begin() + static_cast<std::ptrdiff_t>(from));
    return bytes;
}

struct WriterCase {
    const char* name;
    ByteArray source;
    ByteArray target;
    ByteArray patch;
};

TEST(IpsPatchTest, WriterChoosesRecordsByWhatTheyCost) {
    const ByteArray zeros(32, 0);
    // The limits follow from sizes in bytes. Bridging four unchanged bytes costs 5 + 6 = 11
    // against 12 for two records; with five both cost 12, and the writer splits. Three equal bytes
    // cost 8 either way and stay a record; four cost 9 against 8 for a run. Amid changes, fourteen
    // cost 21 in one record against 6 + 8 + 6 = 20 in three, while thirteen tie at 20 and stay.
    // Starting a change, nine cost 15 against 8 + 6 = 14, and eight tie at 14.
    const WriterCase cases[] = {
        {"identical files", zeros, zeros, Ips({})},
        {"one changed byte", zeros, With(zeros, 5, {0xAA}), Ips({Record(5, {0xAA})})},
        {"four unchanged bytes between changes are cheaper than a header", zeros,
         With(zeros, 2, {1, 0, 0, 0, 0, 2}), Ips({Record(2, {1, 0, 0, 0, 0, 2})})},
        {"five unchanged bytes between changes make two records", zeros,
         With(zeros, 2, {1, 0, 0, 0, 0, 0, 2}), Ips({Record(2, {1}), Record(8, {2})})},
        {"a change of three equal bytes stays a plain record", zeros,
         With(zeros, 4, ByteArray(3, 0x11)), Ips({Record(4, ByteArray(3, 0x11))})},
        {"a change of four equal bytes becomes a run", zeros, With(zeros, 4, ByteArray(4, 0x11)),
         Ips({RunRecord(4, 4, 0x11)})},
        {"a run amid changes pays from fourteen bytes", zeros,
         With(zeros, 2, Join({{1}, ByteArray(14, 0x33), {2}})),
         Ips({Record(2, {1}), RunRecord(3, 14, 0x33), Record(17, {2})})},
        {"thirteen equal bytes amid changes stay in the record", zeros,
         With(zeros, 2, Join({{1}, ByteArray(13, 0x33), {2}})),
         Ips({Record(2, Join({{1}, ByteArray(13, 0x33), {2}}))})},
        {"a run that starts a change pays from nine bytes", zeros,
         With(zeros, 2, Join({ByteArray(9, 0x44), {5}})),
         Ips({RunRecord(2, 9, 0x44), Record(11, {5})})},
        {"eight equal bytes that start a change stay in the record", zeros,
         With(zeros, 2, Join({ByteArray(8, 0x44), {5}})),
         Ips({Record(2, Join({ByteArray(8, 0x44), {5}}))})},
        {"bytes past the original's end are written even when zero",
         {1, 2, 3, 4},
         {1, 2, 3, 4, 0, 0, 0, 0, 0},
         Ips({RunRecord(4, 5, 0)})},
        {"a shorter file is cut after the end marker", Counting(8), Counting(5),
         Ips({}, {0, 0, 5})},
        {"an empty file is cut to nothing", Counting(4), {}, Ips({}, {0, 0, 0})},
    };
    for (const WriterCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CreateIpsPatch(c.source, c.target), c.patch);
        // Applies the handwritten patch, not the writer's output, so a fault in one direction does
        // not hide or cause one in the other.
        EXPECT_EQ(ApplyIpsPatch(c.source, c.patch), c.target);
    }
}

// A size or count has two bytes, so 65535 is the most that one record can carry. The remaining
// 70000 - 65535 = 4465 bytes go into a second one at offset 65535.
TEST(IpsPatchTest, RecordsAndRunsAreSplitAt65535Bytes) {
    const ByteArray zeros(70000, 0);
    const ByteArray counting = Counting(70000, 1);
    EXPECT_EQ(CreateIpsPatch(zeros, counting), Ips({Record(0, Slice(counting, 0, 65535)),
                                                    Record(65535, Slice(counting, 65535, 70000))}));
    const ByteArray filled(70000, 0x42);
    EXPECT_EQ(CreateIpsPatch(zeros, filled),
              Ips({RunRecord(0, 65535, 0x42), RunRecord(65535, 4465, 0x42)}));
}

// A reader that finds 45 4F 46 where an offset is due takes it for the end marker and would drop
// the rest of the patch. Starting one byte earlier avoids this, at the price of writing a byte
// that needed no record.
TEST(IpsPatchTest, NoRecordStartsWhereItsOffsetWouldReadAsEof) {
    const ByteArray source(kEofOffset + 32, 0);
    {
        SCOPED_TRACE("a changed byte there is written from one byte earlier");
        const ByteArray target = With(source, kEofOffset, {0x99});
        const ByteArray patch = CreateIpsPatch(source, target);
        // The leading 0x00 is what the target already holds at kEofOffset - 1, so writing it again
        // changes nothing.
        EXPECT_EQ(patch, Ips({Record(kEofOffset - 1, {0x00, 0x99})}));
        EXPECT_EQ(ApplyIpsPatch(source, patch), target);
    }
    {
        SCOPED_TRACE("a run there starts with a plain record one byte earlier");
        const ByteArray target = With(source, kEofOffset, ByteArray(20, 0x77));
        // The plain record takes the first of the 20 equal bytes, which leaves a run of 19 from
        // kEofOffset + 1.
        EXPECT_EQ(CreateIpsPatch(source, target),
                  Ips({Record(kEofOffset - 1, {0x00, 0x77}), RunRecord(kEofOffset + 1, 19, 0x77)}));
    }
    {
        SCOPED_TRACE("a record split there resumes one byte earlier");
        // A full record from here ends just before kEofOffset, so the next would start right on
        // it. Of the 65540 changed bytes five are left, but the second record carries six, as it
        // repeats the byte at kEofOffset - 1.
        const std::size_t first = kEofOffset - 65535;
        const ByteArray target = With(source, first, Counting(65540, 1));
        EXPECT_EQ(CreateIpsPatch(source, target),
                  Ips({Record(first, Slice(target, first, kEofOffset)),
                       Record(kEofOffset - 1, Slice(target, kEofOffset - 1, kEofOffset + 5))}));
    }
}

TEST(IpsPatchTest, FilesPast16MiBAreRefused) {
    // Exactly the limit must still pass; only one byte more is refused.
    const ByteArray largest(kIpsMaxFileBytes, 0);
    const ByteArray tooLarge(kIpsMaxFileBytes + 1, 0);
    const ByteArray small = Counting(16);
    const ByteArray patch = CreateIpsPatch(small, largest);
    EXPECT_EQ(ApplyIpsPatch(small, patch), largest);
    // Pointers keep the 16 MiB arrays from being copied into the tuples. The name is the word the
    // message must use for the side that is too large.
    for (const auto& [name, source, target] :
         {std::tuple{"original", &tooLarge, &small}, std::tuple{"modified", &small, &tooLarge}}) {
        SCOPED_TRACE(name);
        try {
            CreateIpsPatch(*source, *target);
            ADD_FAILURE() << "a file past 16 MiB went into an IPS patch";
        } catch (const Error& error) {
            EXPECT_TRUE(error.message().contains(QLatin1String(name))) << error.what();
            EXPECT_TRUE(error.message().contains(QString::number(kIpsMaxFileBytes + 1)))
                << error.what();
        }
    }
}

TEST(IpsPatchTest, ApplyWritesRecordsInOrderAndGrowsWithZeros) {
    const ByteArray source = {1, 2, 3, 4};
    // The first record gives 1 9 9 4. The run at 6 grows the file to nine bytes, with zeros at 4
    // and 5. The last record goes back to offset 2 and replaces a 9 with 5, so later records win.
    EXPECT_EQ(ApplyIpsPatch(source, Ips({Record(1, {9, 9}), RunRecord(6, 3, 7), Record(2, {5})})),
              ByteArray({1, 9, 5, 4, 0, 0, 7, 7, 7}));
    EXPECT_EQ(ApplyIpsPatch(source, Ips({}, {0, 0, 2})), ByteArray({1, 2}));
    // A run of no bytes, even past the end, changes nothing.
    EXPECT_EQ(ApplyIpsPatch(source, Ips({RunRecord(0x454F00, 0, 7)})), source);
    // A record may end exactly at 16 MiB.
    EXPECT_EQ(ApplyIpsPatch(source, Ips({Record(0xFFFFFF, {6})})).size(), kIpsMaxFileBytes);
}

struct BrokenCase {
    const char* name;
    ByteArray patch;
    const char* says;
};

// Run records that each fill 64 KiB: a patch of a few MiB of them takes long.
ByteArray RunRecords(std::size_t records) {
    ByteArray patch = {'P', 'A', 'T', 'C', 'H'};
    for (std::size_t r = 0; r < records; ++r) {
        // Eight bytes per record: offset 0x1000, size 0 for a run, count 0xFFFF, and the low byte
        // of r as the value.
        patch.insert(patch.end(),
                     {0x00, 0x10, 0x00, 0x00, 0x00, 0xFF, 0xFF, static_cast<std::uint8_t>(r)});
    }
    patch.insert(patch.end(), {'E', 'O', 'F'});
    return patch;
}

TEST(IpsPatchTest, ApplyReportsProgressAndCanBeStopped) {
    // 40000 records of 8 bytes and the 8 bytes of both markers make 320008, which holds four whole
    // steps of 64 KiB; with the final report that makes five.
    const ByteArray patch = RunRecords(40000);
    std::vector<std::size_t> reports;
    const ByteArray result = ApplyIpsPatch({}, patch, [&](std::size_t done, std::size_t total) {
        EXPECT_EQ(total, patch.size());
        reports.push_back(done);
        return true;
    });
    EXPECT_EQ(result.size(), 0x1000u + 0xFFFF);
    // The records all cover the same range, so the last one decides: 39999 cut to a byte is 63.
    EXPECT_EQ(result.back(), static_cast<std::uint8_t>(39999));
    // Every 64 KiB of the patch, and once at the end.
    ASSERT_EQ(reports.size(), patch.size() / (64 << 10) + 1);
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    EXPECT_EQ(reports.back(), patch.size());

    int calls = 0;
    EXPECT_THROW(ApplyIpsPatch({}, patch,
                               [&](std::size_t, std::size_t) {
                                   ++calls;
                                   // The third report answers false. The count checked below shows
                                   // that no further report follows it.
                                   return calls < 3;
                               }),
                 PatchCancelled);
    EXPECT_EQ(calls, 3);
}

TEST(IpsPatchTest, BrokenPatchesAreRefusedWithTheReason) {
    // Positions count from the start of the patch: the first record is at byte 5, behind "PATCH",
    // and one after a six-byte record is at 11. The run past the limit ends at 0xFFFF00 + 0x101 =
    // 16777217. After the end marker only nothing or three bytes are accepted, and a cut may not
    // lengthen the four-byte file.
    const BrokenCase cases[] = {
        {"empty", {}, "does not begin with \"PATCH\""},
        {"other magic", Join({Bytes("PATCX"), Bytes("EOF")}), "does not begin with \"PATCH\""},
        {"no end marker", Join({Bytes("PATCH"), Record(0, {1})}), "ends before its EOF marker"},
        {"cut in a record header", Join({Bytes("PATCH"), {0, 0, 1, 0}}),
         "ends inside the record at byte 5"},
        {"cut in a record's bytes", Join({Bytes("PATCH"), {0, 0, 1, 0, 4, 0xAA}}),
         "ends inside the record at byte 5"},
        {"cut in a run", Join({Bytes("PATCH"), Record(0, {1}), {0, 0, 1, 0, 0, 0, 9}}),
         "ends inside the record at byte 11"},
        {"record past 16 MiB", Ips({Record(0xFFFFFF, {1, 2})}), "past the 16 MiB"},
        {"run past 16 MiB", Ips({RunRecord(0xFFFF00, 0x101, 1)}), "writes up to offset 16777217"},
        {"bytes after the end marker", Ips({}, {1, 2}), "2 bytes follow its EOF marker"},
        {"cut to more than it patched", Ips({}, {0, 0, 9}), "cuts the file to 9 bytes"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            ApplyIpsPatch(ByteArray{1, 2, 3, 4}, c.patch);
            ADD_FAILURE() << "the patch was applied";
        } catch (const Error& error) {
            EXPECT_TRUE(error.message().startsWith(u"Brickyard cannot apply this IPS patch: "))
                << error.what();
            EXPECT_TRUE(error.message().contains(QLatin1String(c.says))) << error.what();
        }
    }
}

TEST(IpsPatchTest, EveryPatchTurnsTheOriginalIntoTheModifiedFile) {
    const ByteArray noise = fixtures::Noise(5000, 1);
    ByteArray scattered = noise;
    for (std::size_t i = 0; i < scattered.size(); i += 37) {
        // The mask runs from 1 to 7 and is never zero, so each 37th byte really changes.
        scattered[i] = static_cast<std::uint8_t>(scattered[i] ^ (i % 7 + 1));
    }
    ByteArray padded = noise;
    std::fill(padded.begin() + 1000, padded.begin() + 3000, 0xFF);
    const struct {
        const char* name;
        ByteArray source;
        ByteArray target;
    } cases[] = {
        {"scattered changes", noise, scattered},
        {"long run", noise, padded},
        {"longer", noise, Join({noise, fixtures::Noise(300, 2)})},
        {"shorter with changes", scattered, Slice(noise, 0, 4000)},
        {"from nothing", {}, noise},
        {"other bytes entirely", noise, fixtures::Noise(5000, 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ApplyIpsPatch(c.source, CreateIpsPatch(c.source, c.target)), c.target);
    }
}

} // namespace
} // namespace brickyard
