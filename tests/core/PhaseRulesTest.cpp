/*
 * Checks the rules a ROM description can set for a phase, from reading them to pointing at the
 * cells that break them. ReadROMDescription collects limits per block type, limits per group and a
 * list of required types, and puts faults into a list of errors while the remaining rules stay in
 * force. CheckPhaseRules compares the block counts of one phase with the rules and adds a breach
 * for each one broken. RuleName and BreachCells then turn a breach into a name and into cell
 * indexes.
 */
#include "core/rom/PhaseRules.h"

#include <gtest/gtest.h>

#include "core/rom/RomDescription.h"
#include "support/RomBuilder.h"

namespace brickyard {
namespace {

using fixtures::GridCell;
using fixtures::GridWith;

PhaseRules Read(QStringView text) {
    return ReadROMDescription(IniFile::FromText(text)).Rules;
}

// Types that are not listed count 0. A type must be a valid index into PhaseCounts, and a count
// must fit in 8 bits.
PhaseCounts CountsWith(std::initializer_list<std::pair<int, int>> typeCounts) {
    PhaseCounts counts{};
    for (const auto& [type, count] : typeCounts) {
        counts[static_cast<std::size_t>(type)] = static_cast<std::uint8_t>(count);
    }
    return counts;
}

TEST(PhaseRulesTest, ReadsEveryKindOfRule) {
    // Group2 is missing on purpose. A gap in the numbering does not end the reading, so Group3
    // lands at index 1 and keeps its number 3. Max=0 is a real limit that forbids the block,
    // unlike a missing Max, which is nullopt.
    const PhaseRules rules = Read(u"[Block7]\nMin=1\nMax=3\n[Block6]\nMax = 0\n"
                                  u"[Rules]\nGroup1=11,12, 13\nGroup1Max=6\nGroup1Name=Enemies\n"
                                  u"Group3=2\nGroup3Max=40\nRequired=7,6");
    EXPECT_EQ(rules.blocks[7], (BlockLimits{1, 3}));
    EXPECT_EQ(rules.blocks[6], (BlockLimits{std::nullopt, 0}));
    EXPECT_EQ(rules.blocks[0], BlockLimits{});
    ASSERT_EQ(rules.groups.size(), 2u);
    EXPECT_EQ(rules.groups[0], (GroupRule{1, TypeSet({11, 12, 13}), 6, QStringLiteral("Enemies")}));
    EXPECT_EQ(rules.groups[1], (GroupRule{3, TypeSet({2}), 40, QString()}));
    EXPECT_EQ(rules.required, TypeSet({6, 7}));
    EXPECT_TRUE(rules.errors.isEmpty()) << rules.errors.join(u'\n').toStdString();
}

TEST(PhaseRulesTest, NamesTheKeyOfEveryWrongValueAndKeepsTheOtherRules) {
    struct Case {
        const char* name;
        const char16_t* text;
        const char16_t* error;
    };
    // A wrong value costs the whole rule it belongs to: with Min above Max, both limits of the
    // block are dropped, and a group needs its types as well as its Max. Control characters are
    // shown escaped, so a description cannot send them to a terminal through the message.
    const Case cases[] = {
        {"word", u"[Block3]\nMax=many", u"[Block3] Max = many: not a whole number from 0 to 96"},
        {"negative", u"[Block3]\nMin=-1", u"[Block3] Min = -1: not a whole number from 0 to 96"},
        {"more than a phase", u"[Block3]\nMax=97",
         u"[Block3] Max = 97: not a whole number from 0 to 96"},
        {"hexadecimal", u"[Block3]\nMax=$10",
         u"[Block3] Max = $10: not a whole number from 0 to 96"},
        {"empty", u"[Block3]\nMax=", u"[Block3] Max = : not a whole number from 0 to 96"},
        {"min above max", u"[Block3]\nMin=5\nMax=2", u"[Block3] Min = 5 is more than Max = 2"},
        {"type too high", u"[Rules]\nGroup2=3,16\nGroup2Max=1",
         u"[Rules] Group2 = 3,16: not a list of block types 0 to 15 separated by commas"},
        {"empty type", u"[Rules]\nGroup2=3,,4\nGroup2Max=1",
         u"[Rules] Group2 = 3,,4: not a list of block types 0 to 15 separated by commas"},
        {"group max a word", u"[Rules]\nGroup2=3\nGroup2Max=six",
         u"[Rules] Group2Max = six: not a whole number from 0 to 96"},
        {"group without max", u"[Rules]\nGroup2=3", u"[Rules] Group2 = 3: there is no Group2Max"},
        {"max without group", u"[Rules]\nGroup2Max=3",
         u"[Rules] Group2Max = 3: there is no Group2 to name its block types"},
        {"required", u"[Rules]\nRequired=bombs",
         u"[Rules] Required = bombs: not a list of block types 0 to 15 separated by commas"},
        {"control character", u"[Block3]\nMax=1\x1b[2J",
         u"[Block3] Max = 1\\x1b[2J: not a whole number from 0 to 96"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sound rules beside the wrong one still hold.
        QString text = QStringLiteral("[Block9]\nMax=2\n") + QString::fromUtf16(c.text);
        // The Group9 keys appended next must stand in [Rules]. Where the case has that section
        // already, they join it, as it comes last in the text.
        if (!text.contains(u"[Rules]")) {
            text += QStringLiteral("\n[Rules]");
        }
        const PhaseRules rules = Read(text + QStringLiteral("\nGroup9=1\nGroup9Max=4\n"));
        EXPECT_EQ(rules.errors, QStringList{QString::fromUtf16(c.error)});
        EXPECT_EQ(rules.blocks[9].max, 2);
        // Block 3 must be left with no limits at all, and the single group found below must be
        // Group9, not the faulty Group2.
        EXPECT_EQ(rules.blocks[3], BlockLimits{});
        ASSERT_EQ(rules.groups.size(), 1u);
        EXPECT_EQ(rules.groups[0].number, 9);
    }
}

TEST(PhaseRulesTest, ChecksEachRule) {
    const PhaseRules rules = Read(u"[Block7]\nMin=1\n[Block6]\nMax=2\n"
                                  u"[Rules]\nGroup4=11,12\nGroup4Max=3\nRequired=8,10");
    using Kind = RuleBreach::Kind;
    struct Case {
        const char* name;
        PhaseCounts counts;
        std::vector<RuleBreach> breaches;
    };
    // A breach holds the kind, the block type or the group's index, the count found and the limit.
    // Limits are inclusive: two of block 6, and 2 + 1 = 3 in the group, are still sound. Required
    // is met by one of its types, here block 10, and has 0 as its index. Breaches come in a fixed
    // order: blocks by type, then groups, then Required, so block 6's maximum stands before block
    // 7's minimum.
    const Case cases[] = {
        {"sound", CountsWith({{7, 1}, {6, 2}, {11, 2}, {12, 1}, {10, 1}}), {}},
        {"too few", CountsWith({{6, 2}, {8, 1}}), {{Kind::BlockMin, 7, 0, 1}}},
        {"too many", CountsWith({{7, 4}, {6, 3}, {8, 1}}), {{Kind::BlockMax, 6, 3, 2}}},
        {"group over", CountsWith({{7, 1}, {11, 2}, {12, 2}, {8, 1}}), {{Kind::GroupMax, 0, 4, 3}}},
        {"required missing", CountsWith({{7, 1}}), {{Kind::Required, 0, 0, 1}}},
        {"all at once",
         CountsWith({{6, 9}, {11, 9}}),
         {{Kind::BlockMax, 6, 9, 2},
          {Kind::BlockMin, 7, 0, 1},
          {Kind::GroupMax, 0, 9, 3},
          {Kind::Required, 0, 0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<RuleBreach> breaches;
        CheckPhaseRules(rules, c.counts, breaches);
        EXPECT_EQ(breaches, c.breaches);
    }
}

TEST(PhaseRulesTest, NamesARuleAndFindsTheCellsItCounts) {
    const PhaseRules rules =
        Read(u"[Block6]\nMax=0\n[Rules]\nGroup2=11,12\nGroup2Max=0\nRequired=8");
    // Each entry is row, column and type. The block of type 13 belongs to no rule and must not
    // turn up among the cells.
    const LevelGrid grid = GridWith({{0, 1, 11}, {2, 3, 12}, {7, 11, 6}, {4, 4, 13}});
    using Kind = RuleBreach::Kind;
    struct Case {
        RuleBreach breach;
        const char* name;
        std::vector<int> cells;
    };
    // These breaches are written by hand, so they need not follow from the grid: Block6Min is
    // named although no Min is set. A group's breach holds its index 0, while the name uses its
    // number 2. Cells are row * kGridColumns + column, in rising order. A Required breach has no
    // cells, since it is about blocks that are missing.
    const Case cases[] = {
        {{Kind::BlockMax, 6, 1, 0}, "Block6Max", {7 * kGridColumns + 11}},
        {{Kind::BlockMin, 6, 1, 2}, "Block6Min", {7 * kGridColumns + 11}},
        {{Kind::GroupMax, 0, 2, 0}, "Group2Max", {1, 2 * kGridColumns + 3}},
        {{Kind::Required, 0, 0, 1}, "Required", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RuleName(rules, c.breach), QLatin1String(c.name));
        EXPECT_EQ(BreachCells(rules, c.breach, grid), c.cells);
    }
}

} // namespace
} // namespace brickyard
