#pragma once

#include "core/document/PhasesCommand.h"

namespace brickyard {

// Two phases trade places; the second slot, where the first phase went, is
// shown.
class SwapPhasesCommand : public PhasesCommand {
public:
    SwapPhasesCommand(RomDocument& document, int phase, int other);
};

} // namespace brickyard
