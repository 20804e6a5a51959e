#pragma once

#include <QUndoCommand>

#include "core/document/RomDocument.h"
#include "core/exchange/LevelPack.h"

namespace brickyard {

// New bytes for several phases at once, and the phase to show after: the
// common part of the steps that treat phases as units (move, copy, swap,
// level packs).
class PhasesCommand : public QUndoCommand {
public:
    void undo() override;
    void redo() override;

    // Whether any phase's bytes change; a step that changes none is not kept.
    bool changesBytes() const { return before_ != after_; }

protected:
    PhasesCommand(RomDocument& document, LevelPack after, int showAfter);

    // The phases' bytes before the step.
    static LevelPack BytesOf(const RomDocument& document, int first, int last);

private:
    void write(const LevelPack& phases, int show);

    RomDocument& document_;
    LevelPack before_;
    LevelPack after_;
    int showBefore_;
    int showAfter_;
};

} // namespace brickyard
