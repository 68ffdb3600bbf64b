#pragma once
// How a pad answers the player: the right stick moves the aim cursor as the mouse does, and a hit shakes
// the pad.

// A push within this share of the stick's travel from the middle does nothing: resting sticks drift.
inline constexpr float kAimDeadZone = 0.2f;
// Pointer pixels a second at a full push, per step of the pad sensitivity (1 .. 5).
inline constexpr float kAimPixelsPerSecond = 600;

struct AimMove {
    float x = 0, y = 0; // pointer pixels, right and down positive
};

// The aim movement of one frame of frameMs for a right stick at x, y (-1 .. 1): past the dead zone (a
// circle, so a diagonal push is as sensitive as a straight one) the rest of the travel is squared, so a
// small push aims finely and a full one sweeps.
AimMove StickAim(float x, float y, float frameMs, int sensitivity);

struct PadRumble {
    float strength = 0; // 0 .. 1
    int ms = 0;
};

// A short shake for a hit of damage points, stronger as it is larger and the strongest for the last
// point of health.
PadRumble HitRumble(int damage, int lifeLeft);
