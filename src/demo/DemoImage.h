#pragma once

#include <QString>

#include "core/Bytes.h"
#include "core/rom/RomLayout.h"
#include "demo/DemoPhases.h"

namespace brickyard {

// The demo image: a 40,976-byte iNES image (mapper 0, 32 KiB PRG, 8 KiB CHR)
// of our own drawings with 100 phases, for users and tests who have no game.
// Its program (program/DemoProgram.s) shows a phase as the editor draws it:
// phase 1, or the one a linked emulator names in RAM as the description's
// [Play] section says, and follows changes of the phase's bytes, so that an
// emulator shows the phase tested.
inline constexpr int kDemoImageSize = 16 + 32 * 1024 + 8 * 1024;

// The demo phase (0-based index; "Phase 1" to the user) richest in stacked
// ladders and ladder shafts (block types 1 and 5), so nearly every join of
// the two shows up in it.
inline constexpr int kDemoLadderPhase = 0;

// The demo phase (0-based) that holds more enemies than the demo
// description's rules allow, so that the Problems panel has something to show.
inline constexpr int kDemoCrowdedPhase = demo::kCrowdedPhase;

ByteArray MakeDemoImage();

// Where everything lies in the demo image.
RomLayout DemoLayout();

// The description file text that describes exactly MakeDemoImage's layout
// (data/Data/WreckingCrewJUE.ini holds this text). Lines end with LF.
QString DemoDescriptionText();

} // namespace brickyard
