// Undo and redo through the Edit menu: what makes a step, what each step is
// called, and where undoing it takes the view.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "EditorFixture.h"
#include "QtPrinters.h"
#include "app/common/WindowTitles.h"
#include "app/dialogs/ImportLevelDialog.h"
#include "app/dialogs/StartingLivesDialog.h"
#include "app/views/LevelView.h"
#include "core/exchange/LevelDataFile.h"

namespace brickyard::fixtures {
namespace {

// Drives edits, selections, dialogs and phase changes through the real window, then checks the
// undo and redo commands against the document and the view. A test opens the image with
// openStandardRom, makes a change, and uses expectUndoRedo for the menu state and expectShowing
// for the phase on screen. Order matters throughout, as each check depends on the steps already on
// the undo stack. Phases count from 0 in the code and from 1 in the menu texts, so phase 2 appears
// as "Phase 3".
class UndoTest : public EditorFixture {
protected:
    void openStandardRom() {
        romPath = writeRom(rom);
        openRom(romPath);
        // Joining the messages puts the reason for a failed opening into the test output.
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    }

    // Whether each command can run, and its text when it can.
    void expectUndoRedo(const QString& undo, const QString& redo) {
        // An empty string stands for a command that must be disabled; its text is then left
        // unchecked.
        EXPECT_EQ(action("actUndo")->isEnabled(), !undo.isEmpty());
        EXPECT_EQ(action("actRedo")->isEnabled(), !redo.isEmpty());
        if (!undo.isEmpty()) {
            EXPECT_EQ(action("actUndo")->text(), undo);
        }
        if (!redo.isEmpty()) {
            EXPECT_EQ(action("actRedo")->text(), redo);
        }
    }

    // Checks document, title and picture together, since an undo that changed the phase in the
    // document alone would leave the window showing another one.
    void expectShowing(int phase) {
        EXPECT_EQ(document().currentPhase(), phase);
        EXPECT_EQ(window().windowTitle(), DocumentTitle(document().fileName(), phase));
        EXPECT_EQ(levelView().picture(), document().levelPicture(true, settings.gridlineColour()));
    }

