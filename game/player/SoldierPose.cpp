/*
 * Lays out a soldier's four parts from his body record, afresh on each call, and draws them.
 * PoseSoldier scales the parts, then sets their positions and rotations; TipSoldierOver replaces
 * only the rotations, so it has to come after PoseSoldier. Small depth offsets layer the parts:
 * legs at the body's z, then torso and arms in front, with the head where the caller asks.
 * Breathing and the walk bob are sines of the engine's tick.
 */
#include "game/player/SoldierPose.h"

#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/Mesh.h"
#include "game/GameState.h"

#include <cstdlib>

namespace {

// Jumps stretch the legs most, falls lengthen them; standing, the body breathes with `a`.
void Scale(engine::Mesh* const (&parts)[kAnimChannels], const SoldierBody& body, float a) {
    const float v = body.vSpeed;
    // Rising shortens the parts and falling lengthens them, the legs most: vSpeed 2 scales the
    // legs to 0.8, the head to about 0.93; vSpeed -2 gives 1.2 and about 1.07.
    const float s = v > 0 ? -1.0f : 1.0f;
    if (body.duck) {
        for (engine::Mesh* m : parts)
            m->SetScale(1, 1, 1);
    } else if (v != 0) {
        parts[kHead]->SetScale(1, 1 + s * std::abs(v) / 30, 1);
        parts[kTorso]->SetScale(1, 1 + s * std::abs(v) / 60, 1);
        parts[kArms]->SetScale(1, 1, 1);
        parts[kLegs]->SetScale(1, 1 + s * std::abs(v) / 10, 1);
    } else {
        parts[kHead]->SetScale(1, 1, 1);
        parts[kTorso]->SetScale(1 + 0.02f * a, 1 + 0.01f * a, 1);
        parts[kArms]->SetScale(1 + 0.01f * a, 1 + 0.01f * a, 1);
        parts[kLegs]->SetScale(1, 1 + 0.005f * a, 1);
    }
}

} // namespace

void PoseSoldier(engine::Mesh* const (&parts)[kAnimChannels], const SoldierBody& body, float angle,
                 float headDepth) {
    const double tick = game.engine ? game.engine->GetTick() : 0.0;
    const float a = engine::SinOfRadians(tick * 0.005);
    Scale(parts, body, a);
    const float s = TerrainSlopeUnder(body);
    float w1 = 0, w2 = 0;
    // The bob would shake the picture in slow motion.
    if (body.vSpeed == 0 && game.player.slowMotion <= 1) {
        const float bob = engine::SinOfRadians(tick * 0.012);
        w1 = bob * body.speed / 100;
        w2 = bob * body.speed / 200;
    }
    // A half turn about the upright axis mirrors the picture for a soldier facing left, so the
    // same aim and slope values serve both facings.
    const float facing = static_cast<float>(body.dir) * 180;
    const float v = body.vSpeed;
    const float ax = body.x + engine::Cos(angle) * w1;
    const float ay = body.y + engine::Sin(angle) * w1;
    if (body.duck) {
        parts[kArms]->SetPosition(ax, ay, body.z - 0.002f);
        parts[kArms]->SetRotation(0, facing, 0);
        // Replaces the scale of 1 that Scale gave the ducking head, so it must stay after that
        // call.
        parts[kHead]->SetScale(0.95f, 0.85f, 1);
        parts[kHead]->SetPosition(body.x + (body.dir == 0 ? 0.6f : -0.6f), body.y - 1.3f, body.z - headDepth);
        parts[kHead]->SetRotation(0, facing, -10);
        parts[kLegs]->SetPosition(body.x, body.y, body.z);
        parts[kLegs]->SetRotation(0, facing, 0);
        parts[kTorso]->SetPosition(body.x, body.y, body.z - 0.001f);
        parts[kTorso]->SetRotation(0, facing, 0);
    } else {
        parts[kArms]->SetPosition(ax, ay + 0.01f * a, body.z - 0.002f);
        parts[kArms]->SetRotation(0, facing, angle);
        parts[kHead]->SetPosition(body.x, body.y + 0.01f * a - w2, body.z - headDepth);
        parts[kHead]->SetRotation(0, facing, 0.7f * angle);
        // The legs sink while rising and lift while falling: vSpeed 2 moves them down 0.1, vSpeed
        // -2 up 0.2. On the ground they follow the breathing.
        const float legsY = v > 0   ? body.y - std::abs(v) / 20
                            : v < 0 ? body.y + std::abs(v) / 10
                                    : body.y + 0.01f * a;
        parts[kLegs]->SetPosition(body.x, legsY, body.z);
        parts[kLegs]->SetRotation(0, facing, s);
        parts[kTorso]->SetPosition(body.x, body.y + 0.015f * a, body.z - 0.001f);
        parts[kTorso]->SetRotation(0, facing, s);
    }
}

// The angles follow from elapsedS alone, so nothing adds up between frames: at 0.5 s with tipRate
// 60, torso and legs are at 30 degrees, the head has turned back by 10 and the arms by 5.
void TipSoldierOver(engine::Mesh* const (&parts)[kAnimChannels], const SoldierBody& body, float angle,
                    float elapsedS, float tipRate) {
    const float facing = static_cast<float>(body.dir) * 180;
    parts[kHead]->SetRotation(0, facing, 0.7f * angle - 20 * elapsedS);
    parts[kTorso]->SetRotation(0, facing, tipRate * elapsedS);
    parts[kArms]->SetRotation(0, facing, angle - 10 * elapsedS);
    parts[kLegs]->SetRotation(0, facing, tipRate * elapsedS);
}

void RenderSoldier(engine::Mesh* const (&parts)[kAnimChannels], bool duck) {
    parts[kLegs]->Render();
    parts[kHead]->Render();
    if (!duck) parts[kTorso]->Render();
    parts[kArms]->Render();
}
