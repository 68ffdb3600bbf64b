#pragma once
// What a soldier wants to do this frame, whoever decides it: the keyboard, mouse and pad through the
// bindings, a bot's thinking, and later a replay. The soldier's step (SoldierStep.h) and the player's own
// steps read only this record, never a device.

struct SoldierIntent {
    // Nobody drives the body this frame (a dying player): it keeps its stance and coasts.
    bool idle = false;
    // -1 full left .. 1 full right. A push (keys) adds to the speed each frame; a pace (a bot's walking
    // burst) holds the speed at walk x top speed outright.
    float walk = 0;
    bool paced = false;
    bool halt = false; // stop dead after the friction (a bot freezes in its dodge)
    bool jump = false;
    bool duck = false; // crouch while standing on something
    bool fire = false;
    bool bulletTime = false;
    // Aim movement this frame, in pointer pixels (right and down positive) with the player's sensitivity
    // applied by the input source.
    float aimX = 0, aimY = 0;
};
