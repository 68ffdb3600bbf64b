#pragma once
// The one step every soldier's body takes a frame, the player's and the bots' alike: his intent drives
// it (duck, jump, walk), then friction, the sideways move, the level's boxes, the vertical move and the
// landing, the animation and the footsteps. What differs between soldiers is what is around them
// (SoldierWorld) and what they make of the moments of the step: sounds, dust, pickups (SoldierEvents).
#include "game/player/SoldierBody.h"
#include "game/player/SoldierIntent.h"

struct CollisionFlags;
struct LevelTables;

// What a soldier makes of the moments of his step; any of them may be null.
struct SoldierEvents {
    void (*jumped)(SoldierBody&) = nullptr;
    void (*landed)(SoldierBody&) = nullptr;
    // After the sideways move, before the boxes push him back (the player picks up what he reaches).
    void (*reached)(SoldierBody&) = nullptr;
    // A foot comes down while walking: step 1 or 2 of the walk cycle.
    void (*footstep)(SoldierBody&, int step) = nullptr;
};

struct SoldierWorld {
    const LevelTables* boxes = nullptr;
    float minX = 0, maxX = 0; // the level's walkable stretch
    bool snow = false;        // the terrain is snow (material 4) under his feet
    float reach = 0;          // his sideways margin against a box
    // The player meets the boxes near the camera (cameraX), in the order his view needs; a bot the boxes
    // near itself.
    bool boxesNearCamera = false;
    float cameraX = 0;
    CollisionFlags* flags = nullptr; // where the player's collisions of this frame are told
    SoldierEvents events;
};

void StepSoldier(SoldierBody& body, const SoldierIntent& intent, const SoldierWorld& world, float stepMs);

// The part of the step after the sideways move: clears the flags, tells events.reached and lets the
// boxes push the body back and carry it.
void MeetSurroundings(SoldierBody& body, const SoldierWorld& world);
