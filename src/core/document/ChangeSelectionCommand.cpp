/*
 * Makes a selection change undoable by writing the stored earlier or later selection back to the
 * document.
 */
#include "core/document/ChangeSelectionCommand.h"

#include <QCoreApplication>

namespace brickyard {

ChangeSelectionCommand::ChangeSelectionCommand(RomDocument& document, int phase,
                                               const CellSelection& before,
                                               const CellSelection& after)
    : document_(document), phase_(phase), before_(before), after_(after) {
    setText(
        QCoreApplication::translate("RomDocument", "Change Selection in Phase %1").arg(phase + 1));
}

void ChangeSelectionCommand::undo() {
    document_.writeSelection(phase_, before_);
}

void ChangeSelectionCommand::redo() {
    document_.writeSelection(phase_, after_);
}

int ChangeSelectionCommand::id() const {
    return kId;
}

// The undo stack offers only commands with the same id, which the cast relies on. A to B followed
// by B to C becomes A to C; if C equals A, the step is marked obsolete and the stack drops it.
bool ChangeSelectionCommand::mergeWith(const QUndoCommand* other) {
    const auto* change = static_cast<const ChangeSelectionCommand*>(other);
    if (change->phase_ != phase_) {
        return false;
    }
    after_ = change->after_;
    setObsolete(after_ == before_);
    return true;
}

} // namespace brickyard
