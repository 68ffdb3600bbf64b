#pragma once
// The tutorial level's script, keyed to the player's position: practice targets raised as he walks
// right, bullet-time energy at one spot, a two-second countdown at another that raises the last two
// targets, and the mission won once both are down. Runs every frame of level 0 before the input.
void RunTutorialScript();
