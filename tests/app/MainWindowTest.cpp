// The main window's file commands, paging and grid-line switch.

#include <QContextMenuEvent>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "EditorFixture.h"
#include "QtPrinters.h"
#include "app/common/WindowTitles.h"

namespace brickyard::fixtures {
namespace {

class MainWindowTest : public EditorFixture {
protected:
    // A view counts as shown when it is not explicitly hidden, which isHidden tells even while the
    // window itself is not on screen; isVisible would be false then. The second group of commands
    // must stay usable with or without an image.
    void expectRomOpen(bool open) {
        EXPECT_EQ(!levelView().isHidden(), open);
        EXPECT_EQ(!pickerView().isHidden(), open);
        for (const char* name :
             {"actSaveROM", "actCloseROM", "actCreateJumpTo", "actCreateStartingLives",
              "actCreateImport", "actCreateExport", "actCreateExportSaveState", "tlbGridlines"}) {
            EXPECT_EQ(action(name)->isEnabled(), open) << name;
        }
        for (const char* name :
             {"actOpenROM", "actCreatePreferences", "actCreateAbout", "mnuExit"}) {
            EXPECT_TRUE(action(name)->isEnabled()) << name;
        }
    }

    // Returns the path so that a test can open the same file again or compare its bytes after a
    // save.
    QString openStandardRom() {
        const QString path = writeRom(rom);
        openRom(path);
        return path;
    }

