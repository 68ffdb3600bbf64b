#pragma once
// The pickups within the player's reach, taken as his step reaches them.
struct SoldierBody;

void CollectPickups(SoldierBody& player);
