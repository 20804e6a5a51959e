/*
 * Checks how two images are compared: changed bytes are sorted into phases with their cells, the
 * lives byte, and runs of bytes elsewhere. The table test edits a copy of the standard image, and
 * Summarise turns the result into plain values that can be compared whole. A second test makes
 * random edits to the demo image and uses the decoded grids as an independent answer. The rest
 * covers stepping between changed phases and an image too short for its layout.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>

#include "core/compare/ImageComparison.h"
#include "core/rom/RomDescription.h"
#include "demo/DemoImage.h"
#include "support/ErrorOf.h"
#include "support/RomBuilder.h"

namespace brickyard::fixtures {
namespace {

using standard::kFirstPhase;
using standard::kStartingLives;

// Byte k of phase p of the standard image.
std::size_t PhaseByte(int phase, int k) {
    // A byte holds two cells, the left one in the high four bits, and a row takes 6 bytes. Byte 7
    // is therefore row 1, columns 2 and 3.
    return static_cast<std::size_t>(kFirstPhase + phase * kLevelBytes + k);
}

// A difference as the tests spell it: each phase with its changed cells.
struct Summary {
    // The phase index counts from 0; a cell is its row, its column, the type before and the type
    // after.
    std::vector<std::pair<int, std::vector<CellChange>>> phases;
    std::optional<LivesChange> lives;
    std::vector<ByteRun> elsewhere;
    friend bool operator==(const Summary&, const Summary&) = default;
};

Summary Summarise(const ImageDifference& difference) {
    Summary summary{{}, difference.lives, difference.elsewhere};
    for (const PhaseChange& change : difference.phases) {
        summary.phases.emplace_back(change.phase, change.cells());
    }
    return summary;
}

struct CompareCase {
    const char* name;
    std::function<void(ByteArray&)> edit;
    Summary expected;
};

// Expected cells depend on the bytes the standard image already holds. Byte 7 of phase 0 goes from
// 0xEF to 0xFF, so only its left cell is listed, as 14 to 15. A run is its offset and its length.
TEST(ImageComparisonTest, FindsEachKindOfDifference) {
    const RomBuilder rom = RomBuilder::Standard();
    const std::uint8_t livesBefore = standard::kStartingLivesValue;
    const std::vector<CompareCase> cases = {
        {"same", [](ByteArray&) {}, {}},
        {"left cell of a byte",
         [](ByteArray& b) { b[PhaseByte(0, 7)] = 0xFF; },
         {{{0, {{1, 2, 14, 15}}}}, {}, {}}},
        {"both cells of a byte, last phase",
         [](ByteArray& b) { b[PhaseByte(2, 47)] = 0x34; },
         {{{2, {{7, 10, 15, 3}, {7, 11, 15, 4}}}}, {}, {}}},
        {"cells in two phases, ascending",
         [](ByteArray& b) {
             b[PhaseByte(2, 0)] = 0x10;
             b[PhaseByte(0, 0)] = 0x21;
         },
         {{{0, {{0, 0, 0, 2}}}, {2, {{0, 0, 0, 1}}}}, {}, {}}},
        {"lives byte only",
         [](ByteArray& b) { b[kStartingLives] = 9; },
         {{}, LivesChange{livesBefore, 9}, {}}},
        {"bytes elsewhere make maximal runs",
         [](ByteArray& b) {
             b[0] ^= 1;
             b[1] ^= 1;
             b[3] ^= 1;
             for (std::size_t i = 0x200; i < 0x20C; ++i) {
                 b[i] ^= 0xFF;
             }
             b[0x3FF] ^= 1;
         },
         {{}, {}, {{0, 2}, {3, 1}, {0x200, 12}, {0x3FF, 1}}}},
        {"runs stop at the phases and the lives byte",
         [](ByteArray& b) {
             // The phases fill 0x10 to 0x9F and the lives byte is 0xC0. The changed bytes touch
             // both, so the run from 0xA0 must end after 0x20 bytes and a new one start at 0xC1.
             for (std::size_t i = 0x0C; i < 0xC4; ++i) {
                 if (i < 0x10 || i >= 0xA0) {
                     b[i] ^= 0xFF;
                 }
             }
             b[PhaseByte(0, 0)] ^= 0x11;
             b[PhaseByte(2, 47)] ^= 0x11;
         },
         {{{0, {{0, 0, 0, 1}, {0, 1, 1, 0}}}, {2, {{7, 10, 15, 14}, {7, 11, 15, 14}}}},
          LivesChange{livesBefore, static_cast<std::uint8_t>(~livesBefore)},
          {{0x0C, 4}, {0xA0, 0x20}, {0xC1, 3}}}},
        {"a longer image ends with its tail as one run",
         [](ByteArray& b) {
             // Byte 0x3FF stays equal and keeps this change apart from the tail. The added bytes
             // count as different even though they are 0.
             b[0x3FE] ^= 1;
             b.resize(b.size() + 100, 0);
         },
         {{}, {}, {{0x3FE, 1}, {0x400, 100}}}},
        {"a shorter image too", [](ByteArray& b) { b.resize(0x300); }, {{}, {}, {{0x300, 0x100}}}},
    };
    for (const CompareCase& c : cases) {
        SCOPED_TRACE(c.name);
        ByteArray after = rom.bytes();
        c.edit(after);
        const ImageDifference got = CompareImages(rom.layout(), rom.bytes(), after);
        EXPECT_EQ(Summarise(got), c.expected);
        // This goes by the case's name, so renaming "same" breaks the check.
        EXPECT_EQ(got.isEmpty(), std::string_view(c.name) == "same");
    }
}

// The cells found from the packed bytes are exactly those the decoded grids
// differ in, with their types.
TEST(ImageComparisonTest, CellsAreThoseOfTheDecodedGrids) {
    const ByteArray before = MakeDemoImage();
    const RomLayout layout = ReadROMDescription(IniFile::FromText(DemoDescriptionText()));
    ByteArray after = before;
    // A fixed seed gives the same edits on each run. An edit may hit a byte twice or write the
    // value it had, so the expected cells come from the grids, not from a count of edits.
    std::mt19937 random(7);
    for (int i = 0; i < 300; ++i) {
        const int phase = static_cast<int>(random() % 100);
        const auto at =
            static_cast<std::size_t>(layout.LevelOffsets[static_cast<std::size_t>(phase)]) +
            random() % kLevelBytes;
        after[at] = static_cast<std::uint8_t>(random());
    }
    const ImageDifference difference = CompareImages(layout, before, after);
    int changedPhases = 0;
    for (int p = 0; p < layout.NumberOfLevels; ++p) {
        const auto offset =
            static_cast<std::size_t>(layout.LevelOffsets[static_cast<std::size_t>(p)]);
        const LevelGrid a = LoadLevel(ConstPackedLevel(before.data() + offset, kLevelBytes));
        const LevelGrid b = LoadLevel(ConstPackedLevel(after.data() + offset, kLevelBytes));
        std::vector<CellChange> cells;
        for (int i = 0; i < kGridCells; ++i) {
            const auto at = static_cast<std::size_t>(i);
            if (a[at] != b[at]) {
                cells.push_back({i / kGridColumns, i % kGridColumns, a[at], b[at]});
            }
        }
        const PhaseChange* change = difference.phase(p);
        if (cells.empty()) {
            EXPECT_EQ(change, nullptr) << "phase " << p;
            continue;
        }
        ++changedPhases;
        ASSERT_NE(change, nullptr) << "phase " << p;
        EXPECT_EQ(change->cells(), cells) << "phase " << p;
    }
    // Guards against a test that passes because hardly anything changed.
    EXPECT_GT(changedPhases, 50);
    EXPECT_TRUE(difference.elsewhere.empty());
    EXPECT_EQ(difference.elsewhereBytes(), 0);
}

// The starting phase need not be a changed one, and it is itself passed over: from 2 forward comes
// 5. It is reached again only by wrapping round, as with the single phase 4.
TEST(ImageComparisonTest, NextPhaseWrapsAround) {
    ImageDifference difference;
    EXPECT_EQ(difference.nextPhase(0, true), std::nullopt);
    difference.phases = {{2, {}, {}}, {5, {}, {}}, {9, {}, {}}};
    const struct {
        int from;
        bool forward;
        int expected;
    } cases[] = {
        {0, true, 2},  {2, true, 5},  {6, true, 9},  {9, true, 2},  {50, true, 2},
        {0, false, 9}, {2, false, 9}, {5, false, 2}, {7, false, 5}, {50, false, 9},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(difference.nextPhase(c.from, c.forward), c.expected)
            << c.from << (c.forward ? " forward" : " back");
    }
    difference.phases = {{4, {}, {}}};
    EXPECT_EQ(difference.nextPhase(4, true), 4);
}

TEST(ImageComparisonTest, RefusesAnImageThatDoesNotHoldEveryPhase) {
    const RomBuilder rom = RomBuilder::Standard();
    // The second phase takes bytes 64 to 111, so a cut at 96 leaves its start inside the image and
    // its end outside.
    const ByteArray cut(rom.bytes().begin(), rom.bytes().begin() + 0x60);
    EXPECT_EQ(ErrorOf([&] { CompareImages(rom.layout(), rom.bytes(), cut); }),
              u"Phase 2 lies outside an image of 96 bytes.");
}

} // namespace
} // namespace brickyard::fixtures
