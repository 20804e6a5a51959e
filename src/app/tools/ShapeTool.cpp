/*
 * Runs the drag that the shape tools share, with from_ set only while it lasts. The press and the
 * moves preview what shapeCells() returns, the release writes those cells into the grid as one
 * edit, and cancel() drops them. LineTool and RectangleTool add only their cells, names and
 * shortcuts.
 */
#include "app/tools/ShapeTool.h"

#include <QCoreApplication>

#include "app/tools/ToolContext.h"
#include "app/tools/ToolEvent.h"
#include "core/editing/FloodFill.h"
#include "core/editing/GridShapes.h"

namespace brickyard {

void ShapeTool::mousePressed(const ToolEvent& event) {
    from_ = ClampedToGrid(event.cell);
    to_ = *from_;
    context_.showPreview(shapeCells(*from_, to_));
}

void ShapeTool::mouseMoved(const ToolEvent& event) {
    if (!from_) {
        return;
    }
    to_ = ClampedToGrid(event.cell);
    context_.showPreview(shapeCells(*from_, to_));
}

void ShapeTool::mouseReleased(const ToolEvent& event) {
    // After a cancel() in mid-drag the button's release still arrives, and must edit nothing.
    if (!from_) {
        return;
    }
    to_ = ClampedToGrid(event.cell);
    // Worked out while from_ still holds the start; the reset then ends the drag before the edit
    // can set off a cancel().
    const QList<QPoint> cells = shapeCells(*from_, to_);
    from_.reset();
    context_.showPreview({});
    // The block type is read here, so one picked during the drag applies to the whole shape.
    context_.editCells(WithCells(context_.grid(), cells, context_.blockType()), name());
}

// The result tells ToolManager::cancel() whether Escape is used up or goes on to the paste or the
// selection.
bool ShapeTool::cancel() {
    if (!from_) {
        return false;
    }
    from_.reset();
    context_.showPreview({});
    return true;
}

LineTool::LineTool(ToolContext& context)
    : ShapeTool(context, "Line", QCoreApplication::translate("Tools", "Line"),
                QCoreApplication::translate("Tools", "Li&ne"), QKeySequence(Qt::Key_L)) {}

QList<QPoint> LineTool::shapeCells(QPoint from, QPoint to) const {
    return LineCells(from, to);
}

RectangleTool::RectangleTool(ToolContext& context, bool filled)
    : ShapeTool(context, filled ? "FilledRectangle" : "Rectangle",
                filled ? QCoreApplication::translate("Tools", "Filled Rectangle")
                       : QCoreApplication::translate("Tools", "Rectangle"),
                filled ? QCoreApplication::translate("Tools", "&Filled Rectangle")
                       : QCoreApplication::translate("Tools", "&Rectangle"),
                filled ? QKeySequence(Qt::SHIFT | Qt::Key_U) : QKeySequence(Qt::Key_U)),
      filled_(filled) {}

QList<QPoint> RectangleTool::shapeCells(QPoint from, QPoint to) const {
    return RectangleCells(from, to, filled_);
}

} // namespace brickyard
