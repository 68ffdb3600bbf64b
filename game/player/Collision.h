#pragma once
// The player against the level's collision boxes, and the pickups within reach.

void CollidePlayer();
