#include "core/document/PhaseBytesCommand.h"

#include <QCoreApplication>

namespace brickyard {

PhaseBytesCommand::PhaseBytesCommand(RomDocument& document, int phase, const LevelBytes& bytes,
                                     const QString& what)
    : document_(document), phase_(phase), before_(document.storedPhaseBytes(phase)), after_(bytes),
      wasOnScreen_(phase == document.currentPhase()), gridBefore_(document.grid()) {
    setText(
        QCoreApplication::translate("RomDocument", "%1 into Phase %2").arg(what).arg(phase + 1));
}

void PhaseBytesCommand::undo() {
    document_.showPhase(phase_);
    document_.writePhaseBytes(phase_, before_);
    if (wasOnScreen_) {
        QList<CellValue> cells;
        cells.reserve(kGridCells);
        for (int i = 0; i < kGridCells; ++i) {
            cells.append({i, gridBefore_[static_cast<std::size_t>(i)]});
        }
        document_.writeCells(phase_, cells);
    }
}

void PhaseBytesCommand::redo() {
    if (done_) {
        document_.showPhase(phase_);
    }
    done_ = true;
    document_.writePhaseBytes(phase_, after_);
}

} // namespace brickyard
