#pragma once
// Whether a soldier can get from one x to another under the game's movement rules: walking follows
// the terrain up any slope and steps onto box tops at most 0.1 above the soles, solid boxes block the
// body, platforms only carry, a jump lifts the soles and carries them sideways as far as the game's own
// jump numbers allow (less a margin), and nobody jumps inside a building.
#include "LevelBuild.h"

namespace content::levels {

// A level must not ask for the last few centimetres of a perfect jump.
inline constexpr float kJumpHeight = gamedata::soldier::JumpPeak() - 0.15f;
inline constexpr float kJumpReach = gamedata::soldier::JumpReach() - 0.2f;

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
