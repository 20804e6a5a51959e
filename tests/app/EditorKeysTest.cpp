// The keys every editor has: Ctrl+X cuts and Ctrl+Q exits, Ctrl+0 is 1x,
// Select None and Paste in Place (each one step to undo), and keys the user
// changes in Preferences, kept in the settings file.

#include <functional>
#include <optional>
#include <utility>

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequenceEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QUndoStack>

#include "EditorFixture.h"
#include "QtPrinters.h"
#include "app/dialogs/PreferencesDialog.h"
#include "app/dialogs/ShortcutsDialog.h"
#include "app/tools/RegionClipboard.h"
#include "core/document/RomDocument.h"
#include "core/files/FileLimits.h"
#include "core/rom/IniFile.h"

namespace brickyard::fixtures {
namespace {

// Opens the standard image for each test and changes keys as a user does, through the Preferences
// command and its controls. That way the whole path is run, from the dialog through the settings
// file to the window's actions.
class EditorKeysTest : public EditorFixture {
protected:
    // openRom() builds and shows the window here already, so a test that needs a fresh start has
    // to call destroyWindow() first.
    EditorKeysTest() { openRom(writeRom(rom)); }

    QString statusText() { return window().statusBar()->currentMessage(); }
    QRect selection() { return document().selection(); }
    // The Preferences dialog, acted on, then OK.
    void changePreferences(const std::function<void(QDialog&)>& act) {
        // The action and the click on OK both run inside the dialog's modal loop. Without that
        // click the dialog would stay open and the command would not return.
        EXPECT_TRUE(triggerWithDialog<PreferencesDialog>("actCreatePreferences", [&](QDialog& d) {
            act(d);
            QTest::mouseClick(ChildOf<QPushButton>(d, "cmdOK"), Qt::LeftButton);
        }));
    }
    // Types a key for the command in the dialog's shortcut list; OK takes it.
    static void typeKey(QDialog& dialog, const char* command, int key,
                        Qt::KeyboardModifiers modifiers) {
        // Each row keeps its command's object name under Qt::UserRole in column 0. The row has to
        // be current before the key is typed, as the one key edit serves the whole list.
        auto* list = ChildOf<QTreeWidget>(dialog, "treShortcuts");
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            if (list->topLevelItem(row)->data(0, Qt::UserRole).toString() ==
                QString::fromLatin1(command)) {
                list->setCurrentItem(list->topLevelItem(row));
            }
        }
        auto* edit = ChildOf<QKeySequenceEdit>(dialog, "kseShortcut");
        edit->setFocus();
        QTest::keyClick(edit, static_cast<Qt::Key>(key), modifiers);
    }
    // Tells whether the key opened the Jump To dialog. A modal dialog blocks inside
    // pressShortcut(), so the timer is set beforehand to look at it and close it. Another modal
    // window is closed too, but leaves the result false.
    bool jumpToShownBy(int key, Qt::KeyboardModifiers modifiers) {
        // Active first: waiting for it would run the timer below too soon.
        window().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window()));
        bool shown = false;
        QTimer::singleShot(0, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                shown = modal->objectName() == QStringLiteral("frmJumpTo");
                modal->close();
            }
        });
        pressShortcut(key, modifiers);
        return shown;
    }
    // Loads the file afresh instead of asking settings, so a change that stayed in memory is
    // noticed. std::nullopt means that the file has no entry for the command.
    std::optional<QString> storedShortcut(QStringView name) {
        return IniFile::Load(optionsPath(), kMaxSettingsBytes).value(u"Shortcuts", name);
    }
};

