#pragma once
// A side view of a compiled level for review: the ground on the soldiers' line and the hills behind,
// water, collision boxes (solid grey, platforms orange), buildings, bots by type, the second wave,
// pickups, pop-up stretches and the start, end and playable range. Two rows of half the level each.
#include "LevelBuild.h"

#include <string>

namespace content::levels {

bool WritePlot(const CompiledLevel& level, const std::string& pngPath, std::string& error);

} // namespace content::levels
