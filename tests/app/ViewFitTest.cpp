// The views fit the screen: scroll areas, a window never larger than the
// screen it is on, Fit to Window, Ctrl+wheel zoom around the mouse; an edit
// repaints only the cells it changed; the picker names its entries.

#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>

#include "EditorFixture.h"
#include "QtPrinters.h"
#include "TestScreens.h"

namespace brickyard::fixtures {
namespace {

// Records the regions every widget of a window paints.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget& window) : window_(window) { qApp->installEventFilter(this); }
    ~PaintRecorder() override { qApp->removeEventFilter(this); }

    QHash<QWidget*, QRegion> painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget != nullptr && widget->window() == &window_) {
            painted[widget] += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }

private:
    QWidget& window_;
};

class ViewFitTest : public EditorFixture {
protected:
    QScrollArea& levelArea() { return *child<QScrollArea>("scrLevel"); }

    // Whether the view took the turn (a turn it leaves goes on to the
    // scroll area).
    bool wheel(QWidget& view, QPoint at, int delta, Qt::KeyboardModifiers modifiers) {
        QWheelEvent turn(at, view.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                         modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&view, &turn);
        return turn.isAccepted();
    }

    // Every change waits for the window to be painted, as on screen.
    static void paintPending() {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    static void expectOnScreen(const QWidget& w, const QRect& screen) {
        EXPECT_TRUE(screen.contains(w.frameGeometry()))
            << "window " << w.frameGeometry().x() << "," << w.frameGeometry().y() << " "
            << w.frameGeometry().width() << "x" << w.frameGeometry().height();
    }
};

TEST_F(ViewFitTest, AZoomTheSmallScreenCannotHoldKeepsTheWindowOnItAndScrolls) {
    MainWindow& w = window();
    openRom(writeRom(rom));
    w.move(kSmallScreen.topLeft() + QPoint(200, 100));
    paintPending();
    ASSERT_EQ(w.screen()->geometry(), kSmallScreen);
    for (const int zoom : {3, 4, 5, 6}) {
        SCOPED_TRACE(zoom);
        trigger("actZoomIn");
        ASSERT_EQ(w.zoom(), zoom);
        expectOnScreen(w, kSmallScreen);
        // The view keeps its size; the area around it scrolls.
        EXPECT_EQ(levelView().size(), QSize(kLevelWidth, kLevelHeight) * zoom);
        EXPECT_GT(levelArea().verticalScrollBar()->maximum(), 0);
    }
    // Back at a zoom that fits, the window holds the views whole again.
    trigger("actActualSize");
    expectOnScreen(w, kSmallScreen);
    EXPECT_EQ(levelArea().verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(levelArea().horizontalScrollBar()->maximum(), 0);
}

TEST_F(ViewFitTest, AKeptZoomOpensTheWindowOnTheScreen) {
    programDir.writeText(QStringLiteral("options.ini"),
                         QStringLiteral("[Options]\nGridlineColour=4\n[Editor]\nZoom=6\n"));
    MainWindow w(settings, prompts);
    w.setExitHandler([] {});
    w.move(kSmallScreen.topLeft());
    w.show();
    paintPending();
    EXPECT_EQ(w.zoom(), 6);
    expectOnScreen(w, w.screen()->geometry());
    EXPECT_EQ(w.screen()->geometry(), kSmallScreen);
}

TEST_F(ViewFitTest, TheWindowCanBeResizedAndFitToWindowPicksTheLargestZoomThatFits) {
    MainWindow& w = window();
    openRom(writeRom(rom));
    const struct {
        const char* name;
        QSize size;
        int zoom;
    } cases[] = {
        {"Small", {400, 400}, 1},
        {"Medium", {900, 900}, 3},
        {"Wide", {1500, 700}, 2},
        {"Large", {1600, 1800}, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w.resize(c.size);
        paintPending();
        ASSERT_EQ(w.size(), c.size);
        trigger("actFitToWindow");
        paintPending();
        EXPECT_EQ(w.zoom(), c.zoom);
        // The window stays as the user made it, and the views show whole.
        EXPECT_EQ(w.size(), c.size);
        EXPECT_EQ(levelArea().verticalScrollBar()->maximum(), 0);
        EXPECT_EQ(levelArea().horizontalScrollBar()->maximum(), 0);
        const QRect picker(pickerView().mapTo(&w, QPoint(0, 0)), pickerView().size());
        EXPECT_TRUE(w.rect().contains(picker));
    }
}

TEST_F(ViewFitTest, CtrlWheelZoomsAroundTheMouse) {
    MainWindow& w = window();
    openRom(writeRom(rom));
    w.resize(600, 500);
    paintPending();
    ImageView& level = levelView();
    // A picture point, and where it shows in the scroll area.
    const QPoint picturePoint(100, 150);
    const QPoint inArea = level.mapTo(levelArea().viewport(), picturePoint * level.scale());
    wheel(level, picturePoint * level.scale(), 120, Qt::ControlModifier);
    paintPending();
    ASSERT_EQ(w.zoom(), 3);
    EXPECT_EQ(w.size(), QSize(600, 500));
    EXPECT_EQ(level.mapTo(levelArea().viewport(), picturePoint * 3), inArea);

    // Two more notches in small turns, as a fine wheel sends them.
    for (int i = 0; i < 8; ++i) {
        wheel(level, picturePoint * level.scale(), 30, Qt::ControlModifier);
    }
    paintPending();
    ASSERT_EQ(w.zoom(), 5);
    EXPECT_EQ(level.mapTo(levelArea().viewport(), picturePoint * 5), inArea);

    // Down again, and a plain turn scrolls instead of zooming.
    wheel(level, picturePoint * level.scale(), -240, Qt::ControlModifier);
    paintPending();
    EXPECT_EQ(w.zoom(), 3);
    EXPECT_FALSE(wheel(level, QPoint(10, 10), -120, Qt::NoModifier));
    EXPECT_EQ(w.zoom(), 3);
}

TEST_F(ViewFitTest, ACellEditRepaintsOnlyTheCellsItChanged) {
    MainWindow& w = window();
    openRom(writeRom(rom));
    selectBlock(7);
    paintPending();
    ImageView& level = levelView();
    QTest::mousePress(&level, Qt::LeftButton, {}, cellCentre(5, 3));
    paintPending();
    PaintRecorder recorder(w);
    // A drag step into the next cell: nothing joins to it (row 5 of the
    // standard phase holds no ladder), so only that cell changes.
    QMouseEvent move(QEvent::MouseMove, cellCentre(5, 4), level.mapToGlobal(cellCentre(5, 4)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&level, &move);
    paintPending();
    ASSERT_EQ(cell(5, 4), 7);
    const int zoom = level.scale();
    const QRect cellRect(4 * kCellWidth * zoom, 5 * kCellHeight * zoom, kCellWidth * zoom,
                         kCellHeight * zoom);
    // The cell, and the frame that marks the cell under the mouse, which
    // reaches a few pixels past it.
    const QRect framed = cellRect.adjusted(-3, -3, 3, 3);
    EXPECT_TRUE(recorder.painted.value(&level).contains(cellRect));
    EXPECT_EQ(recorder.painted.value(&level) - framed, QRegion());
    // The status bar's position text changed; nothing else repainted (the
    // label's parents paint their background under it).
    auto* status = child<QLabel>("lblStatusPosition");
    EXPECT_EQ(status->text(), QStringLiteral("Row 6, Column 5: block type 7"));
    const QRegion allowed = QRegion(framed.translated(level.mapTo(&w, QPoint(0, 0)))) +
                            QRect(status->mapTo(&w, QPoint(0, 0)), status->size());
    for (auto painted = recorder.painted.cbegin(); painted != recorder.painted.cend(); ++painted) {
        const QRegion inWindow = painted.value().translated(painted.key()->mapTo(&w, QPoint()));
        EXPECT_EQ(inWindow - allowed, QRegion()) << painted.key()->metaObject()->className() << " "
                                                 << painted.key()->objectName().toStdString();
    }
    QTest::mouseRelease(&level, Qt::LeftButton, {}, cellCentre(5, 4));
    EXPECT_EQ(level.picture(), document().levelPicture(true, settings.gridlineColour()));
}

TEST_F(ViewFitTest, ALadderEditRepaintsTheNeighboursWhoseJoinsChange) {
    openRom(writeRom(rom));
    document().jumpTo(1);
    paintPending();
    PaintRecorder recorder(window());
    // Row 3, column 2 of the standard phase 2 is a ladder in a run of
    // three: replacing it changes the joins of the ladders above and below.
    ImageView& level = levelView();
    selectBlock(0);
    paintPending();
    recorder.painted.clear();
    QTest::mouseClick(&level, Qt::LeftButton, {}, cellCentre(3, 2));
    paintPending();
    const int zoom = level.scale();
    const QRect column(2 * kCellWidth * zoom, 2 * kCellHeight * zoom, kCellWidth * zoom,
                       3 * kCellHeight * zoom);
    EXPECT_TRUE(recorder.painted.value(&level).contains(column));
    EXPECT_EQ(recorder.painted.value(&level) - column.adjusted(-3, -3, 3, 3), QRegion());
    EXPECT_EQ(level.picture(), document().levelPicture(true, settings.gridlineColour()));
}

TEST_F(ViewFitTest, PickerEntriesNameTheirKeyAndTheDescriptionsName) {
    rom.layout().BlockTable[5].Name = QStringLiteral("Ladder");
    rom.layout().BlockTable[12].Name = QStringLiteral("  Gotcha   wrench  ");
    programDir.writeText(QStringLiteral("Data/WreckingCrewJUE.ini"), rom.descriptionText());
    openRom(writeRom(rom));
    ImageView& picker = pickerView();
    const auto at = [](int type) {
        return QPoint(type % kPickerColumns * kCellWidth + 3,
                      type / kPickerColumns * kCellHeight + 3);
    };
    EXPECT_EQ(picker.toolTipAt(at(0)), QStringLiteral("Block type 0 (key 0)"));
    EXPECT_EQ(picker.toolTipAt(at(5)), QStringLiteral("Block type 5 (Ladder) (key 5)"));
    EXPECT_EQ(picker.toolTipAt(at(12)), QStringLiteral("Block type 12 (Gotcha wrench) (key C)"));
    EXPECT_EQ(picker.toolTipAt(QPoint(kPickerWidth, 3)), QString());

    // The status bar uses the names too, and its label is wide enough for
    // the longest text at zoom 1.
    trigger("actZoomOut");
    ASSERT_EQ(window().zoom(), 1);
    auto* status = child<QLabel>("lblStatusPosition");
    const QPoint ladder(2 * kCellWidth + 3, 3 * kCellHeight + 3);
    document().paintCells({QPoint(2, 3)}, 12);
    QMouseEvent move(QEvent::MouseMove, ladder, levelView().mapToGlobal(ladder), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&levelView(), &move);
    paintPending();
    EXPECT_EQ(status->text(), QStringLiteral("Row 4, Column 3: block type 12 (Gotcha wrench)"));
    EXPECT_GE(status->width(), status->fontMetrics().horizontalAdvance(status->text()));
    // An edit under the mouse shows at once, without a move.
    document().paintCells({QPoint(2, 3)}, 5);
    EXPECT_EQ(status->text(), QStringLiteral("Row 4, Column 3: block type 5 (Ladder)"));
}

} // namespace
} // namespace brickyard::fixtures
