#pragma once
// A level's texture set: the listed object images, the landscape's images, trees, grass, sky and water.
#include "game/world/LevelFolder.h"

#include <string>

namespace platform {
class IniFile;
}

bool LoadLevelTextures(const LevelFolder& level);
void UnloadLevelTextures(const LevelFolder& level);
// Billboard size of a listed image from gfx\ratio.zqi, read by the caller (1 x 1 when it has no section).
void ReadKindSize(const platform::IniFile& ratio, const std::string& fileName, float& width, float& height);
// Reads lvl\level<n>\textures into game.levelTables.textureList (at most 150 lines).
void ReadTextureList(const LevelFolder& level);
