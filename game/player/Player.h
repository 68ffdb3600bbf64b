#pragma once
// The player's soldier: the per-frame update, invulnerability and the hit flash. His body moves through
// the soldier-body core (SoldierBody.h); his billboards are placed by PlayerPose.h.
#include "game/player/SoldierStep.h"

#include <string>

// The frame loop's input and camera steps, skipped after a won mission and while dying.
void PlayerControls();
void UpdatePlayer();
// What the player's step meets: the boxes near the camera, the level's bounds and snow; he picks up what
// he reaches, and his steps sound and raise dust.
SoldierWorld PlayerSurroundings();
void GodModeOn(int seconds);
void GodModeOff();
void Flash(float time, float intensity);

// The footstep puff of smoke at the soles.
void EmitFootSmoke(int count, float size, float alpha);
// "fs1_" or "fs2_" followed by the surface kind under the feet.
std::string FootstepSound(int step);
