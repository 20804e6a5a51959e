// Escape closes every dialog as Cancel does; menus with mnemonics hold every
// toolbar command; no key belongs to two actions; F10 reaches the menu bar.

#include <functional>

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "EditorFixture.h"
#include "app/common/BrickyardDialog.h"
#include "core/exchange/LevelDataFile.h"

namespace brickyard::fixtures {
namespace {

// Drives the editor's main window by key presses and triggered commands, and checks what its
// dialogs, menus and shortcuts do. The constructor opens a ROM before each test body, so a body
// starts with a document whose bytes, phase and options file can be compared before and after. The
// menu and key tests walk the window's QAction objects and collect clashes in maps, while the
// others press real keys and watch the result. Where a dialog or menu opens, the test closes it
// again so that it can go on.
class KeyboardAndMenusTest : public EditorFixture {
protected:
    KeyboardAndMenusTest() {
        openRom(romPath);
        // ASSERT macros cannot be used in a constructor, so a failed opening is recorded here and
        // the test body still runs.
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    }

    // Member initialisers run before the constructor's body, so the ROM file is written by the
    // time openRom gets its path.
    QString romPath = writeRom(rom);
};

TEST_F(KeyboardAndMenusTest, EscapeClosesEveryDialogAsCancelDoes) {
    const QString levelFile = programDir.filePath(QStringLiteral("level.wcd"));
    const QString unwritten = programDir.filePath(QStringLiteral("unwritten.wcd"));
    WriteLevelFile(levelFile, LevelBytes{});
    // Selecting everything first makes the typed text replace what the field held. Key clicks,
    // unlike setText, also emit textEdited, as a user's typing does.
    const auto typeInto = [](QDialog& dialog, const char* name, const QString& text) {
        QLineEdit* edit = ChildOf<QLineEdit>(dialog, name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    };
    const struct {
        const char* name;
        const char* command;
        // Makes a choice that Escape must not carry out.
        std::function<void(QDialog&)> choose;
    } cases[] = {
        {"JumpTo", "actCreateJumpTo", [&](QDialog& d) { typeInto(d, "txtPhases", "3"); }},
        {"Preferences", "actCreatePreferences",
         [](QDialog& d) { ChildOf<QComboBox>(d, "cbGridlineColours")->setCurrentIndex(5); }},
        {"StartingLives", "actCreateStartingLives",
         [](QDialog& d) { ChildOf<QSpinBox>(d, "txtLives")->setValue(7); }},
        {"ImportLevel", "actCreateImport",
         [&](QDialog& d) { typeInto(d, "txtFileName", levelFile); }},
        {"ExportLevel", "actCreateExport",
         [&](QDialog& d) { typeInto(d, "txtOutputFileName", unwritten); }},
        {"SaveStateExport", "actCreateExportSaveState",
         [&](QDialog& d) { typeInto(d, "txtExport", unwritten); }},
        {"About", "actCreateAbout", [](QDialog&) {}},
    };
    // Taken once, before the first dialog: a change that one row lets through fails that row and
    // also the later ones, so read the first failure first.
    const ByteArray bytes = document().bytes();
    const QString options = fileText(optionsPath());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts false, so a callback that never ran fails the check below as well.
        bool closed = false;
        EXPECT_TRUE(triggerWithDialog<BrickyardDialog>(c.command, [&](QDialog& dialog) {
            c.choose(dialog);
            // The key goes to the focused child, which may handle Escape itself; only if it
            // ignores the key does the dialog get it. With no focused child the dialog gets it
            // directly.
            QWidget* focus = dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog;
            QTest::keyClick(focus, Qt::Key_Escape);
            closed = !dialog.isVisible();
            // Rejecting a dialog that Escape left open lets the loop reach the next row; closed
            // already holds the failure.
            if (!closed) {
                dialog.reject();
            }
        }));
        EXPECT_TRUE(closed);
        EXPECT_EQ(document().bytes(), bytes);
        // The JumpTo row typed 3, so a jump carried out in spite of Escape would have left phase
        // 0.
        EXPECT_EQ(document().currentPhase(), 0);
        EXPECT_EQ(fileText(optionsPath()), options);
        EXPECT_FALSE(QFileInfo::exists(unwritten));
        EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(u'\n').toStdString();
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    }
}

TEST_F(KeyboardAndMenusTest, MenusHaveMnemonicsAndHoldEveryToolbarCommand) {
    QStringList titles;
    QList<QAction*> inMenus;
    // A std::function, because the lambda calls itself for submenus. Each call has its own letters
    // map, so the same letter may appear in a menu and in its submenu.
    const std::function<void(QMenu*)> collect = [&](QMenu* menu) {
        // Within one menu, no two entries share their letter.
        QMap<QChar, QString> letters;
        for (QAction* entry : menu->actions()) {
            inMenus.append(entry);
            // The bound skips an ampersand that ends the text, and a text without one gives -1.
            // For "&Open ROM", at is 0 and the letter is o; lower case makes S and s clash.
            if (const qsizetype at = entry->text().indexOf(u'&');
                at >= 0 && at + 1 < entry->text().size()) {
                const QChar letter = entry->text().at(at + 1).toLower();
                EXPECT_FALSE(letters.contains(letter))
                    << entry->text().toStdString() << " and " << letters.value(letter).toStdString()
                    << " in " << menu->title().toStdString();
                letters.insert(letter, entry->text());
            }
            // A submenu is walked in turn; its own title has already taken part in the letter
            // check above.
            if (entry->menu() != nullptr) {
                collect(entry->menu());
            } else if (!entry->isSeparator() && !entry->objectName().isEmpty() &&
                       entry->objectName() != QStringLiteral("actUndo") &&
                       entry->objectName() != QStringLiteral("actRedo")) {
                // Undo and Redo name the step; every other entry has a mnemonic.
                EXPECT_TRUE(entry->text().contains(u'&')) << entry->text().toStdString();
            }
        }
    };
    for (QAction* menu : window().menuBar()->actions()) {
        titles.append(menu->text());
        collect(menu->menu());
    }
    // The titles keep their ampersands, so this one comparison covers names, order and mnemonics.
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&View", "&Tools", "&Help"}));
    for (QAction* command : child<QToolBar>("tlbToolbar")->actions()) {
        if (!command->isSeparator()) {
            // Compares pointers: the toolbar must show the very QAction that a menu holds, not a
            // second action with the same text.
            EXPECT_TRUE(inMenus.contains(command)) << command->objectName().toStdString();
        }
    }
    EXPECT_EQ(action("actCreateJumpTo")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_J));
    EXPECT_EQ(action("tlbGridlines")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    EXPECT_EQ(action("tlbGridlines")->toolTip(), QStringLiteral("Show Gridlines"));
    EXPECT_EQ(action("actSaveAs")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
}

TEST_F(KeyboardAndMenusTest, ShortcutsReachTheCommandsFromTheMenus) {
    const bool lines = window().gridlinesShown();
    pressShortcut(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(window().gridlinesShown(), !lines);

    bool jumpToShown = false;
    // Queued before the key press, because a dialog run with exec() returns only once closed; the
    // timer then fires inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            jumpToShown = modal->objectName() == QStringLiteral("frmJumpTo");
            modal->close();
        }
    });
    pressShortcut(Qt::Key_J, Qt::ControlModifier);
    EXPECT_TRUE(jumpToShown);
}

// A key that two actions share reaches neither: Qt calls it ambiguous.
TEST_F(KeyboardAndMenusTest, NoTwoActionsShareAKey) {
    QMap<QString, QString> owners;
    // Searches the whole object tree below the window, so actions that appear in no menu count
    // too.
    for (QAction* action : window().findChildren<QAction*>()) {
        for (const QKeySequence& key : action->shortcuts()) {
            // Portable text is the same on every platform and in every language, which makes it a
            // steady map key.
            const QString text = key.toString(QKeySequence::PortableText);
            const QString name =
                action->objectName().isEmpty() ? action->text() : action->objectName();
            EXPECT_FALSE(owners.contains(text))
                << text.toStdString() << ": " << owners.value(text).toStdString() << " and "
                << name.toStdString();
            // Replaces the earlier owner, so a third action with the same key is reported against
            // the second.
            owners.insert(text, name);
        }
    }
    // Without any shortcut found, the loop above would pass having compared nothing.
    EXPECT_FALSE(owners.isEmpty());
}

TEST_F(KeyboardAndMenusTest, F10OpensTheFirstMenu) {
    QMenuBar* bar = window().menuBar();
    QMenu* file = bar->actions().constFirst()->menu();
    bool opened = false;
    QObject::connect(file, &QMenu::aboutToShow, [&] {
        opened = true;
        // aboutToShow is emitted before the menu is visible, so closing it there would be too
        // early; the zero timer closes it once the event loop runs again.
        QTimer::singleShot(0, file, &QMenu::close);
    });
    pressShortcut(Qt::Key_F10);
    EXPECT_TRUE(opened);
    EXPECT_EQ(bar->activeAction(), bar->actions().constFirst());
    // Covers the case where the queued close has not run yet, so no popup stays open after the
    // test.
    file->close();
}

} // namespace
} // namespace brickyard::fixtures
