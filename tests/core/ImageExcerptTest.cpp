// What a reader of only some bytes of an image keeps: ranges joined as they
// are added, found only where every byte asked for was read.

#include <gtest/gtest.h>

#include "core/rom/ImageBytes.h"
#include "core/rom/ImageExcerpt.h"
#include "support/ByteFixtures.h"

namespace brickyard::fixtures {
namespace {

struct Range {
    std::int64_t first;
    std::int64_t count;
};

// The ranges of a 100-byte image whose byte at offset i is i, as a reader
// adds them (one past the end by mistake among them).
ImageExcerpt ExcerptOf(std::initializer_list<Range> added) {
    const ByteArray image = Counting(200);
    ImageExcerpt excerpt(100);
    for (const Range& range : added) {
        const auto from = image.begin() + range.first;
        excerpt.add(range.first, ByteArray(from, from + range.count));
    }
    return excerpt;
}

TEST(ImageExcerptTest, FindsOnlyWhatWasReadInOneJoinedRange) {
    struct Case {
        const char* name;
        std::initializer_list<Range> added;
        Range asked;
        bool found;
    };
    const Case cases[] = {
        {"inside one range", {{10, 20}}, {12, 5}, true},
        {"the whole range", {{10, 20}}, {10, 20}, true},
        {"past its end", {{10, 20}}, {25, 6}, false},
        {"before its start", {{10, 20}}, {9, 2}, false},
        {"across a gap", {{10, 5}, {20, 5}}, {12, 10}, false},
        {"across two that touch", {{20, 5}, {10, 10}}, {12, 10}, true},
        {"across two that overlap", {{10, 10}, {15, 10}}, {11, 13}, true},
        {"across three joined by a later one", {{10, 5}, {30, 5}, {14, 17}}, {10, 25}, true},
        {"a range outside the image is not kept", {{95, 10}}, {95, 5}, false},
        {"nothing read", {}, {0, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ImageExcerpt excerpt = ExcerptOf(c.added);
        const std::uint8_t* bytes = excerpt.find(c.asked.first, c.asked.count);
        ASSERT_EQ(bytes != nullptr, c.found);
        for (std::int64_t i = 0; c.found && i < c.asked.count; ++i) {
            EXPECT_EQ(bytes[i], c.asked.first + i);
        }
    }
}

TEST(ImageExcerptTest, ReadThroughImageBytesTheImageKeepsItsWholeSize) {
    const ImageExcerpt excerpt = ExcerptOf({{90, 10}});
    const ImageBytes rom(excerpt);
    EXPECT_EQ(rom.size(), 100);
    EXPECT_NE(rom.find(95, 5), nullptr);
    EXPECT_EQ(rom.find(95, 6), nullptr);
    EXPECT_EQ(rom.find(-1, 1), nullptr);
}

} // namespace
} // namespace brickyard::fixtures
