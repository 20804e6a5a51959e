#include "app/tools/AbstractTool.h"

#include "core/editing/GridShapes.h"

namespace brickyard {

AbstractTool::AbstractTool(ToolManager& manager, const char* id, QString name, QString menuText,
                           const QKeySequence& shortcut)
    : manager_(manager), id_(id), name_(std::move(name)), menuText_(std::move(menuText)),
      shortcut_(shortcut) {}

AbstractTool::~AbstractTool() = default;

void AbstractTool::mouseMoved(QPoint, bool) {}

void AbstractTool::mouseReleased(QPoint) {}

bool AbstractTool::cancel() {
    return false;
}

QList<QPoint> AbstractTool::cellsAt(QPoint cell) const {
    return IsOnGrid(cell) ? QList<QPoint>{cell} : QList<QPoint>{};
}

} // namespace brickyard
