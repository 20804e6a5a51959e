// File > Compare With...: the status text, F8 / Shift+F8, the marks in the
// Phases panel and the level view, and Stop Comparing.

#include <QLabel>
#include <QListWidget>
#include <QPaintEvent>

#include "EditorFixture.h"
#include "app/views/LevelView.h"
#include "app/views/PhaseThumbnailDelegate.h"

namespace brickyard::fixtures {
namespace {

// Records the region a widget paints.
class PaintRecorder : public QObject {
public:
    // Holds a reference and removes the filter on destruction, so the recorder must go before the
    // widget does.
    explicit PaintRecorder(QWidget& widget) : widget_(widget) { widget_.installEventFilter(this); }
    ~PaintRecorder() override { widget_.removeEventFilter(this); }

    QRegion painted;

protected:
    // Returns false for every event, so the widget still receives it and paints as usual; the
    // recorder only listens.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &widget_ && event->type() == QEvent::Paint) {
            // Regions add up over all paints and are not reset, so a recorder should be created
            // just before the change to be measured.
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }

private:
    QWidget& widget_;
};

class CompareWithTest : public EditorFixture {
protected:
    // An image whose phase 3 (index 2) holds other types at (row 0, column
    // 0) and (row 1, column 5), and whose phase 2 differs at (row 1, column 8).
    void compareWithChangedImage() {
        RomBuilder other = rom;
        // Starting from the phase's own standard grid leaves only the cells set below different.
        LevelGrid changed = standard::StandardGrid(2);
        changed[0] = 9;
        // Cells lie row by row, so row 1, column 5 is at 1 * kGridColumns + 5.
        changed[kGridColumns + 5] = 9;
        other.setPhase(2, changed);
        LevelGrid second = standard::StandardGrid(1);
        second[kGridColumns + 8] = 9;
        other.setPhase(1, second);
        const QString otherPath = writeRom(other, QStringLiteral("other.nes"));
        openRom(writeRom(rom));
        prompts.openFileNames.push_back(otherPath);
        trigger("actCompareWith");
        // A failed ASSERT ends only this helper; the calling test carries on.
        ASSERT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    }

