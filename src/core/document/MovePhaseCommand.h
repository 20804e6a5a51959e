#pragma once

#include "core/document/PhasesCommand.h"

namespace brickyard {

// A phase moved to another slot; the phases between shift by one towards the
// slot it left. The moved phase is shown.
class MovePhaseCommand : public PhasesCommand {
public:
    MovePhaseCommand(RomDocument& document, int from, int to);

private:
    static LevelPack Moved(const RomDocument& document, int from, int to);
};

} // namespace brickyard
