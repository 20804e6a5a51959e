/*
 * Keeps the floating region in region_, which is also the state: while it is empty, place(),
 * show(), Enter and Escape do nothing. Each move redraws the float through show().
 */
#include "app/tools/PasteTool.h"

#include <utility>

#include <QCoreApplication>

#include "app/tools/ToolContext.h"
#include "app/tools/ToolEvent.h"

namespace brickyard {

PasteTool::PasteTool(ToolContext& context)
    : AbstractTool(context, "Paste", QCoreApplication::translate("Tools", "Paste"), {}, {}) {}

void PasteTool::start(const GridRegion& region, QPoint at) {
    region_ = region;
    at_ = at;
    show();
}

void PasteTool::moveTo(QPoint at) {
    at_ = at;
    show();
}

void PasteTool::place() {
    if (!region_) {
        return;
    }
    // Emptied before the edit, so that a documentChanged() caused by the edit finds nothing to
    // show again.
    const GridRegion region = *std::exchange(region_, std::nullopt);
    context_.showFloating({}, {}, {});
    context_.editCellsAndSelect(PasteRegion(context_.grid(), region, at_), name(),
                                PastedCells(region, at_));
}

void PasteTool::mousePressed(const ToolEvent& event) {
    // The press brings the region under the mouse first, even if no move was reported before it.
    moveTo(event.cell);
    place();
}

void PasteTool::mouseMoved(const ToolEvent& event) {
    moveTo(event.cell);
}

bool PasteTool::keyPressed(const ToolEvent& event) {
    if (!region_ || (event.key != Qt::Key_Return && event.key != Qt::Key_Enter)) {
        return false;
    }
    place();
    return true;
}

bool PasteTool::cancel() {
    if (!region_) {
        return false;
    }
    region_.reset();
    context_.showFloating({}, {}, {});
    return true;
}

QList<QPoint> PasteTool::cellsAt(QPoint) const {
    // The floating region is itself the preview.
    return {};
}

void PasteTool::documentChanged() {
    show();
}

void PasteTool::show() {
    if (!region_) {
        return;
    }
    const QRect cells = PastedCells(*region_, at_);
    // The region is pasted into a separate grid just for display; the document changes only in
    // place().
    context_.showFloating(PasteRegion(context_.grid(), *region_, at_), cells, cells);
}

} // namespace brickyard
