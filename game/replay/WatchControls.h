#pragma once
// What the player can do while watching a replay, and what each command does to the watch.
#include "game/replay/ReplayState.h"

enum class WatchCommand { None, TogglePause, Faster, Slower, Speed1, Speed2, Speed4, Leave };

// The controls held this frame, from the keyboard and the pad (the bar's buttons come by the pointer).
struct WatchControlsHeld {
    bool pause = false, faster = false, slower = false, leave = false;
    int speed = 0; // a speed key held: 1, 2 or 4; 0 none
};
WatchControlsHeld ReadWatchControls();
// The command of a fresh press (one held last frame too does nothing again); Leave first, then pause.
WatchCommand WatchCommandOf(const WatchControlsHeld& now, WatchState& watch);
// Carries the command out; true when the watch should end.
bool ApplyWatchCommand(WatchCommand command, WatchState& watch);
