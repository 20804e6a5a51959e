/*
 * Writes a pack of phases as one undo step. The constructor saves the present bytes of the phases
 * the pack names, and undo and redo each pass write a pack and the phase to show with it.
 */
#include "core/document/PhasesCommand.h"

namespace brickyard {

PhasesCommand::PhasesCommand(RomDocument& document, LevelPack after, int showAfter)
    : document_(document), after_(std::move(after)), showBefore_(document.currentPhase()),
      showAfter_(showAfter) {
    // Walks the member, since the parameter `after` has been moved from by now.
    for (const auto& entry : after_) {
        before_.emplace(entry.first, document.phaseBytes(entry.first));
    }
}

LevelPack PhasesCommand::BytesOf(const RomDocument& document, int first, int last) {
    LevelPack bytes;
    for (int phase = first; phase <= last; ++phase) {
        bytes.emplace(phase, document.phaseBytes(phase));
    }
    return bytes;
}

void PhasesCommand::undo() {
    write(before_, showBefore_);
}

void PhasesCommand::redo() {
    write(after_, showAfter_);
}

void PhasesCommand::write(const LevelPack& phases, int show) {
    for (const auto& [phase, bytes] : phases) {
        document_.writePhaseBytes(phase, bytes);
    }
    // Shown last, when every phase in the pack has its new bytes.
    document_.showPhase(show);
}

} // namespace brickyard
