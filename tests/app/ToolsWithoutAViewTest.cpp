// The editing tools on their own: driven by ToolEvents, over a fake context
// that records what they ask for. No view, no window, no document.

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>

#include <gtest/gtest.h>

#include <QStringList>

#include "QtPrinters.h"
#include "app/tools/BrushTool.h"
#include "app/tools/FillTool.h"
#include "app/tools/PasteTool.h"
#include "app/tools/SelectTool.h"
#include "app/tools/ShapeTool.h"
#include "app/tools/ToolContext.h"
#include "app/tools/ToolEvent.h"
#include "core/rom/BlockSheetPlan.h"

namespace brickyard::fixtures {
namespace {

// Feeds hand-built mouse and key events to the brush, line, rectangle, fill, select and paste
// tools and checks what each asks for. A tool answers an event by calling the FakeToolContext it
// was constructed with, and the tests then read that fake's public fields. Expected grids are
// derived from the same numbered starting grid, so whole grids are compared and a stray cell fails
// a test too. The fake accumulates what it is told, so each test and each table case starts with a
// new one.
constexpr std::uint8_t kType = 9;

// Cell i holds type i % 16: no two neighbours share a type.
LevelGrid Numbered() {
    LevelGrid grid{};
    for (std::size_t i = 0; i < grid.size(); ++i) {
        // Rows are 12 wide, so the cell to the right is one type on and the cell below is twelve
        // on: cell 0 holds 0, cell 1 holds 1, cell 12 holds 12.
        grid[i] = static_cast<std::uint8_t>(i % 16);
    }
    return grid;
}

// Works on its own copy, so the caller's grid stays as it was. A cell becomes the index y * 12 +
// x: (4, 1) is 16. There is no range check, and (12, 0) would land on the index of (0, 1), so the
// cells must already be on the grid.
LevelGrid With(LevelGrid grid, const QList<QPoint>& cells, std::uint8_t type) {
    for (const QPoint cell : cells) {
        grid[static_cast<std::size_t>(cell.y() * kGridColumns + cell.x())] = type;
    }
    return grid;
}

// Keeps a grid and a selection, and records every step and everything shown.
class FakeToolContext final : public ToolContext {
public:
    struct Step {
        QString what;
        QRect selected;
    };

    LevelGrid cells = Numbered();
    QRect selected;
    QList<Step> steps;
    // Brush strokes are counted here and do not show up in steps, since neither beginStroke nor
    // paintCells appends one.
    int strokes = 0;
    // Counts calls to select() alone; editCellsAndSelect changes selected without adding to it.
    int selections = 0;
    QList<QPoint> preview;
    LevelGrid floating{};
    QRect floatingShown;
    QRect floatingFrame;
    QStringList told;

