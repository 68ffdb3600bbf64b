#pragma once
// The tutorial level's script, keyed to the player's position: practice targets raised as he walks
// right, bullet-time energy at one spot, a two-second countdown at another that raises the last two
// targets, and the mission won once both are down. Runs every frame of level 0 before the input.
void RunTutorialScript();

// Where the countdown runs: exactly the stretch over which the hint asks the player to stand and wait, so
// wherever he stops under the hint the wait pays off.
constexpr float kCountdownLeftX = 294, kCountdownRightX = 306;
