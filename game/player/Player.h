#pragma once
// The player's soldier: the per-frame update, invulnerability and the hit flash. His body moves through
// the soldier-body core (SoldierBody.h); his billboards are placed by PlayerPose.h.
#include <string>

// The frame loop's input and camera steps, skipped after a won mission and while dying.
void PlayerControls();
void UpdatePlayer();
void GodModeOn(int seconds);
void GodModeOff();
void Flash(float time, float intensity);

// The footstep puff of smoke at the soles.
void EmitFootSmoke(int count, float size, float alpha);
// "fs1_" or "fs2_" followed by the surface kind under the feet.
std::string FootstepSound(int step);
