/*
 * Small helpers for a soldier on the ground: terrain height, a sine for large angles, the smoke
 * puff and the footstep sound's name.
 */
#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/MaterialFactory.h"
#include "engine/TextureFactory.h"
#include "engine/Landscape.h"
#include "game/world/ParticleSystem.h"
#include "game/player/Player.h"
#include "game/GameState.h"

float TerrainHeight(float x, float z) {
    return Landscape ? Landscape->GetHeight(x, z) : 0.0f;
}

// Whole turns come off in double, before the narrowing to float would cost a large angle its
// precision: 7 becomes about 0.717, -7 about -0.717.
float RadSin(double radians) {
    constexpr double kTurn = 6.283185307179586;
    radians -= kTurn * static_cast<double>(static_cast<long long>(radians / kTurn));
    return engine::Sin(engine::RadToDeg(static_cast<float>(radians)));
}

void EmitFootSmoke(int count, float size, float alpha) {
    if (!Particles) return;
    Particles->Emit("smokeflat", count, p.x, p.y - p.feet + 0.1f, size, 1.0f,
                    engine::RGBA(0.1f, 0.1f, 0.1f, 1), alpha);
}

std::string FootstepSound(int step) {
    return (step == 1 ? "fs1_" : "fs2_") + std::to_string(p.surface);
}
