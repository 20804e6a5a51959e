/*
 * Keeps the cells of a chosen set of block types outlined for one phase. mark() stores the phase
 * and the set, and document signals then either recompute the cells from the grid or clear them.
 */
#include "app/views/MarkedTypes.h"

#include <QSet>

#include "app/views/LevelView.h"
#include "core/document/RomDocument.h"

namespace brickyard {

MarkedTypes::MarkedTypes(const RomDocument& document, LevelView& view, QObject* parent)
    : QObject(parent), document_(document), view_(view) {
    connect(&document_, &RomDocument::phaseChanged, this, &MarkedTypes::followPhase);
    connect(&document_, &RomDocument::cellsChanged, this, [this] {
        if (types_ != 0) {
            show();
        }
    });
    connect(&document_, &RomDocument::opened, this, &MarkedTypes::clear);
    connect(&document_, &RomDocument::closed, this, &MarkedTypes::clear);
}

void MarkedTypes::mark(BlockTypeSet types) {
    phase_ = document_.currentPhase();
    types_ = types;
    show();
}

void MarkedTypes::clear() {
    phase_ = -1;
    types_ = 0;
    view_.setMarkedCells({});
}

void MarkedTypes::followPhase(int phase) {
    // A signal for the phase already marked keeps the outlines.
    if (phase != phase_) {
        clear();
    }
}

void MarkedTypes::show() {
    QSet<QPoint> cells;
    const LevelGrid& grid = document_.grid();
    for (int i = 0; i < kGridCells; ++i) {
        // Each bit of the set stands for one block value: a set of binary 101 picks blocks 0 and
        // 2.
        if ((static_cast<unsigned>(types_) >> grid[static_cast<std::size_t>(i)] & 1u) != 0) {
            cells.insert(QPoint(i % kGridColumns, i / kGridColumns));
        }
    }
    view_.setMarkedCells(cells);
}

} // namespace brickyard
