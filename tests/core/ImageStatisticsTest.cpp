/*
 * Checks the counts of block types kept for each phase of an image, and the limits judged from
 * them. The first test compares CountBlocks with counts worked out by hand, then ImageStatistics
 * with CountBlocks, so each step rests on the one before. The fixture opens a real image in a
 * RomDocument with a DocumentStatistics attached. Its tests then edit the document and read the
 * attached counts, which must equal those of a fresh ImageStatistics reset from the same bytes.
 * Edits therefore reach the counts only through the document, never by a call from the test.
 */
#include "core/rom/ImageStatistics.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QUndoStack>

#include "core/document/DocumentStatistics.h"
#include "core/document/RomDocument.h"
#include "core/exchange/LevelPack.h"
#include "core/rom/RomDescription.h"
#include "support/RomBuilder.h"
#include "support/TempDir.h"

namespace brickyard::fixtures {
namespace {

// Standard()'s description with rules its phases meet: phase 0 holds 6
// cells of each type, phase 1 ladders (types 1 and 5), phase 2 a row of 12
// cells of type 15.
QString DescriptionWithRules(const RomBuilder& rom) {
    IniFile description = rom.description();
    // The limits leave no slack: phase 2's 12 cells of type 15 fill this one, and phase 0's 6 of
    // type 14 and 6 of type 15 just fill the group's 12. One more such cell in either phase breaks
    // a rule.
    description.setValue(u"Block15", u"Max", QStringLiteral("12"));
    description.setValue(u"Rules", u"Group1", QStringLiteral("14,15"));
    description.setValue(u"Rules", u"Group1Max", QStringLiteral("12"));
    description.setValue(u"Rules", u"Group1Name", QStringLiteral("enemies"));
    // One of the listed types is enough: phase 1 meets this with type 1 alone, phase 2 with type
    // 15.
    description.setValue(u"Rules", u"Required", QStringLiteral("1,15"));
    return description.toText(u"\n");
}

// Each expected set of counts adds up to 96, the cells of a phase, so a cell missed or counted
// twice shows.
TEST(ImageStatisticsTest, CountsEachTypeOfEveryPhaseAndTheImage) {
    struct Case {
        const char* name;
        LevelGrid grid;
        PhaseCounts expected;
    };
    PhaseCounts sixOfEach{};
    // 16 types with 6 cells each make the 96 cells.
    sixOfEach.fill(6);
    const Case cases[] = {
        {"empty", LevelGrid{}, PhaseCounts{96}},
        {"full of one type", GridWith({}, 9),
         [] {
             PhaseCounts c{};
             c[9] = 96;
             return c;
         }()},
        {"each type", standard::StandardGrid(0), sixOfEach},
        {"left and right nibbles", GridWith({{0, 0, 15}, {0, 1, 3}, {7, 11, 3}}),
         [] {
             PhaseCounts c{};
             // 96 cells less the three placed ones. The first two lie side by side in the first
             // row and the third is the last cell, so a swap of nibbles or a stop before the end
             // changes the result.
             c[0] = 93;
             c[15] = 1;
             c[3] = 2;
             return c;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelBytes bytes{};
        // The grid is packed first because CountBlocks reads the stored bytes, not the grid.
        StoreLevel(c.grid, bytes);
        EXPECT_EQ(CountBlocks(bytes), c.expected);
    }

    const RomBuilder rom = RomBuilder::Standard();
    ImageStatistics statistics;
    statistics.reset(rom.layout(), rom.bytes());
    ASSERT_EQ(statistics.phaseCount(), standard::kPhases);
    BlockTotals totals{};
    // The totals are summed here from the phases, so the image's totals are checked against its
    // own parts.
    for (int p = 0; p < standard::kPhases; ++p) {
        LevelBytes bytes{};
        StoreLevel(standard::StandardGrid(p), bytes);
        EXPECT_EQ(statistics.counts(p), CountBlocks(bytes)) << p;
        for (std::size_t t = 0; t < totals.size(); ++t) {
            totals[t] += statistics.counts(p)[t];
        }
    }
    EXPECT_EQ(statistics.totals(), totals);
    // The phase with more cells of the type comes first: phase 2 has 12, phase 0 has 6. A phase
    // without the type, such as phase 1, is left out.
    EXPECT_EQ(statistics.phasesUsing(15), (std::vector<int>{2, 0}));
    EXPECT_EQ(statistics.phasesUsing(2), (std::vector<int>{0}));
}

class DocumentStatisticsTest : public ::testing::Test {
protected:
    // The statistics are attached before the document has a file, as members are built before this
    // body runs. They must pick up the image from the opening itself.
    DocumentStatisticsTest() {
        RomBuilder rom = RomBuilder::Standard();
        const QString path = dir_.writeFile(QStringLiteral("level.nes"), rom.bytes());
        const QString description =
            dir_.writeText(QStringLiteral("description.ini"), DescriptionWithRules(rom));
        document_.open(path, description, LoadDefaultPalette());
    }

    // What counting the whole image afresh gives.
    ImageStatistics recounted() const {
        ImageStatistics fresh;
        fresh.reset(document_.layout(), document_.bytes());
        return fresh;
    }

    void expectAsRecounted() const {
        const ImageStatistics fresh = recounted();
        const ImageStatistics& kept = statistics_.statistics();
        // Stops here if the numbers of phases differ, as the loop asks both objects for the same
        // indexes.
        ASSERT_EQ(kept.phaseCount(), fresh.phaseCount());
        for (int p = 0; p < fresh.phaseCount(); ++p) {
            EXPECT_EQ(kept.counts(p), fresh.counts(p)) << p;
            EXPECT_EQ(kept.breaches(p), fresh.breaches(p)) << p;
        }
        EXPECT_EQ(kept.totals(), fresh.totals());
    }

    TempDir dir_;
    RomDocument document_;
    // Declared after document_, which it refers to, so it is built later and destroyed earlier.
    DocumentStatistics statistics_{document_};
};

TEST_F(DocumentStatisticsTest, EveryEditKeepsTheCountsAsARecountGivesThem) {
    // Listens only from here on, so the opening of the image in the fixture is not among the
    // updates counted.
    QSignalSpy updated(&statistics_, &DocumentStatistics::phaseUpdated);
    EXPECT_TRUE(statistics_.statistics().brokenPhases().empty());

    document_.jumpTo(2);
    document_.paintCells({QPoint(0, 0), QPoint(1, 0)}, 11);
    // Only the phase painted is counted again.
    ASSERT_EQ(updated.count(), 1);
    // The signal's first argument is the phase, counted from 0. The two cells painted together
    // gave one signal, not two.
    EXPECT_EQ(updated.at(0).at(0).toInt(), 2);
    expectAsRecounted();

    // The steps run in this order on one document, each from the state the last one left: undo
    // needs the paint before it, and redo needs the undo.
    const struct {
        const char* name;
        std::function<void()> edit;
    } edits[] = {
        {"paint", [&] { document_.paintCells({QPoint(5, 5)}, 13); }},
        {"undo", [&] { document_.undoStack()->undo(); }},
        {"redo", [&] { document_.undoStack()->redo(); }},
        {"edit cells", [&] { document_.editCells(GridWith({}, 12), QStringLiteral("Fill")); }},
        {"import", [&] { document_.importLevel(0, LevelBytes{}); }},
        {"move", [&] { document_.movePhase(0, 2); }},
        {"swap", [&] { document_.swapPhases(0, 1); }},
        {"copy", [&] { document_.copyPhase(2, 1); }},
        {"replace bytes",
         [&] {
             ByteArray bytes = RomBuilder::Standard().bytes();
             document_.replaceBytes(bytes, QStringLiteral("Patch"));
         }},
        {"undo all", [&] { document_.undoStack()->setIndex(0); }},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.name);
        e.edit();
        expectAsRecounted();
    }
}

TEST_F(DocumentStatisticsTest, ABrokenRuleShowsAtOnceAndGoesWhenMended) {
    QSignalSpy updated(&statistics_, &DocumentStatistics::phaseUpdated);
    document_.jumpTo(2);
    // Phase 2's bottom row holds 12 cells of type 15: one more breaks two rules.
    document_.paintCells({QPoint(0, 0)}, 15);
    // Held by reference through the edits, the undo and the close below, so each check reads the
    // current state without asking again.
    const ImageStatistics& s = statistics_.statistics();
    EXPECT_EQ(s.brokenPhases(), std::vector<int>{2});
    // The 13th cell exceeds both the limit of type 15 and that of the group of 14 and 15. The
    // type's breach is listed before the group's, and the texts count phases from 1.
    ASSERT_EQ(s.breaches(2).size(), 2u);
    EXPECT_EQ(BreachText(document_.layout(), 2, s.breaches(2)[0]),
              QStringLiteral("Phase 3: 13 block type 15 (at most 12)"));
    EXPECT_EQ(BreachText(document_.layout(), 2, s.breaches(2)[1]),
              QStringLiteral("Phase 3: 13 enemies (at most 12)"));
    // The second argument tells whether the phase's breaches changed, not whether it has some: the
    // next paint leaves both breaches standing and still reports false.
    EXPECT_TRUE(updated.last().at(1).toBool());

    // Painting what changes no rule reports no change of breaches.
    document_.paintCells({QPoint(5, 0)}, 2);
    EXPECT_FALSE(updated.last().at(1).toBool());

    document_.jumpTo(1);
    // An empty grid takes away the type 1 cells by which phase 1 met the required types.
    document_.editCells(LevelGrid{}, QStringLiteral("Clear"));
    ASSERT_EQ(s.breaches(1).size(), 1u);
    EXPECT_EQ(BreachText(document_.layout(), 1, s.breaches(1)[0]),
              QStringLiteral("Phase 2: no block type 1 or block type 15 (needs at least one)"));

    document_.undoStack()->setIndex(0);
    EXPECT_TRUE(s.brokenPhases().empty());
    document_.close();
    // Closing the document empties the statistics too, so no counts of the old image remain.
    EXPECT_EQ(s.phaseCount(), 0);
}

} // namespace
} // namespace brickyard::fixtures
