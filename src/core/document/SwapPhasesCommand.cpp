/*
 * Builds a pack in which each phase index carries the other's bytes, both read before
 * PhasesCommand gets it; the label counts phases from one.
 */
#include "core/document/SwapPhasesCommand.h"

#include <QCoreApplication>

namespace brickyard {

SwapPhasesCommand::SwapPhasesCommand(RomDocument& document, int phase, int other)
    : PhasesCommand(
          document,
          LevelPack{{phase, document.phaseBytes(other)}, {other, document.phaseBytes(phase)}},
          other) {
    setText(QCoreApplication::translate("RomDocument", "Swap Phases %1 and %2")
                .arg(phase + 1)
                .arg(other + 1));
}

} // namespace brickyard
