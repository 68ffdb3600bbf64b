#pragma once
// Posing any soldier's four body billboards (the player's and the bots'): breathing, stretching in jumps
// and falls, the walk bob, the aim, ducking, the slope under the legs, and tipping over when killed.
#include "game/player/Animation.h"
#include "game/player/SoldierBody.h"

namespace engine {
class Mesh;
}

// Places, scales and turns the parts by the body and its aim (degrees); headDepth brings the head that
// much nearer the camera than the body.
void PoseSoldier(engine::Mesh* const (&parts)[kAnimChannels], const SoldierBody& body, float angle,
                 float headDepth);

// Draws the posed parts in their order: legs, head, the torso unless ducking, arms.
void RenderSoldier(engine::Mesh* const (&parts)[kAnimChannels], bool duck);

// The body tips over backwards elapsedS seconds into its death; torso and legs turn tipRate degrees a
// second.
void TipSoldierOver(engine::Mesh* const (&parts)[kAnimChannels], const SoldierBody& body, float angle,
                    float elapsedS, float tipRate);
