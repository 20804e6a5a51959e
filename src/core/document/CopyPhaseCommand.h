#pragma once

#include "core/document/PhasesCommand.h"

namespace brickyard {

// A phase copied over another slot, which is then shown.
class CopyPhaseCommand : public PhasesCommand {
public:
    CopyPhaseCommand(RomDocument& document, int from, int to);
};

} // namespace brickyard
