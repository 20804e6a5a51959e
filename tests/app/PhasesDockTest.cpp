// View → Phases: a thumbnail of every phase, the one on screen selected,
// changed ones marked, a click to go there; only a changed phase redrawn.

#include <algorithm>
#include <functional>

#include <QDockWidget>
#include <QListWidget>
#include <QTest>
#include <QUndoStack>

#include "EditorFixture.h"
#include "QtPrinters.h"
#include "app/common/WindowTitles.h"
#include "app/views/PhaseThumbnailDelegate.h"
#include "core/graphics/SmallPhasePicture.h"

namespace brickyard::fixtures {
namespace {

// QImage equality compares the pixel format as well as the pixels, so both sides of a comparison
// pass through here. Widening does not bring back colour lost in 16 bits; a full-colour picture
// has to be reduced to RGB16 first to match a stored thumbnail.
QImage Opaque(const QImage& picture) {
    return picture.convertToFormat(QImage::Format_RGB32);
}

// Each test starts with an image open and the dock hidden. Phases are counted from 0 in the
// helpers' parameters, while the entries' texts count from 1.
class PhasesDockTest : public EditorFixture {
protected:
    // romPath is declared at the end of the class but is set before this body runs, so the file
    // exists by now. A failed opening is reported with EXPECT, as ASSERT returns from its function
    // in a way a constructor does not allow.
    PhasesDockTest() {
        openRom(romPath);
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    }

    // Destroyed with its dock shown, the window hears from the dock while it
    // is being destroyed; PhasesDockExitTest looks at that on its own.
    void TearDown() override { action("actShowPhases")->setChecked(false); }

    // The action toggles, so call this only while the dock is hidden; called on a visible dock it
    // would hide it and fail. The ASSERT leaves only this helper, and the test goes on after it.
    void showDock() {
        trigger("actShowPhases");
        ASSERT_TRUE(dock().isVisible());
    }

    QDockWidget& dock() { return *child<QDockWidget>("dckPhases"); }
    QListWidget& list() { return *child<QListWidget>("lstPhaseThumbnails"); }

    // Row order is phase order: row 0 reads "Phase 1", or "Phase 1 *" once that phase differs from
    // the file.
    QStringList texts() {
        QStringList all;
        for (int row = 0; row < list().count(); ++row) {
            all.append(list().item(row)->text());
        }
        return all;
    }

    // Hands out the stored picture unconverted. QImage copies share their data, so the cache key
    // still belongs to the picture held by the entry; a converted copy would have a key of its
    // own.
    QImage picture(int phase) {
        return list().item(phase)->data(PhaseThumbnailDelegate::kPictureRole).value<QImage>();
    }
    // Checks the stored size and format on the way, so every comparison made through this helper
    // also checks how the thumbnail is kept.
    QImage icon(int phase) {
        const QImage shown = picture(phase);
        // Kept at half size in 16-bit colour: a hundred cost little memory.
        EXPECT_EQ(shown.size(), QSize(kThumbnailWidth, kThumbnailHeight));
        EXPECT_EQ(shown.format(), QImage::Format_RGB16);
        return Opaque(shown);
    }

    // A cache key tells a redrawn picture from one left alone even when both have the same pixels,
    // which comparing the images could not do.
    QList<qint64> iconKeys() {
        QList<qint64> keys;
        for (int row = 0; row < list().count(); ++row) {
            keys.append(picture(row).cacheKey());
        }
        return keys;
    }

    // The phase in small without grid lines, in the document's colours.
    QImage thumbnail(const LevelGrid& grid) {
        // Uses the block sheet the document has at the time of the call, so after a change of
        // colours the expected picture changes too.
        return Opaque(SmallPhasePicture(grid, document().blockSheet()));
    }

    // Decodes the bytes of each phase rather than the grid on screen, so phases that were changed
    // without being shown are checked as well.
    void expectIconsShowTheDocument() {
        for (int phase = 0; phase < document().phaseCount(); ++phase) {
            EXPECT_EQ(icon(phase), thumbnail(LoadLevel(document().phaseBytes(phase))))
                << "phase " << phase + 1;
        }
    }

