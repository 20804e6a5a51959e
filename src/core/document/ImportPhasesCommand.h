#pragma once

#include "core/document/PhasesCommand.h"

namespace brickyard {

// A level pack read into the phases it names; the phase on screen stays.
class ImportPhasesCommand : public PhasesCommand {
public:
    ImportPhasesCommand(RomDocument& document, LevelPack phases);
};

} // namespace brickyard