    const LevelGrid& grid() const override { return cells; }
    QRect selection() const override { return selected; }
    CellSelection selectedCells() const override { return CellSelection::fromRect(selected); }
    std::uint8_t blockType() const override { return kType; }
    void beginStroke() override { ++strokes; }
    // Drops cells off the grid first, because With indexes without a check. The result counts the
    // cells on the grid, including those that already had the type.
    int paintCells(const QList<QPoint>& painted, std::uint8_t type) override {
        QList<QPoint> onGrid;
        std::copy_if(painted.begin(), painted.end(), std::back_inserter(onGrid), [](QPoint cell) {
            return QRect(0, 0, kGridColumns, kGridRows).contains(cell);
        });
        cells = With(cells, onGrid, type);
        return static_cast<int>(onGrid.size());
    }
    // The differences are counted against the old grid, so the loop has to run before cells is
    // replaced. A step is recorded even when no cell differs.
    int editCells(const LevelGrid& after, const QString& what) override {
        steps.append({what, selected});
        int changed = 0;
        for (std::size_t i = 0; i < after.size(); ++i) {
            changed += after[i] != cells[i] ? 1 : 0;
        }
        cells = after;
        return changed;
    }
    // The clipped selection is set first, so the step that editCells records carries the new
    // selection and not the one before the edit.
    int editCellsAndSelect(const LevelGrid& after, const QString& what,
                           QRect cellsSelected) override {
        selected = cellsSelected & QRect(0, 0, kGridColumns, kGridRows);
        return editCells(after, what);
    }
    void select(QRect chosen) override {
        ++selections;
        selected = chosen;
    }
    void showPreview(const QList<QPoint>& shown) override { preview = shown; }
    void showFloating(const LevelGrid& grid, QRect shown, QRect framed) override {
        floating = grid;
        floatingShown = shown;
        floatingFrame = framed;
    }
    void tell(const QString& message) override { told.append(message); }
};

// The mouse over a cell, in level picture pixels, as the view reports it.
ToolEvent Mouse(QPoint cell, Qt::MouseButton button = Qt::NoButton,
                Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // button is the one that changed, NoButton for a move, while buttons holds the left button in
    // every event built here, so a move reads as part of a drag. A cell past the edge gives a
    // position past the picture.
    ToolEvent event;
    event.cell = cell;
    event.position =
        QPoint(cell.x() * kCellWidth + kCellWidth / 2, cell.y() * kCellHeight + kCellHeight / 2);
    event.button = button;
    event.buttons = Qt::LeftButton;
    event.modifiers = modifiers;
    return event;
}

ToolEvent Key(int key, QPoint cell = {}) {
    ToolEvent event;
    event.key = key;
    event.cell = cell;
    return event;
}

// A press on one cell, moves through the others, the release on the last.
void Drag(AbstractTool& tool, const QList<QPoint>& cells,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The list must not be empty. With a single cell the loop does not run, and press and release
    // make a click.
    tool.mousePressed(Mouse(cells.constFirst(), Qt::LeftButton, modifiers));
    for (qsizetype i = 1; i < cells.size(); ++i) {
        tool.mouseMoved(Mouse(cells.at(i), Qt::NoButton, modifiers));
    }
    tool.mouseReleased(Mouse(cells.constLast(), Qt::LeftButton, modifiers));
}

TEST(ToolsWithoutAViewTest, EachToolTurnsItsEventsIntoItsEdit) {
    using MakeTool = std::function<std::unique_ptr<AbstractTool>(ToolContext&)>;
    const struct {
        const char* name;
        MakeTool make;
        // Points may skip cells or leave the grid. The brush goes from (0, 0) straight to (2, 0)
        // and must still paint (1, 0); the line to (15, 0) keeps only columns 9 to 11.
        QList<QPoint> drag;
        Qt::KeyboardModifiers modifiers;
        // Cells of type kType after the drag.
        QList<QPoint> painted;
        // Names of the recorded edits. The brush has none, because it paints through paintCells.
        QStringList steps;
        int strokes;
    } cases[] = {
        {"BrushAcrossARow",
         [](ToolContext& c) { return std::make_unique<BrushTool>(c); },
         {{0, 0}, {2, 0}},
         Qt::NoModifier,
         {{0, 0}, {1, 0}, {2, 0}},
         {},
         1},
        {"LineDiagonal",
         [](ToolContext& c) { return std::make_unique<LineTool>(c); },
         {{1, 1}, {2, 3}, {4, 4}},
         Qt::NoModifier,
         {{1, 1}, {2, 2}, {3, 3}, {4, 4}},
         {"Line"},
         0},
        {"LineEndsOutsideTheGrid",
         [](ToolContext& c) { return std::make_unique<LineTool>(c); },
         {{9, 0}, {15, 0}},
         Qt::NoModifier,
         {{9, 0}, {10, 0}, {11, 0}},
         {"Line"},
         0},
        {"FilledRectangle",
         [](ToolContext& c) { return std::make_unique<RectangleTool>(c, true); },
         {{1, 7}, {0, 6}},
         Qt::NoModifier,
         {{0, 6}, {1, 6}, {0, 7}, {1, 7}},
         {"Filled Rectangle"},
         0},
        {"FillOneCellArea",
         [](ToolContext& c) { return std::make_unique<FillTool>(c); },
         {{0, 0}},
         Qt::NoModifier,
         {{0, 0}},
         {"Fill"},
         0},
        // Type 0 lies at cells 0, 16, 32, ... in rows of 12.
        {"ShiftFillEveryCellOfTheType",
         [](ToolContext& c) { return std::make_unique<FillTool>(c); },
         {{0, 0}},
         Qt::ShiftModifier,
         {{0, 0}, {4, 1}, {8, 2}, {0, 4}, {4, 5}, {8, 6}},
         {"Replace Block Type"},
         0},
        {"FillOffTheGrid",
         [](ToolContext& c) { return std::make_unique<FillTool>(c); },
         {{12, 0}},
         Qt::ShiftModifier,
         {},
         {},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeToolContext context;
        const std::unique_ptr<AbstractTool> tool = c.make(context);
        Drag(*tool, c.drag, c.modifiers);
        // Cells missing from the painted list must still hold their starting type. For the
        // diagonal line this shows that passing through (2, 3) on the way leaves no trace.
        EXPECT_EQ(context.cells, With(Numbered(), c.painted, kType));
        QStringList steps;
        for (const FakeToolContext::Step& step : context.steps) {
            steps.append(step.what);
        }
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(context.strokes, c.strokes);
        EXPECT_TRUE(context.preview.isEmpty()) << "nothing left shown";
        EXPECT_EQ(context.selections, 0);
    }
}

TEST(ToolsWithoutAViewTest, ShapeShowsItsCellsWhileHeldAndCancelDropsThem) {
    FakeToolContext context;
    RectangleTool tool(context, false);
    EXPECT_EQ(tool.cellsAt({2, 2}), QList<QPoint>{QPoint(2, 2)});
    EXPECT_FALSE(tool.cancel()) << "nothing to drop";
    tool.mousePressed(Mouse({2, 2}, Qt::LeftButton));
    tool.mouseMoved(Mouse({4, 4}));
    // An outline from (2, 2) to (4, 4) is a 3 by 3 square without its centre: 9 - 1 = 8 cells.
    EXPECT_EQ(context.preview.size(), 8);
    EXPECT_EQ(context.cells, Numbered()) << "nothing changes while held";
    EXPECT_TRUE(tool.cancel());
    EXPECT_TRUE(context.preview.isEmpty());
    // The button is still down when a shape is cancelled, so the release arrives afterwards and
    // must not draw it.
    tool.mouseReleased(Mouse({4, 4}, Qt::LeftButton));
    EXPECT_EQ(context.cells, Numbered());
    EXPECT_TRUE(context.steps.isEmpty());
}

TEST(ToolsWithoutAViewTest, SelectDragsTheSelectionAndMovesItsCells) {
    FakeToolContext context;
    SelectTool tool(context);
    Drag(tool, {{0, 0}, {1, 0}, {1, 1}});
    // Both corner cells belong to the selection: columns 0 to 1 and rows 0 to 1 give a width and
    // height of 2.
    EXPECT_EQ(context.selected, QRect(0, 0, 2, 2));
    EXPECT_TRUE(context.steps.isEmpty()) << "selecting edits no cell";

    // A drag from inside moves the cells, shows them on the way, and takes
    // the selection along in the same step.
    tool.mousePressed(Mouse({1, 1}, Qt::LeftButton));
    tool.mouseMoved(Mouse({3, 1}));
    // The shown area covers where the cells came from as well as where they go: columns 0 to 1 and
    // 2 to 3, so 4 by 2. The frame is the destination alone.
    EXPECT_EQ(context.floatingShown, QRect(0, 0, 4, 2));
    EXPECT_EQ(context.floatingFrame, QRect(2, 0, 2, 2));
    tool.mouseReleased(Mouse({3, 1}, Qt::LeftButton));
    EXPECT_TRUE(context.floatingShown.isNull());
    ASSERT_EQ(context.steps.size(), 1);
    EXPECT_EQ(context.steps.at(0).what, QStringLiteral("Move"));
    EXPECT_EQ(context.selected, QRect(2, 0, 2, 2));
    const LevelGrid start = Numbered();
    // The cells left behind become type 0. The move is two columns to the right, so index 12, at
    // (0, 1), goes to 14, at (2, 1).
    LevelGrid moved = With(start, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, 0);
    moved[2] = start[0];
    moved[3] = start[1];
    moved[14] = start[12];
    moved[15] = start[13];
    EXPECT_EQ(context.cells, moved);

    // The selection changed while the button was held (an undo): the drag
    // has nothing to move.
    tool.mousePressed(Mouse({2, 0}, Qt::LeftButton));
    // Setting the field directly stands for a change that did not come through the tool, between
    // its press and its release.
    context.selected = QRect(8, 4, 1, 1);
    tool.mouseReleased(Mouse({4, 0}, Qt::LeftButton));
    EXPECT_EQ(context.steps.size(), 1);

    // A click outside the selection drops it.
    Drag(tool, {{10, 7}});
    EXPECT_EQ(context.selected, QRect());
}

TEST(ToolsWithoutAViewTest, PasteFloatsFollowsAndIsPlacedWhereItShows) {
    FakeToolContext context;
    PasteTool paste(context);
    const GridRegion region{3, 2, {1, 2, 3, 4, 5, 6}};
    EXPECT_FALSE(paste.keyPressed(Key(Qt::Key_Return))) << "nothing floats";

    paste.start(region, {2, 2});
    EXPECT_TRUE(paste.isFloating());
    EXPECT_EQ(context.floatingShown, QRect(2, 2, 3, 2));
    EXPECT_EQ(context.floating, PasteRegion(Numbered(), region, {2, 2}));
    paste.mouseMoved(Mouse({10, 6}));
    // The region is 3 wide, but from column 10 only columns 10 and 11 are on the grid.
    EXPECT_EQ(context.floatingShown, QRect(10, 6, 2, 2)) << "clipped at the edge";
    paste.moveTo({5, 1});
    EXPECT_FALSE(paste.keyPressed(Key(Qt::Key_A, {5, 1})));
    EXPECT_EQ(context.cells, Numbered()) << "nothing placed while it floats";

    // Enter places it where it shows, and selects what it placed.
    EXPECT_TRUE(paste.keyPressed(Key(Qt::Key_Return, {0, 0})));
    EXPECT_FALSE(paste.isFloating());
    EXPECT_TRUE(context.floatingShown.isNull());
    ASSERT_EQ(context.steps.size(), 1);
    EXPECT_EQ(context.steps.at(0).what, QStringLiteral("Paste"));
    EXPECT_EQ(context.cells, PasteRegion(Numbered(), region, {5, 1}));
    EXPECT_EQ(context.selected, QRect(5, 1, 3, 2));

    // A click places it on the clicked cell; Escape drops it unplaced.
    paste.start(region, {0, 0});
    // No move comes before this press, so the paste has to go from (0, 0) to the clicked cell by
    // the press itself.
    paste.mousePressed(Mouse({9, 6}, Qt::LeftButton));
    EXPECT_EQ(context.selected, QRect(9, 6, 3, 2) & QRect(0, 0, kGridColumns, kGridRows));
    ASSERT_EQ(context.steps.size(), 2);
    paste.start(region, {0, 0});
    EXPECT_TRUE(paste.cancel());
    // The second call returns false because the first already dropped the paste.
    EXPECT_FALSE(paste.cancel());
    EXPECT_TRUE(context.floatingShown.isNull());
    paste.place();
    EXPECT_EQ(context.steps.size(), 2) << "a dropped paste places nothing";
}

} // namespace
} // namespace brickyard::fixtures