    // Empty until openStandardRom has run; kept so a test can read the file back after saving.
    QString romPath;
};

TEST_F(UndoTest, AStrokeIsOneStep) {
    openStandardRom();
    selectBlock(3);
    ImageView& level = levelView();
    // cellCentre takes the row first, then the column, the reverse of QPoint. The stroke crosses
    // (0, 0), (0, 1) and (0, 2), then goes down to row 1, column 2, which is index 12 + 2 = 14.
    QTest::mousePress(&level, Qt::LeftButton, {}, cellCentre(0, 0));
    QTest::mouseMove(&level, cellCentre(0, 1));
    QTest::mouseMove(&level, cellCentre(0, 2));
    QTest::mouseMove(&level, cellCentre(1, 2));
    QTest::mouseRelease(&level, Qt::LeftButton, {}, cellCentre(1, 2));
    LevelGrid painted = standard::StandardGrid(0);
    for (const int index : {0, 1, 2, kGridColumns + 2}) {
        painted[static_cast<std::size_t>(index)] = 3;
    }
    ASSERT_EQ(document().grid(), painted);
    // The four cells of one press, drag and release are counted in a single step, however many
    // moves it took.
    expectUndoRedo(QStringLiteral("Undo Paint 4 Cells in Phase 1"), {});

    // A second stroke is a step of its own.
    QTest::mouseClick(&level, Qt::LeftButton, {}, cellCentre(5, 5));
    expectUndoRedo(QStringLiteral("Undo Paint 1 Cell in Phase 1"), {});
    // Only the second stroke goes; the first remains as the next step to undo, and the second is
    // offered for redo.
    trigger("actUndo");
    EXPECT_EQ(document().grid(), painted);
    expectUndoRedo(QStringLiteral("Undo Paint 4 Cells in Phase 1"),
                   QStringLiteral("Redo Paint 1 Cell in Phase 1"));

    trigger("actUndo");
    EXPECT_EQ(document().grid(), standard::StandardGrid(0));
    // The picture is compared as well as the grid, to show that the view was redrawn by the undo.
    EXPECT_EQ(level.picture(), document().levelPicture(true, settings.gridlineColour()));
    expectUndoRedo({}, QStringLiteral("Redo Paint 4 Cells in Phase 1"));

    trigger("actRedo");
    EXPECT_EQ(document().grid(), painted);
    EXPECT_EQ(level.picture(), document().levelPicture(true, settings.gridlineColour()));
}

// The selection is a step of its own: undo and redo bring it back, a run of
// selecting between two edits is one step, and none of it is a change of
// the image.
TEST_F(UndoTest, SelectingIsAStepThatChangesNoCell) {
    openStandardRom();
    LevelView& view = *child<LevelView>("imgLevel");
    // Takes points as column and row and swaps them for cellCentre.
    const auto drag = [&](QPoint from, QPoint to) {
        QTest::mousePress(&view, Qt::LeftButton, {}, cellCentre(from.y(), from.x()));
        QTest::mouseMove(&view, cellCentre(to.y(), to.x()));
        QTest::mouseRelease(&view, Qt::LeftButton, {}, cellCentre(to.y(), to.x()));
    };
    const QString selecting = QStringLiteral("Change Selection in Phase 1");
    trigger("actToolSelect");
    drag({0, 0}, {1, 1});
    ASSERT_EQ(view.selection(), QRect(0, 0, 2, 2));
    expectUndoRedo(QStringLiteral("Undo ") + selecting, {});
    // The step is on the undo stack, yet the document does not count as modified, because no byte
    // of the image differs.
    EXPECT_FALSE(document().isModified());
    trigger("actUndo");
    EXPECT_EQ(view.selection(), QRect());
    expectUndoRedo({}, QStringLiteral("Redo ") + selecting);
    trigger("actRedo");
    EXPECT_EQ(view.selection(), QRect(0, 0, 2, 2));

    // Another drag and Select All follow on: one step back to no selection.
    drag({3, 3}, {5, 4});
    trigger("actSelectAll");
    // The drag and Select All have joined the step that was just redone, so a single undo passes
    // over the 2 by 2 selection too and ends at none.
    trigger("actUndo");
    EXPECT_EQ(view.selection(), QRect());
    trigger("actRedo");
    EXPECT_EQ(view.selection(), QRect(0, 0, kGridColumns, kGridRows));

    // Escape drops it: the run ends where it began and leaves no step.
    tapKey(Qt::Key_Escape);
    EXPECT_EQ(view.selection(), QRect());
    // The joined step would now lead from no selection to no selection, so it is gone, and nothing
    // is left to undo or redo.
    expectUndoRedo({}, {});

    // After an edit, dropping the selection is a step of its own.
    drag({3, 3}, {5, 4});
    // The deletion ends the run of selecting, so the Escape after it cannot join the drag. Three
    // steps result: select, delete, drop the selection.
    trigger("actDeleteCells");
    tapKey(Qt::Key_Escape);
    trigger("actUndo");
    // The first undo brings back the selection alone; the cells are still deleted, as the next
    // check shows. The second restores the cells, the third removes the selection.
    EXPECT_EQ(view.selection(), QRect(3, 3, 3, 2));
    EXPECT_NE(document().grid(), standard::StandardGrid(0));
    trigger("actUndo");
    EXPECT_EQ(document().grid(), standard::StandardGrid(0));
    EXPECT_EQ(view.selection(), QRect(3, 3, 3, 2));
    trigger("actUndo");
    EXPECT_EQ(view.selection(), QRect());

    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(child<QLabel>("lblStatusModified")->text(), QString());
    trigger("actCloseROM");
    EXPECT_TRUE(prompts.saveQuestions.isEmpty());
    EXPECT_FALSE(document().isOpen());
}

TEST_F(UndoTest, NothingToUndoWithoutAnImageOrAnEdit) {
    window();
    expectUndoRedo({}, {});
    openStandardRom();
    expectUndoRedo({}, {});
    // Painting through the document directly, without the mouse, also makes a step.
    document().paintCells({QPoint(0, 0)}, 7);
    EXPECT_TRUE(action("actUndo")->isEnabled());
    // The answer must be queued before the command runs, since closing a modified image asks about
    // saving.
    prompts.saveAnswers = {Prompts::Answer::No};
    trigger("actCloseROM");
    ASSERT_FALSE(document().isOpen());
    expectUndoRedo({}, {});
    // The shortcut does nothing either.
    QTest::keyClick(&window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(document().isOpen());
    EXPECT_TRUE(prompts.errors.isEmpty());
}

TEST_F(UndoTest, UndoingAnEditOfAnotherPhaseShowsThatPhase) {
    openStandardRom();
    tapKey(Qt::Key_PageUp);
    selectBlock(9);
    QTest::mouseClick(&levelView(), Qt::LeftButton, {}, cellCentre(2, 3));
    ASSERT_EQ(cell(2, 3), 9);
    tapKey(Qt::Key_PageUp);
    expectShowing(2);

    // The edit was made in phase 1 while phase 2 is on screen, so undoing has to switch the view
    // back.
    trigger("actUndo");
    expectShowing(1);
    EXPECT_EQ(document().grid(), standard::StandardGrid(1));
    // Pages away again, so that redo has to change the phase itself and does not pass because undo
    // already had.
    tapKey(Qt::Key_PageUp);
    trigger("actRedo");
    expectShowing(1);
    EXPECT_EQ(cell(2, 3), 9);

    // Undone, the image is as opened down to its bytes.
    trigger("actUndo");
    trigger("actSaveROM");
    EXPECT_EQ(fileBytes(romPath), rom.bytes());
}

TEST_F(UndoTest, StartingLivesIsAStep) {
    openStandardRom();
    // Types the text into the number field and presses OK. A digit replaces the number shown, so 5
    // becomes 7 and not 57; an empty string leaves the number alone.
    const auto setLives = [&](const QString& digit) {
        return triggerWithDialog<StartingLivesDialog>(
            "actCreateStartingLives", [&](StartingLivesDialog& dialog) {
                QTest::keyClicks(dialog.findChild<QSpinBox*>(QStringLiteral("txtLives")), digit);
                dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
            });
    };
    ASSERT_TRUE(setLives(QStringLiteral("7")));
    EXPECT_EQ(document().startingLives(), 7);
    expectUndoRedo(QStringLiteral("Undo Starting Lives 5 \u2192 7"), {});
    trigger("actUndo");
    EXPECT_EQ(document().startingLives(), 5);
    expectUndoRedo({}, QStringLiteral("Redo Starting Lives 5 \u2192 7"));
    trigger("actRedo");
    EXPECT_EQ(document().startingLives(), 7);

    // OK on the number shown changes nothing, so it makes no step.
    ASSERT_TRUE(setLives(QString()));
    // A step from 7 to 7 would have put another text here; the one from 5 to 7 is still the
    // latest.
    expectUndoRedo(QStringLiteral("Undo Starting Lives 5 \u2192 7"), {});
}

TEST_F(UndoTest, ImportLevelIsAStep) {
    const ByteArray data(kLevelBytes, 0x77);
    ByteArray file = {'W', 'C', 'D', 'A', 'T', 'A'};
    // Each byte is masked with XOR after the six header letters. The same XOR restores it, so an
    // import must yield data again.
    for (const std::uint8_t b : data) {
        file.push_back(static_cast<std::uint8_t>(b ^ kLevelDataMask));
    }
    const QString path = programDir.writeFile(QStringLiteral("level.wcd"), file);
    const struct {
        const char* name;
        int target;
        QString undoText;
    } cases[] = {
        {"AnotherPhase", 2, "Undo Import Level into Phase 3"},
        {"PhaseOnScreen", 0, "Undo Import Level into Phase 1"},
    };
    openStandardRom();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before ends on its target phase, so each one returns to phase 0 first.
        document().jumpTo(0);
        // An edit on screen, which an import into this phase replaces and
        // its undo brings back.
        document().paintCells({QPoint(4, 0)}, 12);
        const LevelGrid edited = document().grid();
        // Taken after the paint, so when the target is phase 0 the undo must bring back the edited
        // phase, not the phase as opened.
        const LevelBytes before = document().phaseBytes(c.target);
        ASSERT_TRUE(triggerWithDialog<ImportLevelDialog>("actCreateImport", [&](QDialog& dialog) {
            dialog.findChild<QLineEdit*>(QStringLiteral("txtFileName"))->setText(path);
            dialog.findChild<QComboBox*>(QStringLiteral("cbPhase"))->setCurrentIndex(c.target);
            // The button that carries out the import has the object name cmdExport in this dialog.
            dialog.findChild<QPushButton*>(QStringLiteral("cmdExport"))->click();
        }));
        const LevelBytes imported = document().phaseBytes(c.target);
        EXPECT_TRUE(std::equal(imported.begin(), imported.end(), data.begin()));
        expectUndoRedo(c.undoText, {});

        // Phase 1 is the target of neither case, so the check after the undo can pass only if the
        // undo switched the phase.
        document().jumpTo(1);
        trigger("actUndo");
        expectShowing(c.target);
        EXPECT_EQ(document().phaseBytes(c.target), before);
        if (c.target == 0) {
            EXPECT_EQ(document().grid(), edited);
        }
        trigger("actRedo");
        expectShowing(c.target);
        EXPECT_EQ(document().phaseBytes(c.target), imported);
        EXPECT_EQ(document().grid(), LoadLevel(imported));
    }
}

} // namespace
} // namespace brickyard::fixtures
