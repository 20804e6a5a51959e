#include "app/tools/ShapeTool.h"

#include <QCoreApplication>

#include "app/tools/ToolManager.h"
#include "core/document/RomDocument.h"
#include "core/editing/FloodFill.h"
#include "core/editing/GridShapes.h"
#include "core/graphics/CellGeometry.h"

namespace brickyard {

void ShapeTool::mousePressed(QPoint position) {
    from_ = ClampedToGrid(CellAt(position));
    to_ = *from_;
    manager_.showToolCells(shapeCells(*from_, to_));
}

void ShapeTool::mouseMoved(QPoint position, bool held) {
    if (!held || !from_) {
        return;
    }
    to_ = ClampedToGrid(CellAt(position));
    manager_.showToolCells(shapeCells(*from_, to_));
}

void ShapeTool::mouseReleased(QPoint position) {
    if (!from_) {
        return;
    }
    to_ = ClampedToGrid(CellAt(position));
    const QList<QPoint> cells = shapeCells(*from_, to_);
    from_.reset();
    manager_.showToolCells({});
    RomDocument& document = manager_.document();
    document.editCells(
        WithCells(document.grid(), cells, static_cast<std::uint8_t>(manager_.selectedBlock())),
        name());
}

bool ShapeTool::cancel() {
    if (!from_) {
        return false;
    }
    from_.reset();
    manager_.showToolCells({});
    return true;
}

LineTool::LineTool(ToolManager& manager)
    : ShapeTool(manager, "Line", QCoreApplication::translate("Tools", "Line"),
                QCoreApplication::translate("Tools", "Li&ne"), QKeySequence(Qt::Key_L)) {}

QList<QPoint> LineTool::shapeCells(QPoint from, QPoint to) const {
    return LineCells(from, to);
}

RectangleTool::RectangleTool(ToolManager& manager, bool filled)
    : ShapeTool(manager, filled ? "FilledRectangle" : "Rectangle",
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
