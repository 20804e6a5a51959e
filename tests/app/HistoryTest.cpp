// The editor's history: restore points listed and restored, recovery data
// written and offered after a crash, an image changed by another program
// reloaded.

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLockFile>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>

#include "EditorFixture.h"
#include "app/dialogs/RestorePointsDialog.h"
#include "core/files/FileIO.h"
#include "core/history/RecoveryFile.h"
#include "core/history/RestorePointStore.h"

namespace brickyard::fixtures {
namespace {

// How long the tests wait for a timer of the editor to act.
constexpr int kWaitMs = 5000;

// Works with real files in the program folder and lets the editor's timers run while it waits.
// Tests that open an image as a user would start with openStandardRom; the recovery tests set
// romPath and put their files in place themselves, because those must exist before the first call
// of window().
class HistoryTest : public EditorFixture {
protected:
    void openStandardRom() {
        romPath = writeRom(rom);
        openRom(romPath);
        ASSERT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    }

    // Goes through block selection and a mouse click, so the edit takes the same route as a user's
    // and becomes an undo step.
    void paint(int row, int column, int type) {
        selectBlock(type);
        QTest::mouseClick(&levelView(), Qt::LeftButton, {}, cellCentre(row, column));
    }

    QString statusMessage() { return window().statusBar()->currentMessage(); }

    QString recoveryFolder() const { return programDir.filePath(QStringLiteral("Recovery")); }

