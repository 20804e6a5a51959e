#pragma once

#include <QUndoCommand>

#include "core/document/RomDocument.h"

namespace brickyard {

// New bytes for one phase (a level data file imported, a phase pasted). Undo
// puts back the bytes it had, edits included.
class PhaseBytesCommand : public QUndoCommand {
public:
    // what: the step's name, e.g. "Import Level"; the text adds the phase.
    PhaseBytesCommand(RomDocument& document, int phase, const LevelBytes& bytes,
                      const QString& what);

    void undo() override;
    void redo() override;

private:
    RomDocument& document_;
    int phase_;
    LevelBytes before_;
    LevelBytes after_;
    // The first redo is the edit itself, which leaves the phase on screen as
    // it is; later ones show the phase they change.
    bool done_ = false;
};

} // namespace brickyard
