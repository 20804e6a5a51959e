/*
 * Collects the cells to change and passes the context one complete new grid, so a fill is a single
 * edit however many cells it covers.
 */
#include "app/tools/FillTool.h"

#include <QCoreApplication>

#include "app/tools/ToolContext.h"
#include "app/tools/ToolEvent.h"
#include "core/editing/FloodFill.h"
#include "core/editing/GridShapes.h"

namespace brickyard {

FillTool::FillTool(ToolContext& context)
    : AbstractTool(context, "Fill", QCoreApplication::translate("Tools", "Fill"),
                   QCoreApplication::translate("Tools", "Fi&ll"), QKeySequence(Qt::Key_G)) {}

void FillTool::mousePressed(const ToolEvent& event) {
    // Guards the index below, which is valid only for a cell on the grid.
    if (!IsOnGrid(event.cell)) {
        return;
    }
    const LevelGrid& grid = context_.grid();
    const bool everywhere = event.modifiers.testFlag(Qt::ShiftModifier);
    // Cells are stored row by row: column 3 of row 2 is at 2 * kGridColumns + 3.
    const std::uint8_t type =
        grid[static_cast<std::size_t>(event.cell.y() * kGridColumns + event.cell.x())];
    const QList<QPoint> cells =
        everywhere ? CellsOfType(grid, type) : FloodFillCells(grid, event.cell);
    context_.editCells(WithCells(grid, cells, context_.blockType()),
                       everywhere ? QCoreApplication::translate("Tools", "Replace Block Type")
                                  : name());
}

// Uses the same search as a plain click, so the preview and the fill cover the same cells.
QList<QPoint> FillTool::cellsAt(QPoint cell) const {
    return FloodFillCells(context_.grid(), cell);
}

} // namespace brickyard
