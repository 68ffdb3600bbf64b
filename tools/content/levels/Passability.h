#pragma once
// Whether a soldier can get from one x to another under the game's movement rules: walking follows
// the terrain up any slope and steps onto box tops at most 0.1 above the soles, solid boxes block the
// body, platforms only carry, a jump lifts the soles about 2.45 (2.3 is assumed here, to leave a margin)
// and carries a few units sideways, and nobody jumps inside a building.
#include "LevelBuild.h"

namespace content::levels {

inline constexpr float kJumpHeight = 2.3f;
inline constexpr float kJumpReach = 4.0f;

struct PathResult {
    bool reached = false;
    float furthest = 0; // the x nearest the goal that was reached
};

// From standing at `from` (dropped from start_y when fromStart) to any x at or beyond `to`.
PathResult FindPath(const CompiledLevel& level, float from, float to);

// Where a soldier whose soles are at `soles` over x comes to rest, by the same rules as the walk.
struct Footing {
    float soles = 0;
    bool onBox = false; // false: on the terrain
};
Footing FootingAt(const CompiledLevel& level, float x, float soles);

// Whether a soldier's body with reference height y (soles kFeet below) at x overlaps a solid box.
bool BodyBlocked(const CompiledLevel& level, float x, float y);

} // namespace content::levels
