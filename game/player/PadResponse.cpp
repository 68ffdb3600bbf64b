/*
 * Turns a stick position into pointer movement and a hit into a shake, both without stored state.
 */
#include "game/player/PadResponse.h"

#include <algorithm>
#include <cmath>

AimMove StickAim(float x, float y, float frameMs, int sensitivity) {
    const float length = std::sqrt(x * x + y * y);
    if (!(length > kAimDeadZone) || !(frameMs > 0) || sensitivity <= 0) return {};
    // A push of 0.6 gives 0.4 / 0.8 = 0.5, squared 0.25: 150 pixels a second per sensitivity step.
    const float reach = std::min((length - kAimDeadZone) / (1 - kAimDeadZone), 1.0f);
    const float pixels =
        reach * reach * kAimPixelsPerSecond * static_cast<float>(sensitivity) * frameMs / 1000.0f;
    return {x / length * pixels, y / length * pixels};
}

PadRumble HitRumble(int damage, int lifeLeft) {
    if (damage <= 0) return {};
    if (lifeLeft <= 0) return {1.0f, 500};
    // One point of damage gives strength 0.35 for 200 ms.
    return {std::min(0.35f * static_cast<float>(damage), 1.0f), std::min(150 + 50 * damage, 400)};
}
