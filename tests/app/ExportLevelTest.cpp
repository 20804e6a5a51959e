/*
 * Checks the export of one phase to a level data file, from the dialog's first look to the bytes
 * on disk. The fixture opens the standard image, and the expected file is put together from the
 * builder's own bytes, so the exporter is not compared with itself. The tests build the dialog
 * directly and work its controls, except the last, which goes through the window's command and a
 * modal loop. Where a file is written or refused, they also look at the prompts or the document,
 * which an export must leave unchanged.
 */
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "EditorFixture.h"
#include "QtPrinters.h"
#include "app/dialogs/ExportLevelDialog.h"
#include "core/exchange/LevelDataFile.h"

namespace brickyard::fixtures {
namespace {

// The static helpers find the controls of whichever dialog they are given, so they serve dialogs
// built by a test and the modal one alike.
class ExportLevelTest : public EditorFixture {
protected:
    ExportLevelTest() {
        openRom(writeRom(rom));
        // An image that failed to open is reported here, before it can cause less obvious failures
        // in the test itself.
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    }

    // The dialog's controls.
    static QLineEdit* fileName(QDialog& dialog) {
        return ChildOf<QLineEdit>(dialog, "txtOutputFileName");
    }
    static QComboBox* phases(QDialog& dialog) { return ChildOf<QComboBox>(dialog, "cbPhase"); }
    static QPushButton* button(QDialog& dialog, const char* name) {
        return ChildOf<QPushButton>(dialog, name);
    }