    // The current row and the selection are separate in a Qt list and could disagree, so both are
    // compared. The ASSERT on the size keeps first() from being called on an empty list.
    void expectSelected(int phase) {
        EXPECT_EQ(list().currentRow(), phase);
        const QList<QListWidgetItem*> selected = list().selectedItems();
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(list().row(selected.first()), phase);
        // Scrolled into sight.
        EXPECT_TRUE(list().viewport()->rect().intersects(list().visualItemRect(selected.first())));
    }

    // An entry scrolled out of sight has a rectangle outside the viewport, where a click would
    // miss it. The rectangle is therefore read after scrolling, and the click goes to the viewport
    // because that is the rectangle's coordinate system.
    void click(int phase) {
        QListWidgetItem* item = list().item(phase);
        list().scrollToItem(item);
        QTest::mouseClick(list().viewport(), Qt::LeftButton, {},
                          list().visualItemRect(item).center());
    }

    // Set after the base fixture has built rom and before the constructor's body opens the file.
    QString romPath = writeRom(rom, QStringLiteral("roms/level.nes"));
};

TEST_F(PhasesDockTest, ShowingItWidensTheWindowWhichStillHoldsEverything) {
    MainWindow& w = window();
    QAction* show = action("actShowPhases");
    EXPECT_TRUE(show->isCheckable());
    EXPECT_FALSE(show->isChecked());
    EXPECT_FALSE(dock().isVisible());
    // The window's size with the dock hidden. The lambdas below hold it by reference, so giving it
    // a new value after zooming changes what they compare with.
    QSize without = w.size();

    // The views and the thumbnails lie wholly inside the window.
    const auto expectHoldsEverything = [&] {
        // The casts give the three different view classes one common type, without which the
        // braced list could not be looped over.
        for (const QWidget* part :
             {static_cast<const QWidget*>(&levelView()), static_cast<const QWidget*>(&pickerView()),
              static_cast<const QWidget*>(&list())}) {
            // mapTo turns the part's top left corner into window coordinates, the same ones
            // w.rect() uses, however deeply the part is nested.
            const QRect inWindow(part->mapTo(&w, QPoint(0, 0)), part->size());
            EXPECT_TRUE(w.rect().contains(inWindow)) << part->objectName().toStdString();
        }
        // Several thumbnails are shown whole across.
        EXPECT_GE(list().viewport()->width(), 2 * list().gridSize().width());
        // A grid cell narrower than the picture would cut it off or let neighbours overlap.
        EXPECT_GE(list().gridSize().width(), list().iconSize().width());
    };
    // The check mark, the dock and the window's size have to agree after each step. With the dock
    // shown the window need only be wider; with it hidden both width and height must be back
    // exactly.
    const auto expectShown = [&](bool shown) {
        EXPECT_EQ(show->isChecked(), shown);
        EXPECT_EQ(dock().isVisible(), shown);
        if (shown) {
            EXPECT_GT(w.width(), without.width());
            expectHoldsEverything();
        } else {
            EXPECT_EQ(w.width(), without.width());
            EXPECT_EQ(w.height(), without.height());
        }
    };

    // The steps toggle one after another, each from the state the last one left, so their order
    // decides what `shown` must be.
    const struct {
        const char* name;
        std::function<void()> step;
        bool shown;
    } steps[] = {
        {"Menu", [&] { show->trigger(); }, true},
        {"F2", [&] { pressShortcut(Qt::Key_F2); }, false},
        {"F2Again", [&] { pressShortcut(Qt::Key_F2); }, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        s.step();
        expectShown(s.shown);
    }
    // At another zoom the window fits the dock all the same.
    show->trigger();
    // The trigger above has hidden the dock again, so the size taken after zooming is that of the
    // window alone at the new zoom.
    trigger("actZoomIn");
    without = w.size();
    show->trigger();
    expectShown(true);
    // The dock stays open while the level view shrinks, so the window has to fit its contents anew
    // without the dock being toggled.
    trigger("actZoomOut");
    trigger("actZoomOut");
    ASSERT_EQ(w.zoom(), 1);
    expectHoldsEverything();
}

TEST_F(PhasesDockTest, ClosingItByItsOwnButtonNarrowsTheWindowAgain) {
    MainWindow& w = window();
    const QSize without = w.size();
    showDock();
    ASSERT_GT(w.width(), without.width());
    // Goes past the menu action, so this checks the other direction: the action's check mark and
    // the window's width must follow the dock. With a stale check mark the next trigger would have
    // the wrong effect.
    dock().close();
    EXPECT_FALSE(action("actShowPhases")->isChecked());
    EXPECT_FALSE(dock().isVisible());
    EXPECT_EQ(w.width(), without.width());
    EXPECT_EQ(w.height(), without.height());
}

TEST_F(PhasesDockTest, AnEntryPerPhaseDrawnAsTheLevelViewDrawsIt) {
    showDock();
    // The loops below fetch entries by phase number, and item() gives null for a row that does not
    // exist, so a wrong count ends the test here.
    ASSERT_EQ(list().count(), standard::kPhases);
    EXPECT_EQ(texts(), (QStringList{"Phase 1", "Phase 2", "Phase 3"}));
    // The picture the level view shows of each phase, grid lines off.
    trigger("tlbGridlines");
    // The button toggles, so if the lines had been off to begin with it would have switched them
    // on, and the level view's picture could not match the thumbnails.
    ASSERT_FALSE(window().gridlinesShown());
    for (int phase = 0; phase < standard::kPhases; ++phase) {
        SCOPED_TRACE(phase);
        // Brings the phase into the level view, whose picture is compared below.
        document().jumpTo(phase);
        EXPECT_EQ(icon(phase), thumbnail(standard::StandardGrid(phase)));
        // The full-size picture takes the same way as a thumbnail: scaled smoothly to its exact
        // size, then cut to 16-bit colour, and only then widened for the comparison.
        EXPECT_EQ(icon(phase), Opaque(levelView()
                                          .picture()
                                          .scaled(kThumbnailWidth, kThumbnailHeight,
                                                  Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                          .convertToFormat(QImage::Format_RGB16)));
    }

    // New colours redraw every thumbnail in them.
    NESColourTable colours = settings.colours();
    std::reverse(colours.begin(), colours.end());
    const QImage before = icon(0);
    document().rebuildBlockSheet(colours);
    // Shows that the reversed colours really alter the picture. If they did not, the comparisons
    // below would pass with thumbnails that had not been redrawn.
    EXPECT_NE(icon(0), before);
    for (int phase = 0; phase < standard::kPhases; ++phase) {
        EXPECT_EQ(icon(phase), thumbnail(standard::StandardGrid(phase))) << phase;
    }

    prompts.saveAnswers = {Prompts::Answer::No};
    trigger("actCloseROM");
    // The dock is not toggled between closing and reopening, so the list has to empty and fill
    // itself while it stands.
    EXPECT_EQ(list().count(), 0);
    openRom(romPath);
    EXPECT_EQ(list().count(), standard::kPhases);
    expectSelected(0);
}

// An image opened while the panel is hidden still lays its entries out
// whole, in a grid, when the panel shows.
TEST_F(PhasesDockTest, EntriesOfAnImageOpenedWhileHiddenShowWhole) {
    // The fixture has opened the image once already; opening it again here fills the list anew
    // while the dock has still not been shown.
    ASSERT_FALSE(dock().isVisible());
    openRom(romPath);
    showDock();
    // Lets pending resize and layout events run, so that the rectangles read below are the settled
    // ones.
    QCoreApplication::processEvents();
    const QSize entry = list().gridSize();
    for (int phase = 0; phase < list().count(); ++phase) {
        const QRect place = list().visualItemRect(list().item(phase));
        EXPECT_GE(place.height(), list().iconSize().height()) << phase;
        EXPECT_EQ(place.size(), entry) << phase;
    }
    // Side by side: the first phases share a row.
    EXPECT_EQ(list().visualItemRect(list().item(1)).top(),
              list().visualItemRect(list().item(0)).top());
}

// The entries share out the panel's width: a wider panel shows more or
// larger thumbnails, never cut off.
TEST_F(PhasesDockTest, EntriesFollowThePanelsWidth) {
    showDock();
    QListWidget& phases = list();
    for (const int width : {120, 240, 400, 700}) {
        SCOPED_TRACE(width);
        phases.setMinimumWidth(0);
        phases.setFixedWidth(width);
        QCoreApplication::processEvents();
        const int viewport = phases.viewport()->width();
        const QSize entry = phases.gridSize();
        // Whole columns that fit. With a viewport of 230 and entries 76 wide, 230 / 76 gives 3
        // columns and 2 pixels are left over, below the limit of 3 + 3. Sharing a width out in
        // whole pixels loses less than one pixel per column; the 3 is slack on top.
        const int columns = viewport / entry.width();
        EXPECT_GE(columns, 1);
        // Little room is left over at the right.
        EXPECT_LT(viewport - columns * entry.width(), columns + 3);
        EXPECT_LE(phases.iconSize().width(), entry.width());
        // Thumbnails may be drawn a little larger than they are stored, but a wide panel must add
        // columns instead of stretching them further.
        EXPECT_LE(phases.iconSize().width(), kThumbnailWidth + 16);
        // The height follows from the width in the level's proportions. The product comes before
        // the division, as the ratio alone would be cut to a whole number.
        EXPECT_EQ(phases.iconSize().height(),
                  phases.iconSize().width() * kLevelHeight / kLevelWidth);
    }
}

// Moving the selection with the keyboard goes to that phase: the panel and
// the editor never show two different phases.
TEST_F(PhasesDockTest, KeyboardSelectionGoesToThatPhase) {
    showDock();
    // An edit on the first phase, which the keys then leave; after the loop its bytes show whether
    // it outlived the moves.
    document().paintCells({QPoint(0, 0)}, 9);
    list().setFocus();
    const struct {
        const char* name;
        Qt::Key key;
        int phase;
    } steps[] = {
        {"Right", Qt::Key_Right, 1},
        {"RightAgain", Qt::Key_Right, 2},
        {"Home", Qt::Key_Home, 0},
        {"End", Qt::Key_End, 2},
        {"Left", Qt::Key_Left, 1},
        // Paging keys page once, as everywhere in the window.
        {"PageUp", Qt::Key_PageUp, 2},
        {"PageDown", Qt::Key_PageDown, 1},
    };
    // Each step starts where the last one ended: 0, 1, 2, 0, 2, 1, 2, 1. PageUp goes to the later
    // phase, against a list's own direction, so a page key handled by the list as well would end
    // on another phase.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        QTest::keyClick(&list(), s.key);
        EXPECT_EQ(document().currentPhase(), s.phase);
        EXPECT_EQ(window().windowTitle(), DocumentTitle(document().fileName(), s.phase));
        expectSelected(s.phase);
    }
    // The edit of the phase left behind is kept.
    EXPECT_EQ(document().phaseBytes(0)[0] >> 4, 9);
    EXPECT_TRUE(prompts.errors.isEmpty());
}

TEST_F(PhasesDockTest, ChangesMadeWhileItIsHiddenShowWhenItOpens) {
    const auto expectShowing = [&](const QStringList& marks) {
        ASSERT_TRUE(dock().isVisible());
        EXPECT_EQ(texts(), marks);
        expectIconsShowTheDocument();
        expectSelected(document().currentPhase());
    };
    // Never shown yet.
    document().paintCells({QPoint(0, 0)}, 9);
    // Changes a phase that is not on screen: the third one takes the bytes of the second and so
    // must get a mark without having been visited.
    document().importLevel(2, document().phaseBytes(1));
    document().jumpTo(1);
    showDock();
    expectShowing({"Phase 1 *", "Phase 2", "Phase 3 *"});

    // Shown, then hidden again.
    trigger("actShowPhases");
    ASSERT_FALSE(dock().isVisible());
    // Makes the painting below an undo step of its own. The first undo then takes back this stroke
    // on phase 2 and the second the import into phase 3, which leaves only phase 1 marked.
    document().beginStroke();
    document().paintCells({QPoint(5, 5)}, 9);
    trigger("actUndo");
    trigger("actUndo");
    document().jumpTo(2);
    showDock();
    expectShowing({"Phase 1 *", "Phase 2", "Phase 3"});
}

TEST_F(PhasesDockTest, TheSelectedEntryFollowsThePhaseOnScreen) {
    showDock();
    expectSelected(0);
    const struct {
        const char* name;
        std::function<void()> step;
        int phase;
    } steps[] = {
        {"PageUp", [&] { tapKey(Qt::Key_PageUp); }, 1},
        {"PageUpAgain", [&] { tapKey(Qt::Key_PageUp); }, 2},
        {"PageUpWraps", [&] { tapKey(Qt::Key_PageUp); }, 0},
        {"PageDownWraps", [&] { tapKey(Qt::Key_PageDown); }, 2},
        {"JumpTo", [&] { document().jumpTo(1); }, 1},
        {"ReopenedAtPhase1", [&] { openRom(romPath); }, 0},
    };
    // The steps follow on from each other: paging up goes 0, 1, 2 and wraps to 0, and paging down
    // from there wraps to 2. Reopening comes after the jump to 1, so its return to 0 is a real
    // move.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        s.step();
        // Settles that the document itself has moved, so a failure in the next check lies with the
        // list.
        ASSERT_EQ(document().currentPhase(), s.phase);
        expectSelected(s.phase);
    }
}

TEST_F(PhasesDockTest, PaintingRedrawsOnlyThatPhaseAndMarksIt) {
    showDock();
    // Taken before the first edit, as the reference for which pictures are replaced.
    const QList<qint64> opened = iconKeys();
    selectBlock(7);
    QTest::mouseClick(&levelView(), Qt::LeftButton, {}, cellCentre(2, 3));
    LevelGrid painted = standard::StandardGrid(0);
    // The grid is stored row by row, so row 2, column 3 is at two full rows plus 3.
    painted[static_cast<std::size_t>(2 * kGridColumns + 3)] = 7;
    ASSERT_EQ(document().grid(), painted);

    // Drawn at once.
    QList<qint64> keys = iconKeys();
    EXPECT_NE(keys[0], opened[0]);
    // The other phases must keep the very same pictures, not just equal ones.
    EXPECT_EQ(keys.mid(1), opened.mid(1));
    EXPECT_EQ(icon(0), thumbnail(painted));
    EXPECT_EQ(texts(), (QStringList{"Phase 1 *", "Phase 2", "Phase 3"}));

    // Paging draws nothing anew.
    tapKey(Qt::Key_PageDown);
    // Paging down from the first phase wraps to the last.
    ASSERT_EQ(document().currentPhase(), 2);
    EXPECT_EQ(iconKeys(), keys);

    // Block 7 is still selected, so this click puts a 7 into the first cell of the third phase.
    QTest::mouseClick(&levelView(), Qt::LeftButton, {}, cellCentre(0, 0));
    LevelGrid third = standard::StandardGrid(2);
    third[0] = 7;
    const QList<qint64> after = iconKeys();
    EXPECT_EQ(after.mid(0, 2), keys.mid(0, 2));
    EXPECT_NE(after[2], keys[2]);
    EXPECT_EQ(icon(2), thumbnail(third));
    EXPECT_EQ(icon(0), thumbnail(painted));
    EXPECT_EQ(texts(), (QStringList{"Phase 1 *", "Phase 2", "Phase 3 *"}));
}

TEST_F(PhasesDockTest, MarksShowWhatDiffersFromTheFile) {
    showDock();
    // Each step builds on the one before, saves included, so a row cannot be moved or removed
    // without changing what the later rows expect.
    const struct {
        const char* name;
        std::function<void()> step;
        QStringList texts;
    } steps[] = {
        {"Painted",
         [&] { document().paintCells({QPoint(0, 0)}, 9); },
         {"Phase 1 *", "Phase 2", "Phase 3"}},
        {"Undone", [&] { trigger("actUndo"); }, {"Phase 1", "Phase 2", "Phase 3"}},
        {"Redone", [&] { trigger("actRedo"); }, {"Phase 1 *", "Phase 2", "Phase 3"}},
        {"Saved", [&] { trigger("actSaveROM"); }, {"Phase 1", "Phase 2", "Phase 3"}},
        {"UndoneAfterTheSave", [&] { trigger("actUndo"); }, {"Phase 1 *", "Phase 2", "Phase 3"}},
        {"RedoneToTheSave", [&] { trigger("actRedo"); }, {"Phase 1", "Phase 2", "Phase 3"}},
        {"ImportedIntoAnother",
         [&] { document().importLevel(1, document().phaseBytes(2)); },
         {"Phase 1", "Phase 2 *", "Phase 3"}},
        {"LivesChanged",
         [&] { document().setStartingLives(9); },
         {"Phase 1", "Phase 2 *", "Phase 3"}},
        // Not the saved state by the undo stack, but the same bytes.
        {"PaintedThenPaintedBack",
         [&] {
             // The two strokes become two undo steps. They also bring phase 1 back to the saved
             // bytes, so it must stay unmarked although the undo stack has moved on.
             document().beginStroke();
             document().paintCells({QPoint(1, 0)}, 9);
             document().beginStroke();
             document().paintCells({QPoint(1, 0)}, standard::StandardGrid(0)[1]);
         },
         {"Phase 1", "Phase 2 *", "Phase 3"}},
        {"UndoneToTheSave",
         [&] {
             // Takes back four steps made since the save: the two strokes, the change of lives and
             // the import.
             for (int i = 0; i < 4; ++i) {
                 trigger("actUndo");
             }
         },
         {"Phase 1", "Phase 2", "Phase 3"}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        s.step();
        EXPECT_EQ(texts(), s.texts);
        expectIconsShowTheDocument();
    }
    // The undo stack is back at the point of the save, so the document as a whole counts as
    // unmodified again, not only its phases.
    EXPECT_FALSE(document().isModified());
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
}

TEST_F(PhasesDockTest, ClickingAnEntryGoesThereKeepingTheEdits) {
    showDock();
    document().paintCells({QPoint(0, 0)}, 9);
    // Counted after the painting, so that any step added by the clicks alone would show at the
    // end.
    const int steps = document().undoStack()->count();
    click(2);
    EXPECT_EQ(document().currentPhase(), 2);
    EXPECT_EQ(window().windowTitle(), DocumentTitle(document().fileName(), 2));
    expectSelected(2);
    // The first cell is kept in the upper four bits of the phase's first byte, so shifting by 4
    // gives its block type. Phase 3 is on screen here, so the edit is read from the bytes.
    EXPECT_EQ(document().phaseBytes(0)[0] >> 4, 9);
    click(0);
    EXPECT_EQ(document().currentPhase(), 0);
    EXPECT_EQ(cell(0, 0), 9);
    expectSelected(0);
    // Going somewhere is no edit.
    EXPECT_EQ(document().undoStack()->count(), steps);
}

using PhasesDockExitTest = EditorFixture;

// Built on the plain fixture, as the TearDown of PhasesDockTest would hide the dock before the
// window goes.
TEST_F(PhasesDockExitTest, ExitWithTheDockShownEndsCleanly) {
    openRom(writeRom(rom));
    trigger("actShowPhases");
    ASSERT_TRUE(child<QDockWidget>("dckPhases")->isVisible());
    trigger("mnuExit");
    // The fixture counts the request to exit and the test goes on running, so it can destroy the
    // window itself.
    EXPECT_EQ(exitRequests, 1);
    // The program then destroys the window as it is: still shown, its dock
    // too. The sanitized build catches any call into the half-destroyed window.
    destroyWindow();
}

// Unlike the exit above, closing hides the window first, so the dock is hidden along with it
// before both are destroyed.
TEST_F(PhasesDockExitTest, ClosingTheWindowWithTheDockShownEndsCleanly) {
    openRom(writeRom(rom));
    trigger("actShowPhases");
    EXPECT_TRUE(window().close());
    destroyWindow();
}

} // namespace
} // namespace brickyard::fixtures
