#include "game/player/KeyAim.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
// The soldier's arm reaches this far down and up (see the player's angle limits).
constexpr float kLowest = -50, kHighest = 54;

} // namespace

void SteerAimByKeys(const KeyAimInput& in, float& x, float& y) {
    const bool left = in.walk < 0 ? true : in.walk > 0 ? false : in.x < 0;
    const float distance = std::max(std::hypot(in.x, in.y), kKeyAimDistance);
    // Elevation above the facing direction, whichever side that is.
    float elevation = in.x == 0 && in.y == 0 ? 0 : std::atan2(in.y, std::fabs(in.x)) * kDegrees;
    const float turn = (in.up ? 1.0f : 0.0f) - (in.down ? 1.0f : 0.0f);
    elevation = std::clamp(elevation + turn * kKeyAimDegreesPerSecond * in.seconds, kLowest, kHighest);
    x = distance * std::cos(elevation / kDegrees) * (left ? -1.0f : 1.0f);
    y = distance * std::sin(elevation / kDegrees);
}
