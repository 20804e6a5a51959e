/*
 * Clips each new selection to the grid, folds empty results into one null rectangle and signals
 * only real changes.
 */
#include "app/tools/SelectionModel.h"

#include "core/rom/LevelCodec.h"

namespace brickyard {

void SelectionModel::select(QRect cells) {
    QRect clipped = cells.normalized() & QRect(0, 0, kGridColumns, kGridRows);
    if (clipped.isEmpty()) {
        clipped = QRect();
    }
    if (clipped != cells_) {
        cells_ = clipped;
        emit changed(cells_);
    }
}

} // namespace brickyard
