/*
 * Swaps the whole bytes of one phase. The old bytes are read at construction, so the command must
 * be created before the phase is changed.
 */
#include "core/document/PhaseBytesCommand.h"

#include <QCoreApplication>

namespace brickyard {

PhaseBytesCommand::PhaseBytesCommand(RomDocument& document, int phase, const LevelBytes& bytes,
                                     const QString& what)
    : document_(document), phase_(phase), before_(document.phaseBytes(phase)), after_(bytes) {
    setText(
        QCoreApplication::translate("RomDocument", "%1 into Phase %2").arg(what).arg(phase + 1));
}

void PhaseBytesCommand::undo() {
    document_.showPhase(phase_);
    document_.writePhaseBytes(phase_, before_);
}

void PhaseBytesCommand::redo() {
    // QUndoStack calls redo once when the command is pushed; done_ tells that call from later
    // ones.
    if (done_) {
        document_.showPhase(phase_);
    }
    done_ = true;
    document_.writePhaseBytes(phase_, after_);
}

} // namespace brickyard
