// Dragging an entry of the Phases panel onto another: a move, or with Ctrl a
// copy, each one undo step; a press that does not travel stays a click.

#include <array>

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QUndoStack>

#include "EditorFixture.h"
#include "app/views/PhaseThumbnailDelegate.h"
#include "demo/DemoImage.h"

namespace brickyard::fixtures {
namespace {

class PhasesDockDragTest : public EditorFixture {
protected:
    PhasesDockDragTest() {
        openRom(writeRom(rom));
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
        trigger("actShowPhases");
    }

    // Destroyed with its dock shown, the window hears from the dock while it
    // is being destroyed.
    void TearDown() override { action("actShowPhases")->setChecked(false); }

    QListWidget& list() { return *child<QListWidget>("lstPhaseThumbnails"); }
    QPoint centre(int phase) { return list().visualItemRect(list().item(phase)).center(); }

    void press(int phase) {
        QTest::mousePress(list().viewport(), Qt::LeftButton, {}, centre(phase));
    }
    // A move with the left button held, as the mouse sends it.
    void moveTo(QPoint position, Qt::KeyboardModifiers modifiers = {}) {
        QMouseEvent move(QEvent::MouseMove, position, list().viewport()->mapToGlobal(position),
                         Qt::NoButton, Qt::LeftButton, modifiers);
        QCoreApplication::sendEvent(list().viewport(), &move);
    }
    void drag(int from, int to, Qt::KeyboardModifiers modifiers) {
        press(from);
        moveTo(centre(from) + QPoint(QApplication::startDragDistance() + 1, 0), modifiers);
        // Passing over the entries between goes to none of them.
        moveTo(centre(to), modifiers);
        EXPECT_EQ(document().currentPhase(), from);
        EXPECT_NE(list().item(to)->data(PhaseThumbnailDelegate::kDropRole).toInt(), 0);
        QTest::mouseRelease(list().viewport(), Qt::LeftButton, modifiers, centre(to));
        EXPECT_EQ(list().item(to)->data(PhaseThumbnailDelegate::kDropRole).toInt(), 0);
    }

