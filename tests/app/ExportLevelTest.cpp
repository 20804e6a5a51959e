#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "EditorFixture.h"
#include "QtPrinters.h"
#include "app/exchange/TfrmExportLevel.h"
#include "core/exchange/LevelDataFile.h"

namespace brickyard::fixtures {
namespace {

const QString kSuccess = QStringLiteral("Brickyard has successfully exported the level");

class ExportLevelTest : public EditorFixture {
protected:
    ExportLevelTest() {
        openRom(writeRom(rom));
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    }

    RomDocument& document() { return window().document(); }

    // The file for a phase of the standard image, from the builder's bytes.
    ByteArray expectedFile(int phase) const {
        ByteArray file = {'W', 'C', 'D', 'A', 'T', 'A'};
        const auto base =
            static_cast<std::size_t>(rom.layout().LevelOffsets[static_cast<std::size_t>(phase)]);
        for (std::size_t k = 0; k < kLevelBytes; ++k) {
            file.push_back(static_cast<std::uint8_t>(rom.bytes()[base + k] ^ kLevelDataMask));
        }
        return file;
    }
};

TEST_F(ExportLevelTest, OpensEmptyWithTheFirstPhaseSelected) {
    document().jumpTo(2);
    TfrmExportLevel dialog(window());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Export Level"));
    for (const char* name : {"lblFilename", "txtOutputFileName", "cmdBrowse", "lblPhase", "cbPhase",
                             "cmdExport", "cmdCancel"}) {
        EXPECT_NE(dialog.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    }
    EXPECT_EQ(dialog.lblFilename->text(), QStringLiteral("Filename:"));
    EXPECT_EQ(dialog.lblPhase->text(), QStringLiteral("Phase:"));
    EXPECT_TRUE(dialog.txtOutputFileName->text().isEmpty());
    ASSERT_EQ(dialog.cbPhase->count(), standard::kPhases);
    EXPECT_EQ(dialog.cbPhase->itemText(0), QStringLiteral("Phase 1"));
    EXPECT_EQ(dialog.cbPhase->itemText(2), QStringLiteral("Phase 3"));
    EXPECT_EQ(dialog.cbPhase->currentIndex(), 0);
    EXPECT_FALSE(dialog.cbPhase->isEditable());
    EXPECT_EQ(dialog.cmdExport->text(), QStringLiteral("Export"));
    EXPECT_TRUE(dialog.cmdExport->isDefault());
    EXPECT_EQ(dialog.cmdCancel->text(), QStringLiteral("Cancel"));
}

TEST_F(ExportLevelTest, BrowsePutsTheChosenPathWithTheCaretAtTheEnd) {
    TfrmExportLevel dialog(window());
    dialog.show();
    const QString path = programDir.filePath(QStringLiteral("a/long/folder/level.wcd"));
    prompts.saveFileNames.push_back(path);
    QTest::mouseClick(dialog.cmdBrowse, Qt::LeftButton);
    EXPECT_EQ(dialog.txtOutputFileName->text(), path);
    EXPECT_EQ(dialog.txtOutputFileName->cursorPosition(), path.size());
    // Cancelled: the edit keeps its path.
    QTest::mouseClick(dialog.cmdBrowse, Qt::LeftButton);
    EXPECT_EQ(dialog.txtOutputFileName->text(), path);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(ExportLevelTest, WritesThePhaseAsLastStoredOverAnyFile) {
    const struct {
        const char* name;
        int phase;
        bool editOnScreen;
    } cases[] = {
        {"AnotherPhase", 1, false},
        {"PhaseOnScreenWithoutItsUnstoredEdit", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.messages.clear();
        if (c.editOnScreen) {
            document().LevelGrid[0] = static_cast<std::uint8_t>(document().LevelGrid[0] ^ 1);
        }
        const ByteArray before = document().bytes();
        const QString path =
            programDir.writeText(QStringLiteral("out.wcd"), QStringLiteral("an older file"));
        TfrmExportLevel dialog(window());
        dialog.show();
        dialog.txtOutputFileName->setText(path);
        dialog.cbPhase->setCurrentIndex(c.phase);
        QTest::mouseClick(dialog.cmdExport, Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(fileBytes(path), expectedFile(c.phase));
        EXPECT_EQ(prompts.messages, QStringList{kSuccess});
        EXPECT_TRUE(prompts.errors.isEmpty());
        EXPECT_EQ(document().bytes(), before);
    }
}

TEST_F(ExportLevelTest, UnwritablePathShowsTheErrorAndNoSuccess) {
    programDir.writeText(QStringLiteral("file"), QString());
    const QString readOnly = programDir.filePath(QStringLiteral("readonly"));
    ASSERT_TRUE(QDir().mkdir(readOnly));
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const struct {
        const char* name;
        QString path;
    } cases[] = {
        {"EmptyName", QString()},
        {"MissingFolder", programDir.filePath(QStringLiteral("missing/out.wcd"))},
        {"FolderIsAFile", programDir.filePath(QStringLiteral("file/out.wcd"))},
        {"ReadOnlyFolder", readOnly + QStringLiteral("/out.wcd")},
    };
    const ByteArray before = document().bytes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.path.startsWith(readOnly) && QFileInfo(readOnly).isWritable()) {
            continue; // An administrator writes anywhere.
        }
        prompts.errors.clear();
        TfrmExportLevel dialog(window());
        dialog.show();
        dialog.txtOutputFileName->setText(c.path);
        QTest::mouseClick(dialog.cmdExport, Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(prompts.errors.size(), 1);
        EXPECT_TRUE(prompts.messages.isEmpty());
        EXPECT_EQ(document().bytes(), before);
        EXPECT_FALSE(QFileInfo::exists(c.path));
    }
    QFile::setPermissions(readOnly,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(ExportLevelTest, EnterExportsEscapeDoesNothing) {
    TfrmExportLevel dialog(window());
    dialog.show();
    dialog.activateWindow();
    dialog.txtOutputFileName->setFocus();
    const QString path = programDir.filePath(QStringLiteral("typed.wcd"));
    QTest::keyClicks(dialog.txtOutputFileName, path);
    QTest::keyClick(dialog.txtOutputFileName, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClick(dialog.txtOutputFileName, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(fileBytes(path), expectedFile(0));
}

TEST_F(ExportLevelTest, CommandShowsTheDialogModally) {
    const QString path = programDir.filePath(QStringLiteral("modal.wcd"));
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TfrmExportLevel*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        seen = true;
        dialog->txtOutputFileName->setText(path);
        dialog->cbPhase->setCurrentIndex(2);
        QTest::mouseClick(dialog->cmdExport, Qt::LeftButton);
    });
    window().actCreateExportExecute();
    EXPECT_TRUE(seen);
    EXPECT_EQ(fileBytes(path), expectedFile(2));
}

} // namespace
} // namespace brickyard::fixtures
