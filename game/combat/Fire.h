#pragma once
// The shot entry point shared by the player and the bots: a ball of the running level's paintballs.
#include <cstdint>

// One paintball leaving a gun.
struct Shot {
    float x = 0, y = 0; // the gun point
    float angle = 0;    // degrees
    float speed = 0;
    float muzzle = 0;    // distance from the gun point to where the ball appears
    uint32_t colour = 0; // packed paint colour
    int owner = 0;       // 0 the player, 1 a bot
    bool playSound = true;
};

void Fire(const Shot& shot);
