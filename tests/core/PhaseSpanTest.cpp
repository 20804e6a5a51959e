// A phase's 48 bytes are used only where they lie wholly inside the image,
// whatever the description says: by everyone who reads or writes a phase
// through PhaseSpan, and by ChangedPhases, which compares two images.

#include "core/rom/PhaseSpan.h"

#include <algorithm>
#include <climits>
#include <optional>

#include <gtest/gtest.h>

#include "core/rom/ChangedPhases.h"

namespace brickyard {
namespace {

constexpr std::size_t kImageBytes = 100;

RomLayout OnePhaseAt(std::int32_t offset) {
    RomLayout layout;
    layout.NumberOfLevels = 1;
    layout.LevelOffsets[0] = offset;
    return layout;
}

TEST(PhaseSpanTest, GivesThePhaseOnlyWhenItLiesWhollyInsideTheImage) {
    const struct {
        const char* name;
        std::int32_t offset;
        bool inside;
    } cases[] = {
        {"at the start", 0, true},
        {"ending at the image's end", kImageBytes - kLevelBytes, true},
        {"one byte past the end", kImageBytes - kLevelBytes + 1, false},
        {"starting at the end", kImageBytes, false},
        {"far past the end", INT32_MAX, false},
        {"before the start", -1, false},
    };
    ByteArray image(kImageBytes, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RomLayout layout = OnePhaseAt(c.offset);
        const std::optional<ConstPackedLevel> read =
            PhaseSpan(layout, std::span<const std::uint8_t>(image), 0);
        const std::optional<PackedLevel> written = PhaseSpan(layout, image, 0);
        ASSERT_EQ(read.has_value(), c.inside);
        ASSERT_EQ(written.has_value(), c.inside);
        if (c.inside) {
            EXPECT_EQ(read->data(), image.data() + c.offset);
            EXPECT_EQ(written->data(), image.data() + c.offset);
        }
    }
}

TEST(PhaseSpanTest, GivesNoPhaseTheLayoutDoesNotName) {
    ByteArray image(kImageBytes, 0);
    RomLayout layout = OnePhaseAt(0);
    EXPECT_FALSE(PhaseSpan(layout, image, -1));
    EXPECT_FALSE(PhaseSpan(layout, image, 1));
    // A description may claim more phases than the game holds: those past
    // the last offset it can give are none.
    layout.NumberOfLevels = kMaxLevels + 50;
    EXPECT_TRUE(PhaseSpan(layout, image, kMaxLevels - 1));
    EXPECT_FALSE(PhaseSpan(layout, image, kMaxLevels));
    layout.NumberOfLevels = -3;
    EXPECT_FALSE(PhaseSpan(layout, image, 0));
}

TEST(ChangedPhasesTest, ComparesOnlyThePhasesInsideBothImages) {
    RomLayout layout;
    layout.NumberOfLevels = 3;
    layout.LevelOffsets = {0, kLevelBytes, 2 * kLevelBytes};
    const ByteArray before(3 * kLevelBytes + 1, 0);
    ByteArray after = before;
    after[kLevelBytes - 1] = 1;
    after[2 * kLevelBytes] = 1;
    // The byte after the last phase belongs to none.
    after[3 * kLevelBytes] = 1;
    EXPECT_EQ(ChangedPhases(layout, before, after), (QList<int>{0, 2}));
    EXPECT_EQ(ChangedPhases(layout, after, before), (QList<int>{0, 2}));
    EXPECT_TRUE(ChangedPhases(layout, before, before).isEmpty());

    // The last phase lies outside a shorter image: it is not compared.
    const ByteArray shorter(after.begin(), after.begin() + 2 * kLevelBytes + 10);
    EXPECT_EQ(ChangedPhases(layout, before, shorter), (QList<int>{0}));
    // More phases than the game holds: those past its last are none.
    std::fill(layout.LevelOffsets.begin() + 3, layout.LevelOffsets.end(), 1000);
    layout.NumberOfLevels = kMaxLevels + 1;
    EXPECT_EQ(ChangedPhases(layout, before, after), (QList<int>{0, 2}));
}

} // namespace
} // namespace brickyard
