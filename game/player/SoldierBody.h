#pragma once
// The parts of the movement every soldier shares, over a plain body record: friction, vertical movement
// and landing, the choice of animation, collision with the level's boxes, and following the terrain.
// SoldierStep.h puts them together into a soldier's step.
#include "gamedata/SoldierMotion.h"

#include <cstdint>

struct LevelTables;
struct CollisionFlags;

struct SoldierBody {
    float x = 0, y = 0, z = 24.8f;
    float oldX = 0, oldY = 0;                // where the body stood before this frame's move
    float speed = 0;                         // along x, up to 3 either way
    float vSpeed = -1;                       // upwards; 0 on the ground
    float feet = 0;                          // from the body's position down to its soles
    float top = gamedata::soldier::kHeadTop; // from the position up to the head (lower while ducking)
    bool duck = false;
    bool inBuilding = false; // a house around him has faded out; he cannot jump
    int32_t who = 0;         // his row of the animation and timer tables: 0 the player, 1..100 the bots
    int32_t dir = 0;         // 0 facing right, 1 left
    float boxTop = 0;        // top of the box he stands on this frame; 0 on the terrain
    int32_t material = 0;    // surface under the feet (footstep sounds)
    float groundY = 0;       // height his position rests at: terrain or box top plus feet
    float landY = 0;         // the same over the terrain alone
    float jumpTopY = 100;
    float aboveGround = 0;
    bool firstStepDue = false, secondStepDue = false; // footsteps of the walk cycle not yet heard
};

// Slows the body by the frame's friction (twice as much ducking) and keeps the speed within 3.
void ApplyFriction(SoldierBody& body, float stepMs);

// Moves the body up or down over the ground (terrain height terrainY; snow makes it material 4) and lands
// it. onLanding runs once as the body touches down, before it is set on the ground.
void MoveVertically(SoldierBody& body, float terrainY, bool snow, float stepMs,
                    void (*onLanding)(SoldierBody&));

// Walk (forwards or backwards by the facing), stand, jump or duck for animation character who.
void ChooseAnimation(const SoldierBody& body, int who);

// Pushes the body back out of the boxes near the camera (cameraX) and finds the box it stands on; reach
// widens each box's sides. Hits stop character who's animation and are reported in flags.
void CollideWithBoxes(SoldierBody& body, const LevelTables& tables, float cameraX, float reach, int who,
                      CollisionFlags& flags);

// The same for a body that looks after itself off screen: the boxes near its own x, in one pass in file
// order, so the box it stands on and its material are those of the last box under its feet.
void CollideNearBody(SoldierBody& body, const LevelTables& tables, float reach, int who);

// Terrain height under (x, z); flat 0 when no level terrain exists.
float TerrainHeight(float x, float z);
// Slope in degrees of the terrain under a body standing on it, along its facing; 0 in the air.
float TerrainSlopeUnder(const SoldierBody& body);
