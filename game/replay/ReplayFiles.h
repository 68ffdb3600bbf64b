#pragma once
// Where a profile's replays of a level lie, and reading one to watch or to follow as a ghost.
#include "game/replay/ReplayCodec.h"

#include <string>

enum class ReplayKind { Last, Best };

// The game's version as replays name it.
const char* ReplayVersion();
// The replay file of that profile (0..3) and level; empty when the player's folder is unknown.
std::string ReplayPath(int profile, int level, ReplayKind kind);
// Reads and checks a replay file; `message` says in the game's language why it cannot be watched.
bool ReadReplayFile(const std::string& path, Replay& out, std::string& message);
// The file the level selection offers to watch for this profile and level: its best run, else its last;
// empty when there is neither.
std::string WatchableReplay(int profile, int level);
// Removes a profile's replays (the profile was made anew).
void ForgetProfileReplays(int profile);
