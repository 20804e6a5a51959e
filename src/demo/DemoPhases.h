#pragma once

#include <vector>

#include "core/rom/LevelCodec.h"

namespace brickyard::demo {

inline constexpr int kDemoPhaseCount = 100;
// The phase index crowded with more enemies than the description allows
// (kDemoCrowdedPhase of DemoImage.h).
inline constexpr int kCrowdedPhase = 11;

// The demo's phases, index 0 first. Ten themes (scaffold, switchback,
// pyramid, colonnade, chequers, shafts, rooms, diamond, bridges, stairs)
// take turns, each in ten variants; every phase is built by rules from its
// number, so the same phases come out every time. Phase index 0 is the
// scaffold theme's showcase of stacked ladders and ladder shafts.
std::vector<LevelGrid> MakeDemoPhases();

} // namespace brickyard::demo
