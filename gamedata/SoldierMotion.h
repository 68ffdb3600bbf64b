#pragma once
// A soldier's body measures and the numbers of his movement, shared by the game (the player and the bots
// move by them) and the level compiler (its passability check assumes them), so a change to the jump
// cannot leave the check silently stale. Lengths are world units, times milliseconds of game time.
#include "gamedata/SoldierLayout.h"

namespace gamedata::soldier {

// Measures from the body's position (its shoulder), for a soldier of a given size (the billboard's side).
inline constexpr float kStandardSize = 3;         // every bot; the player's default size
inline constexpr float kFeetPerSize = 0.49f;      // down to the soles
inline constexpr float kSideReachPerSize = 0.15f; // sideways margin against a box
inline constexpr float kHeadTop = 1.35f;          // up to the head standing
inline constexpr float kDuckTop = -0.15f;         // the same ducking
// The billboard's pivot lies this many of its picture's pixels off the picture's centre.
inline constexpr float kPivotPixels = kPivotOffsetX;

// Walking: the legs push by kWalkPushPerMs a millisecond up to kTopSpeed; friction brakes by
// kFrictionPerMs (twice that ducking). A speed unit moves the body kMovePerSpeedMs a millisecond.
inline constexpr float kWalkPushPerMs = 0.05f;
inline constexpr float kTopSpeed = 3;
inline constexpr float kFrictionPerMs = 0.005f;
inline constexpr float kDuckFrictionPerMs = 0.01f;
inline constexpr float kMovePerSpeedMs = 0.002f;

// Jumping and falling: a jump starts at kJumpSpeed upwards, gravity takes kGravityPerMs of it a
// millisecond, a speed unit lifts kRisePerSpeedMs a millisecond, and no jump rises above kJumpCap.
inline constexpr float kJumpSpeed = 3.5f;
inline constexpr float kGravityPerMs = 0.01f;
inline constexpr float kRisePerSpeedMs = 0.004f;
inline constexpr float kJumpCap = 2.6f;
inline constexpr float kEdgeFallSpeed = -2; // walked off an edge
// A box top at most this far above the soles is stepped onto.
inline constexpr float kStepUp = 0.1f;

// How high a jump lifts the soles and how far it carries sideways at full speed, by the numbers above.
inline constexpr float JumpPeak() {
    const float peak = kRisePerSpeedMs * kJumpSpeed * kJumpSpeed / (2 * kGravityPerMs);
    return peak < kJumpCap ? peak : kJumpCap;
}
inline constexpr float JumpReach() {
    return 2 * kJumpSpeed / kGravityPerMs * kTopSpeed * kMovePerSpeedMs;
}

} // namespace gamedata::soldier