    // The file for a phase of the standard image, from the builder's bytes.
    ByteArray expectedFile(int phase) const {
        // Six bytes of signature come first, then the kLevelBytes bytes of the phase, each XORed
        // with kLevelDataMask. The first level byte is therefore at index 6.
        ByteArray file = {'W', 'C', 'D', 'A', 'T', 'A'};
        const auto base =
            static_cast<std::size_t>(rom.layout().LevelOffsets[static_cast<std::size_t>(phase)]);
        for (std::size_t k = 0; k < kLevelBytes; ++k) {
            file.push_back(static_cast<std::uint8_t>(rom.bytes()[base + k] ^ kLevelDataMask));
        }
        return file;
    }
};

TEST_F(ExportLevelTest, OpensEmptyWithThePhaseOnScreenSelected) {
    // Phases are counted from 0 here and in the list's index, but from 1 in its texts, so 2
    // appears as Phase 3.
    document().jumpTo(2);
    ExportLevelDialog dialog(document(), prompts, &window());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Export Level"));
    for (const char* name : {"lblFilename", "txtOutputFileName", "cmdBrowse", "lblPhase", "cbPhase",
                             "cmdExport", "cmdCancel"}) {
        EXPECT_NE(dialog.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    }
    EXPECT_EQ(ChildOf<QLabel>(dialog, "lblFilename")->text(), QStringLiteral("Filename:"));
    EXPECT_EQ(ChildOf<QLabel>(dialog, "lblPhase")->text(), QStringLiteral("Phase:"));
    EXPECT_TRUE(fileName(dialog)->text().isEmpty());
    QComboBox& list = *phases(dialog);
    ASSERT_EQ(list.count(), standard::kPhases);
    EXPECT_EQ(list.itemText(0), QStringLiteral("Phase 1"));
    EXPECT_EQ(list.itemText(2), QStringLiteral("Phase 3"));
    EXPECT_EQ(list.currentIndex(), 2);
    EXPECT_FALSE(list.isEditable());
    EXPECT_EQ(button(dialog, "cmdExport")->text(), QStringLiteral("Export"));
    EXPECT_TRUE(button(dialog, "cmdExport")->isDefault());
    EXPECT_EQ(button(dialog, "cmdCancel")->text(), QStringLiteral("Cancel"));
}

TEST_F(ExportLevelTest, BrowsePutsTheChosenPathWithTheCaretAtTheEnd) {
    ExportLevelDialog dialog(document(), prompts, &window());
    dialog.show();
    const QString path = programDir.filePath(QStringLiteral("a/long/folder/level.wcd"));
    prompts.saveFileNames.push_back(path);
    QTest::mouseClick(button(dialog, "cmdBrowse"), Qt::LeftButton);
    EXPECT_EQ(fileName(dialog)->text(), path);
    // With the caret at the end, a line edit scrolls to the tail of a long path, so the file name
    // is what shows.
    EXPECT_EQ(fileName(dialog)->cursorPosition(), path.size());
    // Cancelled: the edit keeps its path.
    QTest::mouseClick(button(dialog, "cmdBrowse"), Qt::LeftButton);
    // The queue held one name, so the second click got an empty one, which must not wipe the path.
    EXPECT_EQ(fileName(dialog)->text(), path);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(ExportLevelTest, WritesThePhaseAsShownOverAnyFile) {
    const struct {
        const char* name;
        int phase;
        bool editOnScreen;
    } cases[] = {
        {"AnotherPhase", 1, false},
        {"PhaseOnScreenWithItsEdit", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.messages.clear();
        if (c.editOnScreen) {
            // Flipping the lowest bit gives a value that differs from the old one whatever the
            // cell held.
            document().paintCells({QPoint(0, 0)},
                                  static_cast<std::uint8_t>(document().grid()[0] ^ 1));
        }
        // Taken after the edit, so the comparison at the end shows that exporting itself changes
        // nothing in the document.
        const ByteArray before = document().bytes();
        // A file is already there, and the whole content is compared later, so any of the old text
        // left behind would show.
        const QString path =
            programDir.writeText(QStringLiteral("out.wcd"), QStringLiteral("an older file"));
        ExportLevelDialog dialog(document(), prompts, &window());
        dialog.show();
        fileName(dialog)->setText(path);
        phases(dialog)->setCurrentIndex(c.phase);
        QTest::mouseClick(button(dialog, "cmdExport"), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        ByteArray expected = expectedFile(c.phase);
        // The builder's bytes lack the edit, so it is added here. The lowest bit of a high nibble
        // is 0x10 in the byte, and index 6 follows the six signature bytes. The mask can be
        // ignored, because flipping a bit before or after an XOR gives the same result.
        if (c.editOnScreen) {
            // Cell 0 is the high nibble of the phase's first byte.
            expected[6] ^= 0x10;
        }
        EXPECT_EQ(fileBytes(path), expected);
        // Said in the status bar, not in a box.
        EXPECT_TRUE(prompts.messages.isEmpty());
        // The text counts from 1, so the first case, phase 1, reads "Phase 2 exported to out.wcd."
        EXPECT_EQ(dialog.writtenText(),
                  QStringLiteral("Phase %1 exported to out.wcd.").arg(c.phase + 1));
        EXPECT_TRUE(prompts.errors.isEmpty());
        EXPECT_EQ(document().bytes(), before);
    }
}

TEST_F(ExportLevelTest, UnwritablePathShowsTheErrorNamingItAndStaysOpen) {
    // An ordinary file whose name one case uses as a folder, so the path below it cannot be
    // created.
    programDir.writeText(QStringLiteral("file"), QString());
    const QString readOnly = programDir.filePath(QStringLiteral("readonly"));
    ASSERT_TRUE(QDir().mkdir(readOnly));
    // The owner can still list and enter the folder, but not create a file in it.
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
        ExportLevelDialog dialog(document(), prompts, &window());
        dialog.show();
        fileName(dialog)->setText(c.path);
        phases(dialog)->setCurrentIndex(1);
        QTest::mouseClick(button(dialog, "cmdExport"), Qt::LeftButton);
        // Everything chosen is still there, to be put right.
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(fileName(dialog)->text(), c.path);
        EXPECT_EQ(phases(dialog)->currentIndex(), 1);
        // Has to stop the test when it fails, as the first error is read next and an empty list
        // has none.
        ASSERT_EQ(prompts.errors.size(), 1);
        // An empty name gives no path to look for in the message, so only the number of errors is
        // checked for it.
        if (!c.path.isEmpty()) {
            EXPECT_TRUE(prompts.errors[0].contains(QDir::toNativeSeparators(c.path)))
                << prompts.errors[0].toStdString();
        }
        EXPECT_TRUE(prompts.messages.isEmpty());
        EXPECT_EQ(document().bytes(), before);
        EXPECT_FALSE(QFileInfo::exists(c.path));
    }
    // Gives the owner write permission again, so the folder is not left locked after the test.
    QFile::setPermissions(readOnly,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(ExportLevelTest, EnterExportsATypedNameGettingItsExtension) {
    const struct {
        const char* name;
        QString typed;
        QString written;
    } cases[] = {
        {"WithoutExtension", QStringLiteral("typed"), QStringLiteral("typed.wcd")},
        {"WithExtension", QStringLiteral("typed.wcd"), QStringLiteral("typed.wcd")},
        {"WithAnotherExtension", QStringLiteral("typed.bin"), QStringLiteral("typed.bin")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes to a folder of its own, named after it, so the listing at the end holds
        // that case's file and no other.
        const QString folder = programDir.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(QDir().mkpath(folder));
        ExportLevelDialog dialog(document(), prompts, &window());
        dialog.show();
        dialog.activateWindow();
        fileName(dialog)->setFocus();
        QTest::keyClicks(fileName(dialog), folder + u'/' + c.typed);
        // Return in the name box presses the dialog's default button, which is Export, so no click
        // is needed.
        QTest::keyClick(fileName(dialog), Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(fileBytes(folder + u'/' + c.written), expectedFile(0));
        // The exact listing also catches an extra file, such as an empty "typed" left beside
        // "typed.wcd".
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{c.written});
    }
}

TEST_F(ExportLevelTest, BrowseOffersANameInTheImagesFolder) {
    document().jumpTo(1);
    ExportLevelDialog dialog(document(), prompts, &window());
    dialog.show();
    // No answer is queued, so the choice counts as cancelled, but the offered path is recorded
    // before the answer is looked up.
    QTest::mouseClick(button(dialog, "cmdBrowse"), Qt::LeftButton);
    // The image is level.nes and index 1 is shown as phase 2, which gives "level phase 2.wcd" next
    // to the image.
    EXPECT_EQ(prompts.savePaths, QStringList{QFileInfo(document().fileName()).absolutePath() +
                                             QStringLiteral("/level phase 2.wcd")});
}

TEST_F(ExportLevelTest, CommandShowsTheDialogModally) {
    const QString path = programDir.filePath(QStringLiteral("modal.wcd"));
    // A successful export closes the dialog, which ends the modal loop and lets the command
    // return.
    EXPECT_TRUE(triggerWithDialog<ExportLevelDialog>("actCreateExport", [&](QDialog& dialog) {
        fileName(dialog)->setText(path);
        phases(dialog)->setCurrentIndex(2);
        QTest::mouseClick(button(dialog, "cmdExport"), Qt::LeftButton);
    }));
    // The first phase is on screen, so finding the bytes of index 2 shows that the choice in the
    // box decides what is written.
    EXPECT_EQ(fileBytes(path), expectedFile(2));
}

} // namespace
} // namespace brickyard::fixtures
