// The patch preview before Apply Patch, Swap Phase With, and level packs
// exported and imported: what each shows, and one undo step each.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QUndoStack>

#include "EditorFixture.h"
#include "app/dialogs/ExportPhasesDialog.h"
#include "app/dialogs/ImportPhasesDialog.h"
#include "app/dialogs/PatchPreviewDialog.h"
#include "app/dialogs/SwapPhaseDialog.h"
#include "app/services/PhaseChangeReport.h"
#include "core/exchange/LevelPack.h"
#include "core/files/FileIO.h"
#include "core/patch/Patch.h"

namespace brickyard::fixtures {
namespace {

// The image is not opened in a constructor, so each test can first build its patch or keep the
// path it needs.
class PhaseUnitsDialogsTest : public EditorFixture {
protected:
    void open() { openRom(writeRom(rom)); }
    // Copies a phase's level out of the built image, at the offset its layout gives. Expected
    // bytes thus come from the builder and not from the document under test. The phase counts from
    // 0 and must exist in the layout.
    LevelBytes bytesOf(const RomBuilder& image, int phase) const {
        LevelBytes bytes{};
        const auto offset =
            static_cast<std::size_t>(image.layout().LevelOffsets[static_cast<std::size_t>(phase)]);
        std::copy_n(image.bytes().begin() + static_cast<std::ptrdiff_t>(offset), kLevelBytes,
                    bytes.begin());
        return bytes;
    }
};

// The patch changes four things: phases 1 and 3, the starting lives and one byte elsewhere. The
// dialog leaves out phase 3 and the single byte, so only phase 1 and the lives may change.
TEST_F(PhaseUnitsDialogsTest, PatchPreviewAppliesTheChosenPartAsOneStep) {
    RomBuilder modified = rom;
    modified.setPhase(0, GridWith({{0, 0, 9}}));
    modified.setPhase(2, GridWith({{7, 11, 3}}));
    modified.setStartingLives(2);
    modified.setByte(0x3F0, 0xAA);
    const QString patch = programDir.writeFile(
        QStringLiteral("friend.bps"),
        CreatePatch(QStringLiteral("friend.bps"), rom.bytes(), modified.bytes()));
    open();
    // Queued before the command runs, which asks for the patch file before it shows the preview.
    prompts.openFileNames.push_back(patch);
    int rows = 0;
    const bool seen =
        triggerWithDialog<PatchPreviewDialog>("actApplyPatch", [&](PatchPreviewDialog& dialog) {
            // Nothing changes while the preview shows.
            EXPECT_EQ(document().bytes(), rom.bytes());
            auto* list = ChildOf<QListWidget>(dialog, "lstPatchPhases");
            rows = list->count();
            ASSERT_EQ(rows, 2);
            // Only changed phases have a row: phase 2 is the same in both images, so the second
            // row is phase 3.
            EXPECT_TRUE(list->item(1)->text().startsWith(u"Phase 3"));
            EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
            list->item(1)->setCheckState(Qt::Unchecked);
            auto* elsewhere = ChildOf<QCheckBox>(dialog, "chkElsewhere");
            EXPECT_TRUE(elsewhere->isChecked());
            EXPECT_TRUE(elsewhere->text().startsWith(u"1 byte")) << elsewhere->text().toStdString();
            elsewhere->setChecked(false);
            EXPECT_TRUE(ChildOf<QCheckBox>(dialog, "chkLives")->isChecked());
            ChildOf<QPushButton>(dialog, "cmdApply")->click();
        });
    ASSERT_TRUE(seen);
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    // A phase and the lives both changed, yet one undo must take back both.
    EXPECT_EQ(document().undoStack()->count(), 1);
    EXPECT_EQ(document().phaseBytes(0), bytesOf(modified, 0));
    EXPECT_EQ(document().phaseBytes(2), bytesOf(rom, 2));
    EXPECT_EQ(document().startingLives(), 2);
    // The byte that was unticked keeps its old value.
    EXPECT_EQ(document().bytes()[0x3F0], rom.bytes()[0x3F0]);
    trigger("actUndo");
    EXPECT_EQ(document().bytes(), rom.bytes());
}

TEST_F(PhaseUnitsDialogsTest, SwapPhaseWithFollowsThePhaseOnScreen) {
    open();
    const bool seen =
        triggerWithDialog<SwapPhaseDialog>("actSwapPhase", [](SwapPhaseDialog& dialog) {
            EXPECT_EQ(ChildOf<QLabel>(dialog, "lblPhase")->text(), u"Swap Phase 1 with:");
            ChildOf<QComboBox>(dialog, "cbPhase")->setCurrentIndex(2);
            ChildOf<QPushButton>(dialog, "cmdSwap")->click();
        });
    ASSERT_TRUE(seen);
    // The level shown first moved to index 2 and the view went with it, so the grid is still that
    // of the old phase 1. Undo brings back the view as well as the bytes.
    EXPECT_EQ(document().currentPhase(), 2);
    EXPECT_EQ(document().grid(), standard::StandardGrid(0));
    EXPECT_EQ(document().phaseBytes(0), bytesOf(rom, 2));
    EXPECT_EQ(document().undoStack()->count(), 1);
    trigger("actUndo");
    EXPECT_EQ(document().currentPhase(), 0);
    EXPECT_EQ(document().bytes(), rom.bytes());
}

TEST_F(PhaseUnitsDialogsTest, ExportedPhasesImportElsewhereAfterShowingWhatTheyReplace) {
    open();
    const QString folder = programDir.filePath(QStringLiteral("pack"));
    ASSERT_TRUE(triggerWithDialog<ExportPhasesDialog>(
        "actExportPhases", [&folder](ExportPhasesDialog& dialog) {
            ChildOf<QLineEdit>(dialog, "txtFolder")->setText(folder);
            ChildOf<QComboBox>(dialog, "cbFirst")->setCurrentIndex(1);
            ChildOf<QPushButton>(dialog, "cmdExport")->click();
        }));
    // Only the first phase was chosen, and the export ran on to the last of the three. The file
    // names count from 1.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), (QStringList{"phase-002.wcd", "phase-003.wcd"}));

    prompts.folderNames.push_back(folder);
    ASSERT_TRUE(
        triggerWithDialog<ImportPhasesDialog>("actImportPhases", [](ImportPhasesDialog& dialog) {
            auto* replaces = ChildOf<QLabel>(dialog, "lblReplaces");
            // The dialog starts out at the phases the files are named after, where the same levels
            // already are.
            EXPECT_EQ(replaces->text(),
                      u"Phases 2\u20133 already hold these levels: importing changes nothing.");
            EXPECT_FALSE(ChildOf<QPushButton>(dialog, "cmdImport")->isEnabled());
            // Two levels from phase 3 on would need a phase 4, which this image does not have.
            ChildOf<QComboBox>(dialog, "cbFirst")->setCurrentIndex(2);
            EXPECT_FALSE(ChildOf<QPushButton>(dialog, "cmdImport")->isEnabled());
            ChildOf<QComboBox>(dialog, "cbFirst")->setCurrentIndex(0);
            EXPECT_EQ(replaces->text(), u"This replaces phases 1\u20132.");
            ChildOf<QPushButton>(dialog, "cmdImport")->click();
        }));
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    EXPECT_EQ(document().undoStack()->count(), 1);
    // The pack holds the old phases 2 and 3, which now fill phases 1 and 2. Phase 3 lies outside
    // that range and keeps its level, so phases 2 and 3 end up alike.
    EXPECT_EQ(document().grid(), standard::StandardGrid(1));
    EXPECT_EQ(document().phaseBytes(1), bytesOf(rom, 2));
    EXPECT_EQ(document().phaseBytes(2), bytesOf(rom, 2));
    // Phases away from the screen changed: the status bar says which.
    EXPECT_EQ(child<QStatusBar>("stbStatus")->currentMessage(),
              ChangedPhasesText(QStringLiteral("Import Phases"), {0, 1}));
}

// Import Phases pictures only the phases whose levels it would change, each
// before and after, as Apply Patch does.
TEST_F(PhaseUnitsDialogsTest, ImportPhasesShowsOnlyThePhasesThatWouldChange) {
    open();
    const QString folder = programDir.filePath(QStringLiteral("pack"));
    // Keyed by phase, counted from 0. Slots 0 and 2 match the image and slot 1 holds the level of
    // phase 3, so only phase 2 would change.
    LevelPack pack;
    pack[0] = bytesOf(rom, 0);
    pack[1] = bytesOf(rom, 2);
    pack[2] = bytesOf(rom, 2);
    WriteLevelPack(folder, pack, {});
    const struct {
        const char* name;
        // Phase 2 already holds the pack's level.
        bool alreadyThere;
        QStringList pictured;
        QString said;
    } cases[] = {
        {"OneOfThree",
         false,
         {"Phase 2"},
         "This replaces phase 2. 2 phases already hold their levels and stay as they are."},
        {"Nothing",
         true,
         {},
         "Phases 1\u20133 already hold these levels: importing changes nothing."},
    };
    // The order matters: the second case puts the pack's level into phase 2 for good, after which
    // nothing is left to replace.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.alreadyThere) {
            document().importLevel(1, bytesOf(rom, 2));
        }
        prompts.folderNames.push_back(folder);
        ASSERT_TRUE(triggerWithDialog<ImportPhasesDialog>(
            "actImportPhases", [&](ImportPhasesDialog& dialog) {
                auto* list = ChildOf<QListWidget>(dialog, "lstImportPhases");
                QStringList pictured;
                for (int row = 0; row < list->count(); ++row) {
                    EXPECT_FALSE(list->item(row)->icon().isNull());
                    // Just the first line of an entry's text is compared.
                    pictured.append(list->item(row)->text().section(u'\n', 0, 0));
                }
                EXPECT_EQ(pictured, c.pictured);
                EXPECT_EQ(ChildOf<QLabel>(dialog, "lblReplaces")->text(), c.said);
                EXPECT_EQ(ChildOf<QPushButton>(dialog, "cmdImport")->isEnabled(),
                          !c.pictured.isEmpty());
                // Closes without importing, so the first case leaves the image unchanged for the
                // second.
                dialog.reject();
            }));
    }
}