    QString romPath;
};

// A restore point holds the image as it was before its write. The point of the first save
// therefore gives back the image as opened, not the bytes which that save wrote.
TEST_F(HistoryTest, RestorePointsListsEverySaveAndRestoresOneAsOneUndoStep) {
    openStandardRom();
    const ByteArray original = fileBytes(romPath);
    paint(0, 0, 3);
    trigger("actSaveROM");
    const ByteArray firstSave = fileBytes(romPath);
    document().jumpTo(2);
    paint(1, 1, 5);
    trigger("actSaveROM");
    ASSERT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();

    QStringList rows;
    // The list has the newest save first, so item 0 is the second save and item 1 the first. The
    // last column is no running count of saves: the one made after jumpTo(2) reads 3, the one
    // before it 1.
    const bool seen = triggerWithDialog<RestorePointsDialog>("actRestorePoints", [&](auto& dialog) {
        auto* list = ChildOf<QTreeWidget>(dialog, "lstRestorePoints");
        for (int k = 0; k < list->topLevelItemCount(); ++k) {
            rows.append(list->topLevelItem(k)->text(1) + u' ' + list->topLevelItem(k)->text(2));
        }
        // The older save: back to the image as opened.
        list->topLevelItem(1)->setSelected(true);
        ChildOf<QPushButton>(dialog, "cmdRestore")->click();
    });
    ASSERT_TRUE(seen);
    EXPECT_EQ(rows, (QStringList{u"save 3"_qs, u"save 1"_qs}));
    EXPECT_EQ(document().bytes(), original);
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(action("actUndo")->text(), u"Undo Restore Point"_qs);
    trigger("actUndo");
    EXPECT_EQ(document().bytes(), fileBytes(romPath));
    // The two saves differ, so the comparison above shows that Undo went back to the second save
    // and not to the first.
    EXPECT_NE(firstSave, fileBytes(romPath));
}

// A chosen point says what its write changed, by part, and pictures each
// changed phase whole, the changed cells outlined as Apply Patch outlines
// them.
TEST_F(HistoryTest, APointSaysWhatItsWriteChangedAndPicturesItsPhasesWhole) {
    // Makes two points that each change one part: first a cell of a phase, then the starting
    // lives. Listed newest first, the lives are row 0 and the phase is row 1.
    openStandardRom();
    paint(0, 0, 3);
    trigger("actSaveROM");
    document().setStartingLives(9);
    trigger("actSaveROM");
    ASSERT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    const struct {
        const char* name;
        int row;
        QString said;
    } cases[] = {
        {"Lives", 0, "Starting lives 5 \u2192 9"},
        {"Phase", 1, "Phase 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList said;
        QList<QImage> pictures;
        ASSERT_TRUE(triggerWithDialog<RestorePointsDialog>("actRestorePoints", [&](auto& dialog) {
            ChildOf<QTreeWidget>(dialog, "lstRestorePoints")
                ->topLevelItem(c.row)
                ->setSelected(true);
            // Labels with a pixmap are the pictures, the others the texts. The word "template" is
            // needed because the type of dialog depends on the generic lambda's parameter.
            for (const QLabel* label : dialog.template findChildren<QLabel*>()) {
                if (label->pixmap().isNull()) {
                    said.append(label->text());
                } else {
                    pictures.append(label->pixmap().toImage());
                }
            }
            // Leaves without restoring, so the next case finds the same two points.
            dialog.reject();
        }));
        EXPECT_TRUE(said.contains(c.said)) << said.join(u'|').toStdString();
        // Holds for the lives row too: that write changed no phase, but the dialog has something
        // else to report.
        EXPECT_FALSE(said.contains(u"This write changed no phase."_qs));
        // The changed phase is pictured twice, before and after the write; a change of lives has
        // no picture.
        ASSERT_EQ(pictures.size(), c.row == 1 ? 2 : 0);
        for (const QImage& picture : pictures) {
            EXPECT_GE(picture.width(), kLevelWidth);
            EXPECT_GE(picture.height(), kLevelHeight);
        }
        if (!pictures.isEmpty()) {
            // The left edge of the painted cell: outlined after, not before.
            const QPoint edge(1, kCellHeight / 2);
            EXPECT_NE(pictures[0].pixelColor(edge), QColor(Qt::red));
            EXPECT_EQ(pictures[1].pixelColor(edge), QColor(Qt::red));
        }
    }
}

// Past the phases it pictures, the dialog counts the rest, as the count
// reads: "1 more phase", "2 more phases".
TEST_F(HistoryTest, ThePhasesPastThePicturesAreCounted) {
    constexpr int kPhases = 12;
    constexpr auto kExtraPhases = static_cast<std::int32_t>(standard::kSize);
    rom.layout().NumberOfLevels = kPhases;
    // Adds room for twelve phases behind the standard image. Phase p uses slot p of that room, so
    // phase 11 ends exactly at the new end; the slots of the standard phases stay unused, as those
    // phases keep their old offsets.
    rom.resize(standard::kSize + kPhases * kLevelBytes);
    for (int p = standard::kPhases; p < kPhases; ++p) {
        rom.layout().LevelOffsets[static_cast<std::size_t>(p)] = kExtraPhases + p * kLevelBytes;
    }
    // The description has to match the enlarged layout before the image is opened, or the editor
    // would not know of the added phases.
    programDir.writeText(QStringLiteral("Data/WreckingCrewJUE.ini"), rom.descriptionText());
    openStandardRom();
    const struct {
        const char* name;
        int phases;
        QString said;
    } cases[] = {
        {"OneMore", 9, "and 1 more phase"},
        {"TwoMore", 10, "and 2 more phases"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelBytes bytes{};
        // Filling with 9 in the first round and 10 in the second makes each imported phase differ
        // from what the round before saved. Nine changed phases leave one uncounted by pictures,
        // ten leave two, so eight are pictured.
        bytes.fill(static_cast<std::uint8_t>(c.phases));
        for (int phase = 0; phase < c.phases; ++phase) {
            document().importLevel(phase, bytes);
        }
        trigger("actSaveROM");
        ASSERT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
        QStringList said;
        ASSERT_TRUE(triggerWithDialog<RestorePointsDialog>("actRestorePoints", [&](auto& dialog) {
            // Item 0 is the newest point, the one made by the save just above.
            ChildOf<QTreeWidget>(dialog, "lstRestorePoints")->topLevelItem(0)->setSelected(true);
            for (const QLabel* label : dialog.template findChildren<QLabel*>()) {
                if (label->text().startsWith(u"and ")) {
                    said.append(label->text());
                }
            }
            dialog.reject();
        }));
        EXPECT_EQ(said, QStringList{c.said});
    }
}

TEST_F(HistoryTest, RecoveryDataIsWrittenAfterAChangeAndRemovedOnSave) {
    // One second keeps the first write well within kWaitMs. It is set before the image is opened,
    // so the editor starts with it.
    settings.setRecoverySeconds(1);
    settings.save();
    openStandardRom();
    paint(2, 2, 4);
    // The wait runs the event loop, without which the editor's timer could not fire. The pattern
    // does not match a lock file, whose name ends in ".recovery.lock".
    QTRY_VERIFY_WITH_TIMEOUT(!QDir(recoveryFolder()).entryList({u"*.recovery"_qs}).isEmpty(),
                             kWaitMs);
    const QString file =
        QDir(recoveryFolder()).filePath(QDir(recoveryFolder()).entryList({u"*.recovery"_qs})[0]);
    const RecoveryData data = DecodeRecoveryData(ReadWholeFile(file), file);
    EXPECT_EQ(data.bytes, document().bytes());
    EXPECT_EQ(data.imagePath, CanonicalImagePath(romPath));
    // Another editor does not take it for a dead one's.
    EXPECT_TRUE(FindLeftRecoveries(programDir.path()).empty());
    trigger("actSaveROM");
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(HistoryTest, DataOfAnEditorThatDiedIsOfferedAndRecoveredAsOneUndoStep) {
    romPath = writeRom(rom);
    // The image as the dead editor held it: different lives and one different cell in phase 1,
    // while the file on disk stays as it was.
    RomBuilder painted = rom;
    painted.setStartingLives(9);
    LevelGrid grid = standard::StandardGrid(1);
    grid[7] = 6;
    painted.setPhase(1, grid);
    const QString file = recoveryFolder() + u"/0000000000000000-999999.recovery"_qs;
    QDir().mkpath(recoveryFolder());
    // The content id is that of the file on disk, so the question carries no remark about a
    // changed image. The phase number 1 is the phase shown after recovery.
    WriteWholeFile(file, EncodeRecoveryData({CanonicalImagePath(romPath), 1,
                                             ContentIdOf(rom.bytes()), painted.bytes()}));
    // A lock of a process that no longer runs, as a killed editor leaves it.
    QFile lock(file + u".lock"_qs);
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    // This is the layout QLockFile writes: process id, application name, host name. The host must
    // be this machine, because QLockFile can tell whether a process still runs only on its own
    // host.
    lock.write("999999999\nbrickyard\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();

    // Queued before the window exists, because creating it is what leads to the question.
    prompts.answers.push_back(Prompts::Answer::Yes);
    window();
    // The question comes from the event loop and not from within window(), so it has to be waited
    // for.
    QTRY_COMPARE_WITH_TIMEOUT(prompts.questions.size(), 1, kWaitMs);
    EXPECT_EQ(prompts.questions[0],
              u"Brickyard closed while level.nes had unsaved changes. Recover them?"_qs);
    ASSERT_TRUE(document().isOpen());
    EXPECT_EQ(document().bytes(), painted.bytes());
    EXPECT_EQ(document().currentPhase(), 1);
    EXPECT_TRUE(document().isModified());
    EXPECT_FALSE(QFile::exists(file));
    trigger("actUndo");
    EXPECT_EQ(document().bytes(), rom.bytes());
}

TEST_F(HistoryTest, ARecoveryOfAnImageChangedSinceSaysSoAndNoDeletesIt) {
    romPath = writeRom(rom);
    const QString file = recoveryFolder() + u"/0000000000000000-999998.recovery"_qs;
    QDir().mkpath(recoveryFolder());
    // The recovery data names the content of an image with one life, which is not what lies at
    // romPath. That mismatch brings the added sentence in the question.
    RomBuilder older = rom;
    older.setStartingLives(1);
    WriteWholeFile(file, EncodeRecoveryData({CanonicalImagePath(romPath), 0,
                                             ContentIdOf(older.bytes()), older.bytes()}));
    prompts.answers.push_back(Prompts::Answer::No);
    window();
    QTRY_COMPARE_WITH_TIMEOUT(prompts.questions.size(), 1, kWaitMs);
    EXPECT_TRUE(
        prompts.questions[0].endsWith(u"level.nes has been changed on disk since then."_qs));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(document().isOpen());
}

TEST_F(HistoryTest, DamagedRecoveryDataIsRefusedAndSetAside) {
    const QString file = recoveryFolder() + u"/0000000000000000-999997.recovery"_qs;
    QDir().mkpath(recoveryFolder());
    WriteWholeFile(file, ByteArray(64, 'x'));
    window();
    QTRY_COMPARE_WITH_TIMEOUT(prompts.errors.size(), 1, kWaitMs);
    EXPECT_TRUE(prompts.errors[0].contains(u"is not recovery data of this Brickyard"_qs));
    // The data is kept under another name instead of being deleted.
    EXPECT_TRUE(QFile::exists(file + u".damaged"_qs));
    EXPECT_TRUE(prompts.questions.isEmpty());
}

TEST_F(HistoryTest, AnImageChangedOutsideIsReloadedAsOneUndoStep) {
    openStandardRom();
    const ByteArray mine = document().bytes();
    RomBuilder other = rom;
    other.setStartingLives(7);
    WriteWholeFile(romPath, other.bytes());
    // The change is noticed only while the event loop runs, so the test waits for the new bytes to
    // arrive.
    QTRY_VERIFY_WITH_TIMEOUT(document().bytes() == other.bytes(), kWaitMs);
    EXPECT_FALSE(document().isModified());
    EXPECT_TRUE(statusMessage().contains(u"level.nes was changed by another program"_qs));
    // With no unsaved edits there is nothing to lose, so the reload happens without a question.
    EXPECT_TRUE(prompts.confirmQuestions.isEmpty());
    trigger("actUndo");
    EXPECT_EQ(document().bytes(), mine);
    trigger("actSaveROM");
    // After the reload the editor knows the other program's file, so saving the older bytes over
    // it raises no question.
    EXPECT_TRUE(prompts.confirmQuestions.isEmpty());
    EXPECT_EQ(fileBytes(romPath), mine);
}

TEST_F(HistoryTest, WithUnsavedChangesTheReloadIsAskedFirst) {
    openStandardRom();
    paint(3, 3, 2);
    const ByteArray mine = document().bytes();
    RomBuilder other = rom;
    other.setStartingLives(7);
    // Declined: the file stays as it is in the editor, and Save asks.
    prompts.confirmations.push_back(false);
    WriteWholeFile(romPath, other.bytes());
    // Waits for the question itself, since a declined reload changes nothing in the document that
    // could be waited for.
    QTRY_COMPARE_WITH_TIMEOUT(prompts.confirmQuestions.size(), 1, kWaitMs);
    EXPECT_EQ(
        prompts.confirmQuestions[0],
        u"level.nes was changed by another program. Reload it? Your changes stay in Undo."_qs);
    EXPECT_EQ(document().bytes(), mine);
    // Changed again, and accepted this time.
    other.setStartingLives(8);
    // The answer must be queued before the file is written again. Eight lives instead of seven
    // make this a new change, so the editor asks a second time.
    prompts.confirmations.push_back(true);
    WriteWholeFile(romPath, other.bytes());
    QTRY_VERIFY_WITH_TIMEOUT(document().bytes() == other.bytes(), kWaitMs);
    // The reload is one undo step on top of the painted cell, so a single Undo brings back the
    // image with the unsaved edit.
    trigger("actUndo");
    EXPECT_EQ(document().bytes(), mine);
}

TEST_F(HistoryTest, AnImageThatWentAwayIsReportedAndSaveWritesItAgain) {
    openStandardRom();
    ASSERT_TRUE(QFile::remove(romPath));
    QTRY_VERIFY_WITH_TIMEOUT(statusMessage().contains(u"was deleted or moved away"_qs), kWaitMs);
    trigger("actSaveROM");
    // Nothing was edited, so Save writes the file even though the document itself has no changes.
    EXPECT_EQ(fileBytes(romPath), rom.bytes());
}

} // namespace
} // namespace brickyard::fixtures
