// What a command changed, said in the status bar by phase, and shown at once
// in the Phases panel.

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "EditorFixture.h"
#include "app/common/BrickyardDialog.h"
#include "app/services/PhaseChangeReport.h"
#include "app/views/PhaseThumbnailDelegate.h"
#include "core/exchange/LevelDataFile.h"
#include "core/graphics/SmallPhasePicture.h"

namespace brickyard::fixtures {
namespace {

// Phases go in counted from 0 and come out counted from 1. Two neighbours already make a range, so
// 8 and 9 become "9–10", while 0 and 2 stay apart as "1, 3".
TEST(ChangedPhasesTextTest, NamesThePhasesOneBasedWithRunsAsRanges) {
    const struct {
        const char* name;
        QList<int> phases;
        QString text;
    } cases[] = {
        {"None", {}, "Apply Patch changed no phase."},
        {"One", {4}, "Apply Patch changed phase 5."},
        {"Two", {0, 2}, "Apply Patch changed phases 1, 3."},
        {"Run", {0, 1, 2}, "Apply Patch changed phases 1–3."},
        {"RunsAndSingles", {0, 1, 2, 6, 8, 9}, "Apply Patch changed phases 1–3, 7, 9–10."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChangedPhasesText(QStringLiteral("Apply Patch"), c.phases), c.text);
    }
}

// Each case gives the phases, the lives change and the number of other bytes. Empty parts are left
// out, and "and" stands before the last one. Lives going from 5 to 0 are still named: a new value
// of 0 is not the same as no change.
TEST(ChangedPhasesTextTest, NamesTheLivesAndCountsOtherBytes) {
    const struct {
        const char* name;
        ChangeSummary changes;
        QString text;
    } cases[] = {
        {"PhasesOnly", {{1, 2}, {}, 0}, "X changed phases 2–3."},
        {"LivesOnly", {{}, LivesChange{5, 9}, 0}, "X changed starting lives 5 → 9."},
        {"OneOtherByte", {{}, {}, 1}, "X changed 1 other byte."},
        {"PhaseAndLives",
         {{4}, LivesChange{5, 0}, 0},
         "X changed phase 5 and starting lives 5 → 0."},
        {"Everything",
         {{0, 1}, LivesChange{3, 4}, 12},
         "X changed phases 1–2, starting lives 3 → 4 and 12 other bytes."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChangesText(QStringLiteral("X"), c.changes), c.text);
    }
}

class PhaseChangeReportTest : public EditorFixture {
protected:
    PhaseChangeReportTest() {
        openRom(writeRom(rom));
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    }
    QString status() { return child<QStatusBar>("stbStatus")->currentMessage(); }
};

TEST_F(PhaseChangeReportTest, CountsTheEditsOnScreenAndOnlyTheStepTaken) {
    document().paintCells({QPoint(0, 0)}, 9); // before the command
    {
        // Counting starts where the report is made, so the cell painted above in phase 1 stays out
        // of the text.
        PhaseChangeReport report(document(), QStringLiteral("Import Level"));
        EXPECT_TRUE(report.text().isEmpty()) << "no step taken yet";
        document().importLevel(2, document().phaseBytes(1));
        EXPECT_EQ(report.text(), QStringLiteral("Import Level changed phase 3."));
    }
    {
        // A new report, so the import in the block above does not count here.
        PhaseChangeReport report(document(), QStringLiteral("Import Level"));
        // The same bytes change nothing and add no step.
        document().importLevel(2, document().phaseBytes(2));
        // With no step taken the text is empty, not the "changed no phase" sentence.
        EXPECT_TRUE(report.text().isEmpty());
    }
}

TEST_F(PhaseChangeReportTest, AnImportIntoAnotherPhaseShowsInThePanelAtOnce) {
    trigger("actShowPhases");
    auto& list = *child<QListWidget>("lstPhaseThumbnails");
    const LevelBytes incoming = document().phaseBytes(0);
    const QString path = programDir.filePath(QStringLiteral("phase.wcd"));
    WriteLevelFile(path, incoming);
    EXPECT_TRUE(triggerWithDialog<BrickyardDialog>("actCreateImport", [&](QDialog& dialog) {
        ChildOf<QLineEdit>(dialog, "txtFileName")->setText(path);
        ChildOf<QComboBox>(dialog, "cbPhase")->setCurrentIndex(2);
        // In this dialog the button named cmdExport carries out the import.
        QTest::mouseClick(ChildOf<QPushButton>(dialog, "cmdExport"), Qt::LeftButton);
    }));
    // The import went to phase 3 while phase 1 stayed on screen, so the panel has to refresh an
    // entry other than the current one.
    EXPECT_EQ(document().currentPhase(), 0);
    EXPECT_EQ(status(), QStringLiteral("Import Level changed phase 3."));
    EXPECT_EQ(list.item(2)->text(), QStringLiteral("Phase 3 *"));
    const auto shown = list.item(2)->data(PhaseThumbnailDelegate::kPictureRole).value<QImage>();
    // The expected picture is drawn from the imported bytes, so an entry still showing the old
    // level would fail.
    EXPECT_EQ(shown, SmallPhasePicture(LoadLevel(incoming), document().blockSheet()));
    // Hides the panel again, so that the window is not destroyed with it shown.
    trigger("actShowPhases");
}

} // namespace
} // namespace brickyard::fixtures
