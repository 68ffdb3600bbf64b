/*
 * Works out one step of a body against the level's boxes and the terrain. Collision leaves its
 * result in boxTop and material, from which MoveVertically finds the resting height, so collision
 * must run first. PushOut falls back on oldX and oldY, which the caller has to store between
 * steps. The move along x is also the caller's.
 */
#include "game/player/SoldierBody.h"

#include "engine/Landscape.h"
#include "game/GameState.h"
#include "game/world/LevelSession.h"

#include <cstdlib>

namespace {

using namespace gamedata::soldier;

float BoxTop(const CollisionBox& b) {
    return b.y + b.height - b.topInset;
}

bool WithinReach(const SoldierBody& body, const CollisionBox& b, float reach) {
    return b.x - b.leftReach - reach < body.x && body.x < b.x + b.rightReach + reach;
}

// The body from the soles plus 0.1 to the top minus 0.1 against the box's vertical extent.
bool OverlapsBody(const SoldierBody& body, const CollisionBox& b) {
    return body.y + body.top - 0.1f > b.y && BoxTop(b) > body.y - body.feet + 0.1f;
}

// A top less than kStepUp above the soles still counts as floor, so a soldier can step onto a low
// edge.
bool UnderFeet(const SoldierBody& body, const CollisionBox& b) {
    return BoxTop(b) < body.y - body.feet + kStepUp;
}

void TakeFloor(SoldierBody& body, const CollisionBox& b, float reach) {
    if (!WithinReach(body, b, reach) || !UnderFeet(body, b)) return;
    body.material = b.material;
    if (BoxTop(b) > body.boxTop) body.boxTop = BoxTop(b);
}

// Back to where it stood before when it runs into the box sideways, and falling when it still overlaps.
void PushOut(SoldierBody& body, const CollisionBox& b, float reach, int who, CollisionFlags& flags) {
    if (WithinReach(body, b, reach) && OverlapsBody(body, b)) {
        body.speed = 0;
        body.x = body.oldX;
        SetAnimSpeed(who, 0);
        flags.sideways = true;
    }
    // Tested again with x already put back: an overlap that remains is not due to the sideways
    // move, so the vertical one is undone. StepSoldier stores oldY just before MoveVertically, so
    // this is the height before the previous step's rise or fall.
    if (WithinReach(body, b, reach) && OverlapsBody(body, b)) {
        body.vSpeed = -0.1f;
        body.y = body.oldY;
        SetAnimSpeed(who, 0);
        flags.head = true;
    }
}

} // namespace

// Friction can stop the body but not turn it round: speed 0.1 with friction 0.3 ends at 0, not
// -0.2.
void ApplyFriction(SoldierBody& body, float stepMs) {
    const float f = stepMs * (body.duck ? kDuckFrictionPerMs : kFrictionPerMs);
    if (body.speed > 0) {
        body.speed -= f;
        if (body.speed < 0) body.speed = 0;
    } else if (body.speed < 0) {
        body.speed += f;
        if (body.speed > 0) body.speed = 0;
    }
    if (body.speed > kTopSpeed) body.speed = kTopSpeed;
    if (body.speed < -kTopSpeed) body.speed = -kTopSpeed;
}

void MoveVertically(SoldierBody& body, float terrainY, bool snow, float stepMs,
                    void (*onLanding)(SoldierBody&)) {
    body.landY = terrainY + body.feet;
    // 0 means no box was found: the terrain carries the body, and its material replaces whatever a
    // box left.
    if (body.boxTop == 0) {
        body.material = snow ? 4 : 0;
        body.groundY = terrainY + body.feet;
    } else {
        body.groundY = body.boxTop + body.feet;
    }
    if (body.vSpeed != 0) {
        body.y += body.vSpeed * kRisePerSpeedMs * stepMs;
        if (body.y > body.jumpTopY) body.y = body.jumpTopY;
        body.vSpeed -= stepMs * kGravityPerMs;
    }
    // Only a falling body lands; a rising one passes. onLanding still sees the falling vSpeed,
    // which is cleared after it.
    if (body.vSpeed < 0 && body.y <= body.groundY) {
        if (onLanding) onLanding(body);
        body.y = body.groundY;
        body.vSpeed = 0;
    }
    // Walked off an edge: start falling.
    if (body.vSpeed == 0 && body.y > body.groundY + 0.2f) body.vSpeed = kEdgeFallSpeed;
    // Drops of up to 0.2 are followed without a fall: over ground at 1.0, a body at 1.15 is set
    // down to 1.0, while one at 1.3 has just begun to fall.
    if (body.vSpeed == 0) body.y = body.groundY;
    body.aboveGround = body.y - terrainY;
}

void ChooseAnimation(const SoldierBody& body, int who) {
    const bool ahead = (body.speed > 0 && body.dir == 0) || (body.speed < 0 && body.dir == 1);
    const bool behind = (body.speed > 0 && body.dir == 1) || (body.speed < 0 && body.dir == 0);
    // Speed 3 plays the walk at rate 2, speed 1.5 at rate 1. The tests below run in rising
    // priority, so ducking wins over jumping and jumping over walking.
    if (ahead || behind) {
        SetAnim(who, "walk");
        SetAnimSpeed(who, std::abs(body.speed / 1.5f));
        if (ahead)
            AnimForward(who);
        else
            AnimBackward(who);
    }
    if (body.speed == 0) SetAnim(who, "stand");
    if (body.vSpeed != 0) SetAnim(who, "jump");
    if (body.duck) SetAnim(who, "duck");
}

void CollideWithBoxes(SoldierBody& body, const LevelTables& tables, float cameraX, float reach, int who,
                      CollisionFlags& flags) {
    body.boxTop = 0;
    for (int k = 1; k <= tables.boxCount; ++k) {
        const CollisionBox& b = tables.Box(k);
        const float away = std::abs(b.x - cameraX);
        // Only boxes near the camera can touch a body on screen.
        if (away < 12.8f && b.platform == 0) PushOut(body, b, reach, who, flags);
        if (away < 16.8f && b.platform != 0) TakeFloor(body, b, reach);
    }
    // Solid boxes count as floor only in this second pass, once every push is done and x is
    // settled.
    for (int k = 1; k <= tables.boxCount; ++k) {
        const CollisionBox& b = tables.Box(k);
        if (std::abs(b.x - cameraX) < 12.8f) TakeFloor(body, b, reach);
    }
}

void CollideNearBody(SoldierBody& body, const LevelTables& tables, float reach, int who) {
    CollisionFlags unused;
    body.boxTop = 0;
    for (int k = 1; k <= tables.boxCount; ++k) {
        const CollisionBox& b = tables.Box(k);
        const float away = std::abs(b.x - body.x);
        if (b.platform == 0 && away < 12.8f) {
            PushOut(body, b, reach, who, unused);
            TakeFloor(body, b, reach);
        }
        if (b.platform != 0 && away < 16.8f) TakeFloor(body, b, reach);
    }
}

float TerrainHeight(float x, float z) {
    const engine::Landscape* landscape = game.session ? game.session->landscape.get() : nullptr;
    return landscape ? landscape->GetHeight(x, z) : 0.0f;
}

// A body on a box above the terrain is higher than landY and gets 0, like one in the air. The
// sample points, 3 units apart, swap with the facing.
float TerrainSlopeUnder(const SoldierBody& body) {
    const engine::Landscape* landscape = game.session ? game.session->landscape.get() : nullptr;
    if (body.y > body.landY || !landscape) return 0;
    const float d = body.dir == 0 ? 1.5f : -1.5f;
    return landscape->GetSlope(body.x - d, body.z, body.x + d, body.z);
}
