// The Statistics and Problems panels on the demo image, whose phase 12 holds
// more enemies than its description allows.

#include <algorithm>

#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <QUndoStack>

#include "EditorFixture.h"
#include "app/views/LevelView.h"
#include "app/views/PhaseThumbnailDelegate.h"
#include "core/rom/IniFile.h"
#include "demo/DemoImage.h"

namespace brickyard::fixtures {
namespace {

class StatisticsDockTest : public EditorFixture {
protected:
    StatisticsDockTest() {
        programDir.writeText(QStringLiteral("Data/WreckingCrewJUE.ini"), DemoDescriptionText());
        openRom(programDir.writeFile(QStringLiteral("demo.nes"), MakeDemoImage()));
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    }

    QListWidget& problems() { return *child<QListWidget>("lstProblems"); }
    QTableWidget& counts() { return *child<QTableWidget>("tblBlockCounts"); }
    QListWidget& phasesUsing() { return *child<QListWidget>("lstPhasesUsing"); }
    LevelView& view() { return *child<LevelView>("imgLevel"); }
    QStringList problemTexts() {
        QStringList texts;
        for (int i = 0; i < problems().count(); ++i) {
            texts.append(problems().item(i)->text());
        }
        return texts;
    }
    void click(QListWidget& list, int row) {
        QListWidgetItem* item = list.item(row);
        list.scrollToItem(item);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
    }
    bool phaseMarkedBroken(int phase) {
        return child<QListWidget>("lstPhaseThumbnails")
            ->item(phase)
            ->data(PhaseThumbnailDelegate::kBrokenRole)
            .toBool();
    }
    // The cells of the phase on screen that hold one of the types.
    QSet<QPoint> cellsOf(std::initializer_list<int> types) {
        QSet<QPoint> cells;
        for (int r = 0; r < kGridRows; ++r) {
            for (int c = 0; c < kGridColumns; ++c) {
                if (std::find(types.begin(), types.end(), cell(r, c)) != types.end()) {
                    cells.insert(QPoint(c, r));
                }
            }
        }
        return cells;
    }
};

TEST_F(StatisticsDockTest, ProblemsListTheBrokenPhaseGoThereAndEmptyWhenMended) {
    trigger("actShowProblems");
    trigger("actShowPhases");
    ASSERT_EQ(problemTexts(), QStringList{QStringLiteral("Phase 12: 8 enemies (at most 6)")});
    EXPECT_TRUE(phaseMarkedBroken(kDemoCrowdedPhase));
    EXPECT_FALSE(phaseMarkedBroken(0));

    click(problems(), 0);
    EXPECT_EQ(document().currentPhase(), kDemoCrowdedPhase);
    const QSet<QPoint> enemies = cellsOf({11, 12, 13, 14, 15});
    ASSERT_EQ(enemies.size(), 8);
    EXPECT_EQ(view().markedCells(), enemies);

    // One enemy fewer: the problem follows at once.
    document().paintCells({QPoint(0, 0)}, 0);
    EXPECT_EQ(problemTexts(), QStringList{QStringLiteral("Phase 12: 7 enemies (at most 6)")});
    EXPECT_EQ(view().markedCells(), cellsOf({11, 12, 13, 14, 15}));
    document().paintCells({QPoint(1, 0)}, 0);
    EXPECT_TRUE(problemTexts().isEmpty());
    EXPECT_FALSE(phaseMarkedBroken(kDemoCrowdedPhase));

    // Undone, it is back.
    document().undoStack()->undo();
    EXPECT_EQ(problemTexts().size(), 1);
    EXPECT_TRUE(phaseMarkedBroken(kDemoCrowdedPhase));
    // Another phase drops the outline.
    document().pageForward();
    EXPECT_TRUE(view().markedCells().isEmpty());
}

TEST_F(StatisticsDockTest, CountsFollowEditsAndAChosenTypeListsItsPhasesMostFirst) {
    trigger("actShowStatistics");
    ASSERT_EQ(counts().rowCount(), kBlockTypes);
    const auto shown = [this](int type, int column) {
        return counts().item(type, column)->text().toInt();
    };
    const int phaseBombs = static_cast<int>(cellsOf({7}).size());
    EXPECT_EQ(counts().item(7, 0)->text(), QStringLiteral("Bomb"));
    EXPECT_EQ(shown(7, 1), phaseBombs);
    const int imageBombs = shown(7, 2);
    document().paintCells({QPoint(0, 0)}, 7);
    EXPECT_EQ(shown(7, 1), phaseBombs + 1);
    EXPECT_EQ(shown(7, 2), imageBombs + 1);

    // Doors: the phases that have most come first.
    counts().selectRow(6);
    ASSERT_GT(phasesUsing().count(), 1);
    int last = kGridCells;
    for (int i = 0; i < phasesUsing().count(); ++i) {
        const int phase = phasesUsing().item(i)->data(Qt::UserRole).toInt();
        document().jumpTo(phase);
        const int doors = static_cast<int>(cellsOf({6}).size());
        EXPECT_LE(doors, last) << "entry " << i;
        last = doors;
    }
    document().jumpTo(0);
    click(phasesUsing(), 1);
    EXPECT_EQ(document().currentPhase(), phasesUsing().item(1)->data(Qt::UserRole).toInt());
    EXPECT_EQ(view().markedCells(), cellsOf({6}));
    counts().selectRow(7);
    EXPECT_TRUE(view().markedCells().isEmpty());
}

} // namespace
} // namespace brickyard::fixtures

namespace brickyard::fixtures {
namespace {

// A wrong rule value is named in the Problems panel; the image opens and the
// other rules hold.
using WrongRuleTest = EditorFixture;

TEST_F(WrongRuleTest, AWrongRuleIsNamedAndTheOthersHold) {
    IniFile description = rom.description();
    description.setValue(u"Block3", u"Max", QStringLiteral("lots"));
    description.setValue(u"Block15", u"Max", QStringLiteral("11"));
    programDir.writeText(QStringLiteral("Data/WreckingCrewJUE.ini"), description.toText(u"\n"));
    openRom(writeRom(rom));
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    trigger("actShowProblems");
    auto* list = child<QListWidget>("lstProblems");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(),
              QStringLiteral("Description: [Block3] Max = lots: not a whole number from 0 to 96"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("Phase 3: 12 block type 15 (at most 11)"));
}

} // namespace
} // namespace brickyard::fixtures
