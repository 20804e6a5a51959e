// What a write changed in an image, counted by part (phases, the lives byte,
// every other byte), and phase numbers written as ranges.

#include <gtest/gtest.h>

#include <functional>

#include "core/compare/ChangeSummary.h"
#include "core/compare/PhaseList.h"
#include "support/RomBuilder.h"

namespace brickyard::fixtures {
namespace {

using standard::kFirstPhase;
using standard::kStartingLives;
using standard::kStartingLivesValue;

// Each case edits its own copy of the standard image and names the three results the summary must
// give. Phase numbers are zero-based here: the last byte before kFirstPhase + 2 * kLevelBytes
// still belongs to phase 1.
TEST(ChangeSummaryTest, CountsPhasesLivesAndOtherBytes) {
    const RomBuilder rom = RomBuilder::Standard();
    const auto at = [](std::int64_t offset) { return static_cast<std::size_t>(offset); };
    const struct {
        const char* name;
        std::function<void(ByteArray&)> edit;
        QList<int> phases;
        std::optional<LivesChange> lives;
        std::int64_t otherBytes;
    } cases[] = {
        {"Nothing", [](ByteArray&) {}, {}, {}, 0},
        {"LastByteOfAPhase",
         [&](ByteArray& b) { b[at(kFirstPhase + 2 * kLevelBytes - 1)] ^= 0xFF; },
         {1},
         {},
         0},
        {"TwoPhases",
         [&](ByteArray& b) {
             // The first bytes of phases 0 and 2. Phase 1 between them is untouched, so the list
             // must have a gap rather than cover the span.
             b[at(kFirstPhase)] ^= 0x11;
             b[at(kFirstPhase + 2 * kLevelBytes)] ^= 0x11;
         },
         {0, 2},
         {},
         0},
        {"Lives",
         [&](ByteArray& b) { b[at(kStartingLives)] = 9; },
         {},
         LivesChange{kStartingLivesValue, 9},
         0},
        {"BytesBesideThePhases",
         [&](ByteArray& b) {
             // The near misses: the byte before phase 0, the byte after the third and last phase,
             // and the byte after the lives. One step too far in a bound would turn one of them
             // into a phase or lives change.
             b[at(kFirstPhase - 1)] ^= 1;
             b[at(kFirstPhase + 3 * kLevelBytes)] ^= 1;
             b[at(kStartingLives + 1)] ^= 1;
         },
         {},
         {},
         3},
        {"GrownByTwoBytes",
         [](ByteArray& b) {
             // Appended bytes have no old value to compare with, so each counts as changed.
             b.insert(b.end(), {1, 2});
         },
         {},
         {},
         2},
        {"Everything",
         [&](ByteArray& b) {
             // One change of each kind, to show that they do not mask each other. Zero lives is
             // still a reported change, not a missing value.
             b[at(kFirstPhase + kLevelBytes)] ^= 1;
             b[at(kStartingLives)] = 0;
             b[0] ^= 1;
         },
         {1},
         LivesChange{kStartingLivesValue, 0},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ByteArray after = rom.bytes();
        c.edit(after);
        const ChangeSummary summary = SummarizeChanges(rom.layout(), rom.bytes(), after);
        EXPECT_EQ(summary.phases, c.phases);
        EXPECT_EQ(summary.lives, c.lives);
        EXPECT_EQ(summary.otherBytes, c.otherBytes);
        EXPECT_EQ(summary.isEmpty(), c.phases.isEmpty() && !c.lives && c.otherBytes == 0);
    }
}

// Images that do not hold every part, as another program may leave them:
// what lies outside one of them counts as other bytes, never as a phase.
TEST(ChangeSummaryTest, APartOutsideAnImageCountsAsOtherBytes) {
    const RomBuilder rom = RomBuilder::Standard();
    // The cut falls right after phase 0, so phases 1 and 2 exist in the old image but not in the
    // new one.
    const ByteArray cut(rom.bytes().begin(), rom.bytes().begin() + kFirstPhase + kLevelBytes);
    const ChangeSummary summary = SummarizeChanges(rom.layout(), rom.bytes(), cut);
    EXPECT_TRUE(summary.phases.isEmpty());
    EXPECT_FALSE(summary.lives);
    // Missing bytes count once each, those of the lost phases included.
    EXPECT_EQ(summary.otherBytes, static_cast<std::int64_t>(rom.bytes().size() - cut.size()));
}

// Input is zero-based and output one-based. Two neighbours already make a range, joined by an en
// dash: {0, 2, 3, 4, 6, 8, 9} becomes 1, 3–5, 7, 9–10.
TEST(PhaseRangesTextTest, WritesRunsAsRangesOneBased) {
    const struct {
        const char* name;
        QList<int> phases;
        QString text;
    } cases[] = {
        {"None", {}, ""},
        {"One", {4}, "5"},
        {"TwoApart", {0, 2}, "1, 3"},
        {"TwoInARow", {0, 1}, "1\u20132"},
        {"Run", {1, 2, 3, 4}, "2\u20135"},
        {"RunAndSingle", {1, 2, 3, 4, 7}, "2\u20135, 8"},
        {"SinglesAndRuns", {0, 2, 3, 4, 6, 8, 9}, "1, 3\u20135, 7, 9\u201310"},
        {"LastPhase", {98, 99}, "99\u2013100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PhaseRangesText(c.phases), c.text);
    }
}

} // namespace
} // namespace brickyard::fixtures
