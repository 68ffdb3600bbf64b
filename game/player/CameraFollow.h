#pragma once
// The level camera trails the player and leads half the aim offset.

void FollowCamera();
