#include "app/tools/BrushTool.h"

#include <QCoreApplication>

#include "app/tools/ToolManager.h"
#include "core/document/RomDocument.h"
#include "core/graphics/CellGeometry.h"

namespace brickyard {

BrushTool::BrushTool(ToolManager& manager)
    : AbstractTool(manager, "Brush", QCoreApplication::translate("Tools", "Brush"),
                   QCoreApplication::translate("Tools", "&Brush"), QKeySequence(Qt::Key_P)) {}

void BrushTool::mousePressed(QPoint position) {
    // Each press begins a new undo step, however many cells it then paints.
    manager_.document().beginStroke();
    strokeAt_.reset();
    paintAt(position);
}

void BrushTool::mouseMoved(QPoint position, bool held) {
    if (held) {
        paintAt(position);
    }
}

void BrushTool::mouseReleased(QPoint position) {
    paintAt(position);
    strokeAt_.reset();
}

void BrushTool::paintAt(QPoint position) {
    // A fast drag moves several cells between two reports: every cell on
    // the line between them is painted.
    const QList<QPoint> cells =
        strokeAt_ ? CellsAlong(*strokeAt_, position) : QList<QPoint>{CellAt(position)};
    manager_.document().paintCells(cells, static_cast<std::uint8_t>(manager_.selectedBlock()));
    strokeAt_ = position;
}

} // namespace brickyard
