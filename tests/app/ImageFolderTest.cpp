// Files where the image is: every file and folder dialog starts in the open
// image's folder, and a name typed without a folder lands there too, never
// in the folder the program happened to start in.

#include <functional>

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "EditorFixture.h"
#include "QtPrinters.h"
#include "app/common/SuggestedPaths.h"
#include "app/dialogs/ExportLevelDialog.h"
#include "app/dialogs/ExportPhasesDialog.h"
#include "app/dialogs/ImportLevelDialog.h"
#include "app/dialogs/SaveStateExportDialog.h"

namespace brickyard::fixtures {
namespace {

// Calls ResolvedAgainst directly, with no window or files on disk. A relative name is joined to
// the image's folder, so "lvl1" becomes ".../images/lvl1". An absolute path comes back as typed,
// an empty name stays empty, and with no image folder the typed name is returned as it is.
TEST(TypedPathTest, ANameWithoutAFolderIsFoundInTheImagesFolder) {
    // The comparison below is on strings, so the folder and the absolute path are cleaned first.
    // The row that goes up a folder shows why: ".../images/../lvl1.wcd" has to come back folded to
    // ".../lvl1.wcd".
    const QString folder = QDir::cleanPath(QDir::tempPath() + QStringLiteral("/images"));
    const QString elsewhere = QDir::cleanPath(QDir::tempPath() + QStringLiteral("/x.wcd"));
    const struct {
        const char* name;
        QString typed;
        QString imageFolder;
        QString expected;
    } cases[] = {
        {"bare name", QStringLiteral("lvl1"), folder, folder + QStringLiteral("/lvl1")},
        {"with a subfolder", QStringLiteral("sub/lvl1.wcd"), folder,
         folder + QStringLiteral("/sub/lvl1.wcd")},
        {"up a folder", QStringLiteral("../lvl1.wcd"), folder,
         QDir::cleanPath(folder + QStringLiteral("/../lvl1.wcd"))},
        {"absolute", elsewhere, folder, elsewhere},
        {"nothing typed", QString(), folder, QString()},
        {"no image", QStringLiteral("lvl1"), QString(), QStringLiteral("lvl1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ResolvedAgainst(c.imageFolder, c.typed), c.expected);
    }
}

// Keeps the image in a subfolder of the program's folder. If both were the same folder, a dialog
// that started in the wrong one would still pass.
class ImageFolderTest : public EditorFixture {
protected:
    // EXPECT is used because googletest's fatal ASSERT macros return from the function, which a
    // constructor does not allow.
    ImageFolderTest() {
        openRom(writeRom(rom, QStringLiteral("roms/level.nes")));
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    }

    // Runs the command, clicks one button in the dialog of type D that it opens, then closes the
    // dialog, since a Browse click alone is not expected to end it.
    template <typename D> void clickInDialog(const char* command, const char* button) {
        EXPECT_TRUE(triggerWithDialog<D>(command, [button](QDialog& dialog) {
            ChildOf<QPushButton>(dialog, button)->click();
            dialog.close();
        }));
    }

    // Initialised before the constructor body writes the image. That order works because this only
    // builds a path and programDir belongs to the base class, which is constructed first.
    const QString romFolder = programDir.filePath(QStringLiteral("roms"));
};

TEST_F(ImageFolderTest, EveryDialogStartsInTheImagesFolder) {
    // The three readers look at the newest entry of a prompt log. On an empty log the index is -1,
    // for which value() gives an empty string, so a missing prompt fails the comparison instead of
    // reading out of range.
    const auto lastOpen = [this] {
        return prompts.openFolders.value(prompts.openFolders.size() - 1);
    };
    const auto lastFolder = [this] {
        return prompts.folderStarts.value(prompts.folderStarts.size() - 1);
    };
    // Save prompts are logged with the full suggested path, so the folder has to be cut out of it
    // before comparing.
    const auto lastSave = [this] {
        return QFileInfo(prompts.savePaths.value(prompts.savePaths.size() - 1)).absolutePath();
    };
    // Each row pairs an action with the reader for the kind of prompt it opens. Save State Export
    // has two rows because one Browse button opens a file and the other names one to save.
    const struct {
        const char* name;
        std::function<void()> act;
        std::function<QString()> started;
    } cases[] = {
        {"Compare With",
         [this] {
             trigger("actCompareWith");
             // The caption ties the logged prompt to this command.
             EXPECT_EQ(prompts.openCaptions.value(prompts.openCaptions.size() - 1),
                       QStringLiteral("Compare With"));
         },
         lastOpen},
        {"Apply Patch", [this] { trigger("actApplyPatch"); }, lastOpen},
        {"Create Patch", [this] { trigger("actCreatePatch"); }, lastSave},
        {"Export Picture", [this] { trigger("actExportPicture"); }, lastSave},
        {"Import Phases", [this] { trigger("actImportPhases"); }, lastFolder},
        {"Export Phases' Browse",
         [this] { clickInDialog<ExportPhasesDialog>("actExportPhases", "cmdBrowse"); }, lastFolder},
        {"Import Level's Browse",
         [this] { clickInDialog<ImportLevelDialog>("actCreateImport", "cmdBrowse"); }, lastOpen},
        {"Export Level's Browse",
         [this] { clickInDialog<ExportLevelDialog>("actCreateExport", "cmdBrowse"); }, lastSave},
        {"Save State Export's Browse",
         [this] { clickInDialog<SaveStateExportDialog>("actCreateExportSaveState", "cmdBrowse"); },
         lastOpen},
        {"Save State Export's export Browse",
         [this] {
             clickInDialog<SaveStateExportDialog>("actCreateExportSaveState", "cmdBrowseExport");
         },
         lastSave},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        EXPECT_EQ(c.started(), romFolder);
    }
    // The error log is not cleared between rows, so this one check covers all of them.
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
}

TEST_F(ImageFolderTest, ANameTypedWithoutAFolderIsWrittenAndReadThere) {
    const ByteArray state(1860, 7);
    // Lies beside the image, so the bare "game.fc0" typed in the last row can be found only
    // through the image's folder.
    programDir.writeFile(QStringLiteral("roms/game.fc0"), state);
    const struct {
        const char* name;
        std::function<void()> act;
        QString written; // under the image's folder
    } cases[] = {
        {"Export Level",
         [this] {
             EXPECT_TRUE(triggerWithDialog<ExportLevelDialog>("actCreateExport", [](QDialog& d) {
                 // Typed without an extension, while the row expects "lvl1.wcd": the export has to
                 // add both the folder and the extension.
                 ChildOf<QLineEdit>(d, "txtOutputFileName")->setText(QStringLiteral("lvl1"));
                 ChildOf<QPushButton>(d, "cmdExport")->click();
                 d.close(); // when it failed and stayed open
             }));
         },
         QStringLiteral("lvl1.wcd")},
        {"Export Phases",
         [this] {
             EXPECT_TRUE(triggerWithDialog<ExportPhasesDialog>("actExportPhases", [](QDialog& d) {
                 // Nothing in the test creates "pack", so finding "phase-001.wcd" in it also shows
                 // that the export made the folder.
                 ChildOf<QLineEdit>(d, "txtFolder")->setText(QStringLiteral("pack"));
                 ChildOf<QPushButton>(d, "cmdExport")->click();
                 d.close(); // when it failed and stayed open
             }));
         },
         QStringLiteral("pack/phase-001.wcd")},
        {"Save State Export",
         [this] {
             EXPECT_TRUE(triggerWithDialog<SaveStateExportDialog>(
                 "actCreateExportSaveState", [](QDialog& d) {
                     // Both names in this dialog are bare. The input must resolve to the existing
                     // state file and the output to "designer.wcd", each in the image's folder.
                     ChildOf<QLineEdit>(d, "txtFilename")->setText(QStringLiteral("game.fc0"));
                     ChildOf<QListWidget>(d, "lstLevels")->setCurrentRow(0);
                     ChildOf<QLineEdit>(d, "txtExport")->setText(QStringLiteral("designer"));
                     ChildOf<QPushButton>(d, "cmdOK")->click();
                     d.close();
                 }));
         },
         QStringLiteral("designer.wcd")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
        EXPECT_TRUE(QFileInfo::exists(romFolder + u'/' + c.written));
        // Cleared so that an error from one row is not reported again by the next.
        prompts.errors.clear();
    }

    // What Export Level wrote under a bare name is read back under it.
    document().jumpTo(2);
    // Only the name is filled in. The target is the phase on screen, which the jump above made
    // phase 2, so the level exported from phase 0 goes into another phase.
    EXPECT_TRUE(triggerWithDialog<ImportLevelDialog>("actCreateImport", [](QDialog& d) {
        ChildOf<QLineEdit>(d, "txtFileName")->setText(QStringLiteral("lvl1"));
        // In the import dialog the button of this name does the importing.
        ChildOf<QPushButton>(d, "cmdExport")->click();
        d.close();
    }));
    EXPECT_TRUE(prompts.messages.filter(QStringLiteral("does not exist")).isEmpty())
        << prompts.messages.join(u'\n').toStdString();
    // Equal bytes show that "lvl1" led back to the exported "lvl1.wcd" and that its contents
    // survived the round trip.
    EXPECT_EQ(document().phaseBytes(2), document().phaseBytes(0));
}

} // namespace
} // namespace brickyard::fixtures
