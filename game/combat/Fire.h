#pragma once
// The shot entry point shared by the player and the bots.
#include <cstdint>

// Fires one paintball from the gun point (x, y) at `angle` degrees. owner: 0 player, 1 bot.
void Fire(uint32_t colour, int owner, bool playSound, float muzzle, float speed, float angle, float y,
          float x);
