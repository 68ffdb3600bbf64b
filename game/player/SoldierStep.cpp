#include "game/player/SoldierStep.h"

#include "game/GameState.h"
#include "game/player/Animation.h"

#include <algorithm>

namespace {

using namespace gamedata::soldier;

// Walk frames of the legs on which a foot comes down.
constexpr int kFirstFootDown = 4, kSecondFootDown = 7;

// Duck, jump and walk as the intent asks. A soldier crouches and jumps only from the ground, never
// jumps while asking to duck or inside a building, and does not push on while ducking.
void Drive(SoldierBody& body, const SoldierIntent& intent, const SoldierWorld& world, float stepMs) {
    body.duck = intent.duck && body.vSpeed == 0;
    if (intent.jump && body.vSpeed == 0 && !intent.duck && !body.inBuilding) {
        if (world.events.jumped) world.events.jumped(body);
        body.vSpeed = kJumpSpeed;
        body.jumpTopY = body.y + kJumpCap;
    }
    if (intent.paced)
        body.speed = intent.walk * kTopSpeed;
    else if (intent.walk != 0 && !body.duck)
        body.speed += stepMs * kWalkPushPerMs * intent.walk;
}

// The footsteps of the walk cycle, from the legs' frame shown now.
void StepFeet(SoldierBody& body, const SoldierWorld& world) {
    const int legs = AnimFrame(body.who, kLegs);
    if (legs == 0) body.firstStepDue = body.secondStepDue = true;
    if (body.vSpeed != 0) return;
    int step = 0;
    if (legs == kFirstFootDown && body.firstStepDue) {
        body.firstStepDue = false;
        step = 1;
    } else if (legs == kSecondFootDown && body.secondStepDue) {
        body.secondStepDue = false;
        step = 2;
    }
    if (step != 0 && world.events.footstep) world.events.footstep(body, step);
}

} // namespace

void MeetSurroundings(SoldierBody& body, const SoldierWorld& world) {
    if (world.flags) *world.flags = CollisionFlags{};
    if (world.events.reached) world.events.reached(body);
    if (!world.boxes) return;
    if (world.boxesNearCamera) {
        CollisionFlags ignored;
        CollideWithBoxes(body, *world.boxes, world.cameraX, world.reach, body.who,
                         world.flags ? *world.flags : ignored);
    } else {
        CollideNearBody(body, *world.boxes, world.reach, body.who);
    }
}

void StepSoldier(SoldierBody& body, const SoldierIntent& intent, const SoldierWorld& world, float stepMs) {
    if (!intent.idle) Drive(body, intent, world, stepMs);
    body.x = std::min(std::max(body.x, world.minX), world.maxX);
    ChooseAnimation(body, body.who);
    body.top = kHeadTop;
    ApplyFriction(body, stepMs);
    if (intent.halt) body.speed = 0;
    if (body.duck) body.top = kDuckTop;
    body.x += body.speed * kMovePerSpeedMs * stepMs;
    MeetSurroundings(body, world);
    body.oldX = body.x;
    body.oldY = body.y;
    MoveVertically(body, TerrainHeight(body.x, body.z), world.snow, stepMs, world.events.landed);
    UpdateAnim(body.who);
    StepFeet(body, world);
}
