// Choosing, placing and picking up blocks with the mouse and the keyboard,
// and the status bar's report of what lies under the mouse.

#include <functional>

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTest>

#include "EditorFixture.h"
#include "QtPrinters.h"

namespace brickyard::fixtures {
namespace {

// Opens a ROM image before each test body, so the document starts on an unmodified phase 0, which
// the tests compare with StandardGrid(0). The tests send events to the level and picker views and
// then check both the document and the picture shown, since either one could fall behind the
// other.
class MouseEditingTest : public EditorFixture {
protected:
    // An ASSERT macro can't stand in a constructor, so a failed opening is reported with EXPECT
    // and the test body still runs.
    MouseEditingTest() {
        openRom(writeRom(rom));
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    }

    // A move without a button held, as the desktop reports the mouse passing.
    static void hover(QWidget& view, QPoint at, Qt::MouseButtons buttons = Qt::NoButton) {
        // A move is caused by no button, so that argument stays NoButton; the buttons held
        // meanwhile go in the next one.
        QMouseEvent move(QEvent::MouseMove, at, view.mapToGlobal(at), Qt::NoButton, buttons,
                         Qt::NoModifier);
        // sendEvent returns after the view has handled the event, so callers can check the result
        // at once.
        QCoreApplication::sendEvent(&view, &move);
    }
    // Sends only the Leave event; the real pointer stays where it is.
    static void leave(QWidget& view) {
        QEvent left(QEvent::Leave);
        QCoreApplication::sendEvent(&view, &left);
    }

