#pragma once
// The player's soldier: the per-frame update, invulnerability and the hit flash.
#include <string>

// The screen flash after a hit (drawn by the HUD).
extern float flashTime, flashIntensity, flashLength;
// The invulnerability blink is in its dimmed phase.
extern bool godBlink;

// The frame loop's input and camera steps, skipped after a won mission and while dying.
void PlayerControls();
void Obsluga_Playera();
void Player_SetPosition();
// The four body billboards show the profile's styles in the current animation frames.
void SetBodyTextures();
void GodModeOn(int seconds);
void GodModeOff();
void Flash(float time, float intensity);

// Terrain height under (x, z); flat 0 when no level terrain exists.
float TerrainHeight(float x, float z);
// Sine of an angle in radians (the bob and breathing clocks).
float RadSin(double radians);
// The footstep puff of smoke at the soles.
void EmitFootSmoke(int count, float size, float alpha);
// "fs1_" or "fs2_" followed by the surface kind under the feet.
std::string FootstepSound(int step);
