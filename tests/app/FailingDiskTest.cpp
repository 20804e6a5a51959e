// The editor on a disk that refuses to replace a file: every command that
// writes shows the error, keeps the old file byte for byte, leaves no
// temporary file beside it and keeps the edits in memory.

#include <functional>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "EditorFixture.h"
#include "QtPrinters.h"
#include "app/common/WindowTitles.h"
#include "app/dialogs/ExportLevelDialog.h"
#include "app/dialogs/PreferencesDialog.h"
#include "app/dialogs/SaveStateExportDialog.h"
#include "core/files/FileIO.h"
#include "core/settings/ProgramFiles.h"
#include "support/DiskFaults.h"

namespace brickyard::fixtures {
namespace {

QStringList EntriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// The standard image open from its own folder, with an edit of the phase on
// screen.
class OpenImageFixture : public EditorFixture {
protected:
    OpenImageFixture() {
        openRom(romPath);
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
        document().paintCells({QPoint(0, 0)}, kEdit);
    }

    // Whether the image in memory holds the edit.
    bool editInImage() {
        return document().bytes()[static_cast<std::size_t>(standard::kFirstPhase)] >> 4 == kEdit;
    }

    static constexpr std::uint8_t kEdit = 7;
    QString romPath = writeRom(rom, QStringLiteral("roms/level.nes"));
    QString romFolder = programDir.filePath(QStringLiteral("roms"));
};

class FailingDiskTest : public OpenImageFixture, public testing::WithParamInterface<DiskFault> {};

TEST_P(FailingDiskTest, CommandsKeepTheOldFileAndTheEdits) {
    if (!CanMakeDiskFault(GetParam(), programDir.filePath(QStringLiteral("Data")))) {
        GTEST_SKIP() << "the immutable attribute cannot be set here";
    }
    const QString options = SettingsFilePath(programDir.path());
    const QString levelFile =
        programDir.writeText(QStringLiteral("out/level.wcd"), QStringLiteral("older contents"));
    const QString saveState =
        programDir.writeFile(QStringLiteral("game.fc0"), ByteArray(1860, 0x21));
    const QString otherRom = writeRom(rom, QStringLiteral("other/other.nes"));
    ByteArray romAtStart; // the image in memory as each command begins

    struct Case {
        const char* name;
        QString replaced;
        std::function<void()> run;
        std::function<void()> expectKept;
    };
    const auto stillOpen = [&] {
        EXPECT_TRUE(editInImage());
        EXPECT_TRUE(document().isOpen());
        EXPECT_FALSE(levelView().isHidden());
        EXPECT_TRUE(action("actSaveROM")->isEnabled());
    };
    const auto romUnchanged = [&] { EXPECT_EQ(document().bytes(), romAtStart); };
    const Case cases[] = {
        {"SaveRom", romPath, [&] { trigger("actSaveROM"); }, stillOpen},
        {"CloseRomYes", romPath,
         [&] {
             prompts.saveAnswers = {Prompts::Answer::Yes};
             trigger("actCloseROM");
         },
         stillOpen},
        {"ExitYes", romPath,
         [&] {
             prompts.saveAnswers = {Prompts::Answer::Yes};
             trigger("mnuExit");
         },
         [&] {
             stillOpen();
             EXPECT_EQ(exitRequests, 0);
         }},
        // Open ROM writes the settings first; when that fails the image
        // that was open stays, whole.
        {"OpenRomSettings", options,
         [&] {
             prompts.saveAnswers = {Prompts::Answer::No};
             openRom(otherRom);
         },
         [&] {
             EXPECT_EQ(document().fileName(), romPath);
             EXPECT_EQ(window().windowTitle(), DocumentTitle(document().fileName(), 0));
         }},
        {"PreferencesOk", options,
         [&] {
             PreferencesDialog dialog(settings, prompts, &window());
             dialog.show();
             ChildOf<QComboBox>(dialog, "cbGridlineColours")->setCurrentIndex(13);
             QTest::mouseClick(ChildOf<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
         },
         // The choice is made in memory before the file is written.
         [&] { EXPECT_EQ(settings.gridlineColour(), 13); }},
        {"ExportLevel", levelFile,
         [&] {
             ExportLevelDialog dialog(document(), prompts, &window());
             dialog.show();
             ChildOf<QLineEdit>(dialog, "txtOutputFileName")->setText(levelFile);
             QTest::mouseClick(ChildOf<QPushButton>(dialog, "cmdExport"), Qt::LeftButton);
         },
         romUnchanged},
        {"SaveStateExport", levelFile,
         [&] {
             SaveStateExportDialog dialog(document(), prompts, &window());
             dialog.show();
             prompts.openFileNames.push_back(saveState);
             QTest::mouseClick(ChildOf<QPushButton>(dialog, "cmdBrowse"), Qt::LeftButton);
             ChildOf<QListWidget>(dialog, "lstLevels")->setCurrentRow(0);
             ChildOf<QLineEdit>(dialog, "txtExport")->setText(levelFile);
             QTest::mouseClick(ChildOf<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
         },
         romUnchanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.errors.clear();
        prompts.messages.clear();
        romAtStart = document().bytes();
        const ByteArray old = fileBytes(c.replaced);
        const QString folder = QFileInfo(c.replaced).absolutePath();
        const QStringList entries = EntriesOf(folder);
        {
            const DiskFaultGuard fault(GetParam(), c.replaced);
            // Setting the attribute changes the image's change time, which
            // the editor notices: asked whether to write over the file
            // changed on disk, the user says yes, and the write fails.
            prompts.confirmations = {true};
            c.run();
            prompts.confirmations.clear();
        }
        ASSERT_EQ(prompts.errors.size(), 1);
        EXPECT_TRUE(prompts.errors[0].contains(DisplayPath(c.replaced)))
            << prompts.errors[0].toStdString();
        EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(u'\n').toStdString();
        EXPECT_EQ(fileBytes(c.replaced), old);
        EXPECT_EQ(EntriesOf(folder), entries);
        EXPECT_EQ(cell(0, 0), kEdit);
        c.expectKept();
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, FailingDiskTest,
                         testing::Values(DiskFault::FolderImmutable, DiskFault::FileImmutable,
                                         DiskFault::DiskFull),
                         [](const testing::TestParamInfo<DiskFault>& param) {
                             return DiskFaultName(param.param);
                         });

using ImageOnDiskTest = OpenImageFixture;

// Save writes the editor's bytes whatever became of the file since it was
// opened, asking first when another file now stands at its path; where it
// cannot write, or the user keeps the other file, the edits stay in memory.
TEST_F(ImageOnDiskTest, SaveAfterTheFileChangedOrWentAway) {
    const ByteArray otherBytes(0x800, 0xEE);
    const struct {
        const char* name;
        std::function<void()> change;
        bool asks;
        bool overwrite; // the answer to the question
        bool saved;
    } cases[] = {
        {"ChangedAndLonger",
         [&] { programDir.writeFile(QStringLiteral("roms/level.nes"), otherBytes); }, true, true,
         true},
        {"ChangedAndKept",
         [&] { programDir.writeFile(QStringLiteral("roms/level.nes"), otherBytes); }, true, false,
         false},
        {"RedirectedByALink",
         [&] {
             QFile::remove(romPath);
             const QString elsewhere =
                 programDir.writeFile(QStringLiteral("elsewhere/level.nes"), otherBytes);
             QFile::link(elsewhere, romPath);
         },
         true, false, false},
        {"Removed", [&] { QFile::remove(romPath); }, false, false, true},
        {"FolderRemoved", [&] { QDir(romFolder).removeRecursively(); }, false, false, false},
        {"ReplacedByAFolder",
         [&] {
             QFile::remove(romPath);
             QDir().mkdir(romPath);
         },
         false, false, false},
    };
    const QString question =
        DisplayPath(romPath) +
        QStringLiteral(" has changed on disk since it was opened. Overwrite it?");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(romFolder).removeRecursively();
        writeRom(rom, QStringLiteral("roms/level.nes"));
        // Saved over the new file: the file the editor knows again.
        prompts.confirmations = {true};
        trigger("actSaveROM");
        prompts.errors.clear();
        prompts.messages.clear();
        prompts.confirmQuestions.clear();
        prompts.confirmations = {c.overwrite};
        c.change();
        const QStringList entries = EntriesOf(programDir.path());
        trigger("actSaveROM");
        EXPECT_EQ(prompts.confirmQuestions, c.asks ? QStringList{question} : QStringList());
        EXPECT_TRUE(editInImage());
        EXPECT_EQ(cell(0, 0), kEdit);
        if (c.saved) {
            EXPECT_TRUE(prompts.messages.isEmpty());
            EXPECT_TRUE(window().statusBar()->currentMessage().startsWith(u"Changes Saved."));
            EXPECT_EQ(fileBytes(romPath), document().bytes());
        } else if (c.asks) {
            EXPECT_TRUE(prompts.errors.isEmpty());
            EXPECT_TRUE(prompts.messages.isEmpty());
            EXPECT_EQ(fileBytes(romPath), otherBytes);
        } else {
            EXPECT_EQ(prompts.errors,
                      QStringList{QStringLiteral("Cannot create file ") + DisplayPath(romPath)});
            EXPECT_TRUE(prompts.messages.isEmpty());
            EXPECT_EQ(EntriesOf(programDir.path()), entries);
            EXPECT_FALSE(QFileInfo(romPath).isFile());
        }
    }
}

} // namespace
} // namespace brickyard::fixtures
