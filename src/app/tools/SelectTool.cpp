#include "app/tools/SelectTool.h"

#include <utility>

#include <QCoreApplication>

#include "app/tools/SelectionModel.h"
#include "app/tools/ToolManager.h"
#include "core/document/RomDocument.h"
#include "core/editing/GridRegion.h"
#include "core/editing/GridShapes.h"
#include "core/graphics/CellGeometry.h"

namespace brickyard {

SelectTool::SelectTool(ToolManager& manager)
    : AbstractTool(manager, "Select", QCoreApplication::translate("Tools", "Select"),
                   QCoreApplication::translate("Tools", "Selec&t"), QKeySequence(Qt::Key_M)) {}

void SelectTool::mousePressed(QPoint position) {
    from_ = ClampedToGrid(CellAt(position));
    dragged_ = false;
    SelectionModel& selection = manager_.selection();
    drag_ = selection.cells().contains(from_) ? Drag::Moving : Drag::Selecting;
}

void SelectTool::mouseMoved(QPoint position, bool held) {
    if (!held || drag_ == Drag::None) {
        return;
    }
    const QPoint to = ClampedToGrid(CellAt(position));
    dragged_ = dragged_ || to != from_;
    if (drag_ == Drag::Selecting && dragged_) {
        manager_.selection().select(SpannedCells(from_, to));
    } else if (drag_ == Drag::Moving) {
        showMove(to - from_);
    }
}

void SelectTool::mouseReleased(QPoint position) {
    const Drag drag = std::exchange(drag_, Drag::None);
    const QPoint to = ClampedToGrid(CellAt(position));
    dragged_ = dragged_ || to != from_;
    SelectionModel& selection = manager_.selection();
    if (drag == Drag::Selecting) {
        // A click outside the selection drops it.
        if (dragged_) {
            selection.select(SpannedCells(from_, to));
        } else {
            selection.clear();
        }
    } else if (drag == Drag::Moving) {
        manager_.showFloatingGrid({}, {}, {});
        const QPoint offset = to - from_;
        if (offset.isNull()) {
            return;
        }
        const QRect cells = selection.cells();
        RomDocument& document = manager_.document();
        const int changed = document.editCells(MoveRegion(document.grid(), cells, offset),
                                               QCoreApplication::translate("Tools", "Move"));
        manager_.selectPlaced(cells.translated(offset), changed);
    }
}

bool SelectTool::cancel() {
    if (drag_ == Drag::None) {
        return false;
    }
    if (drag_ == Drag::Moving) {
        manager_.showFloatingGrid({}, {}, {});
    }
    drag_ = Drag::None;
    return true;
}

QList<QPoint> SelectTool::cellsAt(QPoint) const {
    return {};
}

void SelectTool::showMove(QPoint offset) {
    const QRect cells = manager_.selection().cells();
    const QRect moved = cells.translated(offset) & QRect(0, 0, kGridColumns, kGridRows);
    manager_.showFloatingGrid(MoveRegion(manager_.document().grid(), cells, offset), cells | moved,
                              moved);
}

} // namespace brickyard
