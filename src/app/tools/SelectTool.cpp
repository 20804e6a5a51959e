/*
 * Turns a press, its moves and the release into a new selection or a move of the selected cells.
 * The press picks the kind of drag and keeps it in drag_, the moves show it through the context,
 * and the release or cancel() ends it. A selecting drag changes the selection as it goes, while a
 * moving drag leaves the grid alone until the release.
 */
#include "app/tools/SelectTool.h"

#include <utility>

#include <QCoreApplication>

#include "app/tools/ToolContext.h"
#include "app/tools/ToolEvent.h"
#include "core/editing/GridRegion.h"
#include "core/editing/GridShapes.h"

namespace brickyard {

SelectTool::SelectTool(ToolContext& context)
    : AbstractTool(context, "Select", QCoreApplication::translate("Tools", "Select"),
                   QCoreApplication::translate("Tools", "Selec&t"), QKeySequence(Qt::Key_M)) {}

void SelectTool::mousePressed(const ToolEvent& event) {
    from_ = ClampedToGrid(event.cell);
    dragged_ = false;
    moving_ = context_.selection();
    const CellSelection selected = context_.selectedCells();
    drag_ = selected.contains(from_) ? Drag::Moving : Drag::Selecting;
    // Cells move as a rectangle, the shape a paste places.
    if (drag_ == Drag::Moving && !selected.isRectangle()) {
        drag_ = Drag::None;
        context_.tell(
            QCoreApplication::translate("Tools", "Moving needs a rectangular selection."));
    }
}

void SelectTool::mouseMoved(const ToolEvent& event) {
    if (drag_ == Drag::None) {
        return;
    }
    const QPoint to = ClampedToGrid(event.cell);
    // Stays true once set: a drag from (3, 2) to (4, 2) and back still selects on release instead
    // of dropping the selection as a click does.
    dragged_ = dragged_ || to != from_;
    if (drag_ == Drag::Selecting && dragged_) {
        context_.select(SpannedCells(from_, to));
    } else if (drag_ == Drag::Moving) {
        showMove(to - from_);
    }
}

void SelectTool::mouseReleased(const ToolEvent& event) {
    // The drag is over before the context is called, so a cancel() set off by the edit finds
    // nothing to end.
    const Drag drag = std::exchange(drag_, Drag::None);
    const QPoint to = ClampedToGrid(event.cell);
    dragged_ = dragged_ || to != from_;
    if (drag == Drag::Selecting) {
        // A click outside the selection drops it.
        context_.select(dragged_ ? SpannedCells(from_, to) : QRect());
    } else if (drag == Drag::Moving) {
        context_.showFloating({}, {}, {});
        const QPoint offset = to - from_;
        // An undo while the button was held took the dragged cells away.
        if (offset.isNull() || context_.selection() != moving_) {
            return;
        }
        context_.editCellsAndSelect(MoveRegion(context_.grid(), moving_, offset),
                                    QCoreApplication::translate("Tools", "Move"),
                                    moving_.translated(offset));
    }
}

// A selecting drag keeps what it has selected so far; only a move has a floating picture to take
// down.
bool SelectTool::cancel() {
    if (drag_ == Drag::None) {
        return false;
    }
    if (drag_ == Drag::Moving) {
        context_.showFloating({}, {}, {});
    }
    drag_ = Drag::None;
    return true;
}

// A click with this tool changes no cells, so hovering has none to preview.
QList<QPoint> SelectTool::cellsAt(QPoint) const {
    return {};
}

void SelectTool::showMove(QPoint offset) {
    // Columns 2 to 4 moved by -3 would be -1 to 1 and are framed as 0 to 1. The pressed cell lands
    // on the grid, so something is left to frame. The area shown takes in the old place too, where
    // cells are emptied.
    const QRect moved = moving_.translated(offset) & QRect(0, 0, kGridColumns, kGridRows);
    context_.showFloating(MoveRegion(context_.grid(), moving_, offset), moving_ | moved, moved);
}

} // namespace brickyard