    // Cell 0 of phase 1 as the image in memory holds it (the high nibble of
    // the phase's first byte).
    int firstCellInBytes() {
        // The shift drops the low nibble, so a byte of 0x93 gives 9. A painted cell shows here
        // without a save.
        return document().bytes()[static_cast<std::size_t>(standard::kFirstPhase)] >> 4;
    }
};

TEST_F(MainWindowTest, StartsWithoutRomAndCreatesTheSettingsFile) {
    MainWindow& w = window();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Brickyard v1.0"));
    expectRomOpen(false);
    // Stops the test if the file is missing, as the comparison of its text would have nothing to
    // work on.
    ASSERT_TRUE(QFile::exists(optionsPath()));
    // The editor's own keys are at their defaults, so none is written.
    EXPECT_EQ(fileText(optionsPath()),
              QStringLiteral("[Options]\nGridlineColour=4\nEnableGridlinesDef=1\nPalette=0\n\n"
                             "[General]\nLastROMLoaded=\n\n"));
    // Follows from EnableGridlinesDef=1 in the text above. The setting decides both whether the
    // lines are drawn and whether the button is checked.
    EXPECT_TRUE(w.gridlinesShown());
    EXPECT_TRUE(action("tlbGridlines")->isChecked());
    EXPECT_EQ(w.zoom(), 2);
    EXPECT_TRUE(prompts.errors.isEmpty());
}

TEST_F(MainWindowTest, StartsWithTheSettingsFileItFinds) {
    // Written before the window is asked for, so that its values take the place of the defaults,
    // colour 4 and lines on. The keys left out of the file must not keep the two given ones from
    // being used.
    programDir.writeText(QStringLiteral("options.ini"),
                         QStringLiteral("[Options]\nGridlineColour=11\nEnableGridlinesDef=0\n"));
    MainWindow& w = window();
    EXPECT_EQ(settings.gridlineColour(), 11);
    EXPECT_FALSE(w.gridlinesShown());
    EXPECT_FALSE(action("tlbGridlines")->isChecked());
}

TEST_F(MainWindowTest, OpenShowsPhaseOneAndEnablesTheRomCommands) {
    const QString path = openStandardRom();
    MainWindow& w = window();
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    expectRomOpen(true);
    // The "[*]" is Qt's placeholder for the modified mark. windowTitle returns the title as it was
    // set, so the placeholder is part of the text even though nothing has changed.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("level.nes[*] - Brickyard v1.0 - Phase 1"));
    // The document counts phases from 0 and the title from 1, so phase 0 here is "Phase 1" above.
    EXPECT_EQ(document().currentPhase(), 0);
    EXPECT_EQ(document().grid(), standard::StandardGrid(0));
    EXPECT_EQ(settings.lastRomLoaded(), path);
    // A typed name need not exist: the command itself reports it.
    EXPECT_EQ(prompts.openModes.value(0), Prompts::OpenMode::AnyName);
    EXPECT_EQ(levelView().picture().size(), QSize(kLevelWidth, kLevelHeight));
    EXPECT_EQ(pickerView().picture().size(), QSize(kPickerWidth, kPickerHeight));
    // The expected picture is drawn anew with the lines on, which is the default, and in the
    // colour from the settings. This ties the view to both.
    EXPECT_EQ(levelView().picture(), document().levelPicture(true, settings.gridlineColour()));
    EXPECT_EQ(pickerView().picture(), document().pickerPicture(0));
}

TEST_F(MainWindowTest, OpenStartsInTheFolderOfTheLastImage) {
    const QString path = openStandardRom();
    openRom(path);
    ASSERT_EQ(prompts.openFolders.size(), 2);
    // Entry 1 belongs to the second opening, the first that has an earlier image to go by.
    EXPECT_EQ(prompts.openFolders[1], programDir.path());
}

TEST_F(MainWindowTest, CancelledOpenChangesNothing) {
    // No path has been supplied, so the command ends without a choice. Unlike an opening that
    // fails, this must not touch the remembered image.
    trigger("actOpenROM");
    expectRomOpen(false);
    EXPECT_TRUE(settings.lastRomLoaded().isEmpty());
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Brickyard v1.0"));
}

// Each failure leaves the editor wholly on the image it had.
TEST_F(MainWindowTest, FailedOpenKeepsTheOpenImage) {
    const QString good = openStandardRom();
    MainWindow& w = window();
    // Moves off phase 1, so that an opening which reset the phase before it failed would be
    // noticed below.
    document().pageForward();
    const ByteArray before = document().bytes();

    RomBuilder shortImage = RomBuilder::Standard();
    shortImage.resize(0x40);
    struct Case {
        const char* name;
        QString path;
        QString descriptionText;
        QString errorStart;
    };
    // The rows fail for three different reasons. The last one opens the good image itself, so only
    // the description can be at fault. A "$" is put before the description's value when it is
    // converted, which is why "Offset=$10" is reported as "$$10".
    const Case cases[] = {
        {"missing file", programDir.filePath(QStringLiteral("missing.nes")), rom.descriptionText(),
         QStringLiteral("Cannot open file")},
        {"image too short", writeRom(shortImage, QStringLiteral("short.nes")),
         rom.descriptionText(), QStringLiteral("Brickyard cannot use this ROM image")},
        {"bad hex value", good,
         rom.descriptionText().replace(QStringLiteral("Offset=10"), QStringLiteral("Offset=$10")),
         QStringLiteral("'$$10' is not a valid integer value")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The description is read as part of opening an image, so each row puts its own in place
        // first.
        programDir.writeText(QStringLiteral("Data/WreckingCrewJUE.ini"), c.descriptionText);
        // Emptied so that each row can insist on exactly one error of its own.
        prompts.errors.clear();
        openRom(c.path);
        ASSERT_EQ(prompts.errors.size(), 1);
        EXPECT_TRUE(prompts.errors[0].startsWith(c.errorStart)) << prompts.errors[0].toStdString();
        expectRomOpen(true);
        EXPECT_EQ(document().fileName(), good);
        EXPECT_EQ(document().bytes(), before);
        EXPECT_EQ(document().currentPhase(), 1);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("level.nes[*] - Brickyard v1.0 - Phase 2"));
        // The choice is remembered all the same.
        EXPECT_EQ(settings.lastRomLoaded(), c.path);
    }
}

TEST_F(MainWindowTest, FailedOpenWithoutImageStaysClosed) {
    RomBuilder shortImage = RomBuilder::Standard();
    shortImage.resize(0x40);
    // With no earlier image to keep, the failure has to leave the views hidden and the ROM
    // commands disabled.
    openRom(writeRom(shortImage));
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(
        prompts.errors[0].startsWith(QStringLiteral("Brickyard cannot use this ROM image")));
    expectRomOpen(false);
}

TEST_F(MainWindowTest, PagingWrapsAroundAndOtherKeysLeaveTheImage) {
    openStandardRom();
    MainWindow& w = window();
    const int phases = standard::kPhases;
    struct Step {
        Qt::Key key;
        int phase;
    };
    // Page Up goes to the next phase and Page Down to the one before, wrapping at both ends. With
    // three phases, Page Down from 0 gives 2 and Page Up from 2 gives 0 again. Shift stands for
    // the keys that do not page.
    const Step steps[] = {{Qt::Key_PageDown, phases - 1},
                          {Qt::Key_PageUp, 0},
                          {Qt::Key_PageUp, 1},
                          {Qt::Key_Shift, 1},
                          {Qt::Key_PageDown, 0}};
    for (const Step& step : steps) {
        tapKey(step.key);
        EXPECT_EQ(document().currentPhase(), step.phase);
        EXPECT_EQ(w.windowTitle(), DocumentTitle(document().fileName(), step.phase));
    }

    // An edit is in the image at once; a key that does not page leaves it.
    document().paintCells({QPoint(0, 0)}, 9);
    EXPECT_EQ(firstCellInBytes(), 9);
    const ByteArray edited = document().bytes();
    tapKey(Qt::Key_Shift);
    EXPECT_EQ(document().currentPhase(), 0);
    EXPECT_EQ(document().bytes(), edited);
}

TEST_F(MainWindowTest, KeysOfAnotherWindowDoNotPage) {
    openStandardRom();
    // The main window is the dialog's parent, as it is for the editor's own dialogs. That relation
    // alone must not let a key typed in the dialog page the image behind it.
    QDialog dialog(&window());
    auto* edit = new QLineEdit(&dialog);
    dialog.show();
    document().paintCells({QPoint(0, 0)}, 9);
    QTest::keyClick(edit, Qt::Key_PageUp);
    EXPECT_EQ(document().currentPhase(), 0);
    EXPECT_EQ(firstCellInBytes(), 9);
}

TEST_F(MainWindowTest, PagingAPhaseKeepsItsEdits) {
    openStandardRom();
    // The cell painted here as (5, 0) is the one read as (0, 5) at the end, after going to the
    // next phase and back.
    document().paintCells({QPoint(5, 0)}, 14);
    tapKey(Qt::Key_PageUp);
    tapKey(Qt::Key_PageDown);
    EXPECT_EQ(document().currentPhase(), 0);
    EXPECT_EQ(cell(0, 5), 14);
}

// X11 auto-repeat sends release and press pairs while a key is held, marked
// as repeats or only sharing their time; the held key pages once.
TEST_F(MainWindowTest, HeldPageUpPagesOnce) {
    // One key event to send: its type, its timestamp and its auto-repeat flag. The last two are
    // what tells a held key from separate strokes.
    struct Stroke {
        QEvent::Type type;
        quint64 time;
        bool repeat;
    };
    constexpr auto press = QEvent::KeyPress;
    constexpr auto release = QEvent::KeyRelease;
    // In the first row a press follows each release at the same time, 600 and 600, then 650 and
    // 650, so the key counts as held although no event is flagged. Only the release at 800 stands
    // alone, and the whole hold pages once. In the last row the second press comes at 300, after a
    // release at 200, so there are two strokes and the phase is 2.
    const struct {
        const char* name;
        std::vector<Stroke> strokes;
        int phase;
    } cases[] = {
        {"PairsSharingTheirTime",
         {{press, 100, false},
          {release, 600, false},
          {press, 600, false},
          {release, 650, false},
          {press, 650, false},
          {release, 800, false}},
         1},
        {"PairsMarkedAsRepeats",
         {{press, 100, false},
          {release, 600, true},
          {press, 600, true},
          {release, 650, true},
          {press, 650, true},
          {release, 800, false}},
         1},
        {"TwoStrokes",
         {{press, 100, false}, {release, 200, false}, {press, 300, false}, {release, 400, false}},
         2},
    };
    // Three releases in each hold: paging on each would end on phase 1 again.
    openStandardRom();
    // Three pagings among three phases go 0, 1, 2, 0. A hold that paged on each release would thus
    // end at 0 and miss the expected 1. The assertion pins the number this reasoning counts on.
    ASSERT_EQ(standard::kPhases, 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts each row at phase 0, wherever the one before it ended.
        document().jumpTo(0);
        for (const Stroke& stroke : c.strokes) {
            QKeyEvent event(stroke.type, Qt::Key_PageUp, Qt::NoModifier, QString(), stroke.repeat);
            // The constructor takes no time, so it is set before sending. Without it all events
            // would carry the same time, and two separate strokes would look like one hold.
            event.setTimestamp(stroke.time);
            QCoreApplication::sendEvent(keyTarget(), &event);
        }
        EXPECT_EQ(document().currentPhase(), c.phase);
        EXPECT_EQ(window().windowTitle(), DocumentTitle(document().fileName(), c.phase));
        // Another key ends the hold.
        tapKey(Qt::Key_Shift);
    }
}

TEST_F(MainWindowTest, SaveWritesTheOpenedBytesBack) {
    const QString path = openStandardRom();
    trigger("actSaveROM");
    EXPECT_EQ(window().statusBar()->currentMessage(), QStringLiteral("Changes Saved. (level.nes)"));
    // Saving an image that was not edited has to give back the same bytes, with nothing rearranged
    // on the way.
    EXPECT_EQ(fileBytes(path), rom.bytes());

    document().paintCells({QPoint(0, 0)}, 7);
    trigger("actSaveROM");
    // Only the high nibble belongs to the painted cell, so the low one is shifted out before
    // comparing.
    EXPECT_EQ(fileBytes(path)[static_cast<std::size_t>(standard::kFirstPhase)] >> 4, 7);
}

TEST_F(MainWindowTest, FailedSaveKeepsTheFileAndTheEdits) {
    const QString path = writeRom(rom, QStringLiteral("roms/level.nes"));
    openRom(path);
    // The folder the image lies in moves away: the save cannot create its file.
    const QString folder = programDir.filePath(QStringLiteral("roms"));
    // Renaming the folder makes the save fail while the image file itself stays intact, so it can
    // be moved back and compared afterwards.
    const QString moved = programDir.filePath(QStringLiteral("moved"));
    ASSERT_TRUE(QDir().rename(folder, moved));
    document().paintCells({QPoint(0, 0)}, 7);
    trigger("actSaveROM");
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(prompts.messages.isEmpty());
    // The edit, the modified flag and the status text must all outlast the failed save, or the
    // user would take the work for saved.
    EXPECT_EQ(cell(0, 0), 7);
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(child<QLabel>("lblStatusModified")->text(), QStringLiteral("Modified"));

    // With the folder back, the file still has the bytes it was opened with. The same command then
    // writes the edit without it being painted again, and only this success clears the modified
    // flag.
    ASSERT_TRUE(QDir().rename(moved, folder));
    EXPECT_EQ(fileBytes(path), rom.bytes());
    trigger("actSaveROM");
    EXPECT_EQ(fileBytes(path)[static_cast<std::size_t>(standard::kFirstPhase)] >> 4, 7);
    EXPECT_FALSE(document().isModified());
}

TEST_F(MainWindowTest, CloseAsksOnlyWhenModifiedAndFollowsTheAnswer) {
    const QString path = openStandardRom();
    MainWindow& w = window();
    const ByteArray unchanged = fileBytes(path);
    // Equal bytes would not reveal a file rewritten with the same content, so the time of the last
    // change is compared as well.
    const QDateTime written = QFileInfo(path).lastModified();

    // Nothing to save: no question, and the file is not written again.
    trigger("actCloseROM");
    EXPECT_TRUE(prompts.saveQuestions.isEmpty());
    EXPECT_TRUE(prompts.questions.isEmpty());
    expectRomOpen(false);
    EXPECT_EQ(fileBytes(path), unchanged);
    EXPECT_EQ(QFileInfo(path).lastModified(), written);

    openRom(path);
    document().paintCells({QPoint(0, 0)}, 7);
    // The answer has to be in place before the command runs, because the question is asked while
    // it runs. Cancel gives up the close and keeps the image open with its edit.
    prompts.saveAnswers = {Prompts::Answer::Cancel};
    trigger("actCloseROM");
    // The question Exit and Open ask.
    EXPECT_EQ(prompts.saveQuestions,
              QStringList{QStringLiteral("Save changes to level.nes before closing?")});
    expectRomOpen(true);

    // The edit from before the cancelled close is still unsaved. No drops it: the image closes and
    // the file keeps its opened bytes.
    prompts.saveAnswers = {Prompts::Answer::No};
    trigger("actCloseROM");
    expectRomOpen(false);
    EXPECT_EQ(fileBytes(path), rom.bytes());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Brickyard v1.0"));

    // The image is opened and painted again because the last answer closed it. Yes writes the 7 to
    // the file before closing.
    openRom(path);
    document().paintCells({QPoint(0, 0)}, 7);
    prompts.saveAnswers = {Prompts::Answer::Yes};
    trigger("actCloseROM");
    expectRomOpen(false);
    EXPECT_EQ(fileBytes(path)[static_cast<std::size_t>(standard::kFirstPhase)] >> 4, 7);
    EXPECT_TRUE(prompts.questions.isEmpty());
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
}

TEST_F(MainWindowTest, CloseWithAFailedSaveStaysOpen) {
    const QString path = writeRom(rom, QStringLiteral("roms/level.nes"));
    openRom(path);
    document().paintCells({QPoint(0, 0)}, 7);
    // With its folder gone the image cannot be written, so answering Yes leads to a failed save.
    // The close must then be given up, since closing would lose the edit.
    ASSERT_TRUE(QDir(programDir.filePath(QStringLiteral("roms"))).removeRecursively());
    prompts.saveAnswers = {Prompts::Answer::Yes};
    trigger("actCloseROM");
    EXPECT_EQ(prompts.errors.size(), 1);
    expectRomOpen(true);
    EXPECT_EQ(cell(0, 0), 7);
}

TEST_F(MainWindowTest, GridlineButtonSwitchesTheLinesOnly) {
    openStandardRom();
    MainWindow& w = window();
    const QImage withLines = levelView().picture();
    trigger("tlbGridlines");
    EXPECT_FALSE(w.gridlinesShown());
    EXPECT_FALSE(action("tlbGridlines")->isChecked());
    // Two checks together: the picture must have changed, and it must equal one drawn anew without
    // lines. The button changes the current view only, so the default in the settings stays on and
    // the document does not become modified.
    EXPECT_NE(levelView().picture(), withLines);
    EXPECT_EQ(levelView().picture(), document().levelPicture(false, settings.gridlineColour()));
    EXPECT_TRUE(settings.enableGridlinesByDefault());
    EXPECT_FALSE(document().isModified());
}

TEST_F(MainWindowTest, ExitWithoutChangesEndsAtOnce) {
    openStandardRom();
    // Uses the keyboard shortcut instead of triggering the action. With nothing to save, one exit
    // request must arrive without a question.
    QTest::keyClick(&window(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(exitRequests, 1);
    EXPECT_TRUE(prompts.saveQuestions.isEmpty());
    EXPECT_TRUE(prompts.questions.isEmpty());
}

// The toolbar holds commands found nowhere else: no menu offers to hide it.
TEST_F(MainWindowTest, ToolbarCannotBeHidden) {
    MainWindow& w = window();
    auto* toolbar = child<QToolBar>("tlbToolbar");
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(w.contextMenuPolicy(), Qt::NoContextMenu);
    // This action is the entry Qt offers in its own menus for showing and hiding a toolbar.
    // Disabled, it cannot hide the bar even if it is shown somewhere.
    EXPECT_FALSE(toolbar->toggleViewAction()->isEnabled());
    EXPECT_FALSE(toolbar->isMovable());
    EXPECT_FALSE(toolbar->isFloatable());
    // The context menu is asked for on all three, as a right click on the menu bar or the toolbar
    // could also bring up the window's menu.
    for (QWidget* target : {static_cast<QWidget*>(&w), static_cast<QWidget*>(w.menuBar()),
                            static_cast<QWidget*>(toolbar)}) {
        SCOPED_TRACE(target->objectName().toStdString());
        // A menu would run its own event loop: close it from there.
        bool popped = false;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                popped = true;
                popup->close();
            }
        });
        // An interval of 0 makes the timer fire on each pass of whichever event loop is running.
        // If the event sent below opened a menu that waits for a choice, the timer would close it
        // there and the test would not hang.
        closer.start(0);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                                target->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(target, &event);
        // Gives the timer a turn in case a menu was opened without a loop of its own and is still
        // showing.
        QCoreApplication::processEvents();
        EXPECT_FALSE(popped);
    }
    EXPECT_TRUE(toolbar->isVisible());
}

} // namespace
} // namespace brickyard::fixtures
