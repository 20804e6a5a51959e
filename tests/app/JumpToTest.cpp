/*
 * Tests the Jump To dialog on an image enlarged to 100 phases, where the phase number can be
 * typed, pasted or picked from a list. The fixture builds the enlarged image and its description
 * before opening it, and its helpers type, click entries and read the selection. The tests follow
 * how the edit and the list keep each other up to date, what is said about a number that is no
 * phase, and which phase is on screen after Jump, Enter or Cancel. Positions count from 0 and the
 * numbers shown from 1, so typing 12 leads to phase 11.
 */
#include <cstdint>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "EditorFixture.h"
#include "app/common/WindowTitles.h"
#include "app/dialogs/JumpToDialog.h"

namespace brickyard::fixtures {
namespace {

// More than standard::kPhases, the count of the unmodified image, and large enough that numbers of
// one, two and three digits all occur.
constexpr int kPhases = 100;
// Phases 3.. lie after the standard image, which keeps phases 0..2.
constexpr std::int32_t kExtraPhases = static_cast<std::int32_t>(standard::kSize);
// A phase that differs from its neighbours, to tell which one was loaded.
constexpr int kMarkedPhase = 11;
// Known contents for the marked phase, so a test can compare the loaded level with something other
// than the document's own bytes.
const LevelGrid kMarkedGrid = GridWith({{2, 3, 7}, {7, 11, 15}});

// Gives each test a freshly opened image with 100 phases.
class JumpToTest : public EditorFixture {
protected:
    JumpToTest() {
        rom.layout().NumberOfLevels = kPhases;
        // Space for all 100 phases is added, although the first three keep their old places. Phase
        // p starts at kExtraPhases + p * kLevelBytes, so phase 99 ends exactly at the new size and
        // no offset points past the image.
        rom.resize(standard::kSize + kPhases * kLevelBytes);
        for (int p = standard::kPhases; p < kPhases; ++p) {
            rom.layout().LevelOffsets[static_cast<std::size_t>(p)] = kExtraPhases + p * kLevelBytes;
        }
        // Comes after the loop, which gives this phase its offset.
        rom.setPhase(kMarkedPhase, kMarkedGrid);
        // The description has to be on disk before the image is opened, because it carries the new
        // phase count and offsets.
        programDir.writeText(QStringLiteral("Data/WreckingCrewJUE.ini"), rom.descriptionText());
        openRom(writeRom(rom));
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    }

    static QLineEdit* edit(QDialog& dialog) { return ChildOf<QLineEdit>(dialog, "txtPhases"); }
    static QListWidget* list(QDialog& dialog) { return ChildOf<QListWidget>(dialog, "lstPhases"); }
    static QPushButton* button(QDialog& dialog, const char* name) {
        return ChildOf<QPushButton>(dialog, name);
    }

    // Replaces the edit's text by typing, as a user who selected it all.
    static void type(QDialog& dialog, const QString& keys) {
        // With everything selected, the first key replaces the old text. Empty input needs
        // Backspace, because keyClicks with an empty string sends no key and would leave the old
        // number standing.
        edit(dialog)->selectAll();
        if (keys.isEmpty()) {
            QTest::keyClick(edit(dialog), Qt::Key_Backspace);
        } else {
            QTest::keyClicks(edit(dialog), keys);
        }
    }

    static void clickEntry(QDialog& dialog, int row,
                           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QListWidget& phases = *list(dialog);
        // An entry's rectangle is relative to the viewport, so a row such as 41 has to be scrolled
        // into view before a click at its centre can hit it.
        phases.scrollToItem(phases.item(row));
        QTest::mouseClick(phases.viewport(), Qt::LeftButton, modifiers,
                          phases.visualItemRect(phases.item(row)).center());
    }

    // Gives -1 when nothing is selected. The list's current row would not do, since an entry can
    // be current without being selected, as after a Ctrl+click.
    static int selectedRow(QDialog& dialog) {
        const auto selected = list(dialog)->selectedItems();
        return selected.isEmpty() ? -1 : list(dialog)->row(selected.first());
    }

