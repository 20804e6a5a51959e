#include "app/tools/FillTool.h"

#include <QCoreApplication>

#include "app/tools/ToolManager.h"
#include "app/views/LevelView.h"
#include "core/document/RomDocument.h"
#include "core/editing/FloodFill.h"
#include "core/graphics/CellGeometry.h"

namespace brickyard {

FillTool::FillTool(ToolManager& manager)
    : AbstractTool(manager, "Fill", QCoreApplication::translate("Tools", "Fill"),
                   QCoreApplication::translate("Tools", "Fi&ll"), QKeySequence(Qt::Key_G)) {}

void FillTool::mousePressed(QPoint position) {
    const std::optional<QPoint> cell = GridCellAt(position);
    if (!cell) {
        return;
    }
    RomDocument& document = manager_.document();
    const bool everywhere = manager_.view().mouseModifiers().testFlag(Qt::ShiftModifier);
    const QList<QPoint> cells = everywhere ? CellsOfType(document.grid(), document.cellType(*cell))
                                           : FloodFillCells(document.grid(), *cell);
    document.editCells(
        WithCells(document.grid(), cells, static_cast<std::uint8_t>(manager_.selectedBlock())),
        everywhere ? QCoreApplication::translate("Tools", "Replace Block Type") : name());
}

QList<QPoint> FillTool::cellsAt(QPoint cell) const {
    return FloodFillCells(manager_.document().grid(), cell);
}

} // namespace brickyard