    // Looks the label up on each call and reads what it shows at that moment.
    QString statusText() { return child<QLabel>("lblStatusPosition")->text(); }
};

// Positions in view pixels; at the default zoom a cell is 32 x 64 of them.
TEST_F(MouseEditingTest, PickerChoosesOnReleaseOnly) {
    MainWindow& w = window();
    ImageView& picker = pickerView();
    // The picker has two cells to a row. (40, 130) lies in column 40 / 32 = 1 and row 130 / 64 =
    // 2, which is type 2 * 2 + 1 = 5. The press alone must leave type 0 chosen.
    QTest::mousePress(&picker, Qt::LeftButton, {}, QPoint(40, 130));
    EXPECT_EQ(w.selectedBlock(), 0);
    QTest::mouseRelease(&picker, Qt::LeftButton, {}, QPoint(40, 130));
    EXPECT_EQ(w.selectedBlock(), 5);
    EXPECT_EQ(picker.picture(), document().pickerPicture(5));

    // A release outside the picker keeps type 1.
    struct Case {
        const char* name;
        int x;
        int y;
        // The type expected after the release, with type 1 chosen before it.
        int selected;
    };
    // Up to 31 pixels left of the picker still count as its left column, as integer division
    // gives: -31 / 32 is 0, so row 3 yields type 6. At -32 the quotient is -1, which is outside.
    // On the other sides the limit is exact: x 64 and y 512 are the first pixels outside.
    const Case cases[] = {
        {"just left of the picker, level with type 6", -31, 3 * 64 + 5, 6},
        {"one pixel left of the picker, level with type 6", -1, 3 * 64 + 5, 6},
        {"right of the picker", 64, 10, 1},
        {"below the picker", 10, 512, 1},
        {"too far left", -32, 10, 1},
        {"bottom right cell", 63, 511, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting each case from type 1, which no cell hit here stands for, tells an ignored
        // release from a choice. No press comes first, so the release alone must choose.
        selectBlock(1);
        QTest::mouseRelease(&picker, Qt::LeftButton, {}, QPoint(c.x, c.y));
        EXPECT_EQ(w.selectedBlock(), c.selected);
    }
}

TEST_F(MouseEditingTest, LeftAndMiddleClicksPlaceRightClickPicksUp) {
    MainWindow& w = window();
    ImageView& level = levelView();
    selectBlock(5);
    // (100, 200) is column 100 / 32 = 3 and row 200 / 64 = 3.
    QTest::mouseClick(&level, Qt::LeftButton, {}, QPoint(100, 200));
    EXPECT_EQ(cell(3, 3), 5);
    EXPECT_EQ(level.picture(), document().levelPicture(true, settings.gridlineColour()));

    QTest::mouseClick(&level, Qt::MiddleButton, {}, QPoint(1, 1));
    EXPECT_EQ(cell(0, 0), 5);

    // The cell gets a type other than the selected 5. Had the right click painted instead of
    // picking up, the cell would turn to 5 and the selection would not become 9.
    document().paintCells({QPoint(1, 1)}, 9);
    // Taken after the cell is painted, so that a difference later can come only from the right
    // click.
    const QImage before = level.picture();
    QTest::mouseClick(&level, Qt::RightButton, {}, QPoint(40, 70));
    EXPECT_EQ(w.selectedBlock(), 9);
    EXPECT_EQ(cell(1, 1), 9);
    EXPECT_EQ(level.picture(), before);
    EXPECT_EQ(pickerView().picture(), document().pickerPicture(9));
}

// However fast the mouse moves, the stroke paints every cell on its way
// that lies inside the grid, and nothing outside it.
TEST_F(MouseEditingTest, DragPaintsEveryCellItPassesInsideTheGrid) {
    const QPoint row0 = cellCentre(0, 0);
    const QPoint row1End = cellCentre(1, 11);
    const QPoint bottomColumn4 = cellCentre(7, 4);
    // Each stroke runs along one row or column. Four of them end far outside the grid, and the
    // cells up to the edge must still be painted.
    const struct {
        const char* name;
        QPoint press;
        QPoint to; // the one move, and the release
        // Tells which cells must hold the painted type after the stroke; the others must keep
        // their standard type.
        std::function<bool(int row, int column)> painted;
    } cases[] = {
        {"FastAlongRow0", row0, cellCentre(0, kGridColumns - 1),
         [](int row, int) { return row == 0; }},
        {"OnPastTheRightEdge", row0, QPoint(1000, row0.y()), [](int row, int) { return row == 0; }},
        {"DownPastTheBottomEdge", row0, QPoint(row0.x(), 2000),
         [](int, int column) { return column == 0; }},
        {"BackPastTheLeftEdge", row1End, QPoint(-500, row1End.y()),
         [](int row, int) { return row == 1; }},
        {"UpPastTheTopEdge", bottomColumn4, QPoint(bottomColumn4.x(), -500),
         [](int, int column) { return column == 4; }},
    };
    constexpr std::uint8_t kType = 3;
    selectBlock(kType);
    ImageView& level = levelView();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTest::mousePress(&level, Qt::LeftButton, {}, c.press);
        // One move covers the whole distance. Along row 0 it jumps from column 0 to column 11, so
        // the ten cells between get no event of their own and the stroke has to fill them in.
        QTest::mouseMove(&level, c.to);
        QTest::mouseRelease(&level, Qt::LeftButton, {}, c.to);
        LevelGrid expected = standard::StandardGrid(0);
        for (int row = 0; row < kGridRows; ++row) {
            for (int column = 0; column < kGridColumns; ++column) {
                if (c.painted(row, column)) {
                    // The grid is stored row by row, so with 12 columns row 1, column 4 is element
                    // 16.
                    expected[static_cast<std::size_t>(row * kGridColumns + column)] = kType;
                }
            }
        }
        EXPECT_EQ(document().grid(), expected);
        EXPECT_EQ(level.picture(), document().levelPicture(true, settings.gridlineColour()));
        // A single undo must take back the whole stroke. The ASSERT ends the test if it doesn't,
        // because the next case expects to start from the standard grid.
        trigger("actUndo");
        ASSERT_EQ(document().grid(), standard::StandardGrid(0));
    }
}

TEST_F(MouseEditingTest, MovesWithoutTheLeftButtonPaintNothing) {
    selectBlock(3);
    // No press comes before these moves. The first reports the right and middle buttons as held,
    // the second none, and neither may start a stroke.
    hover(levelView(), cellCentre(2, 2), Qt::RightButton | Qt::MiddleButton);
    hover(levelView(), cellCentre(2, 3));
    EXPECT_EQ(document().grid(), standard::StandardGrid(0));
    EXPECT_FALSE(document().isModified());
}

TEST_F(MouseEditingTest, RealDragKeepsTheMouseOnTheLevelView) {
    selectBlock(3);
    ImageView& level = levelView();
    QTest::mousePress(&level, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(&level, QPoint(40, 5));
    // The x values 5, 40 and 70 fall in columns 0, 1 and 2. The last move stops at 40, so column 2
    // is reached by the release itself, which must also paint.
    QTest::mouseRelease(&level, Qt::LeftButton, {}, QPoint(70, 5));
    EXPECT_EQ(cell(0, 0), 3);
    EXPECT_EQ(cell(0, 1), 3);
    EXPECT_EQ(cell(0, 2), 3);
    EXPECT_EQ(cell(0, 3), 3) << "unchanged: it holds type 3 already";
    EXPECT_EQ(cell(0, 4), 4);
}

TEST_F(MouseEditingTest, PlacingTheSameTypeIsNoEdit) {
    const ByteArray before = document().bytes();
    // Choosing the type the cell already holds makes the click change nothing. It must then leave
    // no undo step behind and not mark the document as modified.
    selectBlock(cell(0, 0));
    QTest::mouseClick(&levelView(), Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(document().bytes(), before);
    EXPECT_FALSE(document().isModified());
    EXPECT_FALSE(action("actUndo")->isEnabled());
}

TEST_F(MouseEditingTest, StatusBarShowsWhatLiesUnderTheMouse) {
    ImageView& level = levelView();
    ImageView& picker = pickerView();
    // Positions count from 0 and the text from 1, so cell (2, 5) reads "Row 3, Column 6". The
    // views show two pixels for each picture pixel, which makes 2 * kLevelWidth - 1 the last x
    // inside and 2 * kLevelWidth the first outside.
    const struct {
        const char* name;
        ImageView* view;
        QPoint at;
        QString shown;
    } cases[] = {
        {"FirstCell", &level, cellCentre(0, 0), "Row 1, Column 1: block type 0"},
        {"Row3Column6", &level, cellCentre(2, 5), "Row 3, Column 6: block type 13"},
        {"LastPixel", &level, QPoint(2 * kLevelWidth - 1, 2 * kLevelHeight - 1),
         "Row 8, Column 12: block type 15"},
        {"PastTheRightEdge", &level, QPoint(2 * kLevelWidth, 10), ""},
        {"PickerType5", &picker, QPoint(40, 130), "Block type 5"},
        {"PickerLastPixel", &picker, QPoint(2 * kPickerWidth - 1, 2 * kPickerHeight - 1),
         "Block type 15"},
        {"PastThePickerBottom", &picker, QPoint(10, 2 * kPickerHeight), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fills the label first; otherwise a label that was blank all along would pass the cases
        // that expect an empty text.
        hover(level, cellCentre(4, 4));
        ASSERT_FALSE(statusText().isEmpty());
        hover(*c.view, c.at);
        EXPECT_EQ(statusText(), c.shown);
    }

    // The report follows an edit of the cell under the mouse.
    hover(level, cellCentre(2, 5));
    selectBlock(7);
    QTest::mouseClick(&level, Qt::LeftButton, {}, cellCentre(2, 5));
    // The click changes the type under a resting mouse; the text is read after one more move over
    // the same cell.
    hover(level, cellCentre(2, 5));
    EXPECT_EQ(statusText(), QStringLiteral("Row 3, Column 6: block type 7"));

    for (ImageView* view : {&level, &picker}) {
        SCOPED_TRACE(view->objectName().toStdString());
        hover(*view, QPoint(3, 3));
        ASSERT_FALSE(statusText().isEmpty());
        // The label has text just before this, so an empty one afterwards is the work of the Leave
        // event.
        leave(*view);
        EXPECT_EQ(statusText(), QString());
    }
}

TEST_F(MouseEditingTest, KeysChooseTheBlockTypeOfTheirNumber) {
    // Keys count as hexadecimal digits: A is 10 and F is 15. G is no such digit, and Ctrl makes
    // the key something else, so both must keep type 1.
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int selected;
    } cases[] = {
        {"Digit0", Qt::Key_0, {}, 0},
        {"Digit9", Qt::Key_9, {}, 9},
        {"LetterA", Qt::Key_A, {}, 10},
        {"LetterF", Qt::Key_F, {}, 15},
        {"KeypadDigit", Qt::Key_7, Qt::KeypadModifier, 7},
        {"LetterG", Qt::Key_G, {}, 1},
        {"CtrlDigit", Qt::Key_3, Qt::ControlModifier, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        selectBlock(1);
        tapKey(c.key, c.modifiers);
        EXPECT_EQ(window().selectedBlock(), c.selected);
        EXPECT_EQ(pickerView().picture(), document().pickerPicture(c.selected));
    }
    // Choosing a type changes the selection only, never the image.
    EXPECT_FALSE(document().isModified());
}

TEST_F(MouseEditingTest, KeysTypedIntoATextFieldChooseNoBlock) {
    MainWindow& w = window();
    auto* edit = new QLineEdit(w.statusBar());
    w.statusBar()->addWidget(edit);
    edit->show();
    w.activateWindow();
    // A widget gets the keyboard focus only in an active window. Without this wait the keys might
    // not be tested against a focused field at all.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    edit->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), edit);
    selectBlock(1);
    // Both characters would choose a block outside a text field, 5 as itself and c as 12, so type
    // 1 shows that neither key got through to the window.
    QTest::keyClicks(edit, QStringLiteral("5c"));
    EXPECT_EQ(edit->text(), QStringLiteral("5c"));
    EXPECT_EQ(w.selectedBlock(), 1);
}

} // namespace
} // namespace brickyard::fixtures
