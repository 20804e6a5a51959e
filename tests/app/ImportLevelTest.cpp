/*
 * Drives the import dialog against an opened image and compares the image's bytes, the level on
 * screen, the caption and the undo stack before and after. The fixture opens an image for each
 * test, and its helpers export a phase to a file and import a file into a phase through real
 * button clicks. Exported files feed the imports, while hand-built ones test the header check.
 * Refusals are read from prompts.messages and must leave the document as it was; prompts.errors
 * has to stay empty throughout.
 */
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QUndoStack>

#include "EditorFixture.h"
#include "QtPrinters.h"
#include "app/common/WindowTitles.h"
#include "app/dialogs/ExportLevelDialog.h"
#include "app/dialogs/ImportLevelDialog.h"
#include "core/exchange/LevelDataFile.h"

namespace brickyard::fixtures {
namespace {

// The tests match these texts with startsWith, because the message shown must also contain the
// path of the file.
const QString kInvalidHeader = QStringLiteral(
    "Brickyard has detected that this data file has not got a valid header. Aborting import.");
const QString kNoFile = QStringLiteral("The file specified does not exist");
// Set by hand before an import that must fail. Any refresh of the window title would overwrite it
// and so be noticed.
const QString kUntouchedCaption = QStringLiteral("caption before the import");

// Puts the signature's characters in front of the data without encoding either, which lets a test
// build files that are too short or wrongly signed. Both parts may be empty.
ByteArray Join(std::string_view signature, const ByteArray& data) {
    ByteArray file(signature.begin(), signature.end());
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

// Opens an image for each test and holds the helpers that fill in the import and export dialogs.
class ImportLevelTest : public EditorFixture {
protected:
    ImportLevelTest() {
        romPath = writeRom(rom);
        openRom(romPath);
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    }

    static QLineEdit* fileName(QDialog& dialog) {
        return ChildOf<QLineEdit>(dialog, "txtFileName");
    }
    // Serves the export dialog as well, since both dialogs name their phase list "cbPhase".
    static QComboBox* phases(QDialog& dialog) { return ChildOf<QComboBox>(dialog, "cbPhase"); }
    static QPushButton* button(QDialog& dialog, const char* name) {
        return ChildOf<QPushButton>(dialog, name);
    }

    // Imports the file through the dialog into the phase.
    void import(const QString& path, int phase) {
        // The dialog is shown with show() and not exec(), so control returns at once and the
        // clicks can follow in the same function.
        ImportLevelDialog dialog(document(), prompts, &window());
        dialog.show();
        fileName(dialog)->setText(path);
        phases(dialog)->setCurrentIndex(phase);
        QTest::mouseClick(button(dialog, "cmdExport"), Qt::LeftButton);
        // A successful import closes the dialog. Files that are to be refused cannot go through
        // this helper, because the dialog then stays open.
        EXPECT_FALSE(dialog.isVisible());
    }

    // Exports the phase through the export dialog and returns the path. The file name is fixed, so
    // a second call in one test replaces the first file.
    QString exportPhase(int phase) {
        const QString path = programDir.filePath(QStringLiteral("phase.wcd"));
        ExportLevelDialog dialog(document(), prompts, &window());
        dialog.show();
        ChildOf<QLineEdit>(dialog, "txtOutputFileName")->setText(path);
        phases(dialog)->setCurrentIndex(phase);
        QTest::mouseClick(button(dialog, "cmdExport"), Qt::LeftButton);
        return path;
    }

    // Kept so that a test can open the image again and read the saved file from disk.
    QString romPath;
};

TEST_F(ImportLevelTest, OpensEmptyWithThePhaseOnScreenSelected) {
    document().jumpTo(2);
    ImportLevelDialog dialog(document(), prompts, &window());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Import Level"));
    EXPECT_TRUE(fileName(dialog)->text().isEmpty());
    ASSERT_EQ(phases(dialog)->count(), standard::kPhases);
    // List entries are numbered from 1 and indexes from 0, so index 1 reads "Phase 2".
    EXPECT_EQ(phases(dialog)->itemText(1), QStringLiteral("Phase 2"));
    EXPECT_EQ(phases(dialog)->currentIndex(), 2);
    EXPECT_EQ(button(dialog, "cmdExport")->text(), QStringLiteral("Import"));
    EXPECT_TRUE(button(dialog, "cmdExport")->isDefault());
}

TEST_F(ImportLevelTest, BrowsePutsTheChosenPathWithTheCaretAtTheEnd) {
    ImportLevelDialog dialog(document(), prompts, &window());
    dialog.show();
    const QString path = programDir.filePath(QStringLiteral("a/long/folder/level.wcd"));
    // The answer that the next file prompt gives in place of a user's choice.
    prompts.openFileNames.push_back(path);
    QTest::mouseClick(button(dialog, "cmdBrowse"), Qt::LeftButton);
    EXPECT_EQ(fileName(dialog)->text(), path);
    EXPECT_EQ(fileName(dialog)->cursorPosition(), path.size());
    // Only existing files are offered.
    EXPECT_EQ(prompts.openModes.value(1), Prompts::OpenMode::ExistingFile);
    // Only one answer was queued, so this second Browse brings no new choice and must leave the
    // path and the dialog alone.
    QTest::mouseClick(button(dialog, "cmdBrowse"), Qt::LeftButton);
    EXPECT_EQ(fileName(dialog)->text(), path);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(ImportLevelTest, RejectedFilesAreNamedAndChangeNothing) {
    // A full level's worth of data, so in the rows that use it the signature is the only thing
    // wrong.
    const ByteArray data(kLevelBytes, 0x33);
    // How a row gets its path: a file written with the row's bytes, a name with no file behind it,
    // no text at all, or an existing folder.
    enum class Path { File, Missing, Empty, Folder };
    const struct {
        const char* name;
        Path path;
        ByteArray file;
        QString message;
    } cases[] = {
        {"EmptyFile", Path::File, {}, kInvalidHeader},
        {"FirstByteNotW", Path::File, Join("XCDATA", data), kInvalidHeader},
        {"OnlyWCD", Path::File, Join("WCD", {}), kInvalidHeader},
        {"SixthByteWrong", Path::File, Join("WCDATB", data), kInvalidHeader},
        {"MissingFile", Path::Missing, {}, kNoFile},
        {"EmptyName", Path::Empty, {}, kNoFile},
        {"Folder", Path::Folder, {}, kNoFile},
    };
    // An edit on screen, which an import into this phase would replace.
    document().paintCells({QPoint(3, 0)}, 12);
    window().setWindowTitle(kUntouchedCaption);
    // Both copies are taken after the edit, so the checks below also prove that a refused import
    // does not lose it.
    const ByteArray before = document().bytes();
    const LevelGrid grid = document().grid();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row counts its own messages and expects exactly one.
        prompts.messages.clear();
        QString path;
        switch (c.path) {
        case Path::File:
            path = programDir.writeFile(QStringLiteral("rejected.wcd"), c.file);
            break;
        case Path::Missing:
            path = programDir.filePath(QStringLiteral("missing.wcd"));
            break;
        case Path::Empty:
            break;
        case Path::Folder:
            path = programDir.path();
            break;
        }
        ImportLevelDialog dialog(document(), prompts, &window());
        dialog.show();
        fileName(dialog)->setText(path);
        phases(dialog)->setCurrentIndex(1);
        QTest::mouseClick(button(dialog, "cmdExport"), Qt::LeftButton);
        // The dialog stays with the choices made, to be put right.
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(fileName(dialog)->text(), path);
        EXPECT_EQ(phases(dialog)->currentIndex(), 1);
        // Fatal on purpose, since the next lines index the first message.
        ASSERT_EQ(prompts.messages.size(), 1);
        EXPECT_TRUE(prompts.messages[0].startsWith(c.message)) << prompts.messages[0].toStdString();
        // The message shows the path with the platform's separators, for example backslashes on
        // Windows. In the row without a name the path is empty, and any string contains that.
        EXPECT_TRUE(prompts.messages[0].contains(QDir::toNativeSeparators(path)))
            << prompts.messages[0].toStdString();
        EXPECT_TRUE(prompts.errors.isEmpty());
        EXPECT_EQ(document().bytes(), before);
        EXPECT_EQ(document().grid(), grid);
        EXPECT_EQ(window().windowTitle(), kUntouchedCaption);
        // The paint made one undo step, and a refused import must not add another.
        EXPECT_EQ(document().undoStack()->count(), 1) << "only the edit";
    }
}

TEST_F(ImportLevelTest, ExportedPhaseImportsIntoAnyPhase) {
    const struct {
        const char* name;
        int source;
        int target;
        int onScreen;
    } cases[] = {
        {"SamePhaseOnScreen", 1, 1, 1},
        {"SamePhaseElsewhere", 1, 1, 0},
        {"AnotherPhaseOnScreen", 1, 2, 2},
        {"AnotherPhaseElsewhere", 1, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openRom(romPath);
        document().jumpTo(c.onScreen);
        MainWindow& w = window();
        // Source bytes and exported file are both taken before the edit below. When source and
        // target are the phase on screen, the import therefore has to bring back the unedited
        // level.
        const LevelBytes source = document().phaseBytes(c.source);
        const QString file = exportPhase(c.source);
        // An edit on screen: replaced when the import replaces that phase.
        document().paintCells({QPoint(0, 0)}, static_cast<std::uint8_t>(document().grid()[0] ^ 1));
        // Includes the painted cell. XOR with 1 turns 4 into 5 and 5 into 4, so the edit changes
        // the cell whatever it held.
        const LevelGrid edited = document().grid();
        const QImage picture = levelView().picture();
        // The expected image is the current one with the source level copied over the target's
        // slot. Comparing all bytes also catches a write outside that slot.
        ByteArray expected = document().bytes();
        const auto offset = static_cast<std::size_t>(
            document().layout().LevelOffsets[static_cast<std::size_t>(c.target)]);
        std::copy(source.begin(), source.end(),
                  expected.begin() + static_cast<std::ptrdiff_t>(offset));

        import(file, c.target);
        EXPECT_EQ(document().bytes(), expected);
        // The phase on screen stays; it shows the import when it is its target.
        EXPECT_EQ(document().currentPhase(), c.onScreen);
        // The title follows the phase on screen, not the import's target.
        EXPECT_EQ(w.windowTitle(), DocumentTitle(document().fileName(), c.onScreen));
        if (c.target == c.onScreen) {
            EXPECT_EQ(document().grid(), LoadLevel(source));
            EXPECT_EQ(levelView().picture(),
                      document().levelPicture(true, settings.gridlineColour()));
        } else {
            // An import into another phase must leave the edit in view and the picture unchanged.
            EXPECT_EQ(document().grid(), edited);
            EXPECT_EQ(levelView().picture(), picture);
        }
        // Saving carries the imported phase into the image file.
        trigger("actSaveROM");
        // Read from disk, so this tests the save and not just the document in memory.
        const ByteArray saved = fileBytes(romPath);
        EXPECT_TRUE(std::equal(source.begin(), source.end(),
                               saved.begin() + static_cast<std::ptrdiff_t>(offset)));
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
        // Later rows start from the builder's image again.
        programDir.writeFile(QStringLiteral("level.nes"), rom.bytes());
    }
}

// What Export Level wrote under a name typed without extension, Import
// Level finds under the same name; a file of that very name comes first.
TEST_F(ImportLevelTest, ANameTypedWithoutItsExtensionFindsTheExportedFile) {
    const LevelBytes source = document().phaseBytes(1);
    const QString exported = exportPhase(1);
    // Drops the four characters of ".wcd", leaving a path that ends in "phase". The assertion
    // below confirms that this was the ending.
    const QString typed = exported.chopped(4);
    ASSERT_TRUE(exported.endsWith(QStringLiteral(".wcd")));
    prompts.messages.clear();
    import(typed, 2);
    EXPECT_EQ(document().phaseBytes(2), source);
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(u'\n').toStdString();

    // A file named exactly as typed is the one imported.
    programDir.writeFile(QStringLiteral("phase"), EncodeLevelData(document().phaseBytes(3)));
    import(typed, 2);
    // Both "phase" and "phase.wcd" exist by now, the first with phase 3 and the second with phase
    // 1. Getting phase 3 means the exact name won.
    EXPECT_EQ(document().phaseBytes(2), document().phaseBytes(3));
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
}

TEST_F(ImportLevelTest, CommandShowsTheDialogModally) {
    const ByteArray data(kLevelBytes, 0x77);
    ByteArray file = Join("WCDATA", {});
    // Level data is stored XORed with the mask. Applying the same mask again restores each byte,
    // so the import must yield plain 0x77 values.
    for (const std::uint8_t b : data) {
        file.push_back(static_cast<std::uint8_t>(b ^ kLevelDataMask));
    }
    const QString path = programDir.writeFile(QStringLiteral("modal.wcd"), file);
    // Capturing by reference works because the handler runs while the command is still in
    // progress.
    EXPECT_TRUE(triggerWithDialog<ImportLevelDialog>("actCreateImport", [&](QDialog& dialog) {
        fileName(dialog)->setText(path);
        phases(dialog)->setCurrentIndex(2);
        QTest::mouseClick(button(dialog, "cmdExport"), Qt::LeftButton);
    }));
    const LevelBytes phase = document().phaseBytes(2);
    EXPECT_TRUE(std::equal(phase.begin(), phase.end(), data.begin()));
    // Index 2 is shown to the user as phase 3.
    EXPECT_EQ(child<QStatusBar>("stbStatus")->currentMessage(),
              QStringLiteral("Import Level changed phase 3."));
}

} // namespace
} // namespace brickyard::fixtures
