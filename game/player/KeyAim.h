#pragma once
// Aiming with keys alone: the aim keys raise and lower the aim in front of the soldier, at a steady
// distance from him, and walking the other way swings it round, so he faces where he walks. Without a
// mouse or a stick nothing else could turn him or lift his gun.

// Degrees a second the aim keys turn the aim.
inline constexpr float kKeyAimDegreesPerSecond = 90;
// The aim's distance from the soldier while keys steer it, when it lay nearer (world units).
inline constexpr float kKeyAimDistance = 10;

struct KeyAimInput {
    float x = 0, y = 0; // the aim now, from the soldier (world units, y up)
    bool up = false, down = false;
    float walk = 0; // -1 left .. 1 right
    float seconds = 0;
};

// Where the aim goes this frame, from the soldier: up and down turn it towards straight up and down on
// the side it is on (up lifts it whichever way he faces), within the soldier's reach of -50 .. 54 degrees
// of elevation; a walk towards the other side mirrors it.
void SteerAimByKeys(const KeyAimInput& in, float& x, float& y);