TEST_F(EditorKeysTest, CtrlXAndShiftDeleteCutAndCtrlQExits) {
    // QRect takes x, y, width and height, so these are columns 4 to 6 of rows 0 and 1.
    const QRect cells(4, 0, 3, 2);
    // Both keys get the same run. The undo at the end of a round puts the cells back, so the
    // second key starts from the same grid as the first.
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_X, Qt::ControlModifier},
                                         std::pair{Qt::Key_Delete, Qt::ShiftModifier}}) {
        SCOPED_TRACE(key);
        const GridRegion before = CopyRegion(document().grid(), cells);
        // The cells must not be blank to begin with, or a cut that did nothing would pass the
        // comparison with an empty grid below.
        ASSERT_NE(before, CopyRegion(LevelGrid{}, cells));
        document().select(cells);
        pressShortcut(key, modifiers);
        EXPECT_EQ(RegionOnClipboard(), before);
        EXPECT_EQ(CopyRegion(document().grid(), cells), CopyRegion(LevelGrid{}, cells));
        EXPECT_TRUE(window().isVisible());
        EXPECT_EQ(exitRequests, 0);
        document().undoStack()->undo();
    }
    // Nothing selected: the status bar says so, and where Exit went.
    document().clearSelection();
    // Kept to show that a cut without a selection changes no cell.
    const LevelGrid grid = document().grid();
    pressShortcut(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(statusText(), QStringLiteral("Nothing is selected to cut. Exit is Ctrl+Q."));
    EXPECT_EQ(document().grid(), grid);
    EXPECT_EQ(exitRequests, 0);
    // Both cuts were undone, so nothing is unsaved. A modified image could bring up the question
    // about saving, and with no answer queued that counts as Cancel.
    ASSERT_FALSE(document().isModified());
    pressShortcut(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(exitRequests, 1);
}

// The selecting done between two edits is one step: Select None after an
// edit is one of its own.
TEST_F(EditorKeysTest, SelectNoneIsAStepToUndo) {
    // Columns 2 to 4 of rows 1 and 2.
    const QRect cells(2, 1, 3, 2);
    document().select(cells);
    pressShortcut(Qt::Key_Delete);
    // Taken after the deletion, so the undo below can be seen to stop short of it.
    const LevelGrid deleted = document().grid();
    pressShortcut(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(selection(), QRect());
    pressShortcut(Qt::Key_Z, Qt::ControlModifier);
    // One undo brings the selection back while the cells stay deleted. Had Select None been joined
    // to the deletion, the old cells would have returned as well.
    EXPECT_EQ(selection(), cells);
    EXPECT_EQ(document().grid(), deleted);
    pressShortcut(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(selection(), QRect());
}

TEST_F(EditorKeysTest, PasteInPlacePutsCellsWhereTheyWereCopiedFrom) {
    const QRect cells(4, 0, 3, 2);
    const LevelGrid first = document().grid();
    document().select(cells);
    pressShortcut(Qt::Key_C, Qt::ControlModifier);
    // On another phase, nothing selected: the cells land where they were,
    // selected, as one step to undo.
    document().pageForward();
    // The second phase before the paste: the base for the expected grid, and what undo has to
    // restore.
    const LevelGrid second = document().grid();
    ASSERT_EQ(selection(), QRect());
    pressShortcut(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    // The expected grid is phase 2's own, with the six cells of phase 1 laid over it at column 4,
    // row 0.
    EXPECT_EQ(document().grid(), PasteRegion(second, CopyRegion(first, cells), cells.topLeft()));
    EXPECT_EQ(selection(), cells);
    EXPECT_EQ(document().undoStack()->undoText(), QStringLiteral("Paste in Place in Phase 2"));
    pressShortcut(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(document().grid(), second);
    // The paste selected its cells, so undoing that one step has to take the selection away too.
    EXPECT_EQ(selection(), QRect());

    // Cells that do not say where they came from are not placed.
    QGuiApplication::clipboard()->setText(QStringLiteral("Brickyard region 1x1:\n5"));
    // The text gives a size, 1x1, and one cell value, but no origin. The command has nowhere to
    // put the cell, so it must leave the grid alone and say why.
    pressShortcut(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(document().grid(), second);
    EXPECT_EQ(statusText(),
              QStringLiteral("Nothing pasted: the clipboard holds no cells copied from a place."));
}

TEST_F(EditorKeysTest, CtrlZeroIsActualSizeAndTheStatusBarShowsTheZoom) {
    // The button's text is read again after each change of zoom, so the status bar is seen to
    // follow both the keys and the button's own menu.
    auto* zoomButton = child<QToolButton>("btnStatusZoom");
    ASSERT_NE(zoomButton, nullptr);
    EXPECT_EQ(zoomButton->text(), QStringLiteral("2×"));
    pressShortcut(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(window().zoom(), 1);
    EXPECT_EQ(zoomButton->text(), QStringLiteral("1×"));
    // The window's size at 1x, which zooming back from 4x has to reach exactly.
    const QSize small = window().size();
    for (QAction* entry : zoomButton->menu()->actions()) {
        // Each entry carries its zoom factor as data, so the 4x entry is found by value and not by
        // its place or wording.
        if (entry->data() == 4) {
            entry->trigger();
        }
    }
    EXPECT_EQ(window().zoom(), 4);
    EXPECT_EQ(zoomButton->text(), QStringLiteral("4×"));
    // Zooming out, the window shrinks back to its views...
    pressShortcut(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(window().size(), small);
    // ...but never below the size the user gave it.
    const QSize given = small + QSize(150, 100);
    window().resize(given);
    // One step in and one step out from 1x. The window must end at the given size, 150 by 100
    // pixels larger than small, and not shrink to small.
    pressShortcut(Qt::Key_Equal, Qt::ControlModifier);
    pressShortcut(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(window().size(), given);
    EXPECT_EQ(action("actFitToWindow")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_9));
}

TEST_F(EditorKeysTest, KeyboardShortcutsListsTheKeysThatAreNoCommands) {
    QStringList rows;
    EXPECT_TRUE(triggerWithDialog<ShortcutsDialog>("actKeyboardShortcuts", [&](QDialog& dialog) {
        auto* table = ChildOf<QTableWidget>(dialog, "tblOtherKeys");
        // ChildOf() records a failure for a missing table but does not end the test, so the null
        // check keeps the loop from using it.
        for (int row = 0; table != nullptr && row < table->rowCount(); ++row) {
            rows.append(table->item(row, 0)->text() + QStringLiteral(": ") +
                        table->item(row, 1)->text());
        }
        // Ends the modal loop, so that the command returns and the rows can be checked.
        dialog.close();
    }));
    for (const char* expected : {"Page Up: Next phase", "0–9, A–F: Choose that block type",
                                 "Ctrl+Mouse Wheel: Zoom around the mouse",
                                 "Right click: Pick up the cell's block type, whatever the tool"}) {
        // Exactly one row may hold the text: none means a key is missing, two that it is listed
        // twice. Some texts contain an en dash, so they are decoded as UTF-8; read as Latin-1 they
        // would not match.
        EXPECT_TRUE(rows.filter(QString::fromUtf8(expected)).size() == 1)
            << expected << " in\n"
            << rows.join(u'\n').toStdString();
    }
}

TEST_F(EditorKeysTest, AChangedShortcutIsSavedReloadedAndWorks) {
    changePreferences([](QDialog& dialog) {
        typeKey(dialog, "actCreateJumpTo", Qt::Key_K, Qt::ControlModifier);
    });
    EXPECT_EQ(storedShortcut(u"actCreateJumpTo"), QStringLiteral("Ctrl+K"));
    EXPECT_TRUE(jumpToShownBy(Qt::Key_K, Qt::ControlModifier));
    // The new key replaces the old one and is not added to it, so Ctrl+J must open nothing now.
    EXPECT_FALSE(jumpToShownBy(Qt::Key_J, Qt::ControlModifier));

    // The next start reads it from the file.
    settings.setShortcuts({});
    // The shortcuts in memory were just cleared, so if the next window has Ctrl+K, it can only
    // have come from the file.
    destroyWindow();
    openRom(writeRom(rom));
    EXPECT_EQ(action("actCreateJumpTo")->shortcuts(), QList{QKeySequence(Qt::CTRL | Qt::Key_K)});
    EXPECT_TRUE(jumpToShownBy(Qt::Key_K, Qt::ControlModifier));

    // Restore Defaults gives every command its own keys back.
    changePreferences([](QDialog& dialog) {
        QTest::mouseClick(ChildOf<QPushButton>(dialog, "cmdRestoreShortcuts"), Qt::LeftButton);
    });
    // Going back to the default removes the entry; the default key is not written out in its
    // place.
    EXPECT_EQ(storedShortcut(u"actCreateJumpTo"), std::nullopt);
    EXPECT_TRUE(jumpToShownBy(Qt::Key_J, Qt::ControlModifier));
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
}

TEST_F(EditorKeysTest, AKeyOfAnotherCommandIsRefusedNamingIt) {
    changePreferences([](QDialog& dialog) {
        typeKey(dialog, "actCreateJumpTo", Qt::Key_G, Qt::ControlModifier);
    });
    // The refusal is reported once, and OK still closes the dialog. The checks below show that
    // both commands kept their keys and that nothing was stored.
    EXPECT_EQ(prompts.errors,
              QStringList{QStringLiteral(
                  "Ctrl+G is already the key of Show Gridlines. Give that command another key "
                  "first.")});
    EXPECT_EQ(storedShortcut(u"actCreateJumpTo"), std::nullopt);
    EXPECT_EQ(action("tlbGridlines")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    EXPECT_EQ(action("actCreateJumpTo")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_J));
}

TEST_F(EditorKeysTest, AToolsHoverTextNamesTheKeyItHasNow) {
    EXPECT_EQ(action("actToolBrush")->toolTip(), QStringLiteral("Brush (P)"));
    // K is free to take. A letter from A to F would be refused, as the level view reads those as
    // block types.
    changePreferences(
        [](QDialog& dialog) { typeKey(dialog, "actToolBrush", Qt::Key_K, Qt::NoModifier); });
    // The same window shows the new key, so the hover text follows the change without a restart.
    EXPECT_EQ(action("actToolBrush")->toolTip(), QStringLiteral("Brush (K)"));
}

// The block keys, paging and the cell cursor are read by the level view, not
// by a command: a command given one would take it from the view.
TEST_F(EditorKeysTest, AKeyTheLevelViewReadsIsRefused) {
    // text only labels the case in a failure trace. The expected message takes the key's name from
    // Qt in its native form, which differs between platforms.
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
    } cases[] = {
        {Qt::Key_B, Qt::NoModifier, "B"},
        {Qt::Key_7, Qt::NoModifier, "7"},
        {Qt::Key_PageDown, Qt::NoModifier, "PgDown"},
        {Qt::Key_Left, Qt::ShiftModifier, "Shift+Left"},
        {Qt::Key_Space, Qt::NoModifier, "Space"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The comparison below expects exactly one error, so those of the previous round have to
        // go first.
        prompts.errors.clear();
        changePreferences(
            [&](QDialog& dialog) { typeKey(dialog, "actCreateJumpTo", c.key, c.modifiers); });
        EXPECT_EQ(prompts.errors,
                  QStringList{QStringLiteral("%1 belongs to the level view (block types, paging "
                                             "and the cell cursor); no command can take it.")
                                  .arg(QKeySequence(QKeyCombination(c.modifiers,
                                                                    static_cast<Qt::Key>(c.key)))
                                           .toString(QKeySequence::NativeText))});
        EXPECT_EQ(storedShortcut(u"actCreateJumpTo"), std::nullopt);
    }
}

} // namespace
} // namespace brickyard::fixtures
