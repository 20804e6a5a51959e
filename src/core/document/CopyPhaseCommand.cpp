/*
 * Builds a one-entry pack from the source phase's bytes at construction and leaves undo and redo
 * to PhasesCommand.
 */
#include "core/document/CopyPhaseCommand.h"

#include <QCoreApplication>

namespace brickyard {

CopyPhaseCommand::CopyPhaseCommand(RomDocument& document, int from, int to)
    : PhasesCommand(document, LevelPack{{to, document.phaseBytes(from)}}, to) {
    setText(QCoreApplication::translate("RomDocument", "Copy Phase %1 over %2")
                .arg(from + 1)
                .arg(to + 1));
}

} // namespace brickyard
