#pragma once
// Playing a recorded run again: the watched level starts as the run started, and each frame takes the
// run's frame length and intent in place of the devices.
#include <cstdint>
#include <string>

bool WatchingReplay();
// The seed a level load starts the random sequence with: a watched run's own, else a fresh one.
uint32_t StartLevelRandom();
// Reads the file the watch asked for; false, with the reason in the game's language, when it cannot be
// watched.
bool LoadWatchedReplay(std::string& message);
// Before the watched level loads: the settings and mode the run was played with (kept to put back).
void BeginWatch();
// After it loaded: the player as the run started.
void ApplyReplayStart();
// The watched run's next frame: its length becomes the frame time.
void TakeReplayFrame();
// In place of reading the devices: the run's intent for this frame, then fire and bullet time on it.
void ReplayPlayerInput();
// The watch is over: the player's own settings and mode again.
void EndWatch();
