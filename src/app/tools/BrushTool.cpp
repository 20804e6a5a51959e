#include "app/tools/BrushTool.h"

#include <QCoreApplication>

#include "app/tools/ToolContext.h"
#include "app/tools/ToolEvent.h"
#include "core/graphics/CellGeometry.h"

namespace brickyard {

BrushTool::BrushTool(ToolContext& context)
    : AbstractTool(context, "Brush", QCoreApplication::translate("Tools", "Brush"),
                   QCoreApplication::translate("Tools", "&Brush"), QKeySequence(Qt::Key_P)) {}

void BrushTool::mousePressed(const ToolEvent& event) {
    // Each press begins a new undo step, however many cells it then paints.
    context_.beginStroke();
    strokeAt_.reset();
    paintAt(event.position);
}

void BrushTool::mouseMoved(const ToolEvent& event) {
    paintAt(event.position);
}

void BrushTool::mouseReleased(const ToolEvent& event) {
    paintAt(event.position);
    strokeAt_.reset();
}

void BrushTool::paintAt(QPoint position) {
    // A fast drag moves several cells between two reports: every cell on
    // the line between them is painted.
    const QList<QPoint> cells =
        strokeAt_ ? CellsAlong(*strokeAt_, position) : QList<QPoint>{CellAt(position)};
    context_.paintCells(cells, context_.blockType());
    strokeAt_ = position;
}

} // namespace brickyard
