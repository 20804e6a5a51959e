#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "EditorFixture.h"
#include "QtPrinters.h"
#include "app/editor/ImageView.h"
#include "app/exchange/TfrmExportLevel.h"
#include "app/exchange/TfrmImportLevel.h"
#include "core/exchange/LevelDataFile.h"

namespace brickyard::fixtures {
namespace {

const QString kInvalidHeader = QStringLiteral(
    "Brickyard has detected that this data file has not got a valid header. Aborting import.");
const QString kNoFile = QStringLiteral("The file specified does not exist");
const QString kUntouchedCaption = QStringLiteral("caption before the import");

ByteArray Join(std::string_view signature, const ByteArray& data) {
    ByteArray file(signature.begin(), signature.end());
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

class ImportLevelTest : public EditorFixture {
protected:
    ImportLevelTest() {
        romPath = writeRom(rom);
        openRom(romPath);
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    }

    RomDocument& document() { return window().document(); }

    // Imports the file through the dialog into the phase.
    void import(const QString& path, int phase) {
        TfrmImportLevel dialog(window());
        dialog.show();
        dialog.txtFileName->setText(path);
        dialog.cbPhase->setCurrentIndex(phase);
        QTest::mouseClick(dialog.cmdExport, Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
    }

    QString exportPhase(int phase) {
        const QString path = programDir.filePath(QStringLiteral("phase.wcd"));
        TfrmExportLevel dialog(window());
        dialog.show();
        dialog.txtOutputFileName->setText(path);
        dialog.cbPhase->setCurrentIndex(phase);
        QTest::mouseClick(dialog.cmdExport, Qt::LeftButton);
        return path;
    }

    QString romPath;
};

TEST_F(ImportLevelTest, OpensEmptyWithTheFirstPhaseSelected) {
    document().jumpTo(2);
    TfrmImportLevel dialog(window());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Import Level"));
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("txtFileName")), dialog.txtFileName);
    EXPECT_TRUE(dialog.txtFileName->text().isEmpty());
    ASSERT_EQ(dialog.cbPhase->count(), standard::kPhases);
    EXPECT_EQ(dialog.cbPhase->itemText(1), QStringLiteral("Phase 2"));
    EXPECT_EQ(dialog.cbPhase->currentIndex(), 0);
    EXPECT_EQ(dialog.cmdExport->text(), QStringLiteral("Import"));
    EXPECT_TRUE(dialog.cmdExport->isDefault());
}

TEST_F(ImportLevelTest, BrowsePutsTheChosenPathWithTheCaretAtTheEnd) {
    TfrmImportLevel dialog(window());
    dialog.show();
    const QString path = programDir.filePath(QStringLiteral("a/long/folder/level.wcd"));
    prompts.openFileNames.push_back(path);
    QTest::mouseClick(dialog.cmdBrowse, Qt::LeftButton);
    EXPECT_EQ(dialog.txtFileName->text(), path);
    EXPECT_EQ(dialog.txtFileName->cursorPosition(), path.size());
    QTest::mouseClick(dialog.cmdBrowse, Qt::LeftButton);
    EXPECT_EQ(dialog.txtFileName->text(), path);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(ImportLevelTest, RejectedFilesChangeNothing) {
    const ByteArray data(kLevelBytes, 0x33);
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
    // An unstored edit on screen, which an import into this phase would drop.
    document().LevelGrid[3] = 12;
    window().setWindowTitle(kUntouchedCaption);
    const ByteArray before = document().bytes();
    const LevelGrid grid = document().LevelGrid;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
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
        import(path, 0);
        EXPECT_EQ(prompts.messages, QStringList{c.message});
        EXPECT_TRUE(prompts.errors.isEmpty());
        EXPECT_EQ(document().bytes(), before);
        EXPECT_EQ(document().LevelGrid, grid);
        EXPECT_EQ(window().windowTitle(), kUntouchedCaption);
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
        TfrmWreckingCrew& w = window();
        const LevelBytes source = document().phaseBytes(c.source);
        const QString file = exportPhase(c.source);
        // An unstored edit on screen: lost when the import replaces that phase.
        document().LevelGrid[0] = static_cast<std::uint8_t>(document().LevelGrid[0] ^ 1);
        w.DrawLevel();
        const LevelGrid edited = document().LevelGrid;
        const QImage picture = w.imgLevel->picture();
        w.setWindowTitle(kUntouchedCaption);
        ByteArray expected = document().bytes();
        const auto offset = static_cast<std::size_t>(
            document().layout().LevelOffsets[static_cast<std::size_t>(c.target)]);
        std::copy(source.begin(), source.end(),
                  expected.begin() + static_cast<std::ptrdiff_t>(offset));

        import(file, c.target);
        EXPECT_EQ(document().bytes(), expected);
        if (c.target == c.onScreen) {
            EXPECT_EQ(document().LevelGrid, LoadLevel(source));
            EXPECT_EQ(w.imgLevel->picture(), document().levelPicture(settings.gridlineColour));
            EXPECT_EQ(w.windowTitle(),
                      QStringLiteral("Brickyard v1.0 - Phase %1").arg(c.target + 1));
        } else {
            EXPECT_EQ(document().LevelGrid, edited);
            EXPECT_EQ(w.imgLevel->picture(), picture);
            EXPECT_EQ(w.windowTitle(), kUntouchedCaption);
        }
        // Saving carries the imported phase into the image file.
        w.actSaveROMExecute();
        const ByteArray saved = fileBytes(romPath);
        EXPECT_TRUE(std::equal(source.begin(), source.end(),
                               saved.begin() + static_cast<std::ptrdiff_t>(offset)));
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
        // Later rows start from the builder's image again.
        programDir.writeFile(QStringLiteral("level.nes"), rom.bytes());
    }
}

TEST_F(ImportLevelTest, CommandShowsTheDialogModally) {
    const ByteArray data(kLevelBytes, 0x77);
    ByteArray file = Join("WCDATA", {});
    for (const std::uint8_t b : data) {
        file.push_back(static_cast<std::uint8_t>(b ^ kLevelDataMask));
    }
    const QString path = programDir.writeFile(QStringLiteral("modal.wcd"), file);
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TfrmImportLevel*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        seen = true;
        dialog->txtFileName->setText(path);
        dialog->cbPhase->setCurrentIndex(2);
        QTest::mouseClick(dialog->cmdExport, Qt::LeftButton);
    });
    window().actCreateImportExecute();
    EXPECT_TRUE(seen);
    const LevelBytes phase = document().phaseBytes(2);
    EXPECT_TRUE(std::equal(phase.begin(), phase.end(), data.begin()));
}

} // namespace
} // namespace brickyard::fixtures
