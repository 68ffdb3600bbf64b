#pragma once
// The player's keyboard and mouse while a level is played: held movement keys, firing, jumping,
// ducking, walking acceleration, bullet time and the pause request.
#include <cstdint>

// DirectInput scan codes of the player's keys.
enum : int {
    kKeyEscape = 1,
    kKeyW = 17,
    kKeyA = 30,
    kKeyS = 31,
    kKeyD = 32,
    kKeyUp = 200,
    kKeyLeft = 203,
    kKeyRight = 205,
    kKeyDown = 208,
};

// An angle in degrees brought into [0, 360).
float WrapAngle(float degrees);
// Sets each movement flag to whether one of its keys (WASD or the arrows) reads as down.
void HoldMovementKeys(bool (*keyDown)(int code));
// One pass per playing frame.
void ReadPlayerInput();
// The parts of Input after the device reads, on the mouse and key state already in place.
void FireStep();
void MovementStep();
void BulletTimeStep();
