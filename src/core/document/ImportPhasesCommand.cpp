/*
 * Passes the pack to PhasesCommand with the current phase as the one to show after redo.
 */
#include "core/document/ImportPhasesCommand.h"

#include <QCoreApplication>

namespace brickyard {

ImportPhasesCommand::ImportPhasesCommand(RomDocument& document, LevelPack phases)
    : PhasesCommand(document, std::move(phases), document.currentPhase()) {
    setText(QCoreApplication::translate("RomDocument", "Import Phases"));
}

} // namespace brickyard