    std::array<LevelBytes, standard::kPhases> allPhases() {
        std::array<LevelBytes, standard::kPhases> phases{};
        for (int phase = 0; phase < standard::kPhases; ++phase) {
            phases[static_cast<std::size_t>(phase)] = document().phaseBytes(phase);
        }
        return phases;
    }
};

TEST_F(PhasesDockDragTest, DraggingMovesOrWithCtrlCopiesAsOneUndoStep) {
    struct Case {
        const char* name;
        int from;
        int to;
        Qt::KeyboardModifiers modifiers;
        // The phase each slot holds afterwards, by its index before.
        std::array<int, standard::kPhases> holds;
    };
    const Case cases[] = {
        {"move forward", 0, 2, {}, {1, 2, 0}},
        {"move back", 2, 0, {}, {2, 0, 1}},
        {"copy", 0, 2, Qt::ControlModifier, {0, 1, 0}},
        {"copy back", 2, 1, Qt::ControlModifier, {0, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = allPhases();
        const int steps = document().undoStack()->index();
        drag(c.from, c.to, c.modifiers);
        const auto after = allPhases();
        for (int slot = 0; slot < standard::kPhases; ++slot) {
            EXPECT_EQ(after[static_cast<std::size_t>(slot)],
                      before[static_cast<std::size_t>(c.holds[static_cast<std::size_t>(slot)])])
                << "slot " << slot;
        }
        // The phase on screen follows the phase that moved.
        EXPECT_EQ(document().currentPhase(), c.to);
        EXPECT_TRUE(list().item(c.to)->isSelected());
        EXPECT_EQ(document().undoStack()->index(), steps + 1);
        document().undoStack()->undo();
        EXPECT_EQ(allPhases(), before);
    }
}

TEST_F(PhasesDockDragTest, APressThatDoesNotTravelIsAClickAndEscapeDropsADrag) {
    const auto before = allPhases();
    const int steps = document().undoStack()->index();
    press(2);
    moveTo(centre(2) + QPoint(1, 1));
    QTest::mouseRelease(list().viewport(), Qt::LeftButton, {}, centre(2) + QPoint(1, 1));
    EXPECT_EQ(document().currentPhase(), 2);

    // Dropped on itself, or after Escape, nothing changes.
    drag(1, 0, {});
    document().undoStack()->undo();
    press(1);
    moveTo(centre(0));
    list().setFocus();
    QTest::keyClick(&list(), Qt::Key_Escape);
    EXPECT_EQ(list().item(0)->data(PhaseThumbnailDelegate::kDropRole).toInt(), 0);
    moveTo(centre(2));
    EXPECT_EQ(document().currentPhase(), 1);
    QTest::mouseRelease(list().viewport(), Qt::LeftButton, {}, centre(0));
    // The panel still shows the phase on screen as its own.
    EXPECT_EQ(list().currentRow(), 1);
    EXPECT_TRUE(list().item(1)->isSelected());
    EXPECT_FALSE(list().item(0)->isSelected());
    press(1);
    moveTo(centre(0));
    moveTo(centre(1));
    QTest::mouseRelease(list().viewport(), Qt::LeftButton, {}, centre(1));
    EXPECT_EQ(allPhases(), before);
    EXPECT_EQ(document().undoStack()->index(), steps);
    EXPECT_EQ(document().currentPhase(), 1);
}

// The demo image's hundred phases fill more of the panel than it shows.
class PhasesDockDragScrollTest : public EditorFixture {
protected:
    PhasesDockDragScrollTest() {
        programDir.writeText(QStringLiteral("Data/WreckingCrewJUE.ini"), DemoDescriptionText());
        openRom(programDir.writeFile(QStringLiteral("demo.nes"), MakeDemoImage()));
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
        trigger("actShowPhases");
    }
    void TearDown() override { action("actShowPhases")->setChecked(false); }

    QListWidget& list() { return *child<QListWidget>("lstPhaseThumbnails"); }
    QScrollBar& bar() { return *list().verticalScrollBar(); }
    QTimer& scrollTimer() { return *window().findChild<QTimer*>(QStringLiteral("tmrDragScroll")); }
    void moveTo(QPoint position) {
        QMouseEvent move(QEvent::MouseMove, position, list().viewport()->mapToGlobal(position),
                         Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(list().viewport(), &move);
    }
    // One tick of the scrolling timer, as its interval passing gives.
    void tick() {
        QTimerEvent event(scrollTimer().timerId());
        QCoreApplication::sendEvent(&scrollTimer(), &event);
    }
    // The phase whose entry is under a viewport position; -1 for none.
    int phaseAt(QPoint position) { return list().row(list().itemAt(position)); }
};

// Held near the bottom edge, a drag scrolls the panel until the slot wanted
// shows; near the top it scrolls back; away from both it stops.
TEST_F(PhasesDockDragScrollTest, DraggingNearAnEdgeScrollsThePanel) {
    ASSERT_EQ(document().phaseCount(), 100);
    ASSERT_NE(window().findChild<QTimer*>(QStringLiteral("tmrDragScroll")), nullptr);
    ASSERT_EQ(bar().value(), 0);
    ASSERT_GT(bar().maximum(), 0) << "the panel shows every phase: nothing to scroll";
    const QPoint from = list().visualItemRect(list().item(0)).center();
    const int height = list().viewport()->height();
    const QPoint nearBottom(from.x(), height - 2);
    const QPoint middle(from.x(), height / 2);
    const int lastShown = phaseAt(nearBottom);

    QTest::mousePress(list().viewport(), Qt::LeftButton, {}, from);
    moveTo(middle);
    EXPECT_FALSE(scrollTimer().isActive());
    moveTo(nearBottom);
    ASSERT_TRUE(scrollTimer().isActive());
    tick();
    EXPECT_GT(bar().value(), 0);
    // Each tick scrolls less than a row: it takes some for a new row to come.
    for (int k = 0; k < 100 && phaseAt(nearBottom) <= lastShown; ++k) {
        tick();
    }
    const int target = phaseAt(nearBottom);
    ASSERT_GT(target, lastShown) << "a slot that was out of view";
    EXPECT_NE(list().item(target)->data(PhaseThumbnailDelegate::kDropRole).toInt(), 0);

    // Back in the middle the panel stays; over the top edge it scrolls up.
    moveTo(middle);
    const int scrolled = bar().value();
    tick();
    EXPECT_FALSE(scrollTimer().isActive());
    EXPECT_EQ(bar().value(), scrolled);
    moveTo(QPoint(from.x(), -10));
    tick();
    EXPECT_LT(bar().value(), scrolled);
    moveTo(nearBottom);
    for (int k = 0; k < 100 && phaseAt(nearBottom) != target; ++k) {
        tick();
    }
    ASSERT_EQ(phaseAt(nearBottom), target);

    const LevelBytes moved = document().phaseBytes(0);
    QTest::mouseRelease(list().viewport(), Qt::LeftButton, {}, nearBottom);
    EXPECT_FALSE(scrollTimer().isActive());
    EXPECT_EQ(document().currentPhase(), target);
    EXPECT_EQ(document().phaseBytes(target), moved);
}

} // namespace
} // namespace brickyard::fixtures
