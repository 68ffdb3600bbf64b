#pragma once
// A level's lifetime: LoadLevel builds the running world from the level folder, UnloadLevel frees it.
// The level's textures are loaded earlier and separately (LevelTextures.h).
#include "game/world/LevelTextures.h"

// Builds the level in its folder. False when the level's files are missing or damaged: the player has
// been told which file of which level is wrong, and nothing of the level remains.
bool LoadLevel(const LevelFolder& level);
void UnloadLevel();