    // A shown dialog with the keyboard focus.
    void showActive(QDialog& dialog) {
        dialog.show();
        dialog.activateWindow();
        // Activation comes from the window system with a delay, and the tests that check focus or
        // send keys to the focused widget depend on it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    // Checks that number, title, cells and picture all agree on the phase. The cells are compared
    // with the phase's stored bytes, so a jump that changed only the number would fail.
    void expectShowing(int phase) {
        EXPECT_EQ(document().currentPhase(), phase);
        EXPECT_EQ(window().windowTitle(), DocumentTitle(document().fileName(), phase));
        EXPECT_EQ(document().grid(), LoadLevel(document().phaseBytes(phase)));
        EXPECT_EQ(levelView().picture(), document().levelPicture(true, settings.gridlineColour()));
    }
};

TEST_F(JumpToTest, OpensOnThePhaseOnScreenWithTheNumberFocusedAndSelected) {
    // Phase 5 and not the first, so that a dialog which just opens on its first entry is caught.
    // The edit must then read "6".
    document().jumpTo(5);
    JumpToDialog dialog(document(), prompts, &window());
    showActive(dialog);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Jump To"));
    QListWidget& phases = *list(dialog);
    // Fatal because the next lines use the items without checking for null.
    ASSERT_EQ(phases.count(), kPhases);
    EXPECT_EQ(phases.item(0)->text(), QStringLiteral("Phase 1"));
    EXPECT_EQ(phases.item(kMarkedPhase)->text(), QStringLiteral("Phase 12"));
    EXPECT_EQ(phases.item(kPhases - 1)->text(), QStringLiteral("Phase 100"));
    EXPECT_EQ(selectedRow(dialog), 5);
    EXPECT_EQ(phases.currentRow(), 5);
    EXPECT_EQ(edit(dialog)->text(), QStringLiteral("6"));
    // Together with the selected text, this is what lets a user type a number straight away
    // without clicking first.
    EXPECT_EQ(dialog.focusWidget(), edit(dialog));
    EXPECT_EQ(edit(dialog)->selectedText(), QStringLiteral("6"));
    EXPECT_FALSE(ChildOf<QLabel>(dialog, "lblNoSuchPhase")->isVisible());
    EXPECT_TRUE(button(dialog, "cmdJump")->isDefault());
    EXPECT_FALSE(button(dialog, "cmdCancel")->isDefault());
    // Typing replaces the number; Enter jumps there.
    QTest::keyClicks(edit(dialog), QStringLiteral("12"));
    QTest::keyClick(edit(dialog), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    expectShowing(kMarkedPhase);
}

// The phase on screen is current as well as selected, so the first Down
// arrow goes on to the next phase.
TEST_F(JumpToTest, FirstDownArrowSelectsTheNextPhase) {
    JumpToDialog dialog(document(), prompts, &window());
    showActive(dialog);
    // Starts from phase 0. Had its entry been selected but not current, this key would land on row
    // 0 and the edit would not change to "2".
    QTest::keyClick(list(dialog), Qt::Key_Down);
    EXPECT_EQ(selectedRow(dialog), 1);
    EXPECT_EQ(edit(dialog)->text(), QStringLiteral("2"));
    // Sent to the list, which passes Enter on so that the default button handles it.
    QTest::keyClick(list(dialog), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    expectShowing(1);
}

// Tab goes from the number to the list, Jump and Cancel. Enter presses the
// button that has the focus, and the default button (Jump) from anywhere else.
TEST_F(JumpToTest, EnterPressesTheFocusedButtonElseJump) {
    const struct {
        const char* name;
        int tabs; // from the number: the list, Jump, Cancel
        const char* focused;
        int phase;
    } cases[] = {
        {"OnTheEdit", 0, "txtPhases", 2},
        {"OnTheList", 1, "lstPhases", 2},
        {"OnJump", 2, "cmdJump", 2},
        {"OnCancel", 3, "cmdCancel", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one document, and the row before may have jumped to phase 2.
        document().jumpTo(0);
        JumpToDialog dialog(document(), prompts, &window());
        showActive(dialog);
        // Two steps down select phase 2, so the outcome tells the buttons apart: Jump ends on
        // phase 2 and Cancel stays on phase 0.
        QTest::keyClick(list(dialog), Qt::Key_Down);
        QTest::keyClick(list(dialog), Qt::Key_Down);
        // Tabs are counted from the edit, so the focus goes back there after the arrow keys.
        edit(dialog)->setFocus();
        for (int t = 0; t < c.tabs; ++t) {
            // The focused widget is asked for again on each round, because every Tab moves the
            // focus on.
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        }
        // Stops here if the tab order has changed; otherwise Enter would go to the wrong widget
        // and the phase check would mislead.
        ASSERT_EQ(dialog.focusWidget(), ChildOf<QWidget>(dialog, c.focused));
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
        expectShowing(c.phase);
    }
}

TEST_F(JumpToTest, TypedNumberSelectsItsEntryOrSaysThereIsNoSuchPhase) {
    const struct {
        const char* name;
        QString keys;
        int row;
        QString said; // empty: nothing said
    } cases[] = {
        {"PastTheLastPhase", "150", -1, "There is no phase 150: the last phase is 100."},
        {"Zero", "0", -1, "Type a phase number from 1 to 100."},
        {"AllDigitsDeleted", "", -1, {}},
        {"Twelve", "12", 11, {}},
        {"TheLastPhase", "100", kPhases - 1, {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        JumpToDialog dialog(document(), prompts, &window());
        dialog.show();
        // Keys arrive one by one, so "150" passes through "1" and "15", which are both phases. The
        // selection those make must be gone again once the number is too large.
        type(dialog, row.keys);
        // Kept as typed, never changed behind the user's back.
        EXPECT_EQ(edit(dialog)->text(), row.keys);
        EXPECT_EQ(selectedRow(dialog), row.row);
        auto* said = ChildOf<QLabel>(dialog, "lblNoSuchPhase");
        // Deleting all digits leaves nothing selected, yet the label stays hidden: an empty edit
        // is not treated as a mistake while typing.
        EXPECT_EQ(said->isVisible(), !row.said.isEmpty());
        if (!row.said.isEmpty()) {
            EXPECT_EQ(said->text(), row.said);
        }
    }
}

TEST_F(JumpToTest, JumpToANumberThatIsNoPhaseSaysSoAndStaysOpen) {
    const struct {
        const char* name;
        QString keys;
        QString message;
    } cases[] = {
        {"PastTheLastPhase", "150", "There is no phase 150: the last phase is 100."},
        {"Zero", "0", "Type a phase number from 1 to 100."},
        {"Empty", "", "Type a phase number from 1 to 100."},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        prompts.messages.clear();
        // A phase other than the first, so a jump that fell back to phase 0 would be noticed.
        document().jumpTo(3);
        JumpToDialog dialog(document(), prompts, &window());
        showActive(dialog);
        type(dialog, row.keys);
        QTest::keyClick(edit(dialog), Qt::Key_Return);
        // Comparing the whole list also proves there was just one message. Unlike the label, Enter
        // on an empty edit does ask for a number.
        EXPECT_EQ(prompts.messages, QStringList{row.message});
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(edit(dialog)->text(), row.keys);
        // The refused text is left selected, so the next key replaces it.
        EXPECT_EQ(edit(dialog)->selectedText(), row.keys);
        EXPECT_EQ(document().currentPhase(), 3);
    }
}

// The number is an edit like any other: Ctrl+A selects it, copy and paste
// work; only what would not be a number is refused.
TEST_F(JumpToTest, TheNumberTakesSelectAllCopyAndPaste) {
    JumpToDialog dialog(document(), prompts, &window());
    showActive(dialog);
    QLineEdit& number = *edit(dialog);
    QClipboard& clipboard = *QGuiApplication::clipboard();
    // The dialog opens with the number already selected. End removes that selection, so the check
    // below really tests Ctrl+A.
    QTest::keyClick(&number, Qt::Key_End);
    QTest::keyClick(&number, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(number.selectedText(), QStringLiteral("1"));
    clipboard.setText(QStringLiteral("42"));
    QTest::keyClick(&number, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(number.text(), QStringLiteral("42"));
    // A pasted number selects its entry just as a typed one does: 42 is row 41.
    EXPECT_EQ(selectedRow(dialog), 41);
    QTest::keyClick(&number, Qt::Key_A, Qt::ControlModifier);
    // Emptied first, since the clipboard still holds the "42" that was pasted and would hide a
    // copy that did nothing.
    clipboard.clear();
    QTest::keyClick(&number, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard.text(), QStringLiteral("42"));
    // Each text is refused as a whole. Pasting "4a" must not leave a "4" behind, nor " 7" a "7".
    for (const QString& refused :
         {QStringLiteral("4a"), QStringLiteral("-3"), QStringLiteral("+3"), QStringLiteral("1,000"),
          QStringLiteral(" 7"), QStringLiteral("1.5")}) {
        SCOPED_TRACE(refused.toStdString());
        clipboard.setText(refused);
        // With everything selected, an accepted paste would replace the number completely, so an
        // unchanged "42" means it was refused.
        number.selectAll();
        QTest::keyClick(&number, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(number.text(), QStringLiteral("42"));
    }
    QTest::keyClick(&number, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    expectShowing(41);
}

TEST_F(JumpToTest, EnterJumpsToTheTypedPhase) {
    JumpToDialog dialog(document(), prompts, &window());
    dialog.show();
    type(dialog, QStringLiteral("12"));
    QTest::keyClick(edit(dialog), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    expectShowing(kMarkedPhase);
    // expectShowing compares with the document's own bytes; this compares with the grid the
    // fixture put there.
    EXPECT_EQ(document().grid(), kMarkedGrid);
}

TEST_F(JumpToTest, PickingAnEntryPutsItsNumberIntoTheEdit) {
    JumpToDialog dialog(document(), prompts, &window());
    dialog.show();
    clickEntry(dialog, 41);
    EXPECT_EQ(edit(dialog)->text(), QStringLiteral("42"));
    // The click made row 41 current, so Down goes to row 42 and the edit has to follow without any
    // typing.
    QTest::keyClick(list(dialog), Qt::Key_Down);
    EXPECT_EQ(edit(dialog)->text(), QStringLiteral("43"));
}

TEST_F(JumpToTest, CancelNeitherStoresNorChangesThePhase) {
    document().paintCells({QPoint(0, 0)}, 9);
    // Copied after the paint, so the comparison shows whether Cancel wrote anything to the image.
    const ByteArray before = document().bytes();
    JumpToDialog dialog(document(), prompts, &window());
    dialog.show();
    // Typing selects the entry of phase 2, which Cancel must then ignore.
    type(dialog, QStringLiteral("3"));
    QTest::mouseClick(button(dialog, "cmdCancel"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(document().bytes(), before);
    EXPECT_EQ(document().currentPhase(), 0);
    // The painted cell is still on screen, so cancelling did not reload the level either.
    EXPECT_EQ(cell(0, 0), 9);
}

TEST_F(JumpToTest, JumpKeepsTheEditsOfThePhaseLeftBehind) {
    document().paintCells({QPoint(5, 0)}, 14);
    JumpToDialog dialog(document(), prompts, &window());
    dialog.show();
    clickEntry(dialog, 2);
    QTest::mouseClick(button(dialog, "cmdJump"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    expectShowing(2);
    // Read from the stored bytes of the phase that was left, not from the screen. The cell at
    // column 5 of row 0 has index 5 in the grid.
    EXPECT_EQ(LoadLevel(document().phaseBytes(0))[5], 14);
}

TEST_F(JumpToTest, JumpWithNothingSelectedUsesTheNumberInTheEdit) {
    // Text that arrives without a key release (a paste) leaves the list alone.
    const struct {
        const char* name;
        QString text; // empty: as the dialog opens
        int phase;
    } cases[] = {
        {"AsOpened", {}, 5},
        {"PastedNumber", "40", 39},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Phase 5 gives the edit the number 6, which the first row relies on once the selection is
        // gone.
        document().jumpTo(5);
        JumpToDialog dialog(document(), prompts, &window());
        dialog.show();
        // Ctrl+click takes the selection off the phase on screen.
        clickEntry(dialog, 5, Qt::ControlModifier);
        // Makes sure that the jump has only the edit to go by.
        ASSERT_EQ(selectedRow(dialog), -1);
        if (!row.text.isEmpty()) {
            // In Qt, setText does not emit textEdited as typing does. The row expects the number
            // 40 to lead to phase 39.
            edit(dialog)->setText(row.text);
        }
        QTest::mouseClick(button(dialog, "cmdJump"), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        expectShowing(row.phase);
    }
}

TEST_F(JumpToTest, CommandShowsTheDialogModally) {
    // Goes through the main window's command, where the other tests build the dialog themselves.
    // The helpers are static, so the handler needs no capture.
    EXPECT_TRUE(triggerWithDialog<JumpToDialog>("actCreateJumpTo", [](QDialog& dialog) {
        clickEntry(dialog, kMarkedPhase);
        QTest::mouseClick(button(dialog, "cmdJump"), Qt::LeftButton);
    }));
    expectShowing(kMarkedPhase);
}

} // namespace
} // namespace brickyard::fixtures