// One of the names the export would write is a link to a file the editor has open: first the
// image, then its description. Writing through it would overwrite that file.
TEST_F(PhaseUnitsDialogsTest, ExportPhasesWritesNothingThroughALinkToTheImageOrItsDescription) {
    const QString romPath = writeRom(rom);
    openRom(romPath);
    const QString description = programDir.filePath(QStringLiteral("Data/WreckingCrewJUE.ini"));
    const QString descriptionText = fileText(description);
    const QString folder = programDir.filePath(QStringLiteral("pack"));
    const QString link = QDir(folder).filePath(QStringLiteral("phase-002.wcd"));
    QDir().mkpath(folder);
    for (const QString& input : {romPath, description}) {
        SCOPED_TRACE(input.toStdString());
        // Takes away the link of the round before, as QFile::link does not replace an existing
        // name. The file it leads to stays.
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(input, link));
        // Each round then compares just its own message.
        prompts.errors.clear();
        ASSERT_TRUE(triggerWithDialog<ExportPhasesDialog>(
            "actExportPhases", [&folder](ExportPhasesDialog& dialog) {
                ChildOf<QLineEdit>(dialog, "txtFolder")->setText(folder);
                ChildOf<QPushButton>(dialog, "cmdExport")->click();
            }));
        EXPECT_EQ(prompts.errors,
                  QStringList{QStringLiteral("Cannot write file %1: it is the input file %2")
                                  .arg(DisplayPath(link), DisplayPath(input))});
        // Not even phase-001 may be there, although it comes before the refused name. Hidden
        // entries are listed too, so a leftover of that kind would show.
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("phase-002.wcd")});
        // Both files are compared in each round, whichever of them the link leads to.
        EXPECT_EQ(fileBytes(romPath), rom.bytes());
        EXPECT_EQ(fileText(description), descriptionText);
    }
}

} // namespace
} // namespace brickyard::fixtures
