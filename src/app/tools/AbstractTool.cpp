/*
 * Holds what identifies a tool and gives its optional handlers neutral defaults: moves, releases
 * and document changes are ignored, keys and Escape count as unused.
 */
#include "app/tools/AbstractTool.h"

#include "app/tools/ToolEvent.h"
#include "core/editing/GridShapes.h"

namespace brickyard {

// id is kept as a bare pointer, so its text must outlive the tool, as a string literal does.
AbstractTool::AbstractTool(ToolContext& context, const char* id, QString name, QString menuText,
                           const QKeySequence& shortcut)
    : context_(context), id_(id), name_(std::move(name)), menuText_(std::move(menuText)),
      shortcut_(shortcut) {}

AbstractTool::~AbstractTool() = default;

void AbstractTool::mouseMoved(const ToolEvent&) {}

void AbstractTool::mouseReleased(const ToolEvent&) {}

bool AbstractTool::keyPressed(const ToolEvent&) {
    return false;
}

bool AbstractTool::cancel() {
    return false;
}

QList<QPoint> AbstractTool::cellsAt(QPoint cell) const {
    return IsOnGrid(cell) ? QList<QPoint>{cell} : QList<QPoint>{};
}

void AbstractTool::documentChanged() {}

} // namespace brickyard
