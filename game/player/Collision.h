#pragma once
// The player against the level's collision boxes, and the pickups within reach.

// A sideways or a head collision happened in this frame's pass (debug lines).
extern bool col_x, col_y;

void Obsluga_Kolizji();