    LevelView& view() { return *child<LevelView>("imgLevel"); }
    QListWidget& phases() { return *child<QListWidget>("lstPhaseThumbnails"); }
    // Gives the rows in ascending order, counted from 0, so {1, 2} stands for phases 2 and 3.
    QList<int> markedPhases() {
        QList<int> marked;
        for (int row = 0; row < phases().count(); ++row) {
            if (phases().item(row)->data(PhaseThumbnailDelegate::kDiffersRole).toBool()) {
                marked.append(row);
            }
        }
        return marked;
    }
    // The second pass delivers repaints that were requested while the first one ran.
    void paintPending() {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
};

TEST_F(CompareWithTest, StatusTextAndDifferencesFollowTheEdits) {
    RomBuilder other = rom;
    LevelGrid changed = standard::StandardGrid(2);
    changed[0] = 9;
    other.setPhase(2, changed);
    // Two bytes changed apart from the phase edit; the status text must count them separately as
    // bytes elsewhere.
    other.setByte(0x3F0, 0xAA);
    other.setByte(0x3F1, 0xAB);
    const QString otherPath = writeRom(other, QStringLiteral("other.nes"));
    openRom(writeRom(rom));
    EXPECT_FALSE(action("actNextDifference")->isEnabled());

    prompts.openFileNames.push_back(otherPath);
    trigger("actCompareWith");
    ASSERT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    auto* status = child<QLabel>("lblStatusCompare");
    EXPECT_EQ(status->text(), u"1 phase differs, also 2 bytes elsewhere");
    EXPECT_EQ(status->toolTip(),
              u"Comparing with other.nes: 1 phase differs, also 2 bytes elsewhere");

    // Phase 3 (index 2) is the only one that differs, so F8 goes there straight from phase 1, past
    // phase 2.
    pressShortcut(Qt::Key_F8);
    EXPECT_EQ(document().currentPhase(), 2);
    EXPECT_TRUE(status->text().contains(u"1 phase differs, 1 cell here"))
        << status->text().toStdString();
    // Painting the phase like the other image's makes it the same.
    document().paintCells({QPoint(0, 0)}, 9);
    EXPECT_EQ(status->text(), u"no phase differs, also 2 bytes elsewhere");
    document().paintCells({QPoint(0, 1)}, 4);
    // No phase but the one on screen can differ now, so going back is expected to stay on it.
    pressShortcut(Qt::Key_F8, Qt::ShiftModifier);
    EXPECT_EQ(document().currentPhase(), 2);

    trigger("actStopComparing");
    EXPECT_TRUE(status->text().isEmpty());
    EXPECT_FALSE(action("actNextDifference")->isEnabled());
}

TEST_F(CompareWithTest, AnImageTheDescriptionDoesNotFitIsRefused) {
    RomBuilder shorter = rom;
    // The shorter image is what the description no longer fits.
    shorter.resize(0x80);
    const QString path = writeRom(shorter, QStringLiteral("short.nes"));
    openRom(writeRom(rom));
    prompts.openFileNames.push_back(path);
    trigger("actCompareWith");
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(prompts.errors.first().startsWith(u"Brickyard cannot compare with"));
    // A refused image must not leave a comparison running.
    EXPECT_FALSE(action("actStopComparing")->isEnabled());
}

TEST_F(CompareWithTest, ThePhasesPanelMarksThePhasesThatDiffer) {
    trigger("actShowPhases");
    compareWithChangedImage();
    EXPECT_EQ(markedPhases(), (QList<int>{1, 2}));
    EXPECT_EQ(phases().item(2)->toolTip(), u"Phase 3\nDiffers from other.nes");
    EXPECT_EQ(phases().item(0)->toolTip(), u"Phase 1");
    // The mark is a corner of the picture in the colour of the view's
    // frames, also on the entry of the phase on screen.
    document().jumpTo(2);
    // Grabbed once, after the jump, so both counts below read the same picture, with phase 3 as
    // the current entry.
    const QImage shown = phases().viewport()->grab().toImage();
    // Counts pixels of exactly this colour inside one entry. visualItemRect() is in viewport
    // coordinates, which is why the viewport is grabbed and not the whole list. QRect's bottom()
    // and right() are still inside the rectangle, hence <=.
    const auto markPixels = [&](int phase) {
        const QRect place = phases().visualItemRect(phases().item(phase));
        int count = 0;
        for (int y = place.top(); y <= place.bottom(); ++y) {
            for (int x = place.left(); x <= place.right(); ++x) {
                count += shown.pixelColor(x, y) == QColor(255, 0, 255) ? 1 : 0;
            }
        }
        return count;
    };
    // More than 20 pixels means the mark is there; fewer than 12 * 12 = 144 means it stays a
    // corner and does not cover the picture.
    EXPECT_GT(markPixels(2), 20);
    EXPECT_LT(markPixels(2), 12 * 12);
    EXPECT_EQ(markPixels(0), 0);

    // Painting phase 2 like the other image's takes its mark away; a new
    // difference in phase 1 brings one.
    document().jumpTo(1);
    // QPoint is (column, row), so this is the cell that compareWithChangedImage() set at
    // kGridColumns + 8. With it equal again, row 1 leaves the marked list, and the paint in phase
    // 1 adds row 0.
    document().paintCells({QPoint(8, 1)}, 9);
    document().jumpTo(0);
    document().paintCells({QPoint(0, 0)}, 9);
    EXPECT_EQ(markedPhases(), (QList<int>{0, 2}));
    EXPECT_EQ(phases().item(0)->toolTip(), u"Phase 1 *\nDiffers from other.nes");

    trigger("actStopComparing");
    EXPECT_TRUE(markedPhases().isEmpty());
    EXPECT_EQ(phases().item(2)->toolTip(), u"Phase 3");
    action("actShowPhases")->setChecked(false);
}

TEST_F(CompareWithTest, TheLevelViewOutlinesTheCellsThatDifferRepaintingOnlyThose) {
    compareWithChangedImage();
    // The comparison is running, but the phase on screen is phase 1, which is the same in both
    // images.
    EXPECT_TRUE(view().differentCells().isEmpty());
    document().jumpTo(2);
    EXPECT_EQ(view().differentCells(), (QSet<QPoint>{{0, 0}, {5, 1}}));
    // Lets the repaint caused by the jump finish first, or the recorder would count it as part of
    // the edit.
    paintPending();

    // Painting one of them like the other image's repaints that cell and its
    // frame, nothing else.
    PaintRecorder recorder(view());
    document().paintCells({QPoint(5, 1)}, 9);
    paintPending();
    EXPECT_EQ(view().differentCells(), (QSet<QPoint>{{0, 0}}));
    const int zoom = view().scale();
    // Column 5, row 1 in view pixels: x is 5 cell widths and y is 1 cell height, each times the
    // zoom.
    const QRect cell(5 * kCellWidth * zoom, kCellHeight * zoom, kCellWidth * zoom,
                     kCellHeight * zoom);
    EXPECT_TRUE(recorder.painted.contains(cell));
    // Taking away the cell and a margin of 3 pixels for its frame must leave nothing; a repaint of
    // the whole view would fail here.
    EXPECT_EQ(recorder.painted - cell.adjusted(-3, -3, 3, 3), QRegion());

    document().jumpTo(0);
    EXPECT_TRUE(view().differentCells().isEmpty());
    // Back to the phase that still differs at (0, 0), so that Stop Comparing has an outline to
    // clear.
    document().jumpTo(2);
    trigger("actStopComparing");
    EXPECT_TRUE(view().differentCells().isEmpty());
}

} // namespace
} // namespace brickyard::fixtures
